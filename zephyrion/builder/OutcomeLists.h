#pragma once

#include "FlagMatrix.h"
#include "MatchRecord.h"
#include "SelectedMatches.h"

#include <span>

namespace zeph {

// The outcome lists of `SelectedMatches` as "Επεξεργασία" rebuilds them just before a run,
// walking the coupon slots 1..666 in their present order: the list form from the marks, and in
// the table form, for position p with m marked rows, rows 1..m = those rows in ascending order,
// rows m + 1..42 = 0, row 59 = m − 1 and row 0 = the code, beside the number of positions.
// Rows 43..58 keep the marks of earlier selection clicks.
void RebuildOutcomeLists(std::span<const MatchRecord, 667> coupon, const FlagMatrix& selection,
                         SelectedMatches& selected);

} // namespace zeph
