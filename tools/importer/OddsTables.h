#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zeph {

// The odds tables of the folder "pinakes": half-time/full-time and exact-score odds of tables
// A and B, each in a grid for matches that end "1" or "2" and a grid for draws.
//
// They come from the same model as the coupon's derived odds (OddsModel): table A is the table
// of matches with fewer expected goals (below 2.65, see MatchRecordBuilder) and is computed for
// a total of 2.3 goals, table B for 3.0. Each row is a level of the favourite's odds, from
// 1.20 to 2.40, priced with a margin of 1.06 on the 1X2 odds; the favourite's goal
// expectation is fitted to that level with the total fixed. The grid "12" gives the odds of
// the favourite's win by half-time sign or by score; the grid "x" those of the draws, where
// "1" stands for the favourite's side. The exact-score draw grid ends with 100 for "4+-4+",
// as the coupon grid shows it.
//
// Files: comma-separated, every cell in double quotes, code page 1253, CR LF.
class OddsTables {
  public:
    static constexpr double TableAGoals = 2.3;
    static constexpr double TableBGoals = 3.0;
    static constexpr double Margin = 1.06;

    using Grid = std::vector<std::vector<std::string>>; // rows of UTF-8 cells

    static Grid HalfTimeWins(double totalGoals);  // 4 columns, 14 rows
    static Grid HalfTimeDraws(double totalGoals); // 4 columns, 14 rows
    static Grid ScoreWins(double totalGoals);     // 11 columns, 14 rows
    static Grid ScoreDraws(double totalGoals);    // 6 columns, 14 rows

    // A grid as the table windows save it.
    static std::string FileText(const Grid& grid);
    // (relative file name, bytes) of the eight table files.
    static std::vector<std::pair<std::string, std::string>> All();
};

} // namespace zeph
