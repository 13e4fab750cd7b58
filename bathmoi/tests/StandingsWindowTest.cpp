// Drives bathmoi's window on a program folder written by the test.
#include "StandingsWindow.h"
#include "Cp1253.h"
#include "Date.h"
#include "LinkLabel.h"
#include "MessageSink.h"
#include "PointsProgressChartWindow.h"
#include "ProgramFolder.h"
#include "ProgramFormats.h"
#include "StatsFile.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

namespace zeph::bathmoi {
namespace {

// Collects each text the window reports through Inform, in order; initTestCase installs it as the
// message sink and init empties it before each test, so a test's QCOMPARE on texts sees only its
// own messages.
class RecordedMessages final : public MessageSink {
  public:
    void Inform(QWidget*, const QString& text) override { texts << text; }
    QStringList texts;
};

// Read once when the test binary starts; the match dates built by DaysAgo and the window's initial
// date check both count from it.
const QDate Today = QDate::currentDate();

// Days from 1899-12-30 to the day `days` before Today, as the double the statistics file takes for
// a match date; for example, a Today of 1900-01-10 with days 7 gives 1900-01-03, which is 4.
double DaysAgo(int days) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(Today.addDays(-days)));
}

} // namespace

// The slots share one temporary program folder, and Qt Test runs them in declaration order: the
// first test needs the folder still empty, and later tests overwrite the same files through Write,
// so a file left by an earlier test stays visible unless it is rewritten.
class StandingsWindowTest : public QObject {
    Q_OBJECT

  private:
    // Created with the test object and removed, with every file in it, when the object is
    // destroyed.
    QTemporaryDir m_folder;
    RecordedMessages m_messages;

    // Creates or truncates the file and writes the bytes unchanged in binary mode, keeping the
    // Cp1253 text and its CRLF line ends as given; the name is converted to UTF-8 for the path.
    void Write(const QString& name, const std::string& bytes) {
        std::ofstream(m_folder.filePath(name).toStdString(), std::ios::binary) << bytes;
    }
    // Α beats Β at home three weeks ago, Γ beats Α at home a week ago (Γ scores 3).
    void WriteFolder() {
        // Three championships in list order: rows 0 and 1 get statistics files below, and row 2
        // has none, standing for a championship without a file.
        Write("krathnow.txt", ToCp1253("*ΕΛ1,Ελλάδα\r\n*ΑΓ1,Αγγλία\r\n*ΞΞ1,Χωρίς αρχείο\r\n"));
        StatsFile file;
        // Δ is added but plays no match, so it shows up with zeros.
        for (const char* team : {"Α", "Β", "Γ", "Δ"}) {
            file.AddTeam(ToCp1253(team));
        }
        file.AddMatch(DaysAgo(21), ToCp1253("Α"), ToCp1253("Β"), 2, 0);
        file.AddMatch(DaysAgo(7), ToCp1253("Γ"), ToCp1253("Α"), 3, 1);
        Write("ΕΛ1.stt", file.bytes());
        StatsFile crowded; // more teams than the table holds
        // 52 teams: the window is expected to refuse this file and put the count in its message.
        for (int i = 0; i < 52; ++i) {
            crowded.AddTeam("T" + std::to_string(i));
        }
        crowded.AddMatch(DaysAgo(3), "T1", "T2", 1, 0);
        Write("ΑΓ1.stt", crowded.bytes());
    }
    // Empty text for a cell without an item, so checks on an empty or short grid compare instead
    // of dereferencing null.
    static QString Cell(const QTableWidget* grid, int row, int col) {
        const QTableWidgetItem* item = grid->item(row, col);
        return item != nullptr ? item->text() : QString();
    }
    // The row of a team.
    static int RowOf(const QTableWidget* grid, const QString& team) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (Cell(grid, row, 1) == team) {
                return row;
            }
        }
        // -1 when no row holds the name in column 1; CompareWithGrid fails its QVERIFY on that.
        return -1;
    }
    // Every team's line ends at the points of its row.
    static void CompareWithGrid(const PointsProgressChartWindow* chart, const QTableWidget* grid) {
        // Column 2 ("Β") must hold the line's final points and column 3 ("Σ") the number of its
        // steps; a failing QVERIFY or QCOMPARE returns from this helper, and the failure is
        // recorded for the calling test.
        for (const TeamProgress& team : chart->Progress()) {
            const int row = RowOf(grid, QString::fromStdString(team.name));
            QVERIFY(row >= 0);
            QCOMPARE(QString::number(team.Points()), Cell(grid, row, 2));
            QCOMPARE(QString::number(team.steps.size()), Cell(grid, row, 3));
        }
    }
    // The first `rows` cells of a column, from the top; rows past the grid's end read as empty.
    static QStringList Column(const QTableWidget* grid, int col, int rows) {
        QStringList cells;
        for (int row = 0; row < rows; ++row) {
            cells << Cell(grid, row, col);
        }
        return cells;
    }

  private Q_SLOTS:
    // Formats, message sink and program folder are set before any window is built; the folder is
    // still empty here.
    void initTestCase() {
        SetProgramFormats();
        SetMessages(&m_messages);
        QVERIFY(m_folder.isValid());
        SetProgramFolder(m_folder.path().toStdString());
    }
    // Clears the global sink so it no longer refers to m_messages once the test object is gone.
    void cleanupTestCase() { SetMessages(nullptr); }
    void init() { m_messages.texts.clear(); }

    // Runs first, before any krathnow.txt exists: building the window reports the missing file
    // once, the championship list stays empty, and activation leaves DesignRows - 1 blank rows.
    void MissingChampionshipListIsReported() {
        StandingsWindow window;
        QCOMPARE(m_messages.texts,
                 QStringList{QString::fromUtf8("Δεν μπορώ να βρώ το αρχείο") +
                             QString::fromStdString(ProgramFile("krathnow.txt"))});
        QCOMPARE(window.karth_lista->count(), 0);
        window.FormActivate();
        QCOMPARE(window.gridBathmon->rowCount(), StandingsWindow::DesignRows - 1);
        QCOMPARE(Cell(window.gridBathmon, 0, 1), QString());
    }

    void LayoutAndFirstLoad() {
        WriteFolder();
        StandingsWindow window;
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Βαθμολογίες το Ζεφύριον"));
        QCOMPARE(window.size(), QSize(757, 593));
        QCOMPARE(window.Label2->text(), QString::fromUtf8("Βαθμολογίες Ζεφύριον"));
        QCOMPARE(window.karth_lista->count(), 3);
        QCOMPARE(window.DateEdit1->date(), Today);
        QStringList captions;
        // Checks header captions and widths for all 9 columns, then a header 36 pixels high.
        for (int col = 0; col < 9; ++col) {
            captions << window.gridBathmon->horizontalHeaderItem(col)->text();
            QCOMPARE(window.gridBathmon->columnWidth(col),
                     (QList<int>{35, 115, 25, 25, 25, 25, 25, 50, 50}[col]));
        }
        QCOMPARE(captions,
                 (QStringList{"Α/Α", "Ομάδα", "Β", "Σ", "N", "H", "I", "Εβαλε", "Δέχτηκε"}));
        QCOMPARE(window.gridBathmon->horizontalHeader()->height(), 36);

        window.show();
        window.FormActivate();
        QCOMPARE(window.Label1->text(), QString::fromUtf8("Ελλάδα"));
        // Four teams, one row each, with no blank rows left over.
        QCOMPARE(window.gridBathmon->rowCount(), 4);
        // Γ 3 points (3-1), Α 3 (3-3), Δ without a game, Β 0: "H" holds draws, "I" losses.
        QCOMPARE(Column(window.gridBathmon, 1, 4), (QStringList{"Γ", "Α", "Δ", "Β"}));
        // Γ (3-1) is expected above Α (3-3) on equal points, and Δ (0-0) above Β (0-2) on 0
        // points; "Α/Α" gives the position, 2 for Α.
        QCOMPARE(Cell(window.gridBathmon, 1, 0), QString("2"));
        QCOMPARE(Cell(window.gridBathmon, 1, 6), QString("1"));
        QCOMPARE(Cell(window.gridBathmon, 2, 3), QString("0")); // a team without games has zeros
        // Only the first row's "Σ" cell is checked for bold text and the light blue background;
        // the second row's stays white.
        QVERIFY(window.gridBathmon->item(0, 3)->font().bold());
        QCOMPARE(window.gridBathmon->item(0, 3)->background().color(), QColor(0xDA, 0xF4, 0xFC));
        QCOMPARE(window.gridBathmon->item(1, 3)->background().color(), QColor(Qt::white));
        QCOMPARE(window.gridBathmon->item(0, 4)->textAlignment(), int(Qt::AlignCenter));
    }

    void ViewsLimitsDatesAndSorting() {
        WriteFolder();
        StandingsWindow window;
        window.FormActivate();
        // "Εντός": Γ's home win (3-1) above Α's (2-0).
        window.VrHyperLink2->click();
        // The home view counts only Γ's 3-1 and Α's 2-0, so Α's goals read 2 for and 0 against.
        QCOMPARE(Column(window.gridBathmon, 1, 2), (QStringList{"Γ", "Α"}));
        QCOMPARE(Cell(window.gridBathmon, 1, 7), QString("2"));
        QCOMPARE(Cell(window.gridBathmon, 1, 8), QString("0"));
        // Another date shows every game again, the next limit the home games again.
        window.DateEdit1->setDate(Today.addDays(-10)); // only Α-Β counts
        // The chosen view stays Home through the date change while the grid counts every game: Β,
        // at row 3, shows its away loss in "I".
        QCOMPARE(window.View(), StandingsView::Home);
        const QString beta = QString::fromUtf8("Β");
        QCOMPARE(RowOf(window.gridBathmon, beta), 3);
        QCOMPARE(Cell(window.gridBathmon, 3, 6), QString("1"));
        // Changing the limit applies the Home view again, dropping Β's away loss from "Σ".
        window.PosaPisoComb->setCurrentIndex(0);
        // Β lost away, not at home.
        QCOMPARE(Cell(window.gridBathmon, RowOf(window.gridBathmon, beta), 3), QString("0"));
        // "Δέχτηκε": most goals conceded first; "Α/Α" and "Ομάδα" do not sort.
        window.DateEdit1->setDate(Today);
        // With every game up to Today counted, goals conceded are Α 3, Β 2, Γ 1, Δ 0, which gives
        // this order; "Α/Α" is renumbered 1 to 4 after the sort.
        window.gridBathmonFixedCellClick(8);
        QCOMPARE(Column(window.gridBathmon, 1, 4), (QStringList{"Α", "Β", "Γ", "Δ"}));
        QCOMPARE(Column(window.gridBathmon, 0, 4), (QStringList{"1", "2", "3", "4"}));
        // Clicks on columns 0 and 1 must leave the previous sort in place.
        window.gridBathmonFixedCellClick(0);
        window.gridBathmonFixedCellClick(1);
        QCOMPARE(Column(window.gridBathmon, 1, 4), (QStringList{"Α", "Β", "Γ", "Δ"}));
        // Activation resets the limit to "Ολα" and shows every game.
        window.PosaPisoComb->setCurrentIndex(0);
        // Activation after the limit change is expected to show "Ολα", a limit of 1000 games and
        // the points order again.
        window.FormActivate();
        QCOMPARE(window.PosaPisoComb->currentText(), QString::fromUtf8("Ολα"));
        QCOMPARE(window.Standings().Settings().lastGamesLimit, 1000);
        QCOMPARE(Column(window.gridBathmon, 1, 4), (QStringList{"Γ", "Α", "Δ", "Β"}));
    }

    // The chart draws the grid's leaders, follows the grid's view, date and limit, and its
    // picture holds the lines.
    void ChartFollowsTheGrid() {
        WriteFolder();
        StandingsWindow window;
        window.FormActivate();
        QCOMPARE(window.ChartButton->text(), QString::fromUtf8("Πορεία βαθμών"));
        // A real mouse click, so the button's own signal path opens the chart; Chart() then
        // returns the open window.
        QTest::mouseClick(window.ChartButton, Qt::LeftButton);
        PointsProgressChartWindow* chart = window.Chart();
        QVERIFY(chart != nullptr);
        // Render and the pixel count below need the window shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QCOMPARE(chart->windowTitle(), QString::fromUtf8("Πορεία βαθμών — Ελλάδα"));
        // The ticked teams follow the grid's order, and all four start ticked.
        QCOMPARE(chart->Ticked(), (QStringList{"Γ", "Α", "Δ", "Β"}));
        CompareWithGrid(chart, window.gridBathmon);
        const QImage image = chart->Render();
        int red = 0; // the line of Α, the second team, above the legend
        // Scans only the top four fifths of the picture: for an image 500 pixels high, rows 0 to
        // 399.
        for (int y = 0; y < image.height() * 4 / 5; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                red += image.pixelColor(x, y) == QColor(0xD6, 0x27, 0x28) ? 1 : 0;
            }
        }
        QVERIFY(red > 100);
        QTemporaryDir out;
        // Saved under a Greek file name; the PNG must read back at the rendered size.
        QVERIFY(chart->SaveAsPng(out.filePath("Ελλάδα.png")));
        QCOMPARE(QImage(out.filePath("Ελλάδα.png")).size(), image.size());

        // A team unticked stays so through a change of view.
        chart->TeamChecks->item(3)->setCheckState(Qt::Unchecked);
        QCOMPARE(chart->Ticked(), (QStringList{"Γ", "Α", "Δ"}));
        // The grid switches to the home view, and the chart must follow it while keeping Β
        // unticked.
        window.VrHyperLink2->click();
        QCOMPARE(window.Standings().ShownView(), StandingsView::Home);
        CompareWithGrid(chart, window.gridBathmon);
        QCOMPARE(chart->Progress()[0].steps.size(), std::size_t(1)); // Α's one home game
        QCOMPARE(chart->Ticked().size(), 3);
        window.DateEdit1->setDate(Today.addDays(-10));
        CompareWithGrid(chart, window.gridBathmon);
        window.PosaPisoComb->setCurrentIndex(0);
        CompareWithGrid(chart, window.gridBathmon);

        // A championship without a file: no teams; once closed, no chart to open.
        window.karth_lista->setCurrentRow(2);
        QCOMPARE(chart->TeamChecks->count(), 0);
        chart->close();
        // QTRY_VERIFY processes events and retries until its timeout, so Chart() may turn null
        // only after later events handle the close.
        QTRY_VERIFY(window.Chart() == nullptr);
        // With the chart closed and no standings, the click opens nothing and reports one message,
        // the only one since init.
        QTest::mouseClick(window.ChartButton, Qt::LeftButton);
        QVERIFY(window.Chart() == nullptr);
        QCOMPARE(m_messages.texts,
                 QStringList{QString::fromUtf8("Δεν υπάρχει βαθμολογία για να δείξω.")});
    }

    void MissingAndRefusedStatisticsLeaveTheGridEmpty() {
        WriteFolder();
        StandingsWindow window;
        window.FormActivate();
        window.karth_lista->setCurrentRow(2); // no file
        // Label1 still names the chosen championship even though no grid rows are filled.
        QCOMPARE(window.Label1->text(), QString::fromUtf8("Χωρίς αρχείο"));
        QCOMPARE(Cell(window.gridBathmon, 0, 1), QString());
        // Another view of the same missing file keeps the grid empty.
        window.VrHyperLink3->click();
        QCOMPARE(Cell(window.gridBathmon, 0, 1), QString());
        window.karth_lista->setCurrentRow(1); // 52 teams: refused, told once
        window.FormActivate();
        // The selection and the activation that follows it together report the refusal once, with
        // the team count in the text.
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY(m_messages.texts[0].contains("52"));
        QCOMPARE(Cell(window.gridBathmon, 0, 1), QString());
    }

    // Two seasons bring points of 100 and more: the number columns fit their widest value and
    // the grid stays inside the window.
    void NumberColumnsFitTheirWidestValue() {
        // Overwrites the list with one championship; files left by earlier tests stay in the
        // folder but are no longer listed.
        Write("krathnow.txt", ToCp1253("*ΙΤ1,Ιταλία\r\n"));
        StatsFile file;
        file.AddTeam("Roma");
        file.AddTeam("Lazio");
        // Forty 3-0 home wins give Roma 40 × 3 = 120 points and 120 goals scored, three-digit
        // values in the number columns.
        for (int day = 1; day <= 40; ++day) {
            file.AddMatch(DaysAgo(day), "Roma", "Lazio", 3, 0);
        }
        Write("ΙΤ1.stt", file.bytes());
        StandingsWindow window;
        window.show();
        window.FormActivate();
        const QTableWidget* grid = window.gridBathmon;
        QCOMPARE(Cell(grid, 0, 2), QString("120"));
        QCOMPARE(Cell(grid, 0, 7), QString("120"));
        // Bold metrics, as first-row cells may be drawn bold, plus 6 pixels of room, checked over
        // columns 2 to 8.
        QFont bold = grid->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (int col = 2; col < 9; ++col) {
            QVERIFY2(metrics.horizontalAdvance(Cell(grid, 0, col)) + 6 <= grid->columnWidth(col),
                     qPrintable(QString::number(col)));
        }
        // Widening the number columns must neither push the grid past the window's right edge nor
        // shrink "Ομάδα" below 80 pixels.
        QVERIFY(grid->geometry().right() < window.width());
        QVERIFY(grid->columnWidth(1) >= 80);
    }
};

} // namespace zeph::bathmoi

QTEST_MAIN(zeph::bathmoi::StandingsWindowTest)
#include "StandingsWindowTest.moc"
