// Drives fenomena's main window on a program folder written by the test.
#include "Date.h"
#include "MessageSink.h"
#include "ProgramFolder.h"
#include "ProgramFormats.h"
#include "SplashWindow.h"
#include "TeamEventsChartWindow.h"
#include "TeamEventsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <vector>

namespace zeph::fenomena {
namespace {

// Keeps every text that the program would show the player, so the tests can compare the Greek
// messages instead of meeting a dialog; initTestCase installs it through SetMessages.
class RecordedMessages final : public MessageSink {
  public:
    void Inform(QWidget*, const QString& text) override { texts << text; }
    QStringList texts;
};

// The half-time/full-time text follows the sign only loosely: sign 1 gives "1-1" and every other
// sign, unplayed 0 included, gives "X-X", so Άρης–ΑΕΚ with sign 2 below stores "X-X".
MatchRecord Match(double date, const char* home, const char* away, int sign, const char* score) {
    MatchRecord r = EmptyMatchRecord();
    r.mdate = date;
    r.mhome.set(home);
    r.maway.set(away);
    r.msimio = sign;
    r.mht.set(sign == 1 ? "1-1" : "X-X");
    r.mskor.set(score);
    return r;
}

} // namespace

// All slots share one temporary folder as the program folder, and each test that needs data writes
// zephyrion.dat there anew. Qt Test runs the slots in declaration order, so
// WithoutADatabaseEverythingIsZero sees the folder before any file exists.
class FenomenaWindowTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_folder;
    RecordedMessages m_messages;

    // Returns an empty text for a cell without an item, so a missing cell fails the comparison
    // instead of dereferencing null.
    static QString Text(const QTableWidget* grid, int row, int col) {
        const QTableWidgetItem* item = grid->item(row, col);
        return item != nullptr ? item->text() : QString();
    }
    // Counts pixels whose colour equals `colour` exactly; rgb() reports alpha as opaque, so only
    // red, green and blue take part.
    static int PixelsOf(const QImage& image, const QColor& colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
            }
        }
        return count;
    }
    static QStringList Items(const QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) {
            items << list->item(i)->text();
        }
        return items;
    }

  private slots:
    // The formats and the message sink go in before any window is built, and the program folder
    // points at the temporary directory, so no other data is read.
    void initTestCase() {
        SetProgramFormats();
        SetMessages(&m_messages);
        QVERIFY(m_folder.isValid());
        SetProgramFolder(m_folder.path().toStdString());
    }
    // Detaches the sink before m_messages goes away with the test object.
    void cleanupTestCase() { SetMessages(nullptr); }

    // With no zephyrion.dat yet, the missing file gives no message, no teams and an empty grid;
    // the splash's fixed size and text are checked here too.
    void WithoutADatabaseEverythingIsZero() {
        TeamEventsWindow window;
        QVERIFY(window.Ready());
        QVERIFY(m_messages.texts.isEmpty());
        QCOMPARE(window.RxLabel3->text(), QString("Βρέθηκαν 0 Ομάδες."));
        QCOMPARE(window.HyperGrid1->rowCount(), 0);
        SplashWindow splash;
        QCOMPARE(splash.size(), QSize(288, 155));
        QCOMPARE(splash.Label1->text(), QString("Loading..."));
    }

    void CountsByTeamAndByEvent() {
        // EncodeDate gives a day number, so the records below fall 30, 20 and 10 days before the
        // 4th of March, on it, and one day after.
        const double day = EncodeDate(2023, 3, 4);
        const std::vector<MatchRecord> records = {
            Match(day - 30, "Ολυμπιακός", "ΑΕΚ", 1, "4+-1"),
            Match(day - 20, "ΑΕΚ", "Άρης", 1, "2-0"),
            Match(day - 10, "Άρης", "ΑΕΚ", 2, "1-1"),
            Match(day, "ΑΕΚ", "Ολυμπιακός", 1, "1-0"),
            Match(day, "ΠΑΟΚ", "Βόλος", 3, "0-2"), // the last result: left out
            Match(day + 1, "Λαμία", "ΑΕΚ", 0, "")};
        // Writes the records byte for byte as the database file, replacing the file of an earlier
        // test.
        std::ofstream(m_folder.path().toStdString() + "/zephyrion.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(records.data()),
                   static_cast<std::streamsize>(records.size() * sizeof(MatchRecord)));

        TeamEventsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QString("Στατιστικά Ομάδων"));
        QVERIFY(window.CheckBox1->isChecked());
        QVERIFY(window.CheckBox2->isChecked());
        QVERIFY(!window.CheckBox3->isChecked());
        QCOMPARE(window.DateEdit1->date(), QDate::currentDate());
        // One entry for each of the EventCount events.
        QCOMPARE(window.ComboBox1->count(), 37);
        // Home teams only (Βόλος never played at home), in alphabetical order.
        QCOMPARE(Items(window.ListBox1),
                 QStringList({"ΑΕΚ", "Άρης", "Λαμία", "Ολυμπιακός", "ΠΑΟΚ"}));
        QCOMPARE(window.RxLabel3->text(), QString("Βρέθηκαν 5 Ομάδες."));
        QCOMPARE(window.ListBox1->currentRow(), 0);

        // The all-teams view of event "1": ΑΕΚ twice, Ολυμπιακός once; the rest in the order
        // the exchange sort leaves them.
        QTableWidget* grid = window.HyperGrid1;
        // One row for each of the five listed teams, whatever its count.
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(Text(grid, 0, 0), QString("0"));
        QCOMPARE(Text(grid, 0, 1), QString("ΑΕΚ"));
        QCOMPARE(Text(grid, 0, 2), QString("2"));
        QCOMPARE(Text(grid, 1, 1), QString("Ολυμπιακός"));
        QCOMPARE(Text(grid, 4, 2), QString("0"));
        QCOMPARE(grid->columnWidth(1), 134);
        QCOMPARE(grid->item(0, 1)->foreground().color(), QColor(0, 0, 128));

        // Away side, event "4-1": ΑΕΚ lost 4+-1 away.
        window.CheckBox1->setChecked(false);
        // Index 33 is FirstScoreEvent 12 + 5×4 + 1, the score "4-1", and the stored "4+-1" matches
        // once its plus sign is dropped. Changing the index alone refreshes the grid, with no call
        // from the test.
        window.ComboBox1->setCurrentIndex(33);
        QCOMPARE(window.ComboBox1->currentText(), QString("4-1"));
        QCOMPARE(Text(grid, 0, 1), QString("ΑΕΚ"));
        QCOMPARE(Text(grid, 0, 2), QString("1"));

        // A click on a team: its away record, 37 events.
        QTest::mouseClick(window.ListBox1->viewport(), Qt::LeftButton, {},
                          window.ListBox1->visualItemRect(window.ListBox1->item(0)).center());
        // The click leaves the all-teams view: one row per event, with its text in column 0 and
        // ΑΕΚ's away count in column 1. Away, ΑΕΚ had sign 1 at Ολυμπιακός, sign 2 at Άρης and an
        // unplayed match at Λαμία, hence "1" once and "X" once.
        QVERIFY(!window.CheckBox2->isChecked());
        QCOMPARE(grid->rowCount(), 37);
        QCOMPARE(Text(grid, 0, 0), QString("1"));
        QCOMPARE(Text(grid, 0, 1), QString("1"));
        QCOMPARE(Text(grid, 1, 1), QString("1"));
        QCOMPARE(Text(grid, 33, 0), QString("4-1"));
        QCOMPARE(Text(grid, 33, 1), QString("1"));
        window.CheckBox1->setChecked(true);
        // Back to the home side: ΑΕΚ won both of its counted home matches, so event "1" shows 2.
        window.ComboBox1Change();
        QCOMPARE(Text(grid, 0, 1), QString("2"));

        // Ticking the box again rebuilds the list, now of the interval, and shows event "1".
        window.CheckBox3->setChecked(true);
        // The interval runs from the 10th of February to the 1st of March. Only ΑΕΚ–Άρης (20 days
        // before) and Άρης–ΑΕΚ (10 days before) fall in it, so the list holds those two home
        // teams.
        window.DateEdit1->setDate(QDate(2023, 2, 10));
        window.DateEdit2->setDate(QDate(2023, 3, 1));
        window.CheckBox2->setChecked(true);
        QCOMPARE(Items(window.ListBox1), QStringList({"ΑΕΚ", "Άρης"}));
        QCOMPARE(window.ComboBox1->currentIndex(), 0);
        QCOMPARE(grid->rowCount(), 2);
        // Still 2 for ΑΕΚ, although its win on the 4th lies outside the interval: the interval
        // narrows the team list, not the matches counted.
        QCOMPARE(Text(grid, 0, 2), QString("2"));

        // A click on RxLabel1 leaves the window hidden.
        QTest::mouseClick(window.RxLabel1, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    // A quick click: press and release are both waiting when the press is handled, as with
    // xdotool; then the arrow keys. Each shows the highlighted team's counts.
    void EveryKindOfClickCountsTheTeamShown() {
        const double day = EncodeDate(2023, 3, 4);
        const std::vector<MatchRecord> records = {Match(day - 30, "Ολυμπιακός", "ΑΕΚ", 1, "2-0"),
                                                  Match(day - 20, "ΑΕΚ", "Άρης", 2, "1-1"),
                                                  Match(day - 10, "Άρης", "ΑΕΚ", 3, "0-1"),
                                                  Match(day, "ΑΕΚ", "Λαμία", 1, "1-0")};
        std::ofstream(m_folder.path().toStdString() + "/zephyrion.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(records.data()),
                   static_cast<std::streamsize>(records.size() * sizeof(MatchRecord)));
        TeamEventsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget* list = window.ListBox1;
        QCOMPARE(Items(list), QStringList({"ΑΕΚ", "Άρης", "Ολυμπιακός"}));
        QTableWidget* grid = window.HyperGrid1;
        // Posts the press and the release together before either is handled, as a fast external
        // click does; the 50 ms wait then lets the event loop deliver both.
        const auto quickClick = [list](int row) {
            const QPoint at = list->visualItemRect(list->item(row)).center();
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QCoreApplication::postEvent(
                    list->viewport(),
                    new QMouseEvent(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                     : Qt::NoButton,
                                    Qt::NoModifier));
            }
            QTest::qWait(50);
        };
        // (team row, its "1", "X", "2" at home)
        const struct {
            int row;
            const char* one;
            const char* draw;
        } cases[] = {{1, "0", "0"}, {0, "0", "1"}, {2, "1", "0"}};
        // Expected home counts: Άρης (row 1) had only a sign 3. ΑΕΚ (row 0) shows its draw with
        // Άρης but not its win over Λαμία, the last result, which the counts leave out. Ολυμπιακός
        // (row 2) won once.
        for (const auto& c : cases) {
            quickClick(c.row);
            // Exactly the clicked row stays selected, and the click switches off the all-teams
            // box.
            QCOMPARE(list->selectedItems().size(), 1);
            QCOMPARE(list->selectedItems().first(), list->item(c.row));
            QVERIFY(!window.CheckBox2->isChecked());
            QCOMPARE(Text(grid, 0, 1), QString(c.one));
            QCOMPARE(Text(grid, 1, 1), QString(c.draw));
        }
        // Up from row 2 moves to Άρης, and the key alone refreshes the grid to its counts.
        QTest::keyClick(list->viewport(), Qt::Key_Up);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(Text(grid, 2, 1), QString("1")); // Άρης won nothing at home: "2" once
    }

    // The chart shows the team selected in the list, home beside away, with the counts that
    // the grid shows for each side, and follows the list.
    void ChartOfTheSelectedTeam() {
        const double day = EncodeDate(2023, 3, 4);
        const std::vector<MatchRecord> records = {Match(day - 30, "Ολυμπιακός", "ΑΕΚ", 1, "4+-1"),
                                                  Match(day - 20, "ΑΕΚ", "Άρης", 1, "2-0"),
                                                  Match(day - 10, "Άρης", "ΑΕΚ", 2, "1-1"),
                                                  Match(day, "ΑΕΚ", "Ολυμπιακός", 1, "1-0"),
                                                  Match(day, "ΠΑΟΚ", "Βόλος", 3, "0-2"),
                                                  Match(day + 1, "Λαμία", "ΑΕΚ", 0, "")};
        std::ofstream(m_folder.path().toStdString() + "/zephyrion.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(records.data()),
                   static_cast<std::streamsize>(records.size() * sizeof(MatchRecord)));
        // Nothing is clicked in the list, so the chart takes ΑΕΚ at the current row 0 that loading
        // leaves.
        TeamEventsWindow window;
        QCOMPARE(window.ChartButton->text(), QString("Γράφημα"));
        QTest::mouseClick(window.ChartButton, Qt::LeftButton);
        TeamEventsChartWindow* chart = window.Chart();
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QCOMPARE(chart->Team(), QString("ΑΕΚ"));
        // ΑΕΚ played at home at positions 1 and 3 and away at 0 and 2; its unplayed match at
        // Λαμία, at position 5, lies beyond the counted positions.
        QCOMPARE(chart->Series().homeMatches, 2);
        QCOMPARE(chart->Series().awayMatches, 2);

        // The grid's single-team view of the team chosen, home then away, holds the same counts.
        window.ListBox1->item(0)->setSelected(true);
        for (const bool home : {true, false}) {
            window.CheckBox1->setChecked(home);
            window.ComboBox1Change();
            const EventCounts& counts = home ? chart->Series().home : chart->Series().away;
            for (int event = 0; event < EventCount; ++event) {
                QCOMPARE(Text(window.HyperGrid1, event, 1),
                         QString::number(counts[static_cast<std::size_t>(event)]));
            }
        }

        const QImage image = chart->Render();
        // Each bar colour covering more than 500 pixels shows that both sides were drawn.
        QVERIFY(PixelsOf(image, QColor(0x1F, 0x5F, 0xA8)) > 500); // home bars
        QVERIFY(PixelsOf(image, QColor(0xF0, 0x8A, 0x24)) > 500); // away bars
        QTemporaryDir out;
        // The saved PNG, under a Greek file name, reads back at the rendered size.
        QVERIFY(chart->SaveAsPng(out.filePath("ΑΕΚ.png")));
        QCOMPARE(QImage(out.filePath("ΑΕΚ.png")).size(), image.size());

        // The chart follows the list's current row: Άρης played once at home, 10 days before.
        window.ListBox1->setCurrentRow(1);
        QCOMPARE(chart->Team(), QString("Άρης"));
        QCOMPARE(chart->Series().homeMatches, 1);
        chart->close();
        // The closed chart may be destroyed only once the event loop runs, so QTRY_VERIFY keeps it
        // running until the window's QPointer turns null.
        QTRY_VERIFY(window.Chart() == nullptr);

        // No team selected: the player is asked to choose one.
        m_messages.texts.clear();
        // Row -1 leaves no current team, so the button only sends the request to choose one
        // through the message sink.
        window.ListBox1->setCurrentRow(-1);
        QTest::mouseClick(window.ChartButton, Qt::LeftButton);
        QVERIFY(window.Chart() == nullptr);
        QCOMPARE(m_messages.texts, QStringList({"Επιλέξτε πρώτα μια ομάδα από τη λίστα."}));
    }
};

} // namespace zeph::fenomena

// Creates the QApplication that the widgets need and runs every slot.
QTEST_MAIN(zeph::fenomena::FenomenaWindowTest)
#include "FenomenaWindowTest.moc"
