/*
 * Checks ComputeStatistics on small record sets built with the fixtures. It covers which records
 * fall inside the result bound, and how the sign, double-chance, half-time and score groups are
 * counted and shared. It also covers how a selector item picks a championship, what is written
 * without a code, and how the odds section fills and grows the grid.
 */
#include "ComputeStatistics.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

namespace zeph::marovia {
namespace {

using test::Match;

// Parses the text as the list file would hold it, converted to code page 1253.
ChampionshipList List(std::string_view text) {
    ChampionshipList list;
    list.Parse(ToCp1253(text));
    return list;
}

// Three codes that differ only in capitals: item 1 is ΕΛ1, item 2 ΑΓ1 and item 3 αγ1.
const ChampionshipList Championships = List("*ΕΛ1,Ελλάδα\r\n*ΑΓ1,Αγγλία\r\n*αγ1,μικρά\r\n");

StatisticsGrid Compute(const std::vector<MatchRecord>& records, int item = 0, int sign = 0,
                       const ChampionshipList& list = Championships) {
    return ComputeStatistics(records, test::ResultBoundOf(records), list, item, sign);
}

// The row of an outcome label: "1" is row 1, "4+-4+" row 40.
int RowOf(const StatisticsGrid& grid, std::string_view label, int from = 1) {
    // Starting at `from` lets a score label be found past the half-time label of the same name.
    for (int row = from; row <= StatisticsGrid::OutcomeRows; ++row) {
        if (grid.Cell(0, row) == label) {
            return row;
        }
    }
    return -1;
}

// The left-out matches at positions 2 and 3 hold the last result, so the bound is 2 and only
// positions 0 and 1 count. The coupon after them changes nothing.
TEST(ComputeStatistics, LeavesOutTheLastResultAndTheOneBeforeIt) {
    std::vector<MatchRecord> records = {Match("ΕΛ1", 1, "1-1", "1-0"),
                                        Match("ΕΛ1", 2, "X-X", "1-1")};
    test::AddLeftOut(records);
    records.push_back(Match("ΕΛ1", 0, "", "")); // the coupon, no result yet
    const StatisticsGrid grid = Compute(records);
    ASSERT_TRUE(grid.Counted());
    EXPECT_EQ(grid.Total(), 2);
    EXPECT_EQ(grid.Status(), "Φορές που έχει δωθεί το συγκεκριμένο πρωτάθλημα:2");
    EXPECT_EQ(grid.Cell(1, RowOf(grid, "1")), "1");
    EXPECT_EQ(grid.Cell(3, 2), "2"); // the 9,5 of the left-out matches is not listed
    EXPECT_EQ(grid.Cell(3, 3), "");

    // Results only at positions 0 and 1: the bound is 0 and nothing is counted.
    const std::vector<MatchRecord> two = {Match("ΕΛ1", 1, "1-1", "1-0"),
                                          Match("ΕΛ1", 1, "1-1", "1-0")};
    EXPECT_EQ(Compute(two).Total(), 0);
    // One record gives a bound of -1 and the empty list gives 0; neither counts anything.
    EXPECT_EQ(Compute({Match("ΕΛ1", 1, "1-1", "1-0")}).Total(), 0);
    EXPECT_EQ(Compute({}).Total(), 0);
}

// The last result is at 6, so the bound is 5 and five matches count. Four half-time labels give
// 25% each, and three score labels (6-0 has none) give 33,33%. Score rows start at 16.
TEST(ComputeStatistics, GroupsAndShares) {
    std::vector<MatchRecord> records = {
        Match("ΕΛ1", 1, "1-1", "2-1"), Match("ΕΛ1", 1, "X-1", "4+-0"),
        Match("ΑΓ1", 2, "X-X", "1-1"), Match("ΑΓ1", 3, "1-2", "6-0"), // score matches no label
        Match("ΑΓ1", 0, "", ""),                                      // no result, in the range
    };
    test::AddLeftOut(records);
    const StatisticsGrid grid = Compute(records);
    ASSERT_EQ(grid.Total(), 5);

    struct Expected {
        const char* label;
        const char* count;
        const char* share;
        int from = 1;
    };
    const Expected table[] = {
        {"1", "2", "40,00%"},       {"X", "1", "20,00%"},    {"2", "1", "20,00%"},
        {"1XΔ", "3", "60,00%"},     {"12Δ", "3", "60,00%"},  {"X2Δ", "2", "40,00%"},
        {"1-1", "1", "25,00%"},     {"X-X", "1", "25,00%"},  {"2-2", "0", ""},
        {"2-1", "1", "33,33%", 16}, {"4+-0", "1", "33,33%"}, {"1-1", "1", "33,33%", 16},
    };
    for (const Expected& e : table) {
        const int row = RowOf(grid, e.label, e.from);
        ASSERT_GT(row, 0) << e.label;
        EXPECT_EQ(grid.Cell(1, row), e.count) << e.label;
        EXPECT_EQ(grid.Cell(2, row), e.share) << e.label;
    }
    // The double chances add up to twice the matches with a result.
    int doubles = 0;
    // Rows 4 to 6 hold 1XΔ, 12Δ and X2Δ: 3 + 3 + 2 = 8.
    for (int row = 4; row <= 6; ++row) {
        doubles += std::stoi(grid.Cell(1, row));
    }
    EXPECT_EQ(doubles, 2 * 4);
}

// All five come before the left-out matches, so item 0 counts 5. Item 2 counts only the two exact
// "ΑΓ1", missing "ΑΓ1 " with its blank and "αγ1".
TEST(ComputeStatistics, SelectsTheChampionship) {
    std::vector<MatchRecord> records = {Match("ΕΛ1", 1, "1-1", "1-0"), Match("ΑΓ1", 1, "", ""),
                                        Match("ΑΓ1", 2, "", ""), Match("αγ1", 3, "", ""),
                                        Match("ΑΓ1 ", 3, "", "")};
    test::AddLeftOut(records);
    // Item 0 counts every championship and names the first one of the list.
    const StatisticsGrid all = Compute(records, 0);
    EXPECT_EQ(all.Total(), 5);
    EXPECT_EQ(all.Cell(0, 0), "ΕΛ1");
    // Item k compares whole codes exactly, capitals included.
    const StatisticsGrid england = Compute(records, 2);
    EXPECT_EQ(england.Total(), 2);
    EXPECT_EQ(england.Cell(0, 0), "ΑΓ1");
    EXPECT_EQ(Compute(records, 3).Total(), 1);
}

// The cases are an empty list, a first line without a comma reached as item 0 or 1, and an item
// past the list. Each leaves the labels and 41 rows, but no counts.
TEST(ComputeStatistics, WithoutACodeOnlyTheLabelsAreWritten) {
    std::vector<MatchRecord> records = {Match("ΕΛ1", 1, "1-1", "1-0")};
    test::AddLeftOut(records);
    const ChampionshipList noComma = List("Ελλάδα χωρίς κωδικό\r\n*ΕΛ1,Ελλάδα\r\n");
    for (const auto& [list, item] : {std::pair{ChampionshipList(), 0}, std::pair{noComma, 0},
                                     std::pair{noComma, 1}, std::pair{Championships, 7}}) {
        const StatisticsGrid grid = Compute(records, item, 0, list);
        EXPECT_FALSE(grid.Counted());
        EXPECT_EQ(grid.Status(), NoCodeText);
        EXPECT_EQ(grid.Cell(0, 0), "Σημείο");
        EXPECT_EQ(grid.Cell(0, 1), "1");
        EXPECT_EQ(grid.Cell(0, 40), "4+-4+");
        EXPECT_EQ(grid.Cell(1, 1), "");
        EXPECT_EQ(grid.RowCount(), 41);
    }
    // Item 2 of the same list is ΕΛ1, which has a code.
    EXPECT_TRUE(Compute(records, 2, 0, noComma).Counted());
}

// Home odds 1.5 carry signs 1, 1 and none, so 3 matches with 2 wins (66,67%); 1.75 carries 1 and
// X, 50% each. Zero counts and their shares are written empty.
TEST(ComputeStatistics, OddsSectionOfTheChosenSign) {
    std::vector<MatchRecord> records = {
        Match("ΕΛ1", 1, "", "", 1.75, 3.1, 4.0), Match("ΕΛ1", 2, "", "", 1.75, 3.1, 4.0),
        Match("ΕΛ1", 1, "", "", 1.5, 3.3, 5.0),  Match("ΕΛ1", 1, "", "", 1.5, 3.3, 5.0),
        Match("ΕΛ1", 0, "", "", 1.5, 3.3, 6.0),
    };
    test::AddLeftOut(records);
    const StatisticsGrid home = Compute(records, 0, 0);
    const std::vector<std::vector<std::string>> expected = {
        {"1,5", "3", "2", "66,67%", "", "", "", ""},
        {"1,75", "2", "1", "50,00%", "1", "50,00%", "", ""},
    };
    for (int i = 0; i < 2; ++i) {
        const auto row = home.Row(i + 2);
        EXPECT_EQ(std::vector<std::string>(row.begin() + 3, row.end()),
                  expected[static_cast<std::size_t>(i)]);
    }
    for (int col = 3; col < StatisticsGrid::ColumnCount; ++col) {
        EXPECT_EQ(home.Cell(col, 1), "") << col; // the odds start on row 2
    }
    // Away odds 4, 4, 5, 5 and 6 give rows 2 to 4, with 6 on row 4.
    const StatisticsGrid away = Compute(records, 0, 2);
    EXPECT_EQ(away.Cell(3, 4), "6");
    EXPECT_EQ(away.Cell(4, 4), "1");
    EXPECT_EQ(away.Cell(5, 4), ""); // a match without result counts no result
    EXPECT_EQ(away.Cell(6, 4), "");
    EXPECT_EQ(away.RowCount(), 41);
}

// The bound is 60, so all sixty records count. Sixty "X" values need rows 2 to 61, and the grid
// has that many rows for every sign.
TEST(ComputeStatistics, TheGridGrowsWithTheLongestOddsList) {
    std::vector<MatchRecord> records;
    for (int i = 0; i < 60; ++i) {
        // Sign "X" has 60 distinct odds, "1" one; the grid grows for "1" too.
        records.push_back(Match("ΕΛ1", 3, "", "", 2.0, 3.0 + i / 100.0, 3.0));
    }
    test::AddLeftOut(records);
    const StatisticsGrid grid = Compute(records, 0, 0);
    EXPECT_EQ(grid.RowCount(), 1 + 61);
    EXPECT_EQ(grid.Cell(3, 2), "2");
    EXPECT_EQ(grid.Cell(3, 3), "");
    const StatisticsGrid draws = Compute(records, 0, 1);
    // The sixtieth value, 3.59, sits on row 61; every match ended "2", so column 10 shows 100%.
    EXPECT_EQ(draws.Cell(3, 61), "3,59");
    EXPECT_EQ(draws.Cell(10, 61), "100,00%");
}

} // namespace
} // namespace zeph::marovia
