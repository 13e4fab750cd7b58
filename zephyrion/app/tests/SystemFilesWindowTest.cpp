// Saves and loads systems, groups, column lists and slips through the real main window, with
// the file dialogs answered by the test.
#include "CouponGridView.h"
#include "Date.h"
#include "GeneralTerms.h"
#include "GeneralTermsWindow.h"
#include "MainWindow.h"
#include "MessageSink.h"
#include "ProcessFormats.h"
#include "ProgramFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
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

// Records every message and dialog, and answers the file dialogs from a queue of paths.
class AnsweringMessages final : public MessageSink {
  public:
    void Inform(QWidget*, const QString& text) override { texts << text; }
    // Every confirmation is answered yes, so flows that ask before acting run to the end. The
    // question still lands in texts, where a test that expects silence would see it.
    bool Confirm(QWidget*, const QString& text) override {
        texts << text;
        return true;
    }
    // Text prompts are recorded and always cancelled, so a flow that asks for a name takes its
    // cancel path.
    std::optional<QString> AskText(QWidget*, const QString&, const QString& prompt,
                                   const QString&) override {
        texts << prompt;
        return std::nullopt;
    }
    // Open and save dialogs share one queue of answers and differ only in the flag kept with the
    // request.
    std::optional<QString> AskOpenFile(QWidget*, const FileDialogRequest& request) override {
        return Answer(request, false);
    }
    std::optional<QString> AskSaveFile(QWidget*, const FileDialogRequest& request) override {
        return Answer(request, true);
    }

    // One recorded file dialog: the request as the window built it, and whether it was a save
    // dialog.
    struct Dialog {
        FileDialogRequest request;
        bool save;
        // The filter the dialog starts on. QStringList::value gives an empty string when
        // filterIndex is outside the list, so a bad index fails the comparison instead of
        // crashing.
        QString Filter() const { return request.filters.value(request.filterIndex); }
    };
    QStringList texts;
    // Paths handed to the dialogs, front first. A test queues one path before each action that
    // opens a dialog, or two before a pair of such actions.
    QStringList answers;
    std::vector<Dialog> dialogs;

  private:
    // The request is recorded before the queue is checked, so a dialog that gets no answer still
    // shows up in dialogs.
    std::optional<QString> Answer(const FileDialogRequest& request, bool save) {
        dialogs.push_back({request, save});
        // An empty queue reads as a cancelled dialog.
        if (answers.isEmpty()) {
            return std::nullopt;
        }
        return answers.takeFirst();
    }
};

// A match on the given date at 20:30 with the given code, sign, home team and three odds; kratos
// and away team are the same for every record.
MatchRecord Match(double date, int code, int sign, const char* home, double o1, double oX,
                  double o2) {
    MatchRecord r = EmptyMatchRecord();
    r.mdate = date;
    r.mtime = EncodeTime(20, 30);
    r.mkod = static_cast<std::uint16_t>(code);
    r.msimio = sign;
    r.mkratos.set("ΑΓ1");
    r.mhome.set(home);
    r.maway.set("Away");
    r.apod[0] = o1;
    r.apod[1] = oX;
    r.apod[2] = o2;
    return r;
}

} // namespace

// Each test slot gets a fresh database and a fresh main window from init. The temporary folder
// lives as long as the test object, so files saved by one test are still there for later ones.
class SystemFilesWindowTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_folder;
    AnsweringMessages m_messages;
    std::unique_ptr<MainWindow> m_window;

    // Two played days, then the coupon 112, 121, 133, 145 in grid order.
    void WriteDatabase() {
        const double day = EncodeDate(2023, 3, 4);
        // The coupon matches sit in the file out of code order, with 145 before 112. The "1" odds
        // of 112 (1.9) and the "2" odds of 145 (2.9) multiply to the 5.51 used below.
        const std::vector<MatchRecord> records = {
            Match(day - 7, 111, 1, "Arsenal", 1.8, 3.4, 4.2),
            Match(day, 113, 2, "Fulham", 2.1, 3.2, 3.5),
            Match(day + 1, 145, 0, "Roma", 2.5, 3.0, 2.9),
            Match(day + 1, 112, 0, "Leeds", 1.9, 3.3, 4.0),
            Match(day + 2, 121, 0, "Brugge", 1.9, 3.3, 4.5),
            Match(day + 2, 133, 0, "Ajax", 2.2, 3.1, 3.0),
        };
        // The records go out as raw memory with no header or count, so the file is exactly six
        // records long.
        std::ofstream out(File("zephyrion.dat").toStdString(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(records.data()),
                  static_cast<std::streamsize>(records.size() * sizeof(MatchRecord)));
    }

    // Paths inside the temporary folder, which init also makes the program folder, so the database
    // and saved files sit where the window looks.
    QString File(const char* name) const { return m_folder.path() + "/" + name; }

    // A disabled QAction ignores trigger(), so the check keeps a greyed-out command from passing
    // silently. A failed check returns only from this helper; the test goes on, already marked
    // failed.
    void Trigger(const char* action) {
        auto* command = m_window->findChild<QAction*>(action);
        QVERIFY2(command != nullptr, action);
        QVERIFY2(command->isEnabled(), action);
        command->trigger();
    }

    // Grid row 0 holds no match, so the search starts at 1 and model row r − 1 shows grid row r.
    // If several rows share a code, the last one wins.
    void ClickCell(int code, int col) {
        CouponGridView* view = m_window->GridPlires;
        int row = -1;
        for (int r = 1; r < m_window->Grid().RowCount(); ++r) {
            if (m_window->Grid().CodeOfRow(r) == code) {
                row = r;
            }
        }
        QVERIFY(row > 0);
        const QModelIndex index = view->model()->index(row - 1, col);
        // Scrolling first makes visualRect valid for a row that is off screen; the click then
        // lands in the cell's centre.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    // 112 "1" and 145 "2" selected; contra 1 of group 1 on 112 "1" with 1 hit, closed by the
    // right arrow.
    void BuildSystem() {
        // Column 18 is the "1" cell and 20 the "2" cell, as the comment above pairs them.
        ClickCell(112, 18);

        ClickCell(145, 20);
        // Switches the grid to contra editing, so the next click on 112 marks the contra and not
        // the selection.
        Trigger("EisagogiSimeion");
        // Row 0 of the group list is group 1.
        m_window->Listbox3->setCurrentRow(0);
        ClickCell(112, 18);
        m_window->HitFlagClick(1);
        // The right arrow finishes contra 1: the group's count becomes 1, both limits become 1,
        // and editing moves on to the empty contra 2.
        QTest::mouseClick(m_window->VrArrow1, Qt::LeftButton);
        QCOMPARE(m_window->Tables().ContraTable().Group(0).ContraCount(), 1);
    }

    // Appends count copies of one two-entry column with product 5.51, which is 1.9 × 2.9, the odds
    // of 112 "1" and 145 "2". A later load that finds all ten shows that repeats are stored.
    void StoreColumns(int count) {
        ColumnStore& store = m_window->Tables().ColumnStore();
        for (int j = 0; j < count; ++j) {
            SystemColumn column;
            column.SetEntry(0, 1, 18);
            column.SetEntry(1, 2, 20);
            column.SetEntryCount(2);
            column.SetOddsProduct(5.51);
            store.Append(column);
        }
    }

  private slots:
    // The database and program folder must be in place before the window is built. The sink is
    // reset because it is a member kept across tests. Texts are cleared after construction so each
    // test counts only its own messages.
    void init() {
        QVERIFY(m_folder.isValid());
        WriteDatabase();
        SetProgramFolder(m_folder.path().toStdString());
        m_messages = AnsweringMessages();
        SetMessages(&m_messages);
        SetProcessFormats();
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_messages.texts.clear();
    }

    void cleanup() {
        // The window goes first, so anything it reports while closing still reaches a live sink.
        m_window.reset();
        SetMessages(nullptr);
    }

    void savesAndLoadsASystem() {
        BuildSystem();
        // Index 2 is the 3-fold box and index 3 the default 4-fold one; both must come back after
        // the load.
        m_window->SizeBoxes[2]->setChecked(true); // 3-folds beside the default 4-folds
        m_window->Edit3->setText("5");
        StoreColumns(10);
        m_window->Tables().SystemCounters().FullCount().set(40);

        m_messages.answers << File("mine.plu");
        Trigger("SystimaSeArxeio");
        QVERIFY(QFile::exists(File("mine.plu")));
        const auto& save = m_messages.dialogs.back();
        QVERIFY(save.save);
        QCOMPARE(save.request.title, QString::fromUtf8("Σώσιμο Συστήματος Δώστε ενα Ονομα"));
        QCOMPARE(save.Filter(), QString::fromUtf8("Συστήματα (*.plu)"));
        QCOMPARE(save.request.folder, QString::fromStdString(ProgramFolder()));

        // Slips loaded before a system are forgotten by the load.
        QFile slips(File("slips.axb"));
        QVERIFY(slips.open(QIODevice::WriteOnly));
        // A zero-filled file of 4 + 2 × 64 bytes, which the window reads as two slips.
        slips.write(QByteArray(4 + 2 * 64, '\0'));
        slips.close();
        m_messages.answers << File("slips.axb");
        Trigger("DeixeDeltia");
        QCOMPARE(m_messages.dialogs.back().Filter(), QString("minslip (*.axb)"));
        QCOMPARE(m_window->Slips().Count(), 2);

        // A new system clears the selection and the columns, so what is checked after the load
        // comes from the file.
        Trigger("NeoSystima");
        QCOMPARE(m_window->Tables().SelectedMatches().Count(), 0);
        QCOMPARE(m_window->Tables().ColumnCount(), 0);

        m_messages.answers << File("mine.plu");
        Trigger("SystimaApoArxeio");
        // The load must finish without a single message or question.
        QVERIFY2(m_messages.texts.isEmpty(), qPrintable(m_messages.texts.join('\n')));
        const auto& open = m_messages.dialogs.back();
        QVERIFY(!open.save);
        QCOMPARE(open.request.title, QString::fromUtf8("Φόρτωμα συστήματος Επιλέξτε"));
        QCOMPARE(open.Filter(), QString::fromUtf8("Συστήματα (*.plu)"));

        // The system takes the file's name without its folder.
        QCOMPARE(m_window->Tables().SystemName(), std::string("mine.plu"));
        QCOMPARE(m_window->Slips().Count(), 0);
        QVERIFY(m_window->Tables().SelectionMatrix().Get(20, 145));
        QCOMPARE(m_window->Tables().SelectedMatches().Count(), 2);
        QCOMPARE(m_window->Tables().ColumnCount(), 10);
        // ItemText(0, 1): group index 0 shows as "Group -1", followed by the contra count.
        QCOMPARE(m_window->Listbox3->item(0)->text(), QString::fromUtf8("Group -1    Κόντρες:1"));
        // Edit1 and Edit2 hold 1 and 1, the limits the right arrow gave. Edit5 shows contra 1
        // because a load returns to the first contra.
        QCOMPARE(m_window->Edit1->text(), QString("1"));
        QCOMPARE(m_window->Edit2->text(), QString("1"));
        QCOMPARE(m_window->Edit5->text(), QString("1"));
        QVERIFY(m_window->SizeBoxes[2]->isChecked());
        QVERIFY(m_window->SizeBoxes[3]->isChecked());
        QVERIFY(!m_window->SizeBoxes[4]->isChecked());
        QCOMPARE(m_window->Label1->text(), QString("40"));
        QCOMPARE(m_window->Label3->text(), QString("10"));
        // Ten kept columns out of 40 full gives (40 − 10) / 40 = 75 %, written with a decimal
        // comma.
        QCOMPARE(m_window->Label6->text(), QString("75,00 %"));
        QCOMPARE(m_window->Edit3->text(), QString("5"));
        // Row 0 plus the four coupon matches; the two played days are left out.
        QCOMPARE(m_window->Grid().RowCount(), 5); // the coupon, in coupon mode
    }

    // A contra marked but not finished is forgotten by "Νέο Σύστημα" like the finished ones.
    void newSystemForgetsAHalfEditedContra() {
        BuildSystem();
        // The right arrow left contra 2 current, so this marks slot 1 of group 0, beyond the
        // group's count of 1.
        ClickCell(145, 20); // contra 2, never finished
        const ContraGroup& group = m_window->Tables().ContraTable().Group(0);
        QVERIFY(group.Matrix(1).Get(20, 145));
        Trigger("NeoSystima");
        BuildSystem();
        // Reset clears every slot that holds marks, not only those under the count, so the rebuilt
        // group has one contra and an empty slot 1.
        QCOMPARE(group.ContraCount(), 1);
        QVERIFY(!group.Matrix(1).Any());
        QCOMPARE(m_window->Label10->text(), QString("0"));
    }

    // After a load the counters, the price and the general-terms window show the system of the
    // file; after "Νέο Σύστημα" the window shows the cleared terms.
    void screensShowTheLoadedSystem() {
        GeneralTermsWindow terms(m_window->Tables().CriteriaTable());
        // The main window refreshes this terms window on a load and on a new system.
        m_window->SetCheckWindows(&terms, nullptr, nullptr);
        terms.show();
        QVERIFY(QTest::qWaitForWindowExposed(&terms));
        // The cell counts as on when its background is black.
        const auto cellShown = [&terms] {
            return terms.HyperGrid1->item(GeneralTerms::CellsRow, GeneralTerms::FirstSymmetry)
                       ->background()
                       .color() == QColor(Qt::black);
        };
        terms.HyperGrid1Click(GeneralTerms::CellsRow, GeneralTerms::FirstSymmetry);
        QVERIFY(cellShown());
        ClickCell(112, 18);
        ClickCell(145, 20);
        StoreColumns(10);
        m_messages.answers << File("mine.plu");
        Trigger("SystimaSeArxeio");

        Trigger("NeoSystima");
        QVERIFY(!cellShown());
        QCOMPARE(m_window->Label7->text(), QString("0"));
        // A selection made after the save, which the load below must replace.
        ClickCell(121, 19);
        m_messages.answers << File("mine.plu");
        Trigger("SystimaApoArxeio");
        QVERIFY(cellShown());
        // Two selected matches, from the file, rather than the single match clicked after the new
        // system.
        QCOMPARE(m_window->Label7->text(), QString("2"));
        QCOMPARE(m_window->RxLabel6->text(), QString("3 E"));
        // Detached before terms is destroyed at the end of this function, while the main window
        // lives on until cleanup.
        m_window->SetCheckWindows(nullptr, nullptr, nullptr);
    }

    void refusesADamagedSystem() {
        ClickCell(112, 18);
        QFile bad(File("bad.plu"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Five thousand bytes of one repeated value, not a readable system.
        bad.write(QByteArray(5000, '\1'));
        bad.close();
        m_messages.answers << File("bad.plu");
        Trigger("SystimaApoArxeio");
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY(m_messages.texts.front().contains(QString::fromUtf8("Δεν άλλαξε τίποτα")));
        // Nothing changed: the name stays the default and the earlier selection of 112 in column
        // 18 stays.
        QCOMPARE(m_window->Tables().SystemName(), std::string("Noname"));
        QVERIFY(m_window->Tables().SelectionMatrix().Get(18, 112));

        // A cancelled dialog does nothing at all.
        Trigger("SystimaApoArxeio");
        QCOMPARE(m_messages.texts.size(), 1);
    }

    void savesAndLoadsAGroup() {
        BuildSystem();
        // Saves group 1, the one BuildSystem filled.
        m_messages.answers << File("one.obs");
        Trigger("SosimoOmadas");
        QCOMPARE(m_messages.dialogs.back().Filter(), QString::fromUtf8("Ομάδες βασικών (*.obs)"));
        QVERIFY(QFile::exists(File("one.obs")));

        // Row 2 makes the load go into the third group.
        m_window->Listbox3->setCurrentRow(2);
        m_messages.answers << File("one.obs");
        Trigger("FortomaOmadas");
        QCOMPARE(m_messages.dialogs.back().request.title, QString::fromUtf8("Ανοιγμα Αρχείων"));
        QCOMPARE(m_messages.dialogs.back().Filter(), QString::fromUtf8("Ομάδες Βασικών (*.obs)"));
        const ContraGroup& group = m_window->Tables().ContraTable().Group(2);
        QCOMPARE(group.ContraCount(), 1);
        QVERIFY(group.Matrix(0).Get(18, 112));
        QCOMPARE(m_window->Edit1->text(), QString("1"));
        // ItemText(2, 1) gives "Group -3" with one contra.
        QCOMPARE(m_window->Listbox3->item(2)->text(), QString::fromUtf8("Group -3    Κόντρες:1"));
    }

    void savesAndLoadsAColumnList() {
        ClickCell(112, 18);
        ClickCell(145, 20);
        StoreColumns(2);
        m_messages.answers << File("cols.asc");
        Trigger("SosimoXyma");
        QCOMPARE(m_messages.dialogs.back().request.title, QString::fromUtf8("Σώσιμο Ascii Στηλών"));
        QCOMPARE(m_messages.dialogs.back().Filter(), QString("asc (*.asc)"));
        // Two columns in 20 bytes, 10 per column, the size the hand-written files below use.
        QCOMPARE(QFileInfo(File("cols.asc")).size(), 20);

        // Emptied so that the count after the load comes only from the file.
        m_window->Tables().ColumnStore().clear();
        m_messages.answers << File("cols.asc");
        Trigger("FortoseVivliothiki");
        QCOMPARE(m_messages.dialogs.back().request.title,
                 QString::fromUtf8("Φόρτωμα Ascii Στηλών"));
        QCOMPARE(m_messages.dialogs.back().Filter(), QString("Ascii (*.asc)"));
        QVERIFY2(m_messages.texts.isEmpty(), qPrintable(m_messages.texts.join('\n')));
        QCOMPARE(m_window->Tables().ColumnCount(), 2);
        const SystemColumn& column = m_window->Tables().ColumnStore().Column(1);
        QCOMPARE(column.Row(1), 20);
        // The product is computed from the grid's odds on load: 1.9 × 2.9 = 5.51, the same as
        // StoreColumns set.
        QVERIFY(qFuzzyCompare(column.OddsProduct(), 1.9 * 2.9));
        QCOMPARE(m_window->Tables().OutcomeUsage().Get(20, 2), 2);
        QCOMPARE(m_window->Label3->text(), QString("2"));
        // Only box 1 is checked, the box for two-entry columns, just as box 2 was the 3-fold one.
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(m_window->SizeBoxes[static_cast<std::size_t>(i)]->isChecked(), i == 1);
        }

        // A column at position 5 needs more selected matches.
        QFile five(File("five.asc"));
        QVERIFY(five.open(QIODevice::WriteOnly));
        five.write(QByteArray("\1\5\0\0\0\0\0\0\0\0", 10));
        five.close();
        m_messages.answers << File("five.asc");
        Trigger("FortoseVivliothiki");
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY(m_messages.texts.front().contains(QString::fromUtf8("Τουλάχιστον 5 Αγώνες")));
        // The refusal leaves the grid in selection mode and the stored columns as they were.
        QCOMPARE(m_window->Tables().GridMode(), GridMode::Selection);
        QCOMPARE(m_window->Tables().ColumnCount(), 2); // the columns in force stay

        // An entry without a position is refused, not stored.
        QFile hole(File("hole.asc"));
        QVERIFY(hole.open(QIODevice::WriteOnly));
        // Two 10-byte columns; the second one is refused, and the message names it as column 2.
        hole.write(QByteArray("\1\2\0\0\0\0\0\0\0\0\2\0\0\0\0\0\0\0\0\0", 20));
        hole.close();
        m_messages.answers << File("hole.asc");
        Trigger("FortoseVivliothiki");
        QCOMPARE(m_messages.texts.size(), 2);
        QVERIFY(m_messages.texts.back().contains(QString::fromUtf8("Η στήλη 2")));
        QCOMPARE(m_window->Tables().ColumnCount(), 2);
        QCOMPARE(m_window->Tables().ColumnStore().Column(1).Row(1), 20);

        // More than 1500 columns are not saved, and no dialog is shown.
        m_messages.texts.clear();
        // The store then holds 2 + 1500 = 1502 columns, over the limit, so the save is refused
        // before any dialog opens.
        StoreColumns(1500);
        const std::size_t dialogs = m_messages.dialogs.size();
        Trigger("SosimoXyma");
        QCOMPARE(m_messages.texts.back(), QString::fromUtf8("Δεν μπορείς να σώσεις πάνω απο 1500"));
        QCOMPARE(m_messages.dialogs.size(), dialogs);
    }

    // The library takes its outcomes from the selection in force: one loaded from a system
    // file with no click since, not an older one left from before the load; with none, it is
    // refused.
    void aColumnListTakesTheSelectionInForce() {
        ClickCell(112, 18);
        ClickCell(145, 20);
        m_messages.answers << File("mine.plu");
        Trigger("SystimaSeArxeio");
        QFile cols(File("cols.asc"));
        QVERIFY(cols.open(QIODevice::WriteOnly));
        // One 10-byte column, which needs two selected matches.
        cols.write(QByteArray("\1\2\0\0\0\0\0\0\0\0", 10));
        cols.close();

        // Once a new system has cleared the selection, the list is refused with a request for at
        // least 2 matches.
        Trigger("NeoSystima");
        m_messages.answers << File("cols.asc");
        Trigger("FortoseVivliothiki");
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY(m_messages.texts.front().contains(QString::fromUtf8("Τουλάχιστον 2 Αγώνες")));
        QCOMPARE(m_window->Tables().ColumnCount(), 0);

        ClickCell(121, 19); // a selection that the system file replaces
        // Two answers are queued: the system load takes the first and the list load the second.
        m_messages.answers << File("mine.plu") << File("cols.asc");
        Trigger("SystimaApoArxeio");
        Trigger("FortoseVivliothiki");
        QCOMPARE(m_messages.texts.size(), 1);
        QCOMPARE(m_window->Tables().ColumnCount(), 1);
        const SystemColumn& column = m_window->Tables().ColumnStore().Column(0);
        // 18 and 20 are the columns of the file's selection, 112 "1" and 145 "2", not the column
        // 19 clicked on 121.
        QCOMPARE(column.Row(0), 18);
        QCOMPARE(column.Row(1), 20);
        QVERIFY(qFuzzyCompare(column.OddsProduct(), 1.9 * 2.9));
    }
};

} // namespace zeph

// QTEST_MAIN builds the application object and runs each private slot in turn, with init before
// and cleanup after every test.
QTEST_MAIN(zeph::SystemFilesWindowTest)
#include "SystemFilesWindowTest.moc"
