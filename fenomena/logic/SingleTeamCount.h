#pragma once

#include "Events.h"
#include "MatchIndex.h"

#include <array>
#include <string_view>

namespace zeph::fenomena {

using EventCounts = std::array<int, EventCount>;

// How often one team (its name in code page 1253) brought each of the 37 events in its home
// (homeSide) or away matches at positions 0 to resultBound. A match without a result counts
// for nothing; the signs stay those of the match ("1" is a home win).
EventCounts CountSingleTeam(const MatchIndex& index, int resultBound, std::string_view team,
                            bool homeSide);

} // namespace zeph::fenomena
