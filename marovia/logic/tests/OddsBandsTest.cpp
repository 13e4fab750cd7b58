// The odds bands of the chart, against the rows of the grid's odds section.
#include "OddsBands.h"
#include "ComputeStatistics.h"
#include "Fixtures.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zeph::marovia {
namespace {

using test::Match;

ChampionshipList List(std::string_view text) {
    ChampionshipList list;
    list.Parse(ToCp1253(text));
    return list;
}

const ChampionshipList Championships = List("*ΕΛ1,Ελλάδα\r\n*ΑΓ1,Αγγλία\r\n");

// `count` Greek matches at home odds `o1`, of which `wins` ended "1" and the rest "X".
void AddMatches(std::vector<MatchRecord>& records, double o1, int count, int wins) {
    for (int i = 0; i < count; ++i) {
        records.push_back(Match("ΕΛ1", i < wins ? 1 : 2, "", "", o1));
    }
}

OddsBandChart Bands(std::vector<MatchRecord> records, int sign = 0, int item = 0) {
    test::AddLeftOut(records);
    return ComputeOddsBands(records, test::ResultBoundOf(records), Championships, item, sign);
}

TEST(OddsBands, MinimumGrowsWithTheMatches) {
    const std::vector<std::pair<int, int>> cases = {{0, 30},   {29, 30},    {600, 30},
                                                    {601, 31}, {6215, 311}, {60000, 3000}};
    for (const auto& [matches, minimum] : cases) {
        EXPECT_EQ(MinimumBandMatches(matches), minimum) << matches;
    }
}

// Neighbouring values are merged until a band holds the minimum; a value is never split; a
// short last band joins the one before; with fewer matches than the minimum there is one band.
TEST(OddsBands, MergingRule) {
    struct Case {
        std::vector<std::pair<double, int>> values; // odds, matches
        std::vector<std::pair<double, double>> bands;
        std::vector<int> matches;
    };
    const std::vector<Case> cases = {
        {{{1.5, 40}, {1.6, 10}, {1.7, 25}, {1.8, 5}, {2.0, 1}}, {{1.5, 1.5}, {1.6, 2.0}}, {40, 41}},
        {{{1.5, 30}, {1.6, 30}, {1.7, 30}}, {{1.5, 1.5}, {1.6, 1.6}, {1.7, 1.7}}, {30, 30, 30}},
        {{{1.2, 3}, {4.5, 2}}, {{1.2, 4.5}}, {5}},
        {{{2.0, 29}, {2.1, 1}, {2.2, 29}}, {{2.0, 2.2}}, {59}},
    };
    for (const Case& c : cases) {
        std::vector<MatchRecord> records;
        for (const auto& [odds, count] : c.values) {
            AddMatches(records, odds, count, count / 2);
        }
        const OddsBandChart chart = Bands(records);
        ASSERT_EQ(chart.bands.size(), c.bands.size()) << c.values.front().first;
        for (std::size_t i = 0; i < c.bands.size(); ++i) {
            EXPECT_EQ(chart.bands[i].low, c.bands[i].first);
            EXPECT_EQ(chart.bands[i].high, c.bands[i].second);
            EXPECT_EQ(chart.bands[i].matches, c.matches[i]);
        }
    }
    EXPECT_TRUE(Bands({}).bands.empty());
}

// The margin of each match is removed before its shares are averaged; a match whose other odds
// are no price counts in the band but not in the implied share; an odds of 0 is no band at all.
TEST(OddsBands, ImpliedShareWithoutTheMargin) {
    std::vector<MatchRecord> records;
    records.push_back(Match("ΕΛ1", 1, "", "", 2.0, 3.2, 3.6));
    records.push_back(Match("ΕΛ1", 2, "", "", 2.0, 4.0, 4.0));
    records.push_back(Match("ΕΛ1", 3, "", "", 2.0, 0.0, 3.0));
    records.push_back(Match("ΕΛ1", 1, "", "", 0.0, 3.0, 3.0));
    records.push_back(Match("ΕΛ1", 1, "", "", std::nan(""), 3.0, 3.0));
    const OddsBandChart chart = Bands(records);
    ASSERT_EQ(chart.bands.size(), 1u);
    const OddsBand& band = chart.bands[0];
    EXPECT_EQ(band.matches, 3);
    EXPECT_EQ(band.came, 1);
    EXPECT_DOUBLE_EQ(band.observedShare, 1.0 / 3.0);
    EXPECT_EQ(band.pricedMatches, 2);
    const double first = 0.5 / (0.5 + 1 / 3.2 + 1 / 3.6);
    const double second = 0.5 / 1.0;
    EXPECT_DOUBLE_EQ(band.impliedShare, (first + second) / 2);
    EXPECT_EQ(chart.unpricedMatches, 1); // the NaN is no row of the grid either
    EXPECT_EQ(chart.bandedMatches, 3);

    // Odds under a fair book (margin below 1) are taken at margin 1.
    EXPECT_DOUBLE_EQ(FairShare(Match("ΕΛ1", 1, "", "", 4.0, 4.0, 4.0), 0), 0.25);
    EXPECT_TRUE(std::isnan(FairShare(Match("ΕΛ1", 1, "", "", 1.5, 0.5, 4.0), 0)));
}

TEST(OddsBands, VerdictAgainstChance) {
    struct Case {
        int matches;
        int came;
        double promised;
        BandVerdict verdict;
    };
    // At 400 matches and a promise of 50% two standard errors are 5 points.
    const Case cases[] = {
        {400, 221, 0.5, BandVerdict::More},
        {400, 219, 0.5, BandVerdict::WithinChance},
        {400, 179, 0.5, BandVerdict::Less},
        {400, 181, 0.5, BandVerdict::WithinChance},
        {30, 30, 0.95, BandVerdict::WithinChance},
        {30, 30, 0.6, BandVerdict::More},
        {30, 0, std::nan(""), BandVerdict::WithinChance},
    };
    for (const Case& c : cases) {
        OddsBand band;
        band.matches = c.matches;
        band.came = c.came;
        band.observedShare = static_cast<double>(c.came) / c.matches;
        band.impliedShare = c.promised;
        EXPECT_EQ(VerdictOf(band), c.verdict) << c.matches << " " << c.came << " " << c.promised;
    }
}

TEST(OddsBands, NothingWithoutASelectionCode) {
    std::vector<MatchRecord> records;
    AddMatches(records, 1.5, 40, 20);
    test::AddLeftOut(records);
    const OddsBandChart chart =
        ComputeOddsBands(records, test::ResultBoundOf(records), List("Ελλάδα\r\n"), 0, 0);
    EXPECT_FALSE(chart.counted);
    EXPECT_TRUE(chart.bands.empty());
}

// Walking the grid's odds rows in order, each band is made of consecutive rows whose
// "Απόδοση" runs from its low to its high, whose "Φορές" add up to its matches and whose
// count in the sign's column adds up to how often the sign came.
TEST(OddsBands, AddUpTheRowsOfTheGrid) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> cents(101, 900);
    std::uniform_int_distribution<int> result(1, 3);
    std::uniform_int_distribution<int> championship(0, 1);
    std::vector<MatchRecord> records;
    for (int i = 0; i < 2500; ++i) {
        records.push_back(Match(championship(random) == 0 ? "ΕΛ1" : "ΑΓ1", result(random), "", "",
                                cents(random) / 100.0, cents(random) / 100.0,
                                cents(random) / 100.0));
    }
    test::AddLeftOut(records);
    const int bound = test::ResultBoundOf(records);
    for (const int item : {0, 2}) {
        for (int sign = 0; sign < 3; ++sign) {
            const StatisticsGrid grid =
                ComputeStatistics(records, bound, Championships, item, sign);
            const OddsBandChart chart = ComputeOddsBands(records, bound, Championships, item, sign);
            ASSERT_TRUE(chart.counted);
            EXPECT_EQ(chart.minimumMatches, MinimumBandMatches(grid.Total()));
            int row = 2;
            for (const OddsBand& band : chart.bands) {
                EXPECT_EQ(ParseDecimal(grid.Cell(3, row)), band.low);
                int matches = 0;
                int came = 0;
                for (int v = 0; v < band.values; ++v, ++row) {
                    matches += std::stoi(grid.Cell(4, row));
                    const std::string& count = grid.Cell(5 + 2 * sign, row);
                    came += count.empty() ? 0 : std::stoi(count);
                }
                EXPECT_EQ(ParseDecimal(grid.Cell(3, row - 1)), band.high);
                EXPECT_EQ(band.matches, matches);
                EXPECT_EQ(band.came, came);
                EXPECT_GE(band.matches, chart.minimumMatches);
                EXPECT_GT(band.impliedShare, 0.0);
                EXPECT_LT(band.impliedShare, 1.0);
            }
            EXPECT_EQ(grid.Cell(3, row), "") << "every odds row is in a band";
        }
    }
}

} // namespace
} // namespace zeph::marovia
