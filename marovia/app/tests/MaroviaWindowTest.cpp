// Drives Marovia's splash and statistics window on a program folder written by the test.
#include "ComputeStatistics.h"
#include "Cp1253.h"
#include "FlagPictures.h"
#include "MaroviaData.h"
#include "MessageSink.h"
#include "OddsBandChartWindow.h"
#include "ProgramFormats.h"
#include "SplashWindow.h"
#include "StatisticsWindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <vector>

namespace zeph::marovia {
namespace {

// Keeps every text passed to Inform in order so a test can compare them; init empties it before
// each test.
class RecordedMessages final : public MessageSink {
  public:
    void Inform(QWidget*, const QString& text) override { texts << text; }
    QStringList texts;
};

// One record of championship `code` whose first odds are o1 and whose other two are 3.0 and 4.0.
// The checks below show msimio 1, 2 and 3 in the grid as results "1", "X" and "2".
MatchRecord Match(const char* code, int sign, double o1) {
    MatchRecord r = EmptyMatchRecord();
    r.mkratos.set(code);
    r.msimio = sign;
    r.mht.set("1-1");
    r.mhmix.set("1-0");
    r.apod[0] = o1;
    r.apod[1] = 3.0;
    r.apod[2] = 4.0;
    return r;
}

} // namespace

class MaroviaWindowTest : public QObject {
    Q_OBJECT

  private:
    // One folder serves every test and keeps the files earlier tests wrote.
    // WithoutAListTheWindowStillOpens therefore relies on running before ShowsTheStatistics writes
    // krathnow.txt.
    QTemporaryDir m_folder;
    RecordedMessages m_messages;

    // The trailing slash is needed because the loaders append file names straight onto the folder.
    std::string Folder() const { return m_folder.path().toStdString() + "/"; }

    void Write(const char* name, const std::string& bytes) {
        // Binary mode keeps the bytes exactly as given, such as the code page 1253 text of the
        // list.
        std::ofstream(Folder() + name, std::ios::binary) << bytes;
    }

    // Three Greek matches (two at 1,5 that both ended "1"), two English ones, then two
    // resulted matches that are left out and the coupon.
    void WriteDatabase() {
        // With all championships selected, the five counted records give the status total 5; ΑΓ1
        // alone gives 2.
        std::vector<MatchRecord> records = {Match("ΕΛ1", 1, 1.5),  Match("ΕΛ1", 1, 1.5),
                                            Match("ΕΛ1", 2, 2.25), Match("ΑΓ1", 3, 1.9),
                                            Match("ΑΓ1", 1, 1.9),  Match("ΕΛ1", 1, 7.0),
                                            Match("ΕΛ1", 1, 7.0),  Match("ΕΛ1", 0, 1.1)};
        // The records are written as their in-memory bytes, so the file's layout is the layout of
        // MatchRecord.
        Write("zephyrion.dat", std::string(reinterpret_cast<const char*>(records.data()),
                                           records.size() * sizeof(MatchRecord)));
    }

    // A 24 x 16 olive picture with a red square, as a flag.
    void WriteFlag(const char* name) {
        QImage image(24, 16, QImage::Format_RGB888);
        image.fill(QColor(128, 128, 0));
        for (int y = 4; y < 12; ++y) {
            for (int x = 8; x < 16; ++x) {
                image.setPixelColor(x, y, Qt::red);
            }
        }
        // QVERIFY in a helper returns only from the helper, so the calling test goes on after a
        // failed save.
        QVERIFY(image.save(QString::fromStdString(Folder() + name), "BMP"));
    }

    // Only exact colour matches count, so blended edge pixels are missed; the checks below
    // therefore use lower bounds.
    static int PixelsOf(const QImage& image, const QColor& colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
            }
        }
        return count;
    }

    static QString Text(const QTableWidget* grid, int row, int col) {
        const QTableWidgetItem* item = grid->item(row, col);
        // A cell that never got an item reads as an empty string, the same as an empty item.
        return item != nullptr ? item->text() : QString();
    }

  private slots:
    // Formats and the message sink are set once, before any window is built, so every test can
    // read the messages.
    void initTestCase() {
        SetProgramFormats();
        SetMessages(&m_messages);
        QVERIFY(m_folder.isValid());
    }
    void cleanupTestCase() { SetMessages(nullptr); }
    void init() { m_messages.texts.clear(); }

    // Runs on the still empty folder. An absent zephyrion.dat adds no message, as the expected
    // list shows.
    void SplashLoadsAndReports() {
        SplashWindow splash;
        QCOMPARE(splash.size(), QSize(145, 40));
        QCOMPARE(splash.Label1->text(), QString("Please wait ..."));
        MaroviaData data;
        FlagPictures flags;
        splash.FormCreate(Folder(), data, flags);
        QCOMPARE(m_messages.texts,
                 QStringList({"Λείπει το αρχείο zephyrion.prf",
                              QString::fromStdString("Δεν μπορώ να βρώ το αρχείο" + Folder() +
                                                     "krathnow.txt")}));
    }

    // Without a championship list nothing is counted, yet the window comes up ready to use.
    void WithoutAListTheWindowStillOpens() {
        WriteDatabase();
        MaroviaData data;
        FlagPictures flags;
        data.Load(Folder());
        StatisticsWindow window(data, flags);
        QVERIFY(window.FirstComputationDone());
        QVERIFY(!window.StatisticsReady());
        QCOMPARE(window.karth_lista->count(), 1);
        QCOMPARE(window.karth_lista->itemText(0), QString("Στατιστική σε όλα  τα Πρωταθλήματα"));
        QCOMPARE(Text(window.HyperGrid1, 0, 0), QString("1"));
        QCOMPARE(Text(window.HyperGrid1, 0, 1), QString());
        QCOMPARE(window.StatusText(), QString(NoCodeText));
    }

    void ShowsTheStatistics() {
        WriteDatabase();
        WriteFlag("ΕΛ.bmp");
        // The file only has to exist, so Load reports nothing for it.
        Write("zephyrion.prf", std::string(13160, '\0'));
        Write("krathnow.txt", ToCp1253("*ΕΛ1,Ελλάδα - Super League\r\n*ΑΓ1,Αγγλία\r\n"));
        MaroviaData data;
        FlagPictures flags;
        SplashWindow splash;
        splash.FormCreate(Folder(), data, flags);
        QVERIFY(m_messages.texts.isEmpty());
        // Index 8 is "ΕΛ" in FlagPrefixes, so this is the picture written as ΕΛ.bmp.
        QVERIFY(!flags.Picture(8).isNull());

        StatisticsWindow window(data, flags);
        QVERIFY(window.StatisticsReady());
        QCOMPARE(window.windowTitle(),
                 QString("Επιλέξτε τι Σημείο και το πρωτάθλημα που θέλετε να δείτε."));
        QStringList items;
        for (int i = 0; i < window.karth_lista->count(); ++i) {
            items << window.karth_lista->itemText(i);
        }
        QCOMPARE(items, QStringList({"Στατιστική σε όλα  τα Πρωταθλήματα", "Ελλάδα - Super League",
                                     "Αγγλία"}));
        QCOMPARE(window.ComboBox1->itemText(1), QString("Χ"));
        QCOMPARE(window.LMDShapeButton1->text(), QString("Εξοδος"));

        QTableWidget* grid = window.HyperGrid1;
        QCOMPARE(grid->columnCount(), 11);
        QCOMPARE(grid->columnWidth(10), 100);
        QCOMPARE(grid->horizontalHeader()->height(), 31);
        QCOMPARE(grid->rowHeight(5), 20);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QString("ΕΛ1"));
        QCOMPARE(grid->model()->headerData(7, Qt::Horizontal).toString(), QString("Χ"));
        QCOMPARE(window.StatusText(), QString("Φορές που έχει δωθεί το συγκεκριμένο πρωτάθλημα:5"));
        // The grid's row 0 is shown as the table header, so table row r is grid row r + 1 and
        // table row 1 is the first odds row.
        QCOMPARE(Text(grid, 0, 1), QString("3"));
        QCOMPARE(Text(grid, 0, 2), QString("60,00%"));
        QCOMPARE(Text(grid, 1, 3), QString("1,5"));

        // 100,00% on navy beside a count of 2; not beside a count of 1.
        QCOMPARE(Text(grid, 1, 6), QString("100,00%"));
        // The share is navy because the count to its left is "2"; with "1" it would stay plain.
        QCOMPARE(grid->item(1, 6)->background().color(), QColor(0, 0, 128));
        QCOMPARE(grid->item(1, 6)->foreground().color(), QColor(Qt::white));
        QCOMPARE(Text(grid, 2, 10), QString("50,00%")); // 1,9 ended "2" once of twice
        QCOMPARE(Text(grid, 3, 8), QString("100,00%")); // 2,25 ended "X" once
        // This full share sits beside a count of "1" on even grid row 4, so it keeps the light
        // blue.
        QCOMPARE(grid->item(3, 8)->background().color(), QColor(0xC9, 0xE4, 0xED));
        QCOMPARE(Text(grid, 3, 6), QString());
        // The label column is teal, grid row 1 is odd and grey, and grid row 2 is light blue.
        QCOMPARE(grid->item(0, 0)->background().color(), QColor(0, 128, 128));
        QCOMPARE(grid->item(0, 1)->background().color(), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(grid->item(1, 1)->background().color(), QColor(0xC9, 0xE4, 0xED));

        // Another championship and another sign recompute everything.
        window.karth_lista->setCurrentIndex(2);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QString("ΑΓ1"));
        QCOMPARE(window.StatusText(), QString("Φορές που έχει δωθεί το συγκεκριμένο πρωτάθλημα:2"));
        QCOMPARE(Text(grid, 1, 3), QString("1,9"));
        window.ComboBox1->setCurrentIndex(2);
        // Every record's third odds are 4.0, so the section has one row "4" over both English
        // matches.
        QCOMPARE(Text(grid, 1, 3), QString("4"));
        QCOMPARE(Text(grid, 1, 4), QString("2"));
        QCOMPARE(grid->rowCount(), 40);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The exit button must hide the window.
        QTest::mouseClick(window.LMDShapeButton1, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    // The chart opens on the selectors' championship and sign, follows them, and its picture
    // holds its bars and its line.
    void ChartOfTheOddsBands() {
        WriteDatabase();
        Write("zephyrion.prf", std::string(13160, '\0'));
        Write("krathnow.txt", ToCp1253("*ΕΛ1,Ελλάδα - Super League\r\n*ΑΓ1,Αγγλία\r\n"));
        MaroviaData data;
        data.Load(Folder());
        FlagPictures flags;
        // The data is loaded without the splash, and item 1 selects ΕΛ1.
        StatisticsWindow window(data, flags);
        window.karth_lista->setCurrentIndex(1);
        QCOMPARE(window.ChartButton->text(), QString("Γράφημα"));
        QTest::mouseClick(window.ChartButton, Qt::LeftButton);
        OddsBandChartWindow* chart = window.Chart();
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QCOMPARE(chart->windowTitle(),
                 QString("Πόσο συχνά ήρθε το 1 ανά απόδοση — Ελλάδα - Super League"));
        // Three Greek matches, fewer than a band's minimum: one band, as the grid's rows add up.
        QCOMPARE(chart->Bands().bands.size(), std::size_t(1));
        const OddsBand band = chart->Bands().bands[0];
        // The three counted Greek matches have first odds 1,5, 1,5 and 2,25, and two of them ended
        // "1".
        QCOMPARE(band.matches, 3);
        QCOMPARE(band.came, 2);
        QCOMPARE(BandLabel(band), QString("1,50 – 2,25  (3 αγώνες)"));

        const QImage image = chart->Render();
        QVERIFY(image.width() > 400 && image.height() > 300);
        QVERIFY(PixelsOf(image, QColor(0xB8, 0xC2, 0xCC)) > 1000); // the band's bar
        QVERIFY(PixelsOf(image, QColor(0x1A, 0x23, 0x7E)) > 20);   // the promise's dot
        QTemporaryDir out;
        const QString path = out.filePath("Ελλάδα 1.png");
        QVERIFY(chart->SaveAsPng(path));
        QCOMPARE(QImage(path).size(), image.size());
        QVERIFY(chart->SaveStatus->text().startsWith("Αποθηκεύτηκε"));
        // Writing into a folder that doesn't exist must fail and say so in the status text.
        QVERIFY(!chart->SaveAsPng(out.filePath("no-such-folder/x.png")));
        QVERIFY(chart->SaveStatus->text().startsWith("Δεν μπόρεσα να γράψω το αρχείο"));

        window.ComboBox1->setCurrentIndex(1);
        QCOMPARE(chart->Bands().sign, 1);
        // Every record's second odds are 3.0, so the band for "X" starts there.
        QCOMPARE(chart->Bands().bands[0].low, 3.0);
        window.karth_lista->setCurrentIndex(2);
        QCOMPARE(chart->windowTitle(), QString("Πόσο συχνά ήρθε το Χ ανά απόδοση — Αγγλία"));
        QTest::mouseClick(window.ChartButton, Qt::LeftButton);
        // A second click brings up the open chart and doesn't make another one.
        QCOMPARE(window.Chart(), chart); // one chart window
        QTest::mouseClick(chart->CloseButton, Qt::LeftButton);
        // The check is retried because the pointer empties only once the chart object is
        // destroyed, which may come after the click returns.
        QTRY_VERIFY(window.Chart() == nullptr);
    }
};

} // namespace zeph::marovia

// Creates the application that the widgets need and runs the private slots in their declared
// order.
QTEST_MAIN(zeph::marovia::MaroviaWindowTest)
#include "MaroviaWindowTest.moc"
