// The general-terms, super-group and analytic-check windows on their own, driven through
// their controls.
#include "AnalyticCheckWindow.h"
#include "GeneralTermsWindow.h"
#include "SharedTables.h"
#include "SuperGroupsWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace zeph {

// Each private slot is one Qt Test case. init runs before every case and replaces m_tables, so
// tables filled or changed by one case never reach the next. The windows under test are locals of
// each case and are gone before the next init.
class CheckWindowsTest : public QObject {
    Q_OBJECT

  private:
    // Every window here is built on references into this object, so it must outlive the window,
    // which holds while the windows stay locals of the case.
    std::unique_ptr<SharedTables> m_tables;

    // Clicks at the centre of the cell's visual rectangle in the viewport, so the click goes
    // through the grid's own mouse handling instead of setting the table directly. The item at
    // row, col must exist and be on screen.
    static void ClickCell(QTableWidget* grid, int row, int col) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row, col)).center());
    }

    // Columns of `length` entries on the positions first, first + 1, ...
    void StoreColumns(int count, int length, int first = 1) {
        // The columns are appended to whatever the store already holds. init gives each case an
        // empty store.
        ColumnStore& store = m_tables->ColumnStore();
        // Worked example: count 3, length 2, first 1 gives the columns (1,2), (2,3) and (3,4),
        // which is the data analyticCheckPresetsActivationAndResult relies on. The % 12 wraps
        // positions, so they stay within first..first + 11.
        for (int j = 0; j < count; ++j) {
            SystemColumn column;
            for (int i = 0; i < length; ++i) {
                // Every entry gets the same third argument, 18.
                column.SetEntry(i, first + (j + i) % 12, 18);
            }
            // The count is set after the entries are written, so the column reports exactly
            // `length` entries.
            column.SetEntryCount(length);
            store.Append(column);
        }
    }

  private slots:
    void init() { m_tables = std::make_unique<SharedTables>(); }

    // Checks the grid's layout, then drives the criteria table only through clicks on row 1 and
    // the two buttons.
    void generalTermsToggleRowOneAndReset() {
        CriteriaTable& criteria = m_tables->CriteriaTable();
        GeneralTermsWindow window(criteria);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Εναλλαγές Συμμετρικά"));
        QTableWidget* grid = window.HyperGrid1;
        // 17 columns, and the header cell at column 7 spans the last 10 of them.
        QCOMPARE(grid->columnCount(), 17);
        QCOMPARE(grid->item(0, 1)->text(), QString::fromUtf8("Συμμετρικά"));
        QCOMPARE(grid->columnSpan(0, 7), 10);
        QCOMPARE(grid->item(1, 0)->text(), QString::fromUtf8("Σε Ολα τα σημεία"));
        QCOMPARE(grid->item(1, 16)->text(), QString("9"));
        QVERIFY(grid->item(1, 3)->font().bold());
        QCOMPARE(grid->item(1, 3)->font().pointSize(), 10);

        // Symmetric value 5, then alternation 3: cell 0 and both switches follow, drawn black.
        ClickCell(grid, 1, 6);
        // One click on column 6 sets cell 6, cell 0 and the symmetry switch together.
        QVERIFY(criteria.Cell(6, 0) && criteria.Cell(0, 0) && criteria.SymmetrySwitch());
        QCOMPARE(grid->item(1, 6)->background().color(), QColor(Qt::black));
        QCOMPARE(grid->item(1, 0)->background().color(), QColor(Qt::black));
        // After column 10 is set, a second click on column 6 clears it. Cell 0 goes back to unset
        // and white, while the alternations switch turned on by column 10 stays on.
        ClickCell(grid, 1, 10);
        ClickCell(grid, 1, 6);
        QVERIFY(!criteria.Cell(0, 0));
        QVERIFY(criteria.AlternationsSwitch());
        QCOMPARE(grid->item(1, 6)->background().color(), QColor(Qt::white));
        QCOMPARE(grid->item(1, 0)->background().color(), QColor(Qt::white));
        ClickCell(grid, 1, 0); // "Σε Ολα τα σημεία" takes no click
        QVERIFY(!criteria.Cell(0, 0));

        // The reset clears every cell, column 10 included, and repaints them white. The switches
        // are left as they were.
        QTest::mouseClick(window.Midenismos, Qt::LeftButton);
        QVERIFY(!criteria.Cell(10, 0));
        QCOMPARE(grid->item(1, 10)->background().color(), QColor(Qt::white));
        QVERIFY(criteria.AlternationsSwitch()); // the switches keep their state

        // A table changed elsewhere shows when the window comes up again.
        QTest::mouseClick(window.Exodos, Qt::LeftButton);
        // The exit button only hides the window. The same object is shown again below.
        QVERIFY(!window.isVisible());
        // The cell is set on the table directly, with no click. The repaint on show must read it
        // back from the table.
        criteria.SetCell(2, 0);
        window.show();
        QCOMPARE(grid->item(1, 2)->background().color(), QColor(Qt::black));
    }

    // The super-group window keeps one set of members and limits per entry of ListBox1. Each edit
    // is written to the table at once, with no save step.
    void superGroupsTickTypeChooseAndReset() {
        SuperGroupTable& table = m_tables->SuperGroupTable();
        SuperGroupsWindow window(table);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Υπερομάδες Ομάδων"));
        // Four super-groups, the first selected at start, and six groups to tick.
        QCOMPARE(window.ListBox1->count(), 4);
        QCOMPARE(window.ListBox1->currentRow(), 0);
        QCOMPARE(window.ListBox1->item(3)->text(), QString::fromUtf8("Υπερόμιλος-4"));
        QCOMPARE(window.CheckListBox1->count(), 6);
        QCOMPARE(window.CheckListBox1->item(5)->text(), QString("Group -6"));
        QCOMPARE(window.Edit3->text(), QString("0"));

        // "Group -2" and "Group -5" for "Υπερόμιλος-1": both required.
        window.CheckListBox1->item(1)->setCheckState(Qt::Checked);
        window.CheckListBox1->item(4)->setCheckState(Qt::Checked);
        QVERIFY(table.IsMember(0, 1) && table.IsMember(0, 4));
        QCOMPARE(window.Edit3->text(), QString("2"));
        QCOMPARE(window.Edit1->text(), QString("2"));
        QCOMPARE(window.Edit2->text(), QString("2"));
        QCOMPARE(table.Lower(0), 2);
        QCOMPARE(table.Upper(0), 2);

        // The limit fields take digits only and store them at once.
        window.Edit1->clear();
        // From "a1b" only the digit survives, giving "1", and Lower(0) becomes 1 without any
        // further action.
        QTest::keyClicks(window.Edit1, "a1b");
        QCOMPARE(window.Edit1->text(), QString("1"));
        QCOMPARE(table.Lower(0), 1);

        // Moving to the third super-group shows its own empty state. Coming back shows the tick on
        // group 5 and the typed lower limit 1 again, because both live in the table.
        window.ListBox1->setCurrentRow(2);
        QCOMPARE(window.CheckListBox1->item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(window.Edit1->text(), QString("0"));
        window.ListBox1->setCurrentRow(0);
        QCOMPARE(window.CheckListBox1->item(4)->checkState(), Qt::Checked);
        QCOMPARE(window.Edit1->text(), QString("1"));

        // The reset clears the current super-group: it is no longer in use, its lower limit is 0,
        // the limit fields are empty and the count reads 0.
        QTest::mouseClick(window.Midenismos, Qt::LeftButton);
        QVERIFY(!table.InUse(0));
        QCOMPARE(table.Lower(0), 0);
        QCOMPARE(window.CheckListBox1->item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(window.Edit1->text(), QString());
        QCOMPARE(window.Edit2->text(), QString());
        QCOMPARE(window.Edit3->text(), QString("0"));
    }

    // The window is never shown. FormActivate is called directly to run what activation does.
    void analyticCheckPresetsActivationAndResult() {
        AnalyticCheckWindow window(*m_tables);
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Αναλυτικές Διαλογές"));
        QCOMPARE(window.ComboBox1->currentText(), QString("10"));
        QCOMPARE(window.ComboBox2->currentText(), QString("9"));
        QCOMPARE(window.ComboBox3->currentText(), QString("7"));
        // 212 entries is 216 − 5 + 1.
        QCOMPARE(window.ComboBox2->count(), 212); // 5..216
        QCOMPARE(window.HyperGrid1->item(0, 1)->text(), QString::fromUtf8("Επιτυχίες Από Εώς"));
        QCOMPARE(window.HyperGrid1->item(11, 0)->text(), QString("10"));

        // Activation with no size remembered and fewer than 5 matches: no items chosen.
        StoreColumns(3, 2);
        // Activation refreshes the stored-column count in the status line. With no size
        // remembered, ComboBox1 has no current item, and ComboBox2 has none either, because 3
        // columns of 2 give fewer than 5 matches.
        window.FormActivate();
        QCOMPARE(window.StatusLine->text(),
                 QString::fromUtf8("Σύνολο Στηλών που είναι στην μνήμη :3"));
        QCOMPARE(window.ComboBox1->currentIndex(), -1);
        QCOMPARE(window.ComboBox2->currentIndex(), -1);
        // Once a size of 2 is remembered, the next activation selects "2" in ComboBox1.
        window.SetRememberedSize(2);
        window.FormActivate();
        QCOMPARE(window.ComboBox1->currentText(), QString("2"));

        // K below L is refused in the status line.
        window.ComboBox2->setCurrentText("6");
        window.ComboBox3->setCurrentText("3");
        window.ComboBox1->setCurrentText("4");
        QTest::mouseClick(window.Enarxi, Qt::LeftButton);
        QCOMPARE(window.StatusLine->text(),
                 QString::fromUtf8("Εχεις λιγότερους αγώνες απο αυτούς που ζητάς"));

        // The columns (1,2), (2,3), (3,4) over 3 of 6 matches: 20 sets, 60 pairs.
        window.ComboBox1->setCurrentText("2");
        QTest::mouseClick(window.Enarxi, Qt::LeftButton);
        // The check runs while events keep being processed, so the result is polled until
        // Running() turns false.
        QTRY_VERIFY(!window.Running());
        QCOMPARE(window.StatusLine->text(), // the refusal is gone
                 QString::fromUtf8("Σύνολο Στηλών που είναι στην μνήμη :3"));
        QCOMPARE(window.Label4->text(), QString("60"));
        QCOMPARE(window.Label5->text(), QString("60"));
        // Lost: the 10 sets that hold none of the three pairs.
        QCOMPARE(window.Label6->text(), QString("10"));
        // 10 lost out of 20 sets gives 50%.
        QCOMPARE(window.Label7->text(), QString("50%"));
        QCOMPARE(window.HyperGrid1->item(3, 1)->text(), QString("0 - 2"));
        QCOMPARE(window.HyperGrid1->item(11, 1)->text(), QString("0 - 0"));
        QVERIFY(window.HyperGrid1->item(1, 1)->font().bold());
    }

    // A bare QWidget with two actions stands in for the main window. The cancel action gets the
    // object name N74, the name the real main window's cancel command has in MainWindowChecksTest.
    void analyticCheckCancelsHoldsTheMainWindowAndStopsWithIt() {
        AnalyticCheckWindow window(*m_tables);
        QWidget mainWindow; // stands in for the main window and its commands
        auto* command = new QAction("Διαλογή", &mainWindow);
        auto* cancel = new QAction("Ακύρωση", &mainWindow);
        cancel->setObjectName("N74");
        window.SetMainWindow(&mainWindow);
        mainWindow.show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // 2000 columns of 10 over 60 matches with 30 chosen cannot finish before the timer fires,
        // so the cancel always lands while the run is under way.
        StoreColumns(2000, 10);
        window.ComboBox1->setCurrentText("10");
        window.ComboBox2->setCurrentText("60"); // far too many sets to finish
        window.ComboBox3->setCurrentText("30");
        // An earlier range is written in advance, so the case can show that cancelling also clears
        // it.
        window.HyperGrid1->item(3, 1)->setText("0 - 2"); // a range of an earlier run
        bool held = false;
        // Fires 100 ms into the run. It records whether the window has disabled Enarxi and the
        // command action while enabling cancel, then clicks Akyrosi.
        QTimer::singleShot(100, &window, [&] {
            held = window.Running() && !window.Enarxi->isEnabled() && !command->isEnabled() &&
                   cancel->isEnabled();
            QTest::mouseClick(window.Akyrosi, Qt::LeftButton);
        });
        QTest::mouseClick(window.Enarxi, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.Running(), 20000);
        QVERIFY(held);
        QVERIFY(window.Enarxi->isEnabled());
        QVERIFY(command->isEnabled());
        // The cancel request stays recorded on the shared tables after the run has stopped.
        QVERIFY(m_tables->CancelRequested());
        QCOMPARE(window.HyperGrid1->item(1, 1)->text(), QString()); // no final display
        QCOMPARE(window.HyperGrid1->item(3, 1)->text(), QString()); // nor an earlier one
        QVERIFY(window.Label5->text() != QString("0"));             // the progress shown
        QCOMPARE(window.StatusLine->text(), QString::fromUtf8(AnalyticCheckWindow::CancelledText));

        // Closing the main window stops a check under way.
        QTimer::singleShot(100, &window, [&] { mainWindow.close(); });
        QTest::mouseClick(window.Enarxi, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.Running(), 20000);
    }
};

} // namespace zeph

QTEST_MAIN(zeph::CheckWindowsTest)
#include "CheckWindowsTest.moc"
