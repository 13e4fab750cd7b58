#pragma once

#include <string_view>

namespace zeph {

// The 58 columns of the coupon grid: descriptive columns 0..17 and one odds column per outcome
// row 18..57 (the column number is the outcome row).
struct GridColumns {
    static constexpr int Count = 58;

    static constexpr int Date = 0;
    static constexpr int Championship = 1;
    static constexpr int Time = 2;
    static constexpr int Code = 3;
    static constexpr int Kind = 4;
    static constexpr int ForecastHome = 5; // "ΠΓ"
    static constexpr int Home = 6;
    static constexpr int Away = 7;
    static constexpr int ForecastAway = 8; // "ΠΦ"
    static constexpr int Unused = 9;       // "Η/Τ", always empty
    static constexpr int OddsTable = 10;   // "Α/Σ"
    static constexpr int HalfTime = 11;
    static constexpr int HalfTimeOdds = 12;
    static constexpr int Score = 13;
    static constexpr int ScoreOdds = 14;
    static constexpr int Sign = 15;
    static constexpr int SignOdds = 16;
    static constexpr int ScoreText = 17;

    // Columns 9..17 are shown only when a match on the grid has the field.
    static constexpr int FirstField = 9;
    static constexpr int LastField = 17;

    static constexpr int FirstOdds = 18;
    static constexpr int LastOdds = 57;
    static constexpr int FirstRelabelled = 24; // headers renamed after the outcome labels
    static constexpr int LastOddsSort = 54;    // odds columns 55..57 do not sort

    static constexpr bool IsOdds(int col) { return col >= FirstOdds && col <= LastOdds; }

    // The header text a column starts with; empty outside 0..57.
    static std::string_view DefaultHeader(int col);
};

} // namespace zeph
