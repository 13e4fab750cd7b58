// The coupon-update window driven as a player would: sources from a server on 127.0.0.1.
#include "CouponUpdateWindow.h"
#include "Date.h"
#include "Importer.h"
#include "TestHttpServer.h"
#include "WeekSources.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace zeph {
namespace {

namespace fs = std::filesystem;
using testing::TestHttpServer;

// Fixture shared by both tests. Each test gets its own folder in the temp directory, named after
// the process id and the test name, so that separate runs and separate tests do not share files.
// The folder holds a database imported from the demo season, and the local server offers newer
// results and the fixtures of the next week.
class CouponUpdateWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("cpnfetch-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears any folder left with the same name by an earlier run that stopped before
        // TearDown.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        const std::string season =
            week::ReadText(std::string(ZEPHYRION_DEMO_CSV_DIR) + "/E0/2022-23.csv");
        // The folder is built from the demo season with the date 01/04/2023. Each of the three
        // importer steps must succeed, or the test stops here.
        Importer importer(Importer::Options{m_folder.string(), ParseDate("01/04/2023"), false});
        ASSERT_TRUE(importer.ReadBytes("E0.csv", season));
        ASSERT_TRUE(importer.Build());
        ASSERT_TRUE(importer.Write());
        // The results source is the season as week::PublishedOn gives it for 03/04/2023, two days
        // after the folder's date, so the update has results to add. It is served whole with
        // status 200.
        m_server.Serve("/E0.csv",
                       {200,
                        "text/csv",
                        QByteArray::fromStdString(week::PublishedOn(season, "03/04/2023")),
                        TestHttpServer::Mode::Whole,
                        {}});
        // The fixtures cover 04/04/2023 to 10/04/2023, the week the first test expects to find in
        // the new coupon.
        m_server.Serve("/fixtures.csv", {200,
                                         "text/csv",
                                         QByteArray::fromStdString(
                                             week::FixturesOf(season, "04/04/2023", "10/04/2023")),
                                         TestHttpServer::Mode::Whole,
                                         {}});
    }
    // gtest runs TearDown even after a failed assertion, so the folder is removed either way.
    void TearDown() override { fs::remove_all(m_folder); }

    // Clicks "Ενημέρωση" and waits for the closing message.
    void RunUpdate(CouponUpdateWindow& window) {
        // The widgets are found by object name, so renaming them in the window breaks these tests.
        auto* start = window.findChild<QPushButton*>("KoumpiEnimerosi");
        auto* message = window.findChild<QLabel*>("Minima");
        ASSERT_TRUE(start != nullptr && message != nullptr);
        QTest::mouseClick(start, Qt::LeftButton);
        // While the job runs, "Ενημέρωση" must be disabled and "Ακύρωση" enabled.
        EXPECT_FALSE(start->isEnabled());
        EXPECT_TRUE(window.findChild<QPushButton*>("KoumpiAkyrosi")->isEnabled());
        // The message label stays empty until the job ends. qWaitFor keeps processing events for
        // up to 20 seconds, so the downloads and the finish signal are delivered.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !message->text().isEmpty(); }, 20000));
        EXPECT_TRUE(start->isEnabled());
    }

    fs::path m_folder;
    TestHttpServer m_server;
};

TEST_F(CouponUpdateWindowTest, DownloadsUpdatesAndTellsToRestartTheMainProgram) {
    CouponUpdateWindow window(QString::fromStdString(m_folder.string()),
                              {m_server.Url("/E0.csv"), m_server.Url("/fixtures.csv")});
    window.show();
    RunUpdate(window);
    EXPECT_EQ(window.findChild<QLabel*>("Minima")->text(),
              QString::fromUtf8(CouponUpdateWindow::RestartText));
    const QString result = window.findChild<QPlainTextEdit*>("Apotelesma")->toPlainText();
    EXPECT_TRUE(result.contains(QStringLiteral("Νέο κουπόνι: εβδομάδα 04/04/2023 - 10/04/2023")))
        << result.toStdString();
    // Column 1 of each source row holds a progress bar and column 2 the state text. Both sources
    // must reach 100 and start with "εντάξει".
    auto* table = window.findChild<QTableWidget*>("PinakasPigon");
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(qobject_cast<QProgressBar*>(table->cellWidget(row, 1))->value(), 100);
        EXPECT_TRUE(table->item(row, 2)->text().startsWith(QStringLiteral("εντάξει")));
    }
}

// The server is given no /missing.csv. The test expects that row to carry the 404, the closing
// message to say "δεν έγινε", and the result text to name the failed URL.
TEST_F(CouponUpdateWindowTest, AFailedSourceIsNamedWithItsReason) {
    CouponUpdateWindow window(QString::fromStdString(m_folder.string()),
                              {m_server.Url("/E0.csv"), m_server.Url("/missing.csv")});
    window.show();
    RunUpdate(window);
    auto* table = window.findChild<QTableWidget*>("PinakasPigon");
    EXPECT_TRUE(table->item(1, 2)->text().contains(QStringLiteral("404")))
        << table->item(1, 2)->text().toStdString();
    EXPECT_TRUE(window.findChild<QLabel*>("Minima")->text().contains(QStringLiteral("δεν έγινε")));
    EXPECT_TRUE(window.findChild<QPlainTextEdit*>("Apotelesma")
                    ->toPlainText()
                    .contains(m_server.Url("/missing.csv")));
}

} // namespace
} // namespace zeph

int main(int argc, char** argv) {
    // The QApplication must exist before any test creates a widget.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
