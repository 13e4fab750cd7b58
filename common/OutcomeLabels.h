#pragma once

#include <string_view>

namespace zeph {

// Every betting outcome of a match is an outcome row 18..57: the coupon grid column that shows
// its odds and the index (row - 18) into MatchRecord::apod. Rows 0..17 are descriptive columns.
constexpr int FirstOutcomeRow = 18;
constexpr int LastOutcomeRow = 57;
constexpr int OutcomeRowCount = LastOutcomeRow - FirstOutcomeRow + 1;

constexpr bool IsOutcomeRow(int row) {
    return row >= FirstOutcomeRow && row <= LastOutcomeRow;
}

// Short label of an outcome row ("1", "X", "2", "1XΔ", "1-1", "4+-4+", ...); empty for rows
// outside 18..57.
std::string_view OutcomeLabels(int row);

// Rows of the three outcome families.
constexpr int FirstHalfTimeRow = 24; // "1-1" .. "2-2"
constexpr int FirstScoreRow = 33;    // "0-0" .. "4+-4+"

// The first outcome row in [firstRow, lastRow] whose label is `label`, or 0 when none has it.
// Half-time/full-time and exact-score labels overlap ("1-1"), so callers give the family.
int OutcomeRowOf(std::string_view label, int firstRow = FirstOutcomeRow,
                 int lastRow = LastOutcomeRow);

} // namespace zeph
