#pragma once

#include "Events.h"
#include "MatchIndex.h"
#include "SingleTeamCount.h"

#include <string>
#include <string_view>

namespace zeph::fenomena {

// The 37 events of one team at home and away side by side: the single-team view of the grid
// counted once with "Εντός/Εκτός" ticked and once without.
struct TeamEventsSeries {
    EventCounts home{};
    EventCounts away{};
    // The matches with a result at each side (the sum of the counts of "1", "X" and "2").
    int homeMatches = 0;
    int awayMatches = 0;
};

// The series of a team (its name in code page 1253) over the records 0 to resultBound.
TeamEventsSeries ComputeTeamEventsSeries(const MatchIndex& index, int resultBound,
                                         std::string_view team);

// The events of the chart's three groups: [first, end) of the final signs, of the
// half-time/full-time pairs and of the scores.
struct EventGroup {
    int first = 0;
    int end = 0;
};
constexpr EventGroup SignEvents{0, FirstHalfTimeEvent};
constexpr EventGroup HalfTimeEvents{FirstHalfTimeEvent, FirstScoreEvent};
constexpr EventGroup ScoreEvents{FirstScoreEvent, EventCount};

} // namespace zeph::fenomena
