// The odds-table windows with the "pinakes" files of a program folder written by the test,
// shown through the main window's popup commands.
#include "HalfTimeOddsWindow.h"
#include "MainWindow.h"
#include "MessageSink.h"
#include "OddsTableFile.h"
#include "ProcessFormats.h"
#include "ProgramFolder.h"
#include "ScoreOddsWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace zeph {
namespace {

// Appends every Inform text to texts, answers yes to each Confirm and returns nullopt for each
// AskText, so tests can compare the reported texts afterwards.
class RecordedMessages final : public MessageSink {
  public:
    void Inform(QWidget*, const QString& text) override { texts << text; }
    bool Confirm(QWidget*, const QString&) override { return true; }
    std::optional<QString> AskText(QWidget*, const QString&, const QString&,
                                   const QString&) override {
        return std::nullopt;
    }
    QStringList texts;
};

// A grid of `rows` × `columns` cells "tag r c".
OddsGrid Table(const std::string& tag, int rows, int columns) {
    // Example: Table("A12", 14, 4) puts "A12 2 1" at row 2, column 1, the text
    // requestedTableIsLoadedWhenTheWindowComesUp looks for.
    OddsGrid grid(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            grid.SetCell(r, c, tag + " " + std::to_string(r) + " " + std::to_string(c));
        }
    }
    return grid;
}

QStringList RowTexts(const QTableWidget* grid, int row) {
    QStringList texts;
    for (int c = 0; c < grid->columnCount(); ++c) {
        // A cell without an item reads as an empty string, so such rows still compare as lists of
        // texts.
        const QTableWidgetItem* item = grid->item(row, c);
        texts << (item != nullptr ? item->text() : QString());
    }
    return texts;
}

} // namespace

class OddsTableWindowsTest : public QObject {
    Q_OBJECT

  private:
    // Shared by all tests and filled once by initTestCase, so a test that changes its files
    // restores them before it ends.
    QTemporaryDir m_folder;
    RecordedMessages m_messages;
    std::unique_ptr<MainWindow> m_window;
    // Created after the main window and handed to it through SetOddsTableWindows.
    std::unique_ptr<HalfTimeOddsWindow> m_halfTimes;
    std::unique_ptr<ScoreOddsWindow> m_scores;

    std::string File(const std::string& name) const {
        return m_folder.path().toStdString() + "/" + name;
    }
    void Save(const std::string& name, const OddsGrid& grid) {
        std::string error;
        // A failed save fails the test with the error text OddsTableFile reports.
        QVERIFY2(OddsTableFile::Save(File(name), grid, &error), error.c_str());
    }
    // Only the width tells the pictures apart: 360 for table A and 300 for table B, both 30 high.
    void Picture(const std::string& name, int width, QColor colour) {
        QImage image(width, 30, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(QString::fromStdString(File(name)), "BMP"));
    }
    void Show(const char* command, QWidget* window) {
        // Triggers a main-window command, then waits until the given window is active before the
        // test reads its grids.
        m_window->findChild<QAction*>(command)->trigger();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

  private slots:
    // Runs once for the object. Table B's half-time draw file is never written, so that grid loads
    // empty.
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        QVERIFY(QDir(m_folder.path()).mkdir("pinakes"));
        Save("pinakes/Hmix_a_12.txt", Table("A12", 14, 4));
        Save("pinakes/Hmix_a_x.txt", Table("AX", 14, 4));
        Save("pinakes/Hmix_b_12.txt", Table("B12", 14, 4)); // table B has no draw grid
        // The score grids differ in width: 11 columns for the 12 grid and 6 for the draw grid.
        Save("pinakes/skor_a_12.txt", Table("S12", 14, 11));
        Save("pinakes/skor_a_x.txt", Table("SX", 14, 6));
        Picture("pinakes/imixrona_a_top.bmp", 360, Qt::darkGreen);
        Picture("pinakes/imixrona_b_top.bmp", 300, Qt::darkBlue);
        SetProgramFolder(m_folder.path().toStdString());
        SetProcessFormats();
    }

    void init() {
        // Set again before each test because saveWithoutTheFolderReportsAndStaysOpen points the
        // program at another folder.
        SetProgramFolder(m_folder.path().toStdString());
        SetMessages(&m_messages);
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_halfTimes = std::make_unique<HalfTimeOddsWindow>();
        m_scores = std::make_unique<ScoreOddsWindow>();
        m_window->SetOddsTableWindows(m_halfTimes.get(), m_scores.get());
        // Cleared once the windows exist, so messages from the main window's start-up are not in
        // the record.
        m_messages.texts.clear();
    }

    void cleanup() {
        // The odds windows go first, then the main window that was given their pointers, and the
        // sink last.
        m_halfTimes.reset();
        m_scores.reset();
        m_window.reset();
        SetMessages(nullptr);
    }

    void windowsStartAsDesigned() {
        QCOMPARE(m_halfTimes->windowTitle(), QString::fromUtf8("ΠΙΝΑΚΑΣ ΗΜΙΧΡΟΝΑ ΤΕΛΙΚΑ "));
        // Before any command, both half-time grids have 14 rows of 4 columns with fixed sizes, and
        // their items exist but are empty.
        for (QTableWidget* grid : {m_halfTimes->imixrona12, m_halfTimes->imixronax}) {
            QCOMPARE(grid->columnCount(), 4);
            QCOMPARE(grid->rowCount(), 14);
            QCOMPARE(grid->columnWidth(0), 44);
            QCOMPARE(grid->rowHeight(0), 18);
            QCOMPARE(grid->item(0, 0)->text(), QString());
        }
        // Before any command the half-time window already shows table A's 360-wide picture.
        QCOMPARE(m_halfTimes->imagetop->pixmap().width(), 360); // table A's top picture
        QCOMPARE(m_halfTimes->ComboBox1->itemText(1),
                 QString::fromUtf8("ΗΜΙΧΡΟΝΑ ΤΕΛΙΚΑ ΠΙΝΑΚΑΣ Β"));
        QCOMPARE(m_halfTimes->SaveButton->text(), QString::fromUtf8("Σώσιμο και Εξοδος"));
        QCOMPARE(m_halfTimes->ExitButton->text(), QString::fromUtf8("Εξοδος "));

        QCOMPARE(m_scores->pinakesGrid12->columnCount(), 11);
        QCOMPARE(m_scores->pinakesGridx->columnCount(), 6);
        QCOMPARE(m_scores->ComboBox1->currentIndex(), 0);
        QCOMPARE(m_scores->ComboBox1->itemText(0), QString::fromUtf8("ΑΚΡΙΒΕΣ ΣΚΟΡ ΠΙΝΑΚΑΣ Α"));
        // Row 3 of the score 12 grid has a different background in column 0 than in column 10.
        QCOMPARE(m_scores->pinakesGrid12->item(3, 0)->background().color(), QColor(255, 255, 210));
        QCOMPARE(m_scores->pinakesGrid12->item(3, 10)->background().color(), QColor(244, 250, 239));
        const QStringList items = {QString::fromUtf8("Paste Clipboard Για τελικό Αποτέλεσμα 12"),
                                   QString::fromUtf8("Paste Για Τελικό Ισσοπαλία")};
        // Both window classes expose the same two paste commands through the OddsTableWindow popup
        // menu.
        for (const OddsTableWindow* window : {static_cast<OddsTableWindow*>(m_halfTimes.get()),
                                              static_cast<OddsTableWindow*>(m_scores.get())}) {
            QStringList captions;
            for (const QAction* action : window->PopupMenu->actions()) {
                captions << action->text();
            }
            QCOMPARE(captions, items);
        }
    }

    // The requested table is selected and loaded; where a file is missing its grid is empty.
    void requestedTableIsLoadedWhenTheWindowComesUp() {
        // The A command selects index 0 and loads both of A's grids.
        Show("PinakasAImix", m_halfTimes.get());
        QCOMPARE(m_halfTimes->ComboBox1->currentIndex(), 0);
        QCOMPARE(m_halfTimes->imixrona12->item(2, 1)->text(), QString("A12 2 1"));
        QCOMPARE(m_halfTimes->imixronax->item(2, 1)->text(), QString("AX 2 1"));

        Show("PinakasBImix", m_halfTimes.get());
        QCOMPARE(m_halfTimes->ComboBox1->currentIndex(), 1);
        QCOMPARE(m_halfTimes->imixrona12->item(2, 1)->text(), QString("B12 2 1"));
        // Hmix_b_x.txt does not exist, so B's draw grid keeps 14 rows with every cell empty.
        QCOMPARE(m_halfTimes->imixronax->rowCount(), 14);
        for (int row = 0; row < 14; ++row) {
            QCOMPARE(RowTexts(m_halfTimes->imixronax, row), QStringList({"", "", "", ""}));
        }
        QCOMPARE(m_halfTimes->imagetop->pixmap().width(), 300);

        m_halfTimes->ComboBox1->setCurrentIndex(0); // the selector loads on its own
        QCOMPARE(m_halfTimes->imixrona12->item(2, 1)->text(), QString("A12 2 1"));
        // Neither the missing file nor the change of table produced a message.
        QVERIFY(m_messages.texts.isEmpty());
    }

    void pasteFillsRowsAndComingBackKeepsThem() {
        Show("PinakasASkor", m_scores.get());
        // Before pasting, the draw grid holds the file's texts.
        QCOMPARE(m_scores->pinakesGridx->item(0, 5)->text(), QString("SX 0 5"));
        QApplication::clipboard()->setText(
            QString::fromUtf8("1,20 8,00 9,50\nλέξη\n1,30  7,50 8,50\n"));
        // The line holding a word is skipped and the double space acts as one separator, so two
        // rows remain. Each pasted row fills columns 0–2, column 3 gets 100, and columns 4 and 5
        // keep that row's loaded texts. The third clipboard line lands in row 1 and keeps "SX 1
        // 4".
        m_scores->PasteIntoX();
        QCOMPARE(m_scores->pinakesGridx->rowCount(), 2);
        QCOMPARE(RowTexts(m_scores->pinakesGridx, 0),
                 (QStringList{"1,20", "8,00", "9,50", "100", "SX 0 4", "SX 0 5"}));
        QCOMPARE(RowTexts(m_scores->pinakesGridx, 1),
                 (QStringList{"1,30", "7,50", "8,50", "100", "SX 1 4", "SX 1 5"}));

        // A clipboard without text pastes nothing.
        auto* picture = new QMimeData;
        picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
        // The clipboard takes ownership of the QMimeData, so it is not deleted here.
        QApplication::clipboard()->setMimeData(picture);
        // With no text on the clipboard, the 12 grid keeps its 14 loaded rows.
        m_scores->PasteInto12();
        QCOMPARE(m_scores->pinakesGrid12->rowCount(), 14);
        QCOMPARE(m_scores->pinakesGrid12->item(0, 0)->text(), QString("S12 0 0"));

        // Back from the main window: the pasted rows are still there.
        m_window->activateWindow();
        // Moving activation between the windows does not reload anything, so the two pasted rows
        // remain.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_scores->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_scores.get()));
        QCOMPARE(m_scores->pinakesGridx->rowCount(), 2);
        // A new request from the main window loads the file again.
        Show("PinakasASkor", m_scores.get());
        // Show reloads from the file, so row 0 is back to "SX 0 0".
        QCOMPARE(m_scores->pinakesGridx->item(0, 0)->text(), QString("SX 0 0"));
    }

    void saveAndExitWritesTheSelectedTable() {
        Show("PinakasBImix", m_halfTimes.get());
        // A cell holding a comma, quotes and a Greek letter checks that saving writes such text
        // back unchanged.
        m_halfTimes->imixrona12->item(0, 0)->setText(QString::fromUtf8("1,5 \"Α\""));
        QApplication::clipboard()->setText("2,00 3,00 4,00\n2,10 3,10 4,10\n");
        m_halfTimes->PasteIntoX();
        // Snapshots of the screen, taken before saving, are what the files must read back as.
        const OddsGrid grid12 = OddsTableWindow::GridTexts(m_halfTimes->imixrona12);
        const OddsGrid gridX = OddsTableWindow::GridTexts(m_halfTimes->imixronax);
        m_halfTimes->SaveAndExit();
        // After writing, SaveAndExit hides the window.
        QVERIFY(!m_halfTimes->isVisible());

        OddsGrid read12;
        OddsGrid readX;
        QVERIFY(OddsTableFile::Load(File("pinakes/Hmix_b_12.txt"), read12));
        // The draw file did not exist before; the save created it.
        QVERIFY(OddsTableFile::Load(File("pinakes/Hmix_b_x.txt"), readX));
        QCOMPARE(read12, grid12);
        QCOMPARE(readX, gridX);
        QCOMPARE(read12.Cell(0, 0), std::string("1,5 \"Α\""));

        // Table B's draw grid now holds two rows: A's longer grid shown in between leaves no
        // row behind, on the screen or in the file.
        Show("PinakasBImix", m_halfTimes.get());
        // Switching to A shows its 14-row grid; coming back to B must give B's two rows again, not
        // 14.
        m_halfTimes->ComboBox1->setCurrentIndex(0);
        QCOMPARE(m_halfTimes->imixronax->rowCount(), 14);
        m_halfTimes->ComboBox1->setCurrentIndex(1);
        QCOMPARE(OddsTableWindow::GridTexts(m_halfTimes->imixronax), gridX);
        QCOMPARE(m_halfTimes->imixronax->rowCount(), 2);
        m_halfTimes->SaveAndExit();
        // Loading into a fresh grid means nothing from the first read can make the comparison
        // pass.
        readX = OddsGrid();
        QVERIFY(OddsTableFile::Load(File("pinakes/Hmix_b_x.txt"), readX));
        QCOMPARE(readX, gridX);
        // Restores the initTestCase state for later tests: no B draw file, and the original B 12
        // file.
        QFile::remove(QString::fromStdString(File("pinakes/Hmix_b_x.txt")));
        Save("pinakes/Hmix_b_12.txt", Table("B12", 14, 4));
    }

    void saveWithoutTheFolderReportsAndStaysOpen() {
        Show("PinakasASkor", m_scores.get());
        // An empty temporary folder with no pinakes folder inside; it is removed when the test
        // ends.
        QTemporaryDir elsewhere;
        SetProgramFolder(elsewhere.path().toStdString());
        m_scores->SaveAndExit();
        // Exactly one message, naming score table A's 12 file in the new folder.
        QCOMPARE(m_messages.texts, QStringList{QString::fromUtf8("Δεν μπορώ να γράψω το αρχείο ") +
                                               elsewhere.path() + "/pinakes/skor_a_12.txt"});
        // A failed save leaves the window open; Exit closes it without saving.
        QVERIFY(m_scores->isVisible());
        m_scores->Exit();
        QVERIFY(!m_scores->isVisible());
    }
};

} // namespace zeph

QTEST_MAIN(zeph::OddsTableWindowsTest)
#include "OddsTableWindowsTest.moc"
