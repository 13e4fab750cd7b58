/*
 * Tests how `CouponTables` fills its coupon and odds tables from a loaded `MatchDatabase`, from
 * coupon files and from temporary coupon files. Each test first fills every slot with a marker
 * record, so any slot a load writes, clears or leaves alone shows afterwards. For database loads a
 * match's code is its slot. Files go to a private temporary directory that each test removes at
 * its end, and Day1..Day3 are consecutive days.
 */
#include "CouponTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace zeph {
namespace {

constexpr double Day1 = 38416.0; // 05/03/2005
constexpr double Day2 = Day1 + 1;
constexpr double Day3 = Day1 + 2;

// Builds a record with a result in `msimio` (0 for none), a non-zero first odds value and an
// optional home name, which the tests use to tell records apart.
MatchRecord Match(double date, int code, int result, const std::string& home = {}) {
    MatchRecord record = EmptyMatchRecord();
    record.mdate = date;
    record.mtime = 0.75;
    record.mkod = static_cast<std::uint16_t>(code);
    record.msimio = result;
    record.mhome.set(home);
    record.apod[0] = 1.85;
    return record;
}

std::vector<std::uint8_t> Bytes(const std::vector<MatchRecord>& records) {
    // Lays the records out as raw file bytes. The copy is skipped for an empty list, whose
    // `data()` may be null.
    std::vector<std::uint8_t> bytes(records.size() * MatchRecordSize);
    if (!records.empty()) {
        std::memcpy(bytes.data(), records.data(), bytes.size());
    }
    return bytes;
}

bool Same(const MatchRecord& a, const MatchRecord& b) {
    // A byte comparison, so a change to any part of a record counts, even in fields the tests
    // never name.
    return std::memcmp(&a, &b, sizeof(MatchRecord)) == 0;
}

class CouponTablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name plus the process id keeps concurrent runs out of each other's directories.
        m_dir = std::filesystem::temp_directory_path() /
                ("zcore-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    void LoadDatabase(const std::vector<MatchRecord>& records) {
        const auto bytes = Bytes(records);
        m_database->LoadBytes(bytes);
        // An ASSERT inside a void helper only leaves the helper on failure; the calling test
        // carries on.
        ASSERT_EQ(m_database->MatchCount(), static_cast<int>(records.size()));
    }
    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (m_dir / name).string();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Fills every slot of both tables with a recognisable record.
    void FillWithMarkers() {
        for (int slot = 0; slot < CouponTables::Slots; ++slot) {
            // The marker's code equals its slot, so markers count in `CouponMatches`; a load that
            // should clear a slot has to zero it.
            m_tables.CouponTable()[slot] = Match(Day1, slot, 0, "before");
            m_tables.CouponOddsTable()[slot] = Match(Day1, slot, 0, "before");
        }
    }
    // Slots 1..666 of `CouponTable` that hold a match.
    int CouponMatches() const {
        int count = 0;
        for (int slot = 1; slot < CouponTables::Slots; ++slot) {
            count += m_tables.CouponTable()[slot].mkod != 0 ? 1 : 0;
        }
        return count;
    }

    std::filesystem::path m_dir;
    CouponTables m_tables;
    std::unique_ptr<MatchDatabase> m_database = std::make_unique<MatchDatabase>();
};

TEST_F(CouponTablesTest, ClearCouponStampsTheMomentAndLeavesSlotZero) {
    FillWithMarkers();
    const MatchRecord slotZero = m_tables.CouponTable()[0];
    m_tables.ClearCoupon(40000.5);

    // Slot 0 must stay byte for byte the same, and clearing leaves the odds table alone.
    EXPECT_TRUE(Same(m_tables.CouponTable()[0], slotZero));
    for (int slot : {1, 145, 666}) {
        const MatchRecord& cleared = m_tables.CouponTable()[slot];
        EXPECT_EQ(cleared.mdate, 40000.5);
        EXPECT_EQ(cleared.mtime, 40000.5);
        EXPECT_EQ(cleared.mkod, 0);
        EXPECT_TRUE(cleared.mhome.empty());
        EXPECT_EQ(cleared.apod[0], 0.0);
    }
    EXPECT_EQ(m_tables.CouponOddsTable()[145].mhome.text(), "before");
}

TEST_F(CouponTablesTest, TakesTheMatchesWithoutResultAtTheEnd) {
    LoadDatabase({Match(Day1, 111, 1), Match(Day1, 112, 2), Match(Day2, 113, 3),
                  Match(Day2, 114, 1), Match(Day3, 123, 0, "Γ"), Match(Day3, 121, 0, "Α"),
                  Match(Day3, 122, 0, "Β")});
    ASSERT_NE(m_database->LastResultDayStart(), 0);
    FillWithMarkers();

    // Day2 is the last day with results and the three Day3 matches have none, so those three form
    // the current coupon. Each lands in the slot of its code, in both tables.
    const LoadReport report = m_tables.TakeCurrentCoupon(*m_database, 40000.0);
    EXPECT_TRUE(report.found);
    EXPECT_EQ(report.records, 3);
    EXPECT_TRUE(report.message.empty());
    EXPECT_EQ(CouponMatches(), 3);
    for (auto [code, home] : {std::pair{121, "Α"}, {122, "Β"}, {123, "Γ"}}) {
        EXPECT_EQ(m_tables.CouponTable()[code].mkod, code);
        EXPECT_EQ(m_tables.CouponTable()[code].mhome.text(), home);
        EXPECT_EQ(m_tables.CouponOddsTable()[code].mhome.text(), home);
    }
    EXPECT_EQ(m_tables.CouponTable()[114].mkod, 0); // has a result
    // A slot without a current match ends cleared and dated with the moment passed in.
    EXPECT_EQ(m_tables.CouponTable()[300].mdate, 40000.0);
}

TEST_F(CouponTablesTest, OfTwoUnresolvedMatchesWithOneCodeTheEarlierWins) {
    LoadDatabase({Match(Day1, 111, 1), Match(Day2, 112, 1), Match(Day3, 131, 0, "πρώτος"),
                  Match(Day3, 132, 0), Match(Day3, 131, 0, "δεύτερος")});
    m_tables.TakeCurrentCoupon(*m_database, 40000.0);
    // Of the two unresolved records with code 131, the earlier one is kept, and the duplicate is
    // not counted again.
    EXPECT_EQ(m_tables.CouponTable()[131].mhome.text(), "πρώτος");
    EXPECT_EQ(m_tables.CouponOddsTable()[131].mhome.text(), "πρώτος");
    EXPECT_EQ(CouponMatches(), 2);
}

TEST_F(CouponTablesTest, WithoutALastDayOfResultsTheCouponStaysEmpty) {
    // None of these databases yields a current coupon. A `CouponMatches` of 0 with slot-coded
    // markers means slots 1..666 were all cleared anyway.
    const std::vector<std::vector<MatchRecord>> databases = {
        {},                                         // no file
        {Match(Day1, 111, 0), Match(Day2, 112, 0)}, // no result at all
        // the last day of results reaches back to the first record
        {Match(Day2, 111, 1), Match(Day2, 112, 2), Match(Day3, 113, 0)},
    };
    for (std::size_t i = 0; i < databases.size(); ++i) {
        LoadDatabase(databases[i]);
        FillWithMarkers();
        const LoadReport report = m_tables.TakeCurrentCoupon(*m_database, 40000.0);
        EXPECT_FALSE(report.found) << i;
        EXPECT_EQ(CouponMatches(), 0) << i;
    }
}

TEST_F(CouponTablesTest, ACodeAbove666IsWrittenNowhere) {
    LoadDatabase({Match(Day1, 111, 1), Match(Day2, 112, 1), Match(Day3, 124, 0),
                  Match(Day3, 900, 0, "έξω"), Match(Day3, 125, 0)});
    // Code 900 has no slot in 0..666, so it is skipped and reported rather than written.
    const LoadReport report = m_tables.TakeCurrentCoupon(*m_database, 40000.0);
    EXPECT_EQ(report.records, 2);
    EXPECT_EQ(report.skipped, 1);
    EXPECT_FALSE(report.message.empty());
    for (int slot = 0; slot < CouponTables::Slots; ++slot) {
        EXPECT_NE(m_tables.CouponTable()[slot].mkod, 900) << slot;
        EXPECT_NE(m_tables.CouponOddsTable()[slot].mkod, 900) << slot;
    }
    EXPECT_EQ(m_tables.CouponTable()[124].mkod, 124);
    EXPECT_EQ(m_tables.CouponTable()[125].mkod, 125);

    // `winning` is only needed as an argument to the range loader here and is not checked.
    FlagMatrix winning;
    m_tables.ClearCoupon(40000.0);
    // The range loader applies the same rule: one of the two Day1 records cannot be placed.
    LoadDatabase({Match(Day1, 900, 1), Match(Day1, 111, 1)});
    const LoadReport range = m_tables.LoadDateRange(*m_database, Day1, Day1, winning);
    EXPECT_EQ(range.records, 1);
    EXPECT_EQ(range.skipped, 1);
    EXPECT_EQ(CouponMatches(), 1);
}

TEST_F(CouponTablesTest, DateRangeCopiesTheRangeAndMarksTheWinningSigns) {
    LoadDatabase({Match(Day1 - 1, 116, 1), Match(Day1, 111, 1), Match(Day1, 112, 2, "παλιός"),
                  Match(Day2, 112, 3, "νέος"), Match(Day2, 113, 0), Match(Day2, 114, 4),
                  Match(Day3, 115, 1)});
    FlagMatrix winning;
    winning.Set(18, 200); // from before: cleared
    m_tables.ClearCoupon(40000.0);

    // The range includes both ends, so there are five records. Code 112 appears twice, which
    // leaves four filled slots.
    const LoadReport report = m_tables.LoadDateRange(*m_database, Day1, Day2, winning);
    EXPECT_EQ(report.records, 5);
    EXPECT_EQ(CouponMatches(), 4);
    EXPECT_EQ(m_tables.CouponTable()[112].mhome.text(), "νέος"); // the later record stays
    EXPECT_EQ(m_tables.CouponOddsTable()[112].mhome.text(), "νέος");
    EXPECT_EQ(m_tables.CouponTable()[113].mkod, 113); // no result yet: copied, not marked
    EXPECT_EQ(m_tables.CouponTable()[115].mkod, 0);   // after the range
    EXPECT_EQ(m_tables.CouponTable()[116].mkod, 0);   // before the range

    // Results 1, 2 and 3 mark rows 18, 19 and 20 of the match's code, and a flag set before the
    // load is cleared.
    EXPECT_TRUE(winning.Get(18, 111));
    EXPECT_TRUE(winning.Get(19, 112)); // both results of code 112 stay marked
    EXPECT_TRUE(winning.Get(20, 112));
    EXPECT_FALSE(winning.AnyInCode(113, 0, 59));
    EXPECT_FALSE(winning.AnyInCode(114, 0, 59)); // result 4 is no sign
    EXPECT_FALSE(winning.Get(18, 200));
}

TEST_F(CouponTablesTest, CouponFileFillsOnlyTheWholeRecordsItHolds) {
    const struct {
        const char* what;
        int records;
        std::size_t extraBytes;
        int expected;
    } cases[] = {
        {"two records and a part", 2, 100, 2},
        {"empty", 0, 0, 0},
        {"longer than 666 records", 667, 0, 666},
    };
    for (const auto& c : cases) {
        std::vector<MatchRecord> records;
        for (int k = 0; k < c.records; ++k) {
            records.push_back(Match(Day3, k, 0, "αρχείο"));
        }
        auto bytes = Bytes(records);
        // The filler bytes form a trailing partial record that must be ignored.
        bytes.resize(bytes.size() + c.extraBytes, 0xAB);
        FillWithMarkers();

        const LoadReport report = m_tables.LoadCouponFile(WriteFile("default.dpp", bytes));
        EXPECT_TRUE(report.found) << c.what;
        EXPECT_TRUE(report.ok) << c.what;
        EXPECT_EQ(report.records, c.expected) << c.what;
        // File records fill slots from 0 in order, slot 0 included, up to 666 of them; a 667th
        // record is not read.
        for (int slot = 0; slot < CouponTables::Slots; ++slot) {
            const char* expected = slot < c.expected ? "αρχείο" : "before";
            ASSERT_EQ(m_tables.CouponTable()[slot].mhome.text(), expected)
                << c.what << ", slot " << slot;
        }
        // A coupon file leaves slot 0 of the odds table alone.
        EXPECT_EQ(m_tables.CouponOddsTable()[0].mhome.text(), "before") << c.what;
    }

    FillWithMarkers();
    const LoadReport missing = m_tables.LoadCouponFile((m_dir / "none.dpp").string());
    EXPECT_FALSE(missing.found);
    // A missing coupon file is quiet: not found, no message, and the table untouched.
    EXPECT_TRUE(missing.message.empty());
    EXPECT_EQ(m_tables.CouponTable()[0].mhome.text(), "before");
}

TEST_F(CouponTablesTest, TempCouponNeedsAll667Records) {
    std::vector<MatchRecord> records;
    for (int k = 0; k < 667; ++k) {
        records.push_back(Match(Day3, k, 0, "temp"));
    }
    auto bytes = Bytes(records);

    FillWithMarkers();
    // The file is 667 records minus one byte. Unlike the coupon file, the temp loader needs the
    // whole block and loads nothing from a short one.
    bytes.resize(bytes.size() - 1); // one byte short
    const LoadReport shortFile = m_tables.LoadTempCoupon(WriteFile("tempap.txt", bytes));
    EXPECT_TRUE(shortFile.found);
    EXPECT_FALSE(shortFile.ok);
    EXPECT_NE(shortFile.message.find("666"), std::string::npos) << shortFile.message;
    for (int slot = 0; slot < CouponTables::Slots; ++slot) {
        ASSERT_EQ(m_tables.CouponTable()[slot].mhome.text(), "before") << slot;
    }

    bytes = Bytes(records);
    const LoadReport whole = m_tables.LoadTempCoupon(WriteFile("tempap.txt", bytes));
    EXPECT_TRUE(whole.ok);
    EXPECT_EQ(whole.records, 667);
    // A whole temp file fills slots 0..666 of the coupon table only; the odds table keeps its
    // markers.
    EXPECT_EQ(m_tables.CouponTable()[0].mhome.text(), "temp");
    EXPECT_EQ(m_tables.CouponTable()[666].mhome.text(), "temp");
    EXPECT_EQ(m_tables.CouponOddsTable()[666].mhome.text(), "before");

    const LoadReport missing = m_tables.LoadTempCoupon((m_dir / "none.txt").string());
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.message.empty());
}

} // namespace
} // namespace zeph
