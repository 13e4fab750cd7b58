// The update with its downloads from a small HTTP server on 127.0.0.1: the player's week with
// a saved system checked afterwards, and every way a download can fail leaving the folder as
// it was.
#include "CouponUpdateJob.h"
#include "ColumnCheck.h"
#include "CouponTables.h"
#include "Date.h"
#include "Importer.h"
#include "MatchDatabase.h"
#include "SharedTables.h"
#include "SystemFile.h"
#include "SystemLimits.h"
#include "SystemParts.h"
#include "TestHttpServer.h"
#include "WeekFolder.h"
#include "WeekSources.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <unistd.h>

namespace zeph {
namespace {

namespace fs = std::filesystem;
using testing::TestHttpServer;

// Holds the arguments of the `finished` signal; if the job never finishes it stays {false, empty,
// empty}, so a timeout also reads as a failure.
struct Outcome {
    bool ok = false;
    QString summary;
    QString message;
};

// Owns what a system needs, all but the limits on the heap; Parts() returns references into these
// members, so the SystemParts it gives must not outlive the LiveSystem.
struct LiveSystem {
    std::unique_ptr<SharedTables> tables = std::make_unique<SharedTables>();
    std::unique_ptr<CouponTables> coupon = std::make_unique<CouponTables>();
    SystemLimits limits;
    std::unique_ptr<MatchDatabase> database = std::make_unique<MatchDatabase>();
    SystemParts Parts() { return {*tables, *coupon, limits, *database}; }
};

// The folder of the coupon 28/03 - 03/04/2023 (English and Greek 2022-23) and the files the
// provider published on 03/04/2023, served on 127.0.0.1.
class UpdateJobTest : public ::testing::Test {
  protected:
    // Each test gets its own folder named by process id and test name, emptied first so leftovers
    // from an earlier run cannot enter the snapshot, then filled with the old coupon week. For
    // each of the two divisions the server offers the results as published on 03/04/2023 and the
    // fixtures of 04/04 to 10/04.
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("zupdatejob-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // A fatal failure inside the folder import returns from SetUp here, and gtest then skips
        // the test body, so no test runs on a half-built folder.
        ASSERT_NO_FATAL_FAILURE(week::ImportCouponWeekFolder(m_folder));
        for (const char* division : {"E0", "G1"}) {
            const std::string season = week::Season(division);
            m_server.Serve(QByteArray("/") + division + ".csv",
                           {200,
                            "text/csv",
                            QByteArray::fromStdString(week::PublishedOn(season, "03/04/2023")),
                            TestHttpServer::Mode::Whole,
                            {}});
            m_server.Serve(
                QByteArray("/fixtures-") + division + ".csv",
                {200,
                 "text/csv",
                 QByteArray::fromStdString(week::FixturesOf(season, "04/04/2023", "10/04/2023")),
                 TestHttpServer::Mode::Whole,
                 {}});
        }
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Two results files, then two fixtures files. The failure tests insert a bad address at index
    // 1, so one good download comes before it and three after.
    QStringList GoodSources() const {
        return {m_server.Url("/E0.csv"), m_server.Url("/G1.csv"), m_server.Url("/fixtures-E0.csv"),
                m_server.Url("/fixtures-G1.csv")};
    }

    // Runs one job to its end in a nested event loop. QSignalSpy::wait spins the loop until
    // `finished` or 20 s, and that same loop also answers the server's requests, since both live
    // on this thread. The lambda copies the signal's arguments into outcome. With
    // cancelOnProgress, the first progress report with bytes received calls Cancel from inside the
    // job's own signal.
    Outcome Run(const QStringList& sources, int timeoutMs = 30000, bool cancelOnProgress = false) {
        CouponUpdateJob job;
        Outcome outcome;
        QObject::connect(&job, &CouponUpdateJob::finished,
                         [&](bool ok, const QString& summary, const QString& message) {
                             outcome = {ok, summary, message};
                         });
        if (cancelOnProgress) {
            QObject::connect(&job, &CouponUpdateJob::sourceProgress, &job,
                             [&](int, qint64 received, qint64) {
                                 if (received > 0) {
                                     job.Cancel();
                                 }
                             });
        }
        QSignalSpy done(&job, &CouponUpdateJob::finished);
        job.Start({QString::fromStdString(m_folder.string()), sources, std::nullopt, timeoutMs});
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; on a timeout the default, failed Outcome is returned.
        EXPECT_TRUE(done.wait(20000));
        return outcome;
    }

    fs::path m_folder;
    TestHttpServer m_server;
};

TEST_F(UpdateJobTest, TheWeeksSystemIsCheckedAgainstTheResultsThatCameIn) {
    // The player's system on the coupon: the first four matches with all three signs marked,
    // every double of them.
    LiveSystem week;
    // The database the job will later replace, loaded before the update to build the player's week
    // on it.
    ASSERT_TRUE(week.database->Load((m_folder / "zephyrion.dat").string()).ok);
    week.coupon->TakeCurrentCoupon(*week.database, NowAsDate());
    std::vector<int> codes;
    // Scans codes upward and keeps a code only where the coupon table entry at that index carries
    // that same mkod, so the first four codes present on the coupon are taken.
    for (int code = 111; code <= 666 && codes.size() < 4; ++code) {
        if (week.coupon->CouponTable()[static_cast<std::size_t>(code)].mkod == code) {
            codes.push_back(code);
        }
    }
    ASSERT_EQ(codes.size(), 4u);
    SharedTables& t = *week.tables;
    for (int code : codes) {
        // The check below reads the row as 17 plus the result sign, so rows 18, 19 and 20 stand
        // for signs 1, 2 and 3.
        for (int row : {18, 19, 20}) {
            t.SelectionMatrix().Set(row, code);
        }
    }
    // The selected list is derived from the matrix; a count of 4 confirms that every chosen code
    // made it in.
    t.SelectedMatches().Rebuild(week.coupon->CouponTable(), t.SelectionMatrix());
    ASSERT_EQ(t.SelectedMatches().Count(), 4);
    // position runs 1 to 4, as the loops use it; it is mapped to its coupon code, and the odds of
    // the given row are read from that code's entry.
    const auto odds = [&](int position, int row) {
        return week.coupon
            ->CouponOddsTable()[static_cast<std::size_t>(t.SelectedMatches().Code(position))]
            .odds(row);
    };
    // 4 matches give 6 pairs, and each pair takes 3 × 3 sign choices, so 54 two-entry columns are
    // appended, each with the product of its two odds.
    for (int p = 1; p <= 4; ++p) {
        for (int q = p + 1; q <= 4; ++q) {
            for (int a = 18; a <= 20; ++a) {
                for (int b = 18; b <= 20; ++b) {
                    SystemColumn column;
                    column.SetEntry(0, p, a);
                    column.SetEntry(1, q, b);
                    column.SetEntryCount(2);
                    column.SetOddsProduct(odds(p, a) * odds(q, b));
                    ASSERT_TRUE(t.ColumnStore().Append(column));
                }
            }
        }
    }
    SystemParts parts = week.Parts();
    std::string error;
    // Saved inside the job's folder, so the update has to leave this file readable for the reload
    // below.
    ASSERT_TRUE(SystemFile::Save((m_folder / "week.plu").string(), parts, &error)) << error;

    // The English file has moved: the redirect is followed.
    m_server.Serve("/old/E0.csv", {302, "text/html", {}, TestHttpServer::Mode::Whole, "/E0.csv"});
    QStringList sources = GoodSources();
    sources[0] = m_server.Url("/old/E0.csv");
    const Outcome outcome = Run(sources);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.summary.contains(QStringLiteral("04/04/2023 - 10/04/2023")));

    // After the week: the system loaded again, the week's results marked as the date range
    // marks them, and "Διαλογή".
    LiveSystem after;
    // A fresh set of parts, so nothing from `week` reaches the check except what the saved file
    // and the updated database hold.
    SystemImage image;
    SystemParts afterParts = after.Parts();
    ASSERT_TRUE(SystemFile::Load((m_folder / "week.plu").string(), image, afterParts).ok);
    MatchDatabase updated;
    ASSERT_TRUE(updated.Load((m_folder / "zephyrion.dat").string()).ok);
    CouponTables range;
    FlagMatrix& winning = after.tables->WinningColumn();
    // Marks the results of the old week, 28/03 to 03/04, into WinningColumn, the matrix the check
    // compares columns against.
    range.LoadDateRange(updated, *ParseDate("28/03/2023"), *ParseDate("03/04/2023"), winning);

    // The same codes name the same matches, now with their results: six doubles win.
    double expected = 0.0;
    // Result sign per code for the old week, read from the updated database; a sign of 2, say,
    // selects row 19 below.
    std::map<int, int> signOf;
    for (const MatchRecord& r : updated.records()) {
        if (r.mdate >= *ParseDate("28/03/2023") && r.mdate <= *ParseDate("03/04/2023")) {
            signOf[r.mkod] = r.msimio;
            // Indexed by mkod into the coupon taken before the update; equal raw home names show
            // that a code still names the same match.
            const MatchRecord& before = week.coupon->CouponOddsTable()[r.mkod];
            if (std::find(codes.begin(), codes.end(), r.mkod) != codes.end()) {
                EXPECT_EQ(r.mhome.raw(), before.mhome.raw());
                ASSERT_GT(r.msimio, 0);
            }
        }
    }
    // In each of the 6 pairs only the column holding both actual signs wins. It pays Stake times
    // the odds of those two signs, and the six payouts add up to the expected return.
    for (int p = 1; p <= 4; ++p) {
        for (int q = p + 1; q <= 4; ++q) {
            expected += ColumnCheck::Stake * odds(p, 17 + signOf[codes[p - 1]]) *
                        odds(q, 17 + signOf[codes[q - 1]]);
        }
    }
    const ColumnCheck::Result check =
        ColumnCheck::Run(after.tables->ColumnStore(), after.tables->SelectedMatches(),
                         after.tables->WinningColumn());
    // The tally entry, the six winning lines and the total together say that exactly one column
    // per pair won.
    ASSERT_TRUE(check.ran);
    EXPECT_EQ(check.tally[1][2], 6);
    EXPECT_EQ(check.lines.size(), 6u);
    EXPECT_NEAR(check.totalReturn, expected, 1e-9);
}

TEST_F(UpdateJobTest, AFailedDownloadLeavesTheFolderByteForByte) {
    // Real results used as the body for the dropped and the stalled answers, so only the transport
    // fails, never the content.
    const QByteArray e0 =
        QByteArray::fromStdString(week::PublishedOn(week::Season("E0"), "03/04/2023"));
    m_server.Serve("/dropped.csv", {200, "text/csv", e0, TestHttpServer::Mode::DropHalf, {}});
    m_server.Serve(
        "/page.csv",
        {200, "text/html", "<html><body>Αρχική</body></html>", TestHttpServer::Mode::Whole, {}});
    // Declared as CSV, yet the case expects the job to report HTML, so the refusal has to come
    // from the body and not only from the Content-Type.
    m_server.Serve(
        "/disguised.csv",
        {200, "text/csv", "\n<!DOCTYPE html><html></html>\n", TestHttpServer::Mode::Whole, {}});
    m_server.Serve("/silent.csv", {200, "text/csv", e0, TestHttpServer::Mode::Stall, {}});
    struct Case {
        const char* path;
        const char* why;
        int timeoutMs;
    };
    // The stalled source gets a 1 s timeout so that it fails well inside Run's 20 s wait; the
    // other cases use the default 30 s.
    const Case cases[] = {
        {"/missing.csv", "404", 30000},        {"/dropped.csv", "κόπηκε", 30000},
        {"/page.csv", "HTML", 30000},          {"/disguised.csv", "HTML", 30000},
        {"/silent.csv", "δεν απάντησε", 1000},
    };
    // One snapshot for all cases, so a case that altered the folder would also fail every case
    // after it.
    const auto before = week::Snapshot(m_folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        QStringList sources = GoodSources();
        sources.insert(1, m_server.Url(c.path));
        const Outcome outcome = Run(sources, c.timeoutMs);
        EXPECT_FALSE(outcome.ok);
        // The message has to name the failing address and carry the reason text that the case
        // expects.
        EXPECT_TRUE(outcome.message.contains(m_server.Url(c.path)))
            << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(QString::fromUtf8(c.why)))
            << outcome.message.toStdString();
        EXPECT_EQ(week::Snapshot(m_folder), before);
    }
}

TEST_F(UpdateJobTest, ACancelLeavesTheFolderByteForByte) {
    // A stalled download keeps the job busy, so the cancel sent on the first progress report lands
    // while transfers are still running.
    m_server.Serve("/silent.csv",
                   {200,
                    "text/csv",
                    QByteArray::fromStdString(week::PublishedOn(week::Season("E0"), "03/04/2023")),
                    TestHttpServer::Mode::Stall,
                    {}});
    const auto before = week::Snapshot(m_folder);
    QStringList sources = GoodSources();
    sources.insert(1, m_server.Url("/silent.csv"));
    const Outcome outcome = Run(sources, 30000, true);
    EXPECT_FALSE(outcome.ok);
    // Besides the cancel text, the folder has to match the snapshot taken before the start.
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("Ακυρώθηκε")));
    EXPECT_EQ(week::Snapshot(m_folder), before);
}

} // namespace
} // namespace zeph

int main(int argc, char** argv) {
    // A QCoreApplication must exist for the event loop that the sockets, the network manager and
    // QSignalSpy::wait all rely on.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
