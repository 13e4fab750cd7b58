#pragma once

#include "MatchRecord.h"

#include <span>

namespace zeph {

// Sorts `CouponTable` slots 1..666 by the odds of one outcome column 18..57, smallest first, by
// exchanging whole records: slot i with every later slot j. Equal odds are ordered by the odds
// of "2" from the largest down, or by those of "X" when the sort is by "2" itself. Empty slots
// and matches without that outcome (odds 0) come first. Slot 0 is left alone, and so is the
// table for any other column.
//
// Afterwards a slot no longer equals the code of its match: lookups by code go through `mkod`.
void SortCouponByOdds(std::span<MatchRecord, 667> coupon, int col);

} // namespace zeph
