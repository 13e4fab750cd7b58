// The contra tools and the results checking through the real main window, on a program folder
// written by the test, with the message boxes and dialogs answered by the test.
#include "AnalyticCheckWindow.h"
#include "Date.h"
#include "GeneralTermsWindow.h"
#include "MainWindow.h"
#include "MessageSink.h"
#include "ProcessFormats.h"
#include "ProgramFolder.h"
#include "SuperGroupsWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <vector>

namespace zeph {
namespace {

// Answers yes to every confirmation and records every text. AskText records title, prompt and
// initial value, then returns textAnswer: nullopt stands for a cancelled box, and an empty string
// for an empty answer. File dialogs take the queued paths in order and give nullopt once the queue
// is empty.
class AnsweringMessages final : public MessageSink {
  public:
    void Inform(QWidget*, const QString& text) override { texts << text; }
    bool Confirm(QWidget*, const QString& text) override {
        texts << text;
        return true;
    }
    std::optional<QString> AskText(QWidget*, const QString& title, const QString& prompt,
                                   const QString& initial) override {
        asked << title << prompt << initial;
        return textAnswer;
    }
    std::optional<QString> AskOpenFile(QWidget*, const FileDialogRequest&) override {
        return NextFile();
    }
    std::optional<QString> AskSaveFile(QWidget*, const FileDialogRequest&) override {
        return NextFile();
    }
    std::optional<QString> NextFile() {
        if (files.isEmpty()) {
            return std::nullopt;
        }
        return files.takeFirst();
    }
    QStringList texts;
    QStringList asked;
    std::optional<QString> textAnswer;
    QStringList files;
};

// The coupon written by WriteDatabase has 12 matches.
constexpr int CouponMatches = 12;

// Coupon code i = 1..12: 111, 112, …, 116, 121, …
int CodeOf(int i) {
    // Worked values: i = 1 gives 111, i = 6 gives 116, i = 7 gives 121, i = 12 gives 126, and i =
    // 37 would give 211.
    const int k = i - 1;
    return 111 + (k / 36) * 100 + (k / 6 % 6) * 10 + k % 6;
}

} // namespace

class MainWindowChecksTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_folder;
    AnsweringMessages m_messages;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<GeneralTermsWindow> m_generalTerms;
    std::unique_ptr<AnalyticCheckWindow> m_analyticCheck;
    std::unique_ptr<SuperGroupsWindow> m_superGroups;

    // Two played days, then the coupon.
    void WriteDatabase() {
        const double day = EncodeDate(2024, 5, 11);
        std::vector<MatchRecord> records;
        for (int i = -1; i <= CouponMatches; ++i) {
            MatchRecord r = EmptyMatchRecord();
            r.mdate = day + std::min(i, 1);
            r.mkod = static_cast<std::uint16_t>(CodeOf(std::max(i, 1)));
            r.msimio = i <= 0 ? 1 : 0;
            r.mhome.set("Home");
            r.maway.set("Away");
            r.apod[0] = 1.5;
            r.apod[1] = 3.0;
            r.apod[2] = 3.5;
            records.push_back(r);
        }
        std::ofstream out(File("zephyrion.dat").toStdString(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(records.data()),
                  static_cast<std::streamsize>(records.size() * sizeof(MatchRecord)));
    }

    QString File(const char* name) const { return m_folder.path() + "/" + name; }

    // The action must exist and be enabled before it is fired. The name is used as the failure
    // message.
    void Trigger(const char* name) {
        auto* action = m_window->findChild<QAction*>(name);
        QVERIFY2(action != nullptr && action->isEnabled(), name);
        action->trigger();
    }

    // Calls the grid's click handler directly, with no widget event and a null third argument.
    // Fails when the code is on no row.
    void ClickCell(int code, int col) {
        for (int row = 1; row < m_window->Grid().RowCount(); ++row) {
            if (m_window->Grid().CodeOfRow(row) == code) {
                m_window->Grid().CellClick(row, col, nullptr);
                return;
            }
        }
        QFAIL("no such code");
    }

    // The first three matches with "1" and "X", 3-folds only, generated: 8 columns.
    void Generate() {
        for (int i = 1; i <= 3; ++i) {
            ClickCell(CodeOf(i), 18);
            ClickCell(CodeOf(i), 19);
        }
        for (QCheckBox* box : m_window->SizeBoxes) {
            box->setChecked(false);
        }
        m_window->SizeBoxes[2]->setChecked(true);
        Trigger("N71");
        QTRY_VERIFY(!m_window->Generating());
        QCOMPARE(m_window->Tables().ColumnCount(), 8);
    }

    // Replaces the stored columns with `count` columns, each holding one entry.
    void StoreColumns(int count) {
        ColumnStore& store = m_window->Tables().ColumnStore();
        store.SetCount(0);
        for (int j = 0; j < count; ++j) {
            SystemColumn column;
            column.SetEntry(0, 1, 18);
            column.SetEntryCount(1);
            store.Append(column);
        }
    }

  private slots:
    // The launched programs, such as groupmix, are looked up in the same temporary folder.
    // m_messages is reassigned so answers and queued files left by the last case are dropped.
    void init() {
        QVERIFY(m_folder.isValid());
        WriteDatabase();
        SetProgramFolder(m_folder.path().toStdString());
        SetExecutableFolder(m_folder.path().toStdString()); // the launched programs
        m_messages = AnsweringMessages();
        SetMessages(&m_messages);
        SetProcessFormats();
        m_window = std::make_unique<MainWindow>();
        m_generalTerms = std::make_unique<GeneralTermsWindow>(m_window->Tables().CriteriaTable());
        m_analyticCheck = std::make_unique<AnalyticCheckWindow>(m_window->Tables());
        m_superGroups = std::make_unique<SuperGroupsWindow>(m_window->Tables().SuperGroupTable());
        m_window->SetCheckWindows(m_generalTerms.get(), m_analyticCheck.get(), m_superGroups.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_messages.texts.clear();
    }

    // The check windows were handed to the main window as raw pointers. All four are reset before
    // the message sink is cleared.
    void cleanup() {
        m_superGroups.reset();
        m_analyticCheck.reset();
        m_generalTerms.reset();
        m_window.reset();
        SetMessages(nullptr);
    }

    // Generate, then switch the grid to the winning column. It holds the played days' results at
    // start, so it is cleared before the clicks.
    void winningColumnIsMarkedOnTheGridAndCleared() {
        Generate();
        Trigger("NikitriaStili");
        QCOMPARE(m_window->Tables().GridMode(), GridMode::Winning);
        // The played days' results are marked at start; "Μηδένισε Νικήτρια" clears them.
        QVERIFY(m_window->Tables().WinningColumn().Any());
        Trigger("MidenisNikitria");
        QVERIFY(!m_window->Tables().WinningColumn().Any());
        ClickCell(CodeOf(1), 19);
        ClickCell(CodeOf(1), 20); // not in the selection
        const FlagMatrix& winning = m_window->Tables().WinningColumn();
        // Column 19 of code 111 is set. Column 20 was not among the picked columns, so the click
        // on it sets nothing.
        QVERIFY(winning.Get(19, CodeOf(1)));
        QVERIFY(!winning.Get(20, CodeOf(1)));
        // A second click on the same cell clears it, leaving the column empty.
        ClickCell(CodeOf(1), 19);
        QVERIFY(!winning.Any());
    }

    void checkShowsTheMessageAndFillsTheResultList() {
        // Nothing happens without stored columns.
        Trigger("DialogiCmd");
        QVERIFY(m_messages.texts.isEmpty());

        Generate();
        Trigger("NikitriaStili");
        Trigger("MidenisNikitria"); // the results of the played days are marked at start
        for (int i = 1; i <= 3; ++i) {
            ClickCell(CodeOf(i), 18);
        }
        m_window->ListBox2->addItem("old line");
        Trigger("DialogiCmd");
        // 8 columns of 3 matches with "1" winning on all three: the hit counts 0, 1, 2, 3 occur 1,
        // 3, 3 and 1 times, as C(3,k).
        QCOMPARE(m_messages.texts.size(), 1);
        // One winner of 8 columns: 0,3 × 1,5³ = 1,0125 back of 2,40 paid.
        QCOMPARE(m_messages.texts[0], QString::fromUtf8("Αποτελέσματα διαλογής    \n\r\n\r"
                                                        "3άδες με 0 επιτυχίες  στήλες : 1\n\r"
                                                        "3άδες με 1 επιτυχίες  στήλες : 3\n\r"
                                                        "3άδες με 2 επιτυχίες  στήλες : 3\n\r"
                                                        "3άδες με 3 επιτυχίες  στήλες : 1\n\r"
                                                        "\n\r\n\r0\n\r Απόδοση :1 E"));
        // The "old line" added before the run is gone, so the list is emptied before the new
        // result line is added.
        QCOMPARE(m_window->ListBox2->count(), 1);
        QCOMPARE(
            m_window->ListBox2->item(0)->text(),
            QString::fromUtf8(" Απόδοση. 1,01 e.       Στήλη 1 -->-1-2-3 Αγώνες :111,112,113,"));

        // The list is hidden until shown, and toggles.
        QVERIFY(m_window->ListBox2->isHidden());
        Trigger("DeixeApotelesmata");
        QVERIFY(m_window->ListBox2->isVisible());
        Trigger("DeixeApotelesmata");
        QVERIFY(m_window->ListBox2->isHidden());
    }

    void storedColumnsBecomeContrasOfTheCurrentGroup() {
        Generate();
        m_window->Listbox3->setCurrentRow(1);
        // The answer "1,2" asked for the hit counts 1 and 2.
        m_messages.textAnswer = QString("1,2");
        Trigger("StilesMnimis");
        // The triple is title, prompt and initial value, and the initial value "1,2,3,4,5" is the
        // default hit list.
        QCOMPARE(m_messages.asked,
                 QStringList({QString::fromUtf8("Δώσε τα ορια Απο εως Χωρισμένα με ΚΟΜΜΑ (,) "),
                              QString::fromUtf8("Πχ 1,2,4"), QString("1,2,3,4,5")}));
        const ContraGroup& group = m_window->Tables().ContraTable().Group(1);
        // Each of the 8 stored columns becomes one contra of group 1. Limits 1 to 8 appear in
        // Edit1 and Edit2.
        QCOMPARE(group.ContraCount(), 8);
        QCOMPARE(group.Lower(), 1); // at least one
        QCOMPARE(group.Upper(), 8);
        // Contra 7 accepts 2 hits but not 3, following the "1,2" answer.
        QVERIFY(group.HitFlag(7, 2) && !group.HitFlag(7, 3));
        QCOMPARE(m_window->Tables().GridMode(), GridMode::Contra);
        QCOMPARE(m_window->Edit1->text(), QString("1"));
        QCOMPARE(m_window->Edit2->text(), QString("8"));
        QCOMPARE(m_window->Edit5->text(), QString("1"));
        QCOMPARE(m_window->Listbox3->currentRow(), 1);
        QCOMPARE(m_window->Listbox3->item(1)->text(), QString::fromUtf8("Group -2    Κόντρες:8"));

        // An empty answer stops; a cancelled box takes the default hit list.
        m_messages.textAnswer = QString();
        m_window->Listbox3->setCurrentRow(0);
        Trigger("StilesMnimis");
        QCOMPARE(m_window->Tables().ContraTable().Group(0).ContraCount(), 0);
        m_messages.textAnswer.reset();
        Trigger("StilesMnimis");
        QVERIFY(m_window->Tables().ContraTable().Group(0).HitFlag(0, 5));

        // 251 columns are refused before anything is asked.
        StoreColumns(251);
        m_messages.asked.clear();
        Trigger("StilesMnimis");
        QVERIFY(m_messages.asked.isEmpty());
        QCOMPARE(
            m_messages.texts.back(),
            QString::fromUtf8(
                "Στην version αυτη που έχεις δεν μπορείς να μετατρέψεις σε κόντρες πάνω απο 250"));
    }

    void columnsOfASystemFileBecomeContras() {
        Generate();
        // The first queued path answers the save dialog, and the one queued below answers the open
        // dialog.
        m_messages.files << File("eight.plu");
        Trigger("SystimaSeArxeio");
        QVERIFY(QFile::exists(File("eight.plu")));
        StoreColumns(3);
        m_messages.files << File("eight.plu");
        m_messages.textAnswer = QString("3");
        Trigger("ArxeioStilon");
        // Reading the file replaces the 3 stored columns with its 8.
        QCOMPARE(m_window->Tables().ColumnCount(), 8);
        const ContraGroup& group = m_window->Tables().ContraTable().Group(0);
        QCOMPARE(group.ContraCount(), 8);
        QCOMPARE(group.Lower(), 8); // every contra required
        QCOMPARE(m_window->Edit1->text(), QString("8"));
        // Contra 1 is the first 3-fold: "1" of the first three matches.
        QVERIFY(group.Matrix(0).Get(18, CodeOf(3)));
        QVERIFY(!group.Matrix(0).Get(19, CodeOf(3)));

        // Without a file the columns in memory are taken.
        StoreColumns(2);
        Trigger("ArxeioStilon");
        QCOMPARE(group.ContraCount(), 2);
    }

    void secondaryWindowsAndTheGroupProgram() {
        Trigger("Yperomiloi");
        QVERIFY(m_superGroups->isVisible());
        Trigger("Enallages");
        QVERIFY(m_generalTerms->isVisible());

        // With no groupmix file in the executable folder, only the missing-file message with its
        // full path is raised.
        Trigger("ParagogiOmilon");
        QCOMPARE(m_messages.texts,
                 QStringList(QString::fromUtf8("Λείπει το αρχείο ") + File("groupmix")));

        // A group program that leaves a trace in the program folder.
        QFile program(File("groupmix"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // The script creates `started` next to itself. The program is launched without waiting, so
        // its file is polled for.
        program.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Trigger("ParagogiOmilon");
        QTRY_VERIFY(QFile::exists(File("started")));
        // A successful start adds no message to the one before.
        QCOMPARE(m_messages.texts.size(), 1);
    }

    void analyticCheckOpensWithOneSizeOnly() {
        // Together with the default 4-folds, two sizes are picked, so the window is refused and
        // stays hidden.
        m_window->SizeBoxes[2]->setChecked(true); // beside the default 4-folds
        Trigger("AnalytikiDialogi");
        QCOMPARE(m_messages.texts,
                 QStringList(QString::fromUtf8(
                     "Αναλυτική Διαλογή Μπορείς να κάνεις μόνο αν εχεις επιλέξει ενα είδος πχ "
                     "μόνο τετράδες ή μόνο 3-άδες και το πλήρες σου είναι μονόστηλο.")));
        QVERIFY(!m_analyticCheck->isVisible());

        Generate(); // 3-folds on 3 matches
        Trigger("AnalytikiDialogi");
        QVERIFY(m_analyticCheck->isVisible());
        QCOMPARE(m_analyticCheck->ComboBox1->currentText(), QString("3"));
        // The 8 columns cover only 3 matches, fewer than the first entry 5, so ComboBox2 has no
        // current item.
        QCOMPARE(m_analyticCheck->ComboBox2->currentIndex(), -1); // 3 matches: no item
        QCOMPARE(m_analyticCheck->StatusLine->text(),
                 QString::fromUtf8("Σύνολο Στηλών που είναι στην μνήμη :8"));

        m_window->SizeBoxes[2]->setChecked(false);
        // With no size box checked, ComboBox1 has no current item.
        Trigger("AnalytikiDialogi");
        QCOMPARE(m_analyticCheck->ComboBox1->currentIndex(), -1);
    }

    void onlyCancelActsDuringTheAnalyticCheck() {
        StoreColumns(2000);
        m_analyticCheck->show();
        m_analyticCheck->ComboBox1->setCurrentText("1");
        m_analyticCheck->ComboBox2->setCurrentText("60");
        m_analyticCheck->ComboBox3->setCurrentText("30");
        bool held = false;
        // The timer fires while the check runs. It checks that DialogiCmd is disabled and N74
        // enabled, then triggers N74 on the real main window.
        QTimer::singleShot(100, m_window.get(), [&] {
            held = !m_window->findChild<QAction*>("DialogiCmd")->isEnabled() &&
                   m_window->findChild<QAction*>("N74")->isEnabled();
            m_window->findChild<QAction*>("N74")->trigger(); // "Ακύρωση"
        });
        QTest::mouseClick(m_analyticCheck->Enarxi, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_analyticCheck->Running(), 20000);
        QVERIFY(held);
        QVERIFY(m_window->findChild<QAction*>("DialogiCmd")->isEnabled());
    }

    void slipsAreCheckedIntoDialogh() {
        Generate();
        Trigger("NikitriaStili");
        Trigger("MidenisNikitria");
        ClickCell(CodeOf(1), 18);
        ClickCell(CodeOf(2), 19);
        // Zero-initialized, so every slot and field not set below is 0.
        SlipRecord slips[3] = {};
        for (SlipRecord& slip : slips) {
            slip.codes[0] = static_cast<std::uint16_t>(CodeOf(1));
            slip.codes[1] = static_cast<std::uint16_t>(CodeOf(2));
            slip.kinds[0] = 1;
            slip.kinds[1] = 2;
            slip.slotCount = 2;
            slip.combinationSize = 1;
        }
        // Slip 2's second kind, 4, does not match the winning mark at column 19 of code 112, so
        // only 1 hit is left.
        slips[1].kinds[1] = 4; // loses: 1 hit is not above 1
        {
            std::ofstream out(File("slips.axb").toStdString(), std::ios::binary);
            // A 4-byte header comes first, then the three SlipRecords in raw memory layout.
            out.write("\0\0\0\0", 4);
            out.write(reinterpret_cast<const char*>(slips), sizeof(slips));
        }
        m_messages.files << File("slips.axb");
        Trigger("DeixeDeltia");
        QVERIFY(m_messages.texts.isEmpty());
        QFile report(File("Dialogh.txt"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        // Only slips 1 and 3 are reported, in file order, each line ending in CRLF.
        QCOMPARE(report.readAll(), QByteArray("Deltio :1 Exei 2 epitixies se :1 ada\r\n"
                                              "Deltio :3 Exei 2 epitixies se :1 ada\r\n"));
        QCOMPARE(m_window->ListBox2->count(), 2);
        QCOMPARE(m_window->ListBox2->item(1)->text(),
                 QString("Deltio :3 Exei 2 epitixies se :1 ada"));

        // A slip file without slips.
        std::ofstream(File("none.axb").toStdString(), std::ios::binary) << "abcd";
        m_messages.files << File("none.axb");
        Trigger("DeixeDeltia");
        QCOMPARE(m_messages.texts,
                 QStringList(QString::fromUtf8("Δεν εχεις κάνει Συμπτυξη δελτίων")));
        QCOMPARE(m_window->ListBox2->count(), 2);
    }
};

} // namespace zeph

QTEST_MAIN(zeph::MainWindowChecksTest)
#include "MainWindowChecksTest.moc"
