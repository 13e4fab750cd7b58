#pragma once

#include "MatchIndex.h"
#include "TeamList.h"

#include <vector>

namespace zeph::fenomena {

// A row of the all-teams view: a team of the list and how often it brought the event.
struct TeamCount {
    int team = 0;
    int count = 0;

    bool operator==(const TeamCount&) const = default;
};

// How often every team of the list brought `event` in the matches at positions 0 to
// resultBound, at home (homeSide) or away, ordered by ExchangeSort. Each match that shows the
// event finds its team by number, so the count is one pass over the index.
std::vector<TeamCount> CountAllTeams(const MatchIndex& index, int resultBound,
                                     const TeamList& teams, int event, bool homeSide);

// Orders the rows by count, largest first, as the window always has: for every i, each later
// row j with a larger count than row i is exchanged with it. Rows with equal counts end in the
// order that these exchanges leave; the list holds at most TeamList::Capacity rows.
void ExchangeSort(std::vector<TeamCount>& rows);

} // namespace zeph::fenomena
