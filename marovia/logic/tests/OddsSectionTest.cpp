#include "OddsSection.h"
#include "ComputeStatistics.h"
#include "Fixtures.h"
#include "OddsSectionReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>

namespace zeph::marovia {
namespace {

std::vector<int> AllPositions(const std::vector<MatchRecord>& records) {
    std::vector<int> used(records.size());
    std::iota(used.begin(), used.end(), 0);
    return used;
}

// The section through the odds order, for the records at the positions `used`.
std::vector<OddsRow> Section(const std::vector<MatchRecord>& records, const std::vector<int>& used,
                             int sign) {
    OddsOrder order;
    order.Build(records);
    std::vector<std::uint8_t> mask(records.size(), 0);
    for (const int position : used) {
        mask[static_cast<std::size_t>(position)] = 1;
    }
    return ComputeOddsSection(records, mask, order, sign);
}

TEST(OddsSection, EqualValuesShareARowAndTheLastBitSplitsThem) {
    const double near = std::nextafter(1.8, 2.0);
    const std::vector<MatchRecord> records = {
        test::Match("ΕΛ1", 1, "", "", 1.8),
        test::Match("ΕΛ1", 3, "", "", near),
        test::Match("ΕΛ1", 2, "", "", 1.8),
        test::Match("ΕΛ1", 7, "", "", 0.0),
        test::Match("ΕΛ1", 1, "", "", -0.0),
        test::Match("ΕΛ1", 1, "", "", std::numeric_limits<double>::quiet_NaN())};
    const std::vector<OddsRow> rows = Section(records, AllPositions(records), 0);
    ASSERT_EQ(rows.size(), 3u); // 0 and -0 are one value; NaN is none
    EXPECT_EQ(rows[0].matches, 2);
    EXPECT_EQ(rows[0].results, (std::array<int, 3>{1, 0, 0})); // a sign of 7 counts no result
    EXPECT_FALSE(std::signbit(rows[0].odds));                  // the first record's value
    EXPECT_EQ(rows[1].odds, 1.8);
    EXPECT_EQ(rows[1].results, (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(rows[2].odds, near);
    EXPECT_EQ(rows[2].results, (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ(ComputeOddsSectionReference(records, AllPositions(records), 0), rows);
}

// The sorted form gives what the plain form gives, on databases with many repeated values.
TEST(OddsSection, MatchesThePlainForm) {
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> cents(101, 101 + 40 * static_cast<int>(seed));
        std::uniform_int_distribution<int> sign(0, 3);
        std::vector<MatchRecord> records;
        for (int i = 0; i < 3000; ++i) {
            records.push_back(test::Match("ΕΛ1", sign(random), "", "", cents(random) / 100.0,
                                          cents(random) / 100.0, cents(random) / 100.0));
        }
        std::vector<int> used;
        for (int i = 0; i < 3000; i += 1 + static_cast<int>(seed % 3)) {
            used.push_back(i);
        }
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(Section(records, used, s), ComputeOddsSectionReference(records, used, s))
                << "seed " << seed << " sign " << s;
        }
    }
}

// Records of random bytes (NaN and huge odds, signs out of range, lengths beyond the fields):
// the computation stays within its tables and the two forms still agree.
TEST(OddsSection, DamagedRecords) {
    std::mt19937 random(11);
    std::vector<MatchRecord> records(400);
    for (MatchRecord& record : records) {
        auto* bytes = reinterpret_cast<unsigned char*>(&record);
        for (std::size_t i = 0; i < sizeof record; ++i) {
            bytes[i] = static_cast<unsigned char>(random() % 4 == 0 ? 0xFF : random());
        }
        if (random() % 2 == 0) { // repeated values as well
            record.apod[0] = 1.5;
            record.apod[1] = std::numeric_limits<double>::quiet_NaN();
        }
    }
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(Section(records, AllPositions(records), s),
                  ComputeOddsSectionReference(records, AllPositions(records), s));
    }
    ChampionshipList list;
    list.Parse("*A,a\r\n");
    const StatisticsGrid grid = ComputeStatistics(records, 390, list, 0, 1);
    EXPECT_EQ(grid.Total(), 390);
}

} // namespace
} // namespace zeph::marovia
