// The player's week: updates of a program folder from results and fixtures files.
#include "CouponCalendar.h"
#include "Date.h"
#include "FolderUpdate.h"
#include "Importer.h"
#include "StagedFolderWrite.h"
#include "StatsFile.h"
#include "WeekFolder.h"
#include "WeekSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <unistd.h>

namespace zeph {
namespace {

namespace fs = std::filesystem;

const std::string CsvDir = ZEPHYRION_DEMO_CSV_DIR;

// Copies the database bytes into whole MatchRecord values, which takes the record type to have the
// file's layout; bytes short of a whole record at the end are dropped.
std::vector<MatchRecord> Records(const std::string& bytes) {
    std::vector<MatchRecord> records(bytes.size() / sizeof(MatchRecord));
    std::memcpy(records.data(), bytes.data(), records.size() * sizeof(MatchRecord));
    return records;
}

// A program folder imported from the English and Greek 2022-23 seasons with the coupon of
// 28/03 - 03/04/2023, and a file of the player's.
class UpdateFolder : public ::testing::Test {
  protected:
    // Each test starts from its own freshly imported folder, named by process id and test name.
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("zupdate-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // ASSERT_NO_FATAL_FAILURE ends SetUp, and so the test, if the import helper fails an
        // assertion.
        ASSERT_NO_FATAL_FAILURE(week::ImportCouponWeekFolder(m_folder));
        // A file the importer never makes, so snapshots show whether an update leaves the player's
        // files alone.
        std::ofstream(m_folder / "my-system.plu", std::ios::binary) << "the player's system";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Updates with the seasons as published on `day` and the fixtures of [from, to].
    bool Update(std::string_view day, std::string_view from, std::string_view to,
                FolderUpdate::Report* report = nullptr) {
        // No coupon day is given, so the update takes the coupon week from its sources, as the
        // report's couponWeek of 04/04/2023 below shows.
        FolderUpdate update(FolderUpdate::Options{m_folder.string(), std::nullopt});
        bool ok = true;
        // Each division adds its season as published on day and its fixtures of [from, to]; the &&
        // chain stops adding, building and writing at the first failure.
        for (const char* division : {"E0", "G1"}) {
            const std::string season = week::Season(division);
            ok = ok &&
                 update.AddSource(std::string(division) + ".csv", week::PublishedOn(season, day));
            ok = ok && update.AddSource(std::string("fixtures-") + division + ".csv",
                                        week::FixturesOf(season, from, to));
        }
        ok = ok && update.Build() && update.Write();
        if (report != nullptr) {
            *report = update.report();
        }
        // Any message in the report fails the test, even when the update succeeded.
        for (const std::string& message : update.report().messages) {
            ADD_FAILURE() << message;
        }
        return ok;
    }

    std::vector<MatchRecord> Database() {
        return Records(week::ReadText((m_folder / "zephyrion.dat").string()));
    }

    fs::path m_folder;
};

// The tail without results is the coupon, in one week, each code once.
void ExpectCoupon(const std::vector<MatchRecord>& records, std::string_view weekStart) {
    // The coupon starts at the first record without a result; every record after it must also lack
    // one, fall in the week starting on weekStart and hold a code not seen before in the tail.
    const auto firstOpen =
        std::find_if(records.begin(), records.end(), [](const auto& r) { return !r.hasResult(); });
    ASSERT_NE(firstOpen, records.end());
    std::set<int> codes;
    for (auto it = firstOpen; it != records.end(); ++it) {
        EXPECT_FALSE(it->hasResult());
        EXPECT_EQ(CouponCalendar::WeekStart(it->mdate), *ParseDate(weekStart));
        EXPECT_TRUE(codes.insert(it->mkod).second) << it->mkod;
    }
    // The whole database stays in date order, ties allowed.
    for (std::size_t i = 1; i < records.size(); ++i) {
        ASSERT_LE(records[i - 1].mdate, records[i].mdate) << i;
    }
}

TEST_F(UpdateFolder, TwoWeeksOfTheCycleKeepEveryOldMatchAndFillItsResult) {
    // Taken before any update, to compare every file at the end.
    const auto before = week::Snapshot(m_folder);
    const std::vector<MatchRecord> week1 = Database();
    ExpectCoupon(week1, "28/03/2023");

    FolderUpdate::Report report;
    ASSERT_TRUE(Update("03/04/2023", "04/04/2023", "10/04/2023", &report));
    const std::vector<MatchRecord> week2 = Database();
    ExpectCoupon(week2, "04/04/2023");

    // Every old record is where it was, with its code and odds; the coupon's got results.
    ASSERT_GT(week2.size(), week1.size());
    std::size_t filled = 0;
    // Old records keep their position, code, home name and odds; played ones stay byte for byte,
    // and each coupon record must now have a result.
    for (std::size_t i = 0; i < week1.size(); ++i) {
        SCOPED_TRACE(i);
        const MatchRecord& old = week1[i];
        const MatchRecord& now = week2[i];
        EXPECT_EQ(now.mkod, old.mkod);
        EXPECT_EQ(now.mhome.raw(), old.mhome.raw());
        EXPECT_EQ(0, std::memcmp(now.apod, old.apod, sizeof old.apod));
        if (old.hasResult()) {
            EXPECT_EQ(0, std::memcmp(&now, &old, sizeof now));
            continue;
        }
        ASSERT_TRUE(now.hasResult());
        ++filled;
        // msimio counts from 1, so the odds paid on the final sign are apod[msimio - 1].
        EXPECT_EQ(now.oddsMsimio, now.apod[now.msimio - 1]);
        EXPECT_FALSE(now.mhmix.raw().empty());
        EXPECT_GT(now.oddsMhmix, 1.0);
    }
    // Every record the update added is on the new coupon, and the report's counts match the
    // database: results filled, matches added and the new week's start.
    EXPECT_EQ(filled, report.resultsFilled);
    EXPECT_EQ(report.couponMatches, week2.size() - week1.size());
    EXPECT_EQ(report.matchesAdded, report.couponMatches);
    EXPECT_EQ(report.couponWeek, *ParseDate("04/04/2023"));

    // A real result: Leeds - Nottingham Forest 2-1 (half-time 1-1) on 04/04/2023 is the next
    // week's; Arsenal - Leeds 4-1 (2-0) on 01/04/2023 was on the coupon.
    const auto arsenal = std::find_if(week2.begin(), week2.end(), [](const MatchRecord& r) {
        return r.mhome.text() == "Arsenal" && r.mdate == *ParseDate("01/04/2023");
    });
    ASSERT_NE(arsenal, week2.end());
    // Half-time 2-0 gives sign 1 and the final 4-1 sign 1, so the half-time/full-time label is
    // "1-1", row 24 (apod[6]); the score class caps the 4 as "4+-1".
    EXPECT_EQ(arsenal->mskor.text(), "4-1");
    EXPECT_EQ(arsenal->mht.text(), "1-1");
    EXPECT_EQ(arsenal->mhmix.text(), "4+-1");
    EXPECT_EQ(arsenal->oddsMht, arsenal->apod[24 - 18]);

    // The statistics file: this season's English clubs and matches up to the last result.
    StatsFile stats;
    // Loaded with the largest allowed match count; the data published on 03/04/2023 give 20 clubs
    // and a last match of that day.
    ASSERT_TRUE(stats.Load((m_folder / "ΑΓ1.stt").string(), StatsFile::MaxMatches).ok);
    EXPECT_EQ(stats.TeamCount(), 20);
    EXPECT_EQ(stats.Matches().back().date, *ParseDate("03/04/2023"));

    // Week three.
    ASSERT_TRUE(Update("10/04/2023", "11/04/2023", "17/04/2023", &report));
    const std::vector<MatchRecord> week3 = Database();
    ExpectCoupon(week3, "11/04/2023");
    // Week three fills exactly the matches that week two put on the coupon.
    EXPECT_EQ(report.resultsFilled, week2.size() - week1.size());

    // Nothing but the database, the championship list and the statistics files changed.
    const auto after = week::Snapshot(m_folder);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before) {
        const bool rebuilt =
            name == "zephyrion.dat" || name == "krathnow.txt" || name.ends_with(".stt");
        if (!rebuilt) {
            EXPECT_EQ(after.at(name), bytes) << name;
        }
    }
}

TEST_F(UpdateFolder, ANewMatchOfTheCouponWeekTakesACodeTheWeekDoesNotHold) {
    // The coupon as it was, plus one match of its Monday that the database does not have.
    const std::vector<MatchRecord> before = Database();
    // Codes held by the current coupon, to check that the added match takes a new one.
    std::set<int> codes;
    for (const MatchRecord& r : before) {
        if (!r.hasResult()) {
            codes.insert(r.mkod);
        }
    }
    // A championship of the list that the importer does not know stays on it.
    const std::string unknown = "*\xD7\xD7"
                                "1,\xC1\xEB\xEB\xEF\r\n"; // "*ΧΧ1,Αλλο"
    // Appended in binary so the CR LF and code page 1253 bytes stay as written.
    std::ofstream(m_folder / "krathnow.txt", std::ios::binary | std::ios::app) << unknown;
    FolderUpdate update(FolderUpdate::Options{m_folder.string(), std::nullopt});
    const std::string header = "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR,"
                               "B365H,B365D,B365A\n";
    // A header with Bet365 odds only, and a match of 03/04/2023, the last day of the coupon week
    // 28/03 - 03/04, so it joins that coupon instead of starting a new week.
    ASSERT_TRUE(update.AddSource("extra.csv",
                                 header + "E0,03/04/2023,18:00,Luton,Burnley,,,,,,,3,3.2,2.4\n"));
    ASSERT_TRUE(update.Build());
    ASSERT_TRUE(update.Write());
    EXPECT_EQ(update.report().resultsFilled, 0u);
    EXPECT_EQ(update.report().matchesAdded, 1u);
    const std::vector<MatchRecord> after = Database();
    ASSERT_EQ(after.size(), before.size() + 1);
    // The old records are unchanged byte for byte and the new one is appended at the end.
    EXPECT_EQ(0, std::memcmp(after.data(), before.data(), before.size() * sizeof(MatchRecord)));
    EXPECT_EQ(after.back().mhome.text(), "Luton");
    // With n codes on the coupon the new match takes CouponCalendar::Code(n), a code none of them
    // holds.
    EXPECT_EQ(codes.count(after.back().mkod), 0u);
    EXPECT_EQ(after.back().mkod, CouponCalendar::Code(static_cast<int>(codes.size())));
    // The unknown championship line survives the rebuild of the list, at its end.
    EXPECT_TRUE(week::ReadText((m_folder / "krathnow.txt").string()).ends_with(unknown));
}

TEST_F(UpdateFolder, ARefusedSourceOrUpdateLeavesTheFolderByteForByte) {
    const std::string e0 = week::Season("E0");
    const std::string published = week::PublishedOn(e0, "03/04/2023");
    const std::string fixtures = week::FixturesOf(e0, "04/04/2023", "10/04/2023");
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> sources;
        std::optional<double> coupon;
        const char* why; // a piece of the message
    };
    // Each case must fail in AddSource, Build or Write, end with a message holding its piece of
    // text and leave the folder as it was; "no coming matches" has no fixtures to make a coupon,
    // and the last case sets a coupon day before results published up to 03/04/2023.
    const std::vector<Case> cases = {
        {"an HTML page", {{"E0.csv", "<!DOCTYPE html><html>Not Found</html>\n"}}, {}, "HTML"},
        {"cut short", {{"E0.csv", published.substr(0, published.size() / 2)}}, {}, "κομμένο"},
        {"empty", {{"E0.csv", ""}}, {}, "κενό"},
        {"binary", {{"E0.csv", std::string("PK\x03\x04\0\0", 6) + "\n"}}, {}, "κειμένου"},
        {"not a results file", {{"E0.csv", "name,value\nx,1\n"}}, {}, "E0.csv"},
        {"no coming matches", {{"E0.csv", published}}, {}, "κουπόνι"},
        {"a coupon before the results",
         {{"E0.csv", published}, {"fx.csv", fixtures}},
         ParseDate("10/03/2023"),
         "πριν από τα αποτελέσματα"},
    };
    const auto before = week::Snapshot(m_folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FolderUpdate update(FolderUpdate::Options{m_folder.string(), c.coupon});
        bool ok = true;
        for (const auto& [name, bytes] : c.sources) {
            ok = ok && update.AddSource(name, bytes);
        }
        ok = ok && update.Build() && update.Write();
        EXPECT_FALSE(ok);
        ASSERT_FALSE(update.report().messages.empty());
        const std::string& message = update.report().messages.back();
        EXPECT_NE(message.find(c.why), std::string::npos) << message;
        EXPECT_EQ(week::Snapshot(m_folder), before);
    }

    // A file that cannot be staged: nothing is replaced, nothing is left behind.
    fs::create_directory(m_folder /
                         (std::string("krathnow.txt") + StagedFolderWrite::StagedSuffix));
    FolderUpdate update(FolderUpdate::Options{m_folder.string(), std::nullopt});
    ASSERT_TRUE(update.AddSource("E0.csv", published));
    ASSERT_TRUE(update.AddSource("fx.csv", fixtures));
    ASSERT_TRUE(update.Build());
    // A directory at the staged name of krathnow.txt keeps that file from being staged, so Write
    // must fail with every other file still in place.
    EXPECT_FALSE(update.Write());
    // Removed before the snapshot so only the update's effects are compared.
    fs::remove(m_folder / (std::string("krathnow.txt") + StagedFolderWrite::StagedSuffix));
    EXPECT_EQ(week::Snapshot(m_folder), before);

    // A cancel before the files are replaced.
    std::atomic<bool> cancel{true};
    // Cancel is already set, so Write stops before replacing any file and reports failure; the
    // update built above is reused.
    EXPECT_FALSE(update.Write(&cancel));
    EXPECT_EQ(week::Snapshot(m_folder), before);
}

// The coupon of 06/08/2022 opens 2022-23, so the statistics file must come from the 2021-22 season
// alone.
TEST(SeasonFile, HoldsExactlyTheSeasonsClubs) {
    // The coupon is the first week of 2022-23: the 2021-22 table has its own 20 clubs, not
    // the three promoted ones of the coupon.
    Importer importer(Importer::Options{"/nonexistent-output", ParseDate("06/08/2022"), false});
    ASSERT_TRUE(importer.ReadFile(CsvDir + "/E0/2021-22.csv"));
    ASSERT_TRUE(importer.ReadFile(CsvDir + "/E0/2022-23.csv"));
    ASSERT_TRUE(importer.Build());
    std::string stt;
    for (const auto& [name, bytes] : importer.files()) {
        if (name == "ΑΓ1.stt") {
            stt = bytes;
        }
    }
    StatsFile stats;
    ASSERT_TRUE(stats.Parse(stt, StatsFile::MaxMatches, "ΑΓ1.stt").ok);
    EXPECT_EQ(stats.TeamCount(), 20);
    // 380 matches are the 20 clubs meeting each other twice: 20 * 19.
    EXPECT_EQ(stats.MatchCount(), 380);
    // Fulham, a club of the 2022-23 file, must not be among the 2021-22 teams.
    for (const auto& team : stats.Teams()) {
        EXPECT_NE(team.text(), "Fulham");
    }
}

} // namespace
} // namespace zeph
