// Drives the real main window on a program folder written by the test.
#include "MainWindow.h"
#include "CouponGridView.h"
#include "Date.h"
#include "GridColumns.h"
#include "ProcessFormats.h"
#include "ProgramFolder.h"
#include "RecordedMessages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <vector>

namespace zeph {
namespace {

// Builds one record from EmptyMatchRecord with a fixed time of 20:30. Date, code, sign,
// championship, teams and the three odds come from the arguments, while apod[3] and apod[39] get
// the same 1.2 and 250 in every record. In these tests a sign of 0 marks a match without a result.
MatchRecord Match(double date, int code, int sign, const char* championship, const char* home,
                  const char* away, double o1, double oX, double o2) {
    MatchRecord r = EmptyMatchRecord();
    r.mdate = date;
    r.mtime = EncodeTime(20, 30);
    // The cast to 16 bits wraps any code above 65535; every code used here has three digits.
    r.mkod = static_cast<std::uint16_t>(code);
    r.msimio = sign;
    r.mkratos.set(championship);
    r.mhome.set(home);
    r.maway.set(away);
    r.apod[0] = o1;
    r.apod[1] = oX;
    r.apod[2] = o2;
    r.apod[3] = 1.2;  // "1XΔ"
    // It is stored as 250, yet startsOnTheCurrentCoupon expects the "4+-4+" cell to show 100,00.
    r.apod[39] = 250; // "4+-4+"
    return r;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // One temporary folder serves every test of the object. init rewrites its database before each
    // test, so a test that overwrites it, as anEmptyCouponIsAnEmptyGrid does, leaves nothing
    // behind for the next one.
    QTemporaryDir m_folder;
    RecordedMessages m_messages;
    // Built in each init and destroyed in cleanup, so every test starts from a freshly constructed
    // window.
    std::unique_ptr<MainWindow> m_window;

    // Played days, then the current coupon: codes 112, 121, 145, 133 without results.
    void WriteDatabase() {
        // The day of the last played matches, 2023-03-04, is the date startsOnTheCurrentCoupon
        // expects in DateEdit2. Code 112 appears twice: once played on this day, once unresolved
        // on the next. The team names show which of the two the grid picked.
        const double day = EncodeDate(2023, 3, 4);
        std::vector<MatchRecord> records = {
            Match(day - 7, 111, 1, "ΑΓ1", "Arsenal", "Chelsea", 1.8, 3.4, 4.2),
            Match(day, 112, 2, "ΑΓ1", "Fulham", "Everton", 2.1, 3.2, 3.5),
            Match(day, 113, 3, "ΕΛ1", "ΑΕΚ", "ΠΑΟΚ", 2.0, 3.1, 3.6),
            Match(day + 1, 145, 0, "ΙΤ1", "Roma", "Lazio", 2.5, 3.0, 2.9),
            Match(day + 1, 112, 0, "ΑΓ1", "Leeds", "Wolves", 1.9, 3.3, 4.0),
            Match(day + 2, 121, 0, "ΦΙΛ", "Brugge", "Gent", 1.9, 3.3, 4.5),
            Match(day + 2, 133, 0, "ΔΦ", "Ajax", "PSV", 0, 0, 0),
        };
        // The records go out as raw bytes, so the file is seven times sizeof(MatchRecord). The
        // stream closes when the function returns, before init sets the program folder and builds
        // the window.
        std::ofstream out((m_folder.path() + "/zephyrion.dat").toStdString(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(records.data()),
                  static_cast<std::streamsize>(records.size() * sizeof(MatchRecord)));
    }

    // Grid row 0 holds no match (an empty coupon still has RowCount 1), so the search starts at 1.
    // It returns -1 when the code is not shown.
    int RowOfCode(int code) {
        for (int row = 1; row < m_window->Grid().RowCount(); ++row) {
            if (m_window->Grid().CodeOfRow(row) == code) {
                return row;
            }
        }
        return -1;
    }

    // Grid rows run one ahead of the view's model rows, so grid row 3 is model row 2. Scrolling
    // first brings the cell into the viewport, so visualRect gives a point the click can reach. If
    // the code is missing, QVERIFY fails the test and returns before any click.
    void ClickCell(int code, int col) {
        CouponGridView* view = m_window->GridPlires;
        const int row = RowOfCode(code);
        QVERIFY(row > 0);
        const QModelIndex index = view->model()->index(row - 1, col);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    // x is the middle of the section in header-viewport coordinates, measured after column col is
    // scrolled into view; y = 5 lies inside the header strip.
    void ClickHeader(int col) {
        CouponGridView* view = m_window->GridPlires;
        view->scrollTo(view->model()->index(0, col));
        auto* header = view->horizontalHeader();
        const int x = header->sectionViewportPosition(col) + header->sectionSize(col) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    }

  private slots:
    // Runs before each test in this order: database, program folder, cleared message record, sink,
    // process formats, and only then the window. That way the window's start-up sees the written
    // file, and its messages land in m_messages.
    void init() {
        QVERIFY(m_folder.isValid());
        WriteDatabase();
        SetProgramFolder(m_folder.path().toStdString());
        m_messages.texts.clear();
        SetMessages(&m_messages);
        SetProcessFormats();
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The window is destroyed while the recording sink is still installed; only then is the sink
    // detached, since m_messages belongs to this object.
    void cleanup() {
        m_window.reset();
        SetMessages(nullptr);
    }

    void startsOnTheCurrentCoupon() {
        // The folder holds only zephyrion.dat, so start-up produces each missing-file message
        // checked below.
        QVERIFY(IsReady());
        QCOMPARE(m_window->windowTitle(), QString("Zephyrion x64 by Corvane Ver: 1.0"));
        // The folder has neither apod.dod, zephyrion.prf nor krathnow.txt.
        QVERIFY(m_messages.texts.contains(
            QString::fromUtf8("Λείπει το αρχείο Apod.dod που πρέπει να Υπάρχει για να Βάζω Τις "
                              "Διπλές Ευκαιρίες.")));
        QVERIFY(m_messages.texts.contains(
            QString::fromUtf8("Δεν μπορώ να βρώ το αρχείοzephyrion.prf")));
        QVERIFY(m_messages.texts.contains(QString::fromUtf8("Δεν μπορώ να βρώ το αρχείο") +
                                          m_folder.path() + "/krathnow.txt"));
        // The unresolved tail in slot order; the played 112 is not part of it.
        std::vector<int> codes;
        // The expected codes come out ascending (112, 121, 133, 145), not in the file's order of
        // 145, 112, 121, 133.
        for (int row = 1; row < m_window->Grid().RowCount(); ++row) {
            codes.push_back(m_window->Grid().CodeOfRow(row));
        }
        QCOMPARE(codes, (std::vector<int>{112, 121, 133, 145}));
        // Column 7 of 112's row shows Wolves, from the unresolved Leeds–Wolves record rather than
        // the played Fulham–Everton one.
        QCOMPARE(m_window->Grid().Cell(RowOfCode(112), 7), std::string("Wolves"));
        QCOMPARE(m_window->Grid().Cell(RowOfCode(145), 6), std::string("Roma"));
        // Every shown match offers 100,00 under "4+-4+".
        QCOMPARE(m_window->Grid().Cell(RowOfCode(145), 57), std::string("100,00"));
        QCOMPARE(m_window->DateEdit2->date(), QDate(2023, 3, 4));
    }

    void marksAndUnmarksOutcomes() {
        ClickCell(112, 18);
        ClickCell(112, 19);
        ClickCell(145, 20);
        // Two marks on 112 and one on 145 give a Label7 of 2, so the count is of matches, not
        // marks. SelectedMatches lists each match once, in click order: 112, then 145.
        QCOMPARE(m_window->Label7->text(), QString("2"));
        const SelectedMatches& selected = m_window->Tables().SelectedMatches();
        QCOMPARE(selected.Count(), 2);
        QCOMPARE(selected.Code(1), 112);
        QCOMPARE(selected.Code(2), 145);
        // SelectionMatrix is looked up by column first, then code.
        QVERIFY(m_window->Tables().SelectionMatrix().Get(19, 112));
        // Clicking the same three cells again removes every mark, and the count returns to 0.
        ClickCell(112, 18);
        ClickCell(112, 19);
        ClickCell(145, 20);
        QCOMPARE(m_window->Label7->text(), QString("0"));
        QCOMPARE(m_window->Tables().SelectedMatches().Count(), 0);
        // Match 133 offers no "1": its empty cell cannot be marked.
        ClickCell(133, 18);
        QCOMPARE(m_window->Label7->text(), QString("0"));
        // Match 133 was given odds of 0, 0, 0.
        QVERIFY(!m_window->Tables().SelectionMatrix().Get(18, 133));
    }

    void sortsByOddsWithTheTieRule() {
        // Column 18 sorts by the "1" odds in ascending order: 0 for 133, then 1,90 twice, then
        // 2,50 for 145. The tie between 121 and 112 goes to the larger "2" odds, 4,50 over 4,00.
        ClickHeader(18);
        std::vector<int> codes;
        for (int row = 1; row < m_window->Grid().RowCount(); ++row) {
            codes.push_back(m_window->Grid().CodeOfRow(row));
        }
        // 133 has no "1" odds and comes first; 121 and 112 tie at 1,90 and the higher "2"
        // odds (4,50) comes first.
        QCOMPARE(codes, (std::vector<int>{133, 121, 112, 145}));
        // The generator's odds source keeps slot = code.
        QCOMPARE(m_window->Coupon().CouponOddsTable()[145].apod[0], 2.5);
    }

    void resetsOnNewSystem() {
        // Several settings are changed and an outcome is marked first, so NeoSystima has something
        // to reset.
        m_window->ShowLimitsPanel();
        m_window->SizeBoxes[0]->setChecked(true);
        m_window->CheckBox27->setChecked(true);
        m_window->Edit7->setText("5");
        ClickCell(112, 18);
        m_window->findChild<QAction*>("NeoSystima")->trigger();
        // Of the ten size boxes only index 3 is checked afterwards, even though box 0 was checked
        // above.
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(m_window->SizeBoxes[static_cast<std::size_t>(i)]->isChecked(), i == 3);
        }
        QVERIFY(!m_window->CheckBox27->isChecked());
        QCOMPARE(m_window->Edit6->text(), QString("1"));
        QCOMPARE(m_window->Edit7->text(), QString("99999"));
        QCOMPARE(m_window->Label1->text(), QString("0"));
        QCOMPARE(m_window->Label3->text(), QString("0"));
        QCOMPARE(m_window->Label6->text(), QString("0.00 %"));
        QCOMPARE(m_window->Label7->text(), QString("0"));
        QCOMPARE(m_window->Edit3->text(), QString("1"));
        // The group list is refilled with at least six entries, starting at "Group -1".
        QVERIFY(m_window->Listbox3->count() >= 6);
        QCOMPARE(m_window->Listbox3->item(0)->text(), QString("Group -1"));
        QVERIFY(!m_window->Panel1->isVisible());
        QCOMPARE(m_window->Tables().SelectedMatches().Count(), 0);
        // Five grid rows: the header row plus the four unresolved matches.
        QCOMPARE(m_window->Grid().RowCount(), 5); // the current coupon again
    }

    void buildsAContraWithTheArrow() {
        ClickCell(112, 18);
        ClickCell(145, 20);
        // With two matches marked, EisagogiSimeion switches the grid to contra mode.
        m_window->findChild<QAction*>("EisagogiSimeion")->trigger();
        QCOMPARE(m_window->Tables().GridMode(), GridMode::Contra);
        // Group row 0 is chosen so that the next click goes into that group.
        m_window->Listbox3->setCurrentRow(0);
        ClickCell(112, 18); // in contra mode: into contra 1 of group 1
        QCOMPARE(m_window->Label10->text(), QString("1"));
        m_window->HitFlagClick(1);
        // After a hit flag is set, VrArrow1 moves Edit5 to 2, sets Edit1 and Edit2 to 1, and adds
        // the contra count to the group's line in Listbox3.
        QTest::mouseClick(m_window->VrArrow1, Qt::LeftButton);
        QCOMPARE(m_window->Edit5->text(), QString("2"));
        QCOMPARE(m_window->Edit1->text(), QString("1"));
        QCOMPARE(m_window->Edit2->text(), QString("1"));
        QCOMPARE(m_window->Listbox3->item(0)->text(), QString::fromUtf8("Group -1    Κόντρες:1"));
        QCOMPARE(m_window->Tables().ContraTable().Group(0).ContraCount(), 1);

        // Deleting the only contra of the only group clears the group and its limits.
        QTest::mouseClick(m_window->VrArrow2, Qt::LeftButton);
        // VrArrow2 steps Edit5 back to 1 before DiagrafiVasikis deletes the contra.
        QCOMPARE(m_window->Edit5->text(), QString("1"));
        m_window->findChild<QAction*>("DiagrafiVasikis")->trigger();
        QCOMPARE(m_window->Tables().ContraTable().Group(0).ContraCount(), 0);
        QCOMPARE(m_window->Listbox3->item(0)->text(), QString("Group -1"));
        // Edit1 and Edit2 fall from 1 back to 0 along with the group.
        QCOMPARE(m_window->Edit1->text(), QString("0"));
        QCOMPARE(m_window->Edit2->text(), QString("0"));
    }

    // With the limits panel shown the window and every control of the panel fit a 1024 × 768
    // screen.
    void fitsASmallScreen() {
        // The limits panel is shown first because its controls are among those checked below.
        m_window->ShowLimitsPanel();
        // The least size the window accepts is the larger, in each dimension, of its size hint and
        // its set minimum.
        const QSize least = m_window->minimumSizeHint().expandedTo(m_window->minimumSize());
        QVERIFY2(least.width() <= 1024, qPrintable(QString::number(least.width())));
        QVERIFY2(least.height() <= 740, qPrintable(QString::number(least.height())));
        m_window->resize(1024, 740);
        // QTRY_COMPARE polls until the window system has applied the resize.
        QTRY_COMPARE(m_window->width(), 1024);
        const QList<QWidget*> controls = {m_window->karth_lista,          m_window->PosaPisoComb,
                                          m_window->radioOla_entos_ektos, m_window->Listbox3,
                                          m_window->SizeBoxes[9],         m_window->Edit7};
        for (QWidget* control : controls) {
            // Each control's rectangle, mapped into window coordinates, must lie wholly inside the
            // window; a failure names the control.
            const QRect shown(control->mapTo(m_window.get(), QPoint(0, 0)), control->size());
            QVERIFY2(m_window->rect().contains(shown), qPrintable(control->objectName()));
        }
    }

    // The red hit cells belong to contra mode; the chosen group, clicked again, brings it back.
    void hitStripFollowsTheGridMode() {
        ClickCell(112, 18);
        m_window->findChild<QAction*>("EisagogiSimeion")->trigger();
        m_window->Listbox3->setCurrentRow(0);
        ClickCell(112, 18);
        // After HitFlagClick(1) in contra mode, cell (0, 1) of HyperGrid2 is red.
        m_window->HitFlagClick(1);
        const auto red = [this] {
            return m_window->HyperGrid2->item(0, 1)->background().color() == QColor(Qt::red);
        };
        QVERIFY(red());
        // EpilogiAgonon returns the grid to selection mode, and the red goes with it.
        m_window->findChild<QAction*>("EpilogiAgonon")->trigger();
        QCOMPARE(m_window->Tables().GridMode(), GridMode::Selection);
        QVERIFY(!red());
        QListWidget* groups = m_window->Listbox3;
        QCOMPARE(groups->currentRow(), 0);
        // Row 0 is already current, so setCurrentRow would change nothing. A real click on the
        // item is what brings back contra mode and the red cell.
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, {},
                          groups->visualItemRect(groups->item(0)).center());
        QCOMPARE(m_window->Tables().GridMode(), GridMode::Contra);
        QVERIFY(red());
    }

    // A database with no played match has no current coupon: the rows that the start-up's
    // date-range view put in the grid go, and so do those of a later view at a header click.
    void anEmptyCouponIsAnEmptyGrid() {
        // The window from init is dropped before the database is replaced by two records, both
        // with sign 0.
        m_window.reset();
        const double day = EncodeDate(2023, 3, 4);
        const std::vector<MatchRecord> records = {
            Match(day, 145, 0, "ΙΤ1", "Roma", "Lazio", 2.5, 3.0, 2.9),
            Match(day, 112, 0, "ΑΓ1", "Leeds", "Wolves", 1.9, 3.3, 4.0)};
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before the new window is built.
        std::ofstream((m_folder.path() + "/zephyrion.dat").toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(records.data()),
                   static_cast<std::streamsize>(records.size() * sizeof(MatchRecord)));
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // RowCount 1 is the header row alone and the view's model is empty: the rows put in at
        // start-up are gone.
        QCOMPARE(m_window->Grid().RowCount(), 1);
        QCOMPARE(m_window->GridPlires->model()->rowCount(), 0);

        // Moving the date back to 2023-03-01 shows both matches, giving a RowCount of 3.
        m_window->DateEdit2->setDate(QDate(2023, 3, 1));
        QCOMPARE(m_window->Grid().RowCount(), 3);
        // A click on the Date header shows the coupon again, which is empty.
        ClickHeader(GridColumns::Date);
        QCOMPARE(m_window->Grid().RowCount(), 1);
        QCOMPARE(m_window->GridPlires->model()->rowCount(), 0);
        QCOMPARE(m_window->Label7->text(), QString("0"));
    }

    void menusCarryTheirShortcuts() {
        // Each entry pairs an action's object name with the key sequence it must carry.
        const struct {
            const char* name;
            const char* shortcut;
        } items[] = {{"NeoSystima", "Ctrl+N"}, {"EpilogiAgonon", "Ctrl+D"},
                     {"N37", "F12"},           {"N95", "F2"},
                     {"SosimoXyma", "Ctrl+X"}, {"FortoseVivliothiki", "Ctrl+B"}};
        for (const auto& item : items) {
            auto* action = m_window->findChild<QAction*>(item.name);
            // Checked before action is used, so a missing action fails with its name.
            QVERIFY2(action != nullptr, item.name);
            QCOMPARE(action->shortcut(), QKeySequence(item.shortcut));
        }
    }
};

} // namespace zeph

QTEST_MAIN(zeph::MainWindowTest)
#include "MainWindowTest.moc"
