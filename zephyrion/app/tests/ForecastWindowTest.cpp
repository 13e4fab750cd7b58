// The forecast run, study mode, the standings grid and the match history window on the real
// main window, over a program folder written by the test.
#include "CouponGridView.h"
#include "Cp1253.h"
#include "Date.h"
#include "GridColumns.h"
#include "MainWindow.h"
#include "MatchHistoryWindow.h"
#include "ProcessFormats.h"
#include "ProgramFolder.h"
#include "RecordedMessages.h"
#include "StatsFile.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <vector>

namespace zeph {
namespace {

// Day count from 30 Dec 1899, the same scale as mdate and StatsFile dates. For example, 1 Jan 1900
// gives 2.0.
double Today() {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
}

// Starts from EmptyMatchRecord, so every field not set here keeps that default. The code is
// narrowed to 16 bits, which all codes used here fit.
MatchRecord Match(double date, int code, int sign, const char* championship, const char* home,
                  const char* away, double o1, double oX, double o2) {
    MatchRecord r = EmptyMatchRecord();
    r.mdate = date;
    r.mkod = static_cast<std::uint16_t>(code);
    r.msimio = sign;
    r.mkratos.set(championship);
    r.mhome.set(home);
    r.maway.set(away);
    r.apod[0] = o1;
    r.apod[1] = oX;
    r.apod[2] = o2;
    return r;
}

} // namespace

// Each case runs on a real MainWindow built by init over files written into m_folder, with message
// boxes replaced by m_messages.
class ForecastWindowTest : public QObject {
    Q_OBJECT

  private:
    // A single temporary folder serves every case. init rewrites all of its files, so a file one
    // case overwrites, such as ΑΓ1.stt, is restored for the next.
    QTemporaryDir m_folder;
    // Collects the text of every message instead of showing it.
    RecordedMessages m_messages;
    // The main window is given a raw pointer to m_history. cleanup therefore resets the window
    // before the history window.
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<MatchHistoryWindow> m_history;

    // Binary mode keeps the bytes exact, with no line-end translation. The unnamed stream is
    // flushed and closed at the end of the statement.
    void Write(const char* name, const std::string& bytes) {
        std::ofstream(m_folder.filePath(QString::fromUtf8(name)).toStdString(), std::ios::binary)
            << bytes;
    }

    // Arsenal has beaten Chelsea three times at home; the coupon: Arsenal-Chelsea (112),
    // Fulham-Everton (113) and a Greek match without statistics (145).
    void WriteFolder() {
        const double d = Today();
        // Three played Arsenal–Chelsea home wins (sign 1) and one played Leeds–Wolves 2 days ago,
        // then tomorrow's three coupon matches with sign 0.
        std::vector<MatchRecord> records = {
            Match(d - 30, 111, 1, "ΑΓ1", "Arsenal", "Chelsea", 1.8, 3.4, 4.2),
            Match(d - 20, 111, 1, "ΑΓ1", "Arsenal", "Chelsea", 1.9, 3.4, 4.0),
            Match(d - 10, 111, 1, "ΑΓ1", "Arsenal", "Chelsea", 2.0, 3.3, 3.8),
            Match(d - 2, 114, 2, "ΑΓ1", "Leeds", "Wolves", 2.0, 3.3, 3.8),
            Match(d + 1, 112, 0, "ΑΓ1", "Arsenal", "Chelsea", 1.8, 3.4, 4.2),
            Match(d + 1, 113, 0, "ΑΓ1", "Fulham", "Everton", 2.4, 3.2, 3.0),
            Match(d + 1, 145, 0, "ΕΛ1", "ΑΕΚ", "ΠΑΟΚ", 2.1, 3.1, 3.6),
        };
        // The database file is the records' raw in-memory bytes, one MatchRecord after another.
        Write("zephyrion.dat", std::string(reinterpret_cast<const char*>(records.data()),
                                           records.size() * sizeof(MatchRecord)));
        // Each championship line is written in CP1253 with CRLF ends.
        Write("krathnow.txt", ToCp1253("*ΕΛ1,Ελλάδα\r\n*ΑΓ1,Αγγλία\r\n"));
        StatsFile stats;
        for (const char* team : {"Arsenal", "Chelsea", "Fulham", "Everton"}) {
            stats.AddTeam(team);
        }
        // Results: Arsenal 2-0 Chelsea, Arsenal 1-0 Everton, Fulham 1-1 Everton, Chelsea 2-1
        // Fulham. At 3 points a win and 1 a draw, that gives Arsenal 6, Chelsea 3, Fulham 1 and
        // Everton 1.
        stats.AddMatch(d - 30, "Arsenal", "Chelsea", 2, 0);
        stats.AddMatch(d - 20, "Arsenal", "Everton", 1, 0);
        stats.AddMatch(d - 10, "Fulham", "Everton", 1, 1);
        stats.AddMatch(d - 5, "Chelsea", "Fulham", 2, 1);
        Write("ΑΓ1.stt", stats.bytes());
        // With tolerance 0.25, Arsenal's 1.8 home odds become the range 1.55 to 2.05 that the
        // history label shows later.
        Preferences prefs;
        prefs.SetHistoryGames(5);
        prefs.SetOddsTolerance(0.25);
        const auto record = prefs.bytes();
        Write("zephyrion.prf",
              std::string(reinterpret_cast<const char*>(record.data()), record.size()));
    }

    // Row 0 of the coupon grid is skipped as the heading. Returns −1 when no row has the code.
    int RowOfCode(int code) const {
        for (int row = 1; row < m_window->Grid().RowCount(); ++row) {
            if (m_window->Grid().CodeOfRow(row) == code) {
                return row;
            }
        }
        return -1;
    }
    std::string Cell(int code, int col) const {
        return m_window->Grid().Cell(RowOfCode(code), col);
    }
    QString Standing(int row, int col) const {
        const QTableWidgetItem* item = m_window->gridBathmon->item(row, col);
        return item != nullptr ? item->text() : QString();
    }
    // The view's model rows start one below the grid's rows, so grid row r is model row r − 1.
    QModelIndex IndexOf(int code, int col) const {
        return m_window->GridPlires->model()->index(RowOfCode(code) - 1, col);
    }
    // The item-th radio button in findChildren order.
    QRadioButton* View(int item) const {
        return m_window->radioOla_entos_ektos->findChildren<QRadioButton*>()[item];
    }

  private Q_SLOTS:
    // The folder must be written and set before MainWindow is built, because its construction
    // loads from it. Messages raised during loading are then cleared, so each case sees only its
    // own.
    void init() {
        QVERIFY(m_folder.isValid());
        WriteFolder();
        SetProgramFolder(m_folder.path().toStdString());
        SetMessages(&m_messages);
        SetProcessFormats();
        m_window = std::make_unique<MainWindow>();
        m_history = std::make_unique<MatchHistoryWindow>(m_window->Database());
        m_window->SetHistoryWindow(m_history.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_messages.texts.clear();
    }

    void cleanup() {
        m_window.reset();
        m_history.reset();
        SetMessages(nullptr);
    }

    void forecastRunFillsPointsLabelsAndChiefAsp() {
        QAction* command = m_window->findChild<QAction*>("ZefyriaProvlepsi");
        QVERIFY(command->isEnabled());
        QCOMPARE(command->shortcut(), QKeySequence("Ctrl+P"));
        // The run has finished when trigger returns: Forecasting() is already false.
        command->trigger();
        QVERIFY(!m_window->Forecasting());
        QVERIFY(m_window->Panel3->isVisible());
        // Arsenal 6 − Chelsea 3; Fulham 1 − Everton 1; no statistics for the Greek match.
        QCOMPARE(Cell(112, GridColumns::ForecastHome), std::string("3"));
        QCOMPARE(Cell(113, GridColumns::ForecastHome), std::string("0"));
        QCOMPARE(Cell(145, GridColumns::ForecastHome), std::string("0"));
        QCOMPARE(RowOfCode(112), 1); // sorted by "ΠΓ"
        QCOMPARE(m_window->StaticTextOmades->text(), QString::fromUtf8("145:ΑΕΚ-ΠΑΟΚ"));
        QCOMPARE(m_window->StaticProtathima->text(), QString::fromUtf8("Ελλάδα"));
        QCOMPARE(m_window->karth_lista->currentIndex(), 0);
        QCOMPARE(m_window->StaticTextAxiologisi1->text(),
                 QString::fromUtf8("Το Αξιολογώ με 0 πόντους"));
        QVERIFY(m_messages.texts.isEmpty());
        // Two fragments: Arsenal has home games and Chelsea away games, Fulham and Everton
        // too; the Greek match has none.
        std::ifstream in(m_folder.filePath("chief.asp").toStdString(), std::ios::binary);
        const std::string text = FromCp1253(std::string(std::istreambuf_iterator<char>(in), {}));
        QCOMPARE(static_cast<int>(std::count(text.begin(), text.end(), '\n')), 68);
        QVERIFY(text.find("<b>Arsenal&nbsp;</b>(2)") != std::string::npos);
        // Every command is back.
        QVERIFY(m_window->findChild<QAction*>("NeoSystima")->isEnabled());
        QVERIFY(command->isEnabled());
    }

    // Entering study mode gives one message, then evaluates the first coupon row by itself.
    void studyModeShowsStandingsAndEvaluatesClickedCodes() {
        m_window->findChild<QAction*>("Meletitirio")->trigger();
        QCOMPARE(m_messages.texts,
                 QStringList{QString::fromUtf8("Κάντε κλικ πάνω στους κωδικούς των αγώνων και θα "
                                               "δείτε την βαθμολογική διαφορα των αγωνιζόμενων.")});
        QVERIFY(m_window->StudyMode());
        QVERIFY(m_window->gridBathmon->isVisible());
        QVERIFY(m_window->Panel3->isVisible());
        QVERIFY(!m_window->Panel1->isVisible());
        // Row 1 (Arsenal-Chelsea) was evaluated as if its code had been clicked.
        QCOMPARE(Cell(112, GridColumns::ForecastHome), std::string("3"));
        QVERIFY(m_window->Grid().IsHighlighted(RowOfCode(112)));
        // Four teams in the standings. The two teams of the evaluated match come first and are
        // drawn red and green; the next two rows are grey and white.
        QCOMPARE(m_window->gridBathmon->rowCount(), 4);
        QCOMPARE(Standing(0, 1), QString("Arsenal"));
        QCOMPARE(m_window->gridBathmon->item(0, 1)->background().color(), QColor(255, 0, 0));
        QCOMPARE(Standing(1, 1), QString("Chelsea"));
        QCOMPARE(m_window->gridBathmon->item(1, 1)->background().color(), QColor(0, 128, 0));
        QCOMPARE(m_window->gridBathmon->item(2, 1)->background().color(), QColor(204, 204, 204));
        QCOMPARE(m_window->gridBathmon->item(3, 1)->background().color(), QColor(Qt::white));
        QCOMPARE(m_window->gridBathmon->horizontalHeaderItem(5)->text(), QString("I"));
        QCOMPARE(m_window->gridBathmon->horizontalHeaderItem(8)->text(), QString::fromUtf8("Κατά"));

        // A click on the code of another row evaluates it; the labels stay as they were.
        const QModelIndex code = IndexOf(113, GridColumns::Code);
        m_window->GridPlires->scrollTo(code);
        QTest::mouseClick(m_window->GridPlires->viewport(), Qt::LeftButton, {},
                          m_window->GridPlires->visualRect(code).center());
        QCOMPARE(Cell(113, GridColumns::ForecastHome), std::string("0"));
        QVERIFY(m_window->Grid().IsHighlighted(RowOfCode(113)));
        QVERIFY(!m_window->Grid().IsHighlighted(RowOfCode(112)));
        QCOMPARE(m_window->StaticTextOmades->text(), QString());
    }

    // The menu item shows whether study mode is on; the selector and the view follow the study,
    // and a reset that hides the standings ends the study.
    void studyModeIsACheckedItem() {
        // The study action is checkable and must track StudyMode() through every way in and out.
        QAction* study = m_window->findChild<QAction*>("Meletitirio");
        QVERIFY(study->isCheckable());
        QVERIFY(!study->isChecked());
        m_window->karth_lista->setCurrentIndex(0);
        View(2)->click();
        study->trigger();
        QVERIFY(study->isChecked());
        // Starting the study selects the championship of the evaluated row (Αγγλία, item 1) and
        // resets the view to item 0.
        QCOMPARE(m_window->karth_lista->currentIndex(), 1); // Arsenal-Chelsea's "Αγγλία"
        QVERIFY(View(0)->isChecked());
        View(2)->click();
        m_window->karth_lista->setCurrentIndex(0); // a new table counts every game again
        QVERIFY(View(0)->isChecked());

        // A date change counts as a reset: it hides the standings and ends the study, and the
        // action is unchecked with it.
        m_window->DateEdit1->setDate(m_window->DateEdit1->date().addDays(1));
        QVERIFY(!m_window->StudyMode());
        QVERIFY(!study->isChecked());
        QVERIFY(!m_window->gridBathmon->isVisible());

        study->trigger();
        QVERIFY(m_window->StudyMode());
        QVERIFY(study->isChecked());
        QVERIFY(m_window->gridBathmon->isVisible());
        study->trigger();
        QVERIFY(!m_window->StudyMode());
        QVERIFY(!study->isChecked());
        QVERIFY(!m_window->gridBathmon->isVisible());
        QVERIFY(!m_window->Panel3->isVisible());
    }

    // Points of 100 and more fit the standings grid's number columns.
    void standingsNumbersFitTheirColumns() {
        StatsFile stats;
        stats.AddTeam("Arsenal");
        stats.AddTeam("Chelsea");
        for (int day = 1; day <= 40; ++day) {
            // 40 wins of 3-0 give Arsenal 40 × 3 = 120 points.
            stats.AddMatch(Today() - day, "Arsenal", "Chelsea", 3, 0);
        }
        Write("ΑΓ1.stt", stats.bytes());
        m_window->findChild<QAction*>("Meletitirio")->trigger();
        QTableWidget* grid = m_window->gridBathmon;
        QCOMPARE(Standing(0, 2), QString("120"));
        const QFontMetrics metrics(grid->font());
        int width = 0;
        for (int col = 0; col < grid->columnCount(); ++col) {
            if (col != 1) {
                // Six pixels of room beyond the text are required in every column except the team
                // name.
                QVERIFY(metrics.horizontalAdvance(Standing(0, col)) + 6 <= grid->columnWidth(col));
            }
            // The sum of all column widths must fit inside the grid, so no column is cut off.
            width += grid->columnWidth(col);
        }
        QVERIFY(grid->width() >= width);
    }

    void standingsControlsRecompute() {
        m_window->MeletitirioClick();
        m_window->karth_lista->setCurrentIndex(1); // "Αγγλία"
        QCOMPARE(m_window->gridBathmon->rowCount(), 4);
        // "Εκτός": only Chelsea's and Everton's away games count; Everton drew at Fulham.
        View(2)->click();
        QCOMPARE(Standing(0, 1), QString("Everton"));
        QCOMPARE(Standing(0, 2), QString("1"));
        // The limit of one game: each club counts only its latest game; Chelsea won 2-1,
        // Arsenal 1-0.
        m_window->PosaPisoComb->setCurrentIndex(0);
        // Combo item 0 means a limit of 1 game, and item 8 means 1000.
        QCOMPARE(m_window->Standings().Settings().lastGamesLimit, 1);
        View(0)->click();
        QCOMPARE(Standing(0, 1), QString("Chelsea"));
        QCOMPARE(Standing(1, 1), QString("Arsenal"));
        QCOMPARE(Standing(1, 3), QString("1"));
        // "Κατά": most goals against first; "Ομάδα" does not sort.
        m_window->PosaPisoComb->setCurrentIndex(8);
        QCOMPARE(m_window->Standings().Settings().lastGamesLimit, 1000);
        QHeaderView* header = m_window->gridBathmon->horizontalHeader();
        // The signal is emitted directly, with no mouse click on the header.
        Q_EMIT header->sectionClicked(8);
        QStringList against;
        QStringList teams;
        for (int row = 0; row < 4; ++row) {
            against << Standing(row, 8);
            teams << Standing(row, 1);
            // The position column is renumbered 1..4 after every sort.
            QCOMPARE(Standing(row, 0), QString::number(row + 1));
        }
        // Over all games: Chelsea conceded 2 + 1 = 3, Fulham 1 + 2 = 3, Everton 1 + 1 = 2 and
        // Arsenal 0.
        QCOMPARE(against, (QStringList{"3", "3", "2", "0"}));
        // Sorting by column 1 must leave the order from the previous sort unchanged.
        Q_EMIT header->sectionClicked(1);
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(Standing(row, 1), teams[row]);
        }
    }

    void doubleClickOnTheHomeTeamOpensTheHistory() {
        const QModelIndex home = IndexOf(112, GridColumns::Home);
        m_window->GridPlires->scrollTo(home);
        QTest::mouseDClick(m_window->GridPlires->viewport(), Qt::LeftButton, {},
                           m_window->GridPlires->visualRect(home).center());
        QVERIFY(m_history->isVisible());
        // The inputs come from match 112: home odds 1.8, and 5 history games from the preferences.
        QCOMPARE(m_history->Inputs().odds1, 1.8);
        QCOMPARE(m_history->Inputs().historyGames, 5);
        QCOMPARE(m_history->Labels[2]->text(),
                 QString::fromUtf8("Στα  3 μεταξύ τους παιχνίδια H Arsenal εχει  κερδίσει 3 "
                                   "φορές."));
        QCOMPARE(m_history->Labels[3]->text(),
                 QString::fromUtf8("Στα 3 παιχνίδια όπου η  Arsenal παιζόταν με απόδοση απο 1,55 "
                                   "εως 2,05 πετυχε  3 νίκες."));
        QVERIFY(m_history->Image1->isVisible());
        QCOMPARE(m_history->HyperGrid1->item(0, 6)->text(), QString("Arsenal"));
        QCOMPARE(m_history->HyperGrid1->item(0, 0)->text(),
                 QString::fromStdString(DateText(Today() - 10)));
        // The history grid shows one row fewer than the history holds.
        QCOMPARE(m_history->HyperGrid1->rowCount(), m_history->History().RowCount() - 1);
        QCOMPARE(m_history->HyperGrid1->item(0, 0)->background().color(), QColor(204, 204, 204));
        QVERIFY(!(m_history->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(m_history->size(), QSize(781, 552));
        // Headings are read whole, the odds tolerance included.
        QTableWidget* grid = m_history->HyperGrid1;
        int headings = 0;
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QTableWidgetItem* item = grid->item(row, MatchHistory::HeadingColumn);
            // Only cells holding "+-", the odds-tolerance headings, are measured, in bold against
            // their cell width with 6 pixels to spare.
            if (item == nullptr || !item->text().contains("+-")) {
                continue;
            }
            ++headings;
            QFont bold = grid->font();
            bold.setBold(true);
            QVERIFY(QFontMetrics(bold).horizontalAdvance(item->text()) + 6 <=
                    grid->visualItemRect(item).width());
        }
        QCOMPARE(headings, 2);
        // Another match's history starts at its top.
        m_history->resize(781, 200);
        QTRY_VERIFY(grid->verticalScrollBar()->maximum() > 0);
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        const QModelIndex other = IndexOf(113, GridColumns::Home);
        m_window->GridPlires->scrollTo(other);
        QTest::mouseDClick(m_window->GridPlires->viewport(), Qt::LeftButton, {},
                           m_window->GridPlires->visualRect(other).center());
        QCOMPARE(m_history->Inputs().home, std::string("Fulham"));
        QCOMPARE(grid->verticalScrollBar()->value(), 0);
        m_history->resize(781, 552);

        // "Εξοδος" closes it; a double click elsewhere opens nothing.
        QTest::mouseClick(m_history->Exodos, Qt::LeftButton);
        QVERIFY(!m_history->isVisible());
        // The away cell of 112 is double-clicked without scrolling. The history window must stay
        // hidden.
        const QModelIndex away = IndexOf(112, GridColumns::Away);
        QTest::mouseDClick(m_window->GridPlires->viewport(), Qt::LeftButton, {},
                           m_window->GridPlires->visualRect(away).center());
        QVERIFY(!m_history->isVisible());
    }
};

} // namespace zeph

QTEST_MAIN(zeph::ForecastWindowTest)
#include "ForecastWindowTest.moc"
