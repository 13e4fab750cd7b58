/*
 * Maps each outcome row 18..57 to its short label through one fixed table indexed by row minus 18,
 * and maps a label back to a row by a linear search over a clamped row range.
 */
#include "OutcomeLabels.h"

#include <algorithm>
#include <array>

namespace zeph {
namespace {

constexpr std::array<std::string_view, OutcomeRowCount> Labels = {
    "1",   "X",   "2",   "1XΔ", "12Δ",  "X2Δ",  "1-1",  "1-X",  "1-2",  "X-1",
    "X-X", "X-2", "2-1", "2-X", "2-2",  "0-0",  "0-1",  "0-2",  "0-3",  "0-4+",
    "1-0", "1-1", "1-2", "1-3", "1-4+", "2-0",  "2-1",  "2-2",  "2-3",  "2-4+",
    "3-0", "3-1", "3-2", "3-3", "3-4+", "4+-0", "4+-1", "4+-2", "4+-3", "4+-4+"};

} // namespace

std::string_view OutcomeLabels(int row) {
    return IsOutcomeRow(row) ? Labels[static_cast<std::size_t>(row - FirstOutcomeRow)]
                             : std::string_view();
}

int OutcomeRowOf(std::string_view label, int firstRow, int lastRow) {
    // The range is clamped to 18..57, so "1-1" gives 24 with the default range and 39 from
    // FirstScoreRow on; a range that is empty after clamping returns 0.
    for (int row = std::max(firstRow, FirstOutcomeRow); row <= std::min(lastRow, LastOutcomeRow);
         ++row) {
        if (OutcomeLabels(row) == label) {
            return row;
        }
    }
    return 0;
}

} // namespace zeph
