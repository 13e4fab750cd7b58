// "Επεξεργασία", "Ακύρωση" and "Συμμετοχή σημείων (1Χ2)" through the real main window, on a
// program folder written by the test.
#include "Date.h"
#include "GeneratorTexts.h"
#include "MainWindow.h"
#include "MessageSink.h"
#include "ProcessFormats.h"
#include "ProgramFolder.h"
#include "SystemGenerator.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <vector>

namespace zeph {
namespace {

// Records both Inform texts and Confirm questions in texts; Confirm answers with confirm, which
// init resets to true, and AskText always declines.
class ScriptedMessages final : public MessageSink {
  public:
    void Inform(QWidget*, const QString& text) override { texts << text; }
    bool Confirm(QWidget*, const QString& text) override {
        texts << text;
        return confirm;
    }
    std::optional<QString> AskText(QWidget*, const QString&, const QString&,
                                   const QString&) override {
        return std::nullopt;
    }
    QStringList texts;
    bool confirm = true;
};

constexpr int CouponMatches = 30; // without results, odds for "1", "X" and "2"

// Coupon code i = 1..30: 111, 112, …, 116, 121, … (three digits 1 to 6).
int CodeOf(int i) {
    // Counts in base 6 with digits shifted to 1 to 6. For i=1, k=0 gives 111; i=7 gives 121; i=30
    // gives k=29, so 111 + 0 + 40 + 5 = 156.
    const int k = i - 1;
    return 111 + (k / 36) * 100 + (k / 6 % 6) * 10 + k % 6;
}

} // namespace

class MainWindowGeneratorTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_folder;
    ScriptedMessages m_messages;
    std::unique_ptr<MainWindow> m_window;

    // Two played days, then the coupon.
    void WriteDatabase() {
        // Writes 32 records for i from -1 to 30. i=-1 falls on the day before, i=0 on the day
        // itself, and both have sign 1, so they are played. i from 1 to 30 falls on the next day
        // with sign 0. Both played records reuse code 111. The odds rise by 0.01 with i, so code
        // 112 has 1.52 for "1" and code 113 has 4.03 for "2".
        const double day = EncodeDate(2024, 5, 11);
        std::vector<MatchRecord> records;
        for (int i = -1; i <= CouponMatches; ++i) {
            MatchRecord r = EmptyMatchRecord();
            r.mdate = day + std::min(i, 1);
            r.mkod = static_cast<std::uint16_t>(CodeOf(std::max(i, 1)));
            r.msimio = i <= 0 ? 1 : 0;
            r.mhome.set("Home");
            r.maway.set("Away");
            r.apod[0] = 1.5 + 0.01 * i;
            r.apod[1] = 3.0;
            r.apod[2] = 4.0 + 0.01 * i;
            records.push_back(r);
        }
        std::ofstream out((m_folder.path() + "/zephyrion.dat").toStdString(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(records.data()),
                  static_cast<std::streamsize>(records.size() * sizeof(MatchRecord)));
    }

    int RowOfCode(int code) {
        // Row 0 is skipped; -1 means the code is not in the grid, which ClickCell then fails on.
        for (int row = 1; row < m_window->Grid().RowCount(); ++row) {
            if (m_window->Grid().CodeOfRow(row) == code) {
                return row;
            }
        }
        return -1;
    }

    // A click on an odds cell, as the grid takes it (the view's clicks have their own test).
    void ClickCell(int code, int col) {
        const int row = RowOfCode(code);
        // A failed QVERIFY here returns only from ClickCell, and the test goes on.
        QVERIFY(row > 0);
        m_window->Grid().CellClick(row, col, nullptr);
    }

    // Marks outcomes 18.. of the first `matches` coupon matches, `outcomes` each.
    void MarkMatches(int matches, int outcomes) {
        for (int i = 1; i <= matches; ++i) {
            for (int col = 18; col < 18 + outcomes; ++col) {
                // Outcome columns start at 18; cells already set in the selection matrix are
                // skipped, so only unmarked cells get a click.
                if (!m_window->Tables().SelectionMatrix().Get(col, CodeOf(i))) {
                    ClickCell(CodeOf(i), col);
                }
            }
        }
    }

    void SetSizes(std::initializer_list<int> sizes) {
        // Clears every size box, then checks box n-1 for each size n, so {2, 3} checks boxes 1 and
        // 2.
        for (QCheckBox* box : m_window->SizeBoxes) {
            box->setChecked(false);
        }
        for (int size : sizes) {
            m_window->SizeBoxes[static_cast<std::size_t>(size - 1)]->setChecked(true);
        }
    }

    void Trigger(const char* name) { m_window->findChild<QAction*>(name)->trigger(); }

    std::uint64_t Full() { return m_window->Tables().SystemCounters().FullCount().value(); }

  private slots:
    void init() {
        // Each test writes a new database and builds a new window, so marks and columns never
        // carry over; messages from start-up are cleared after the window is exposed.
        QVERIFY(m_folder.isValid());
        WriteDatabase();
        SetProgramFolder(m_folder.path().toStdString());
        m_messages.texts.clear();
        m_messages.confirm = true;
        SetMessages(&m_messages);
        SetProcessFormats();
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_messages.texts.clear();
    }

    void cleanup() {
        m_window.reset();
        SetMessages(nullptr);
    }

    void generatesCountsAndShowsTheUsage() {
        // Marks "1" and "X" on 111, "1" on 112, and all three outcomes on 113. With sizes 2 and 3
        // that gives 2·1 + 2·3 + 1·3 = 11 pairs and 2·1·3 = 6 triples, 17 columns in all. Usage
        // works out the same way: 111 "1" is in 1 + 3 + 3 = 7 columns.
        ClickCell(111, 18);
        ClickCell(111, 19);
        ClickCell(112, 18);
        ClickCell(113, 18);
        ClickCell(113, 19);
        ClickCell(113, 20);
        SetSizes({2, 3});
        Trigger("N71");
        QTRY_VERIFY(!m_window->Generating());

        QCOMPARE(m_window->Label1->text(), QString("17"));
        QCOMPARE(m_window->Label3->text(), QString("17"));
        QCOMPARE(m_window->RxLabel6->text(), QString("5,1 E"));
        QCOMPARE(m_window->Label6->text(), QString("0,00 %"));
        QCOMPARE(m_window->Tables().ColumnCount(), 17);
        QCOMPARE(m_window->Tables().GridMode(), GridMode::Contra);
        QCOMPARE(m_window->Grid().RowCount(), 4); // the three positions
        QVERIFY(!m_window->ProgressBar1->isVisible());
        QVERIFY(m_window->findChild<QAction*>("N71")->isEnabled());
        // The odds product of a 3-fold: 1,51 × 1,52 × 4,03.
        const SystemColumn& last = m_window->Tables().ColumnStore().Column(16);
        // Column 16 is the seventeenth and last stored column.
        QCOMPARE(last.OddsProduct(), 1.0 * 3.0 * 1.52 * 4.03);

        // Position 1: "1" and "X" in 7 columns each; position 2: "1" in 11 and nothing else;
        // position 3: "2" in 5.
        Trigger("N55");
        QCOMPARE(m_window->Grid().Cell(1, 18), std::string("7"));
        QCOMPARE(m_window->Grid().Cell(1, 19), std::string("7"));
        QCOMPARE(m_window->Grid().Cell(2, 18), std::string("11"));
        QCOMPARE(m_window->Grid().Cell(2, 19), std::string());
        QCOMPARE(m_window->Grid().Cell(3, 20), std::string("5"));
    }

    void cancelStopsALongRunWithTheLabelsOfThePointBefore() {
        // 16 matches with 3 outcomes each, at sizes 7 to 10: 11440·2187 + 12870·6561 + 11440·19683
        // + 8008·59049 = 807,497,262 columns.
        MarkMatches(16, 3);
        // About 810 million columns: many seconds even on every core of a fast machine, so the
        // cancel below always comes during the run.
        SetSizes({7, 8, 9, 10});
        // A group of 40 contras on "1" of the first match keeps every column in the column loop
        // and brings a progress point every 256 columns.
        ContraGroup& group = m_window->Tables().ContraTable().Group(0);
        // Forty contras, each set on row 18 of the first match's code, with hit flag 0; the count
        // and both limits are set to 40.
        for (int t = 0; t < 40; ++t) {
            group.Matrix(t).Set(18, CodeOf(1));
            group.SetHitFlag(t, 0);
        }
        group.SetContraCount(40);
        group.SetLimits(40, 40);
        // Preset so that the test can check the cancelled run leaves this label as it was.
        m_window->Label6->setText("12,00 %");
        // The window's thread stays free: a timer of the window ticks all along the run.
        int ticks = 0;
        QTimer ticker;
        // Counts only the ticks that come while a run is active; more than 20 at 10 ms means the
        // window's event loop kept running during the run.
        connect(&ticker, &QTimer::timeout, this, [&] { ticks += m_window->Generating() ? 1 : 0; });
        ticker.start(10);
        // After a second the run shows its progress bar; then "Ακύρωση".
        QTimer::singleShot(1200, this, [this] {
            // Runs 1.2 seconds after the start; a failed QVERIFY here leaves only the lambda, and
            // then N74 is not triggered.
            QVERIFY(m_window->Generating());
            QVERIFY(!m_window->findChild<QAction*>("NeoSystima")->isEnabled());
            QVERIFY(m_window->ProgressBar1->isVisible());
            QVERIFY(m_window->ProgressBar1->format().contains(QString::fromUtf8("απομένουν")));
            Trigger("N74");
        });
        Trigger("N71");
        // Trigger returns while the run is still going, so the run continues past the call.
        QVERIFY(m_window->Generating());
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->Generating(), 60000);
        QVERIFY(ticks > 20);

        QVERIFY(!m_window->ProgressBar1->isVisible());
        QVERIFY(Full() > 0);
        // The run stops on a 256-column progress point, and Label1 shows the point before it: if
        // Full is 51200, the label shows Counter(50944).
        QCOMPARE(Full() % 256, std::uint64_t{0});
        QCOMPARE(m_window->Label1->text(),
                 QString::fromStdString(GeneratorTexts::Counter(Full() - 256)));
        QCOMPARE(m_window->Label6->text(), QString("12,00 %"));
        QCOMPARE(m_window->RxLabel6->text(), QString(" E"));
        QVERIFY(m_window->findChild<QAction*>("NeoSystima")->isEnabled());
    }

    // The window's run, on every core off the window's thread, leaves what a run on one thread
    // leaves: counters, the stored columns with their odds products, and the usage.
    void runsOffTheWindowThreadWithTheResultsOfOneThread() {
        // Twelve matches with all three outcomes, sizes 5 and 6, and three contras with limits 1
        // and 2. The window's counters, stored columns and the 3 × 12 usage table are saved, then
        // compared with a one-thread run on the same tables.
        MarkMatches(12, 3);
        SetSizes({5, 6});
        ContraGroup& group = m_window->Tables().ContraTable().Group(0);
        for (int t = 0; t < 3; ++t) {
            group.Matrix(t).Set(18 + t, CodeOf(t + 1));
            group.Matrix(t).Set(19, CodeOf(t + 4));
            group.SetHitFlag(t, 1);
        }
        group.SetContraCount(3);
        group.SetLimits(1, 2);
        // The text "3" is read as a limit value; refusesAValueThatIsNotANumber shows a non-number
        // is refused.
        m_window->Edit3->setText("3");
        Trigger("N71");
        QVERIFY(m_window->Generating());
        QVERIFY(!m_window->findChild<QAction*>("DialogiCmd")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->Generating(), 60000);
        QVERIFY(m_window->findChild<QAction*>("DialogiCmd")->isEnabled());

        SharedTables& tables = m_window->Tables();
        const std::uint64_t full = Full();
        const std::uint64_t accepted = tables.SystemCounters().AcceptedCount().value();
        // The columns are copied out because the one-thread run below fills the same tables.
        const std::vector<SystemColumn> columns(tables.ColumnStore().used().begin(),
                                                tables.ColumnStore().used().end());
        std::vector<std::int32_t> usage;
        for (int row = 18; row <= 20; ++row) {
            for (int position = 1; position <= 12; ++position) {
                usage.push_back(tables.OutcomeUsage().Get(row, position));
            }
        }
        QCOMPARE(m_window->Label1->text(), QString::fromStdString(GeneratorTexts::Counter(full)));
        QVERIFY(accepted > 50000);

        // The same tables on one thread.
        SystemGenerator one(tables, m_window->Coupon().CouponOddsTable());
        // The generator uses the window's own tables and coupon odds. It reads its settings from
        // the window's limit fields, and Run must report success.
        one.SetThreads(1);
        QVERIFY(one.Run(ReadGeneratorSettings(m_window->LimitValues()).settings));
        QCOMPARE(Full(), full);
        QCOMPARE(tables.SystemCounters().AcceptedCount().value(), accepted);
        QCOMPARE(tables.ColumnCount(), static_cast<int>(columns.size()));
        // Columns must match in order, entry by entry, as well as in count and odds product.
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const SystemColumn& column = tables.ColumnStore().Column(static_cast<int>(c));
            QCOMPARE(column.EntryCount(), columns[c].EntryCount());
            QCOMPARE(column.OddsProduct(), columns[c].OddsProduct());
            for (int e = 0; e < column.EntryCount(); ++e) {
                QCOMPARE(column.Position(e), columns[c].Position(e));
                QCOMPARE(column.Row(e), columns[c].Row(e));
            }
        }
        std::size_t i = 0;
        for (int row = 18; row <= 20; ++row) {
            for (int position = 1; position <= 12; ++position) {
                QCOMPARE(tables.OutcomeUsage().Get(row, position), usage[i++]);
            }
        }
    }

    void asksBeforeARunOfYearsAndKeepsTheColumnsWhenDeclined() {
        // A first run with two matches at size 2 stores one column, which the declined run must
        // leave in place.
        ClickCell(111, 18);
        ClickCell(112, 18);
        SetSizes({2});
        Trigger("N71");
        QTRY_VERIFY(!m_window->Generating());
        QCOMPARE(m_window->Tables().ColumnCount(), 1);

        Trigger("EpilogiAgonon"); // the whole coupon again
        MarkMatches(CouponMatches, 3);
        SetSizes({10}); // C(30,10) · 3^10, about 1,8 · 10^12 columns
        // With all 30 matches at 3 outcomes each and size 10, C(30,10) = 30,045,015 times 3^10 =
        // 59,049 gives 1,774,128,090,735. The question is declined, so the store and the count
        // stay at 1.
        m_messages.confirm = false;
        Trigger("N71");
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY(m_messages.texts[0].startsWith(
            QString::fromUtf8("Το πλήρες σύστημα έχει 1.774.128.090.735 στήλες.")));
        QCOMPARE(m_window->Tables().ColumnCount(), 1);
        QCOMPARE(Full(), std::uint64_t{1});
    }

    void refusesAValueThatIsNotANumber() {
        ClickCell(111, 18);
        ClickCell(112, 18);
        SetSizes({2});
        // Edit3 holds text that is not a number, so the run is refused with one message. Nothing
        // is counted and Label1 stays "0".
        m_window->Edit3->setText("abc");
        Trigger("N71");
        QCOMPARE(m_messages.texts,
                 QStringList{QString::fromUtf8("Το 'abc' δεν είναι έγκυρος ακέραιος αριθμός")});
        QCOMPARE(Full(), std::uint64_t{0});
        QCOMPARE(m_window->Label1->text(), QString("0"));
    }
};

} // namespace zeph

// QTEST_MAIN builds the QApplication and runs the slots; the moc include is needed for the
// Q_OBJECT class defined in this .cpp.
QTEST_MAIN(zeph::MainWindowGeneratorTest)
#include "MainWindowGeneratorTest.moc"
