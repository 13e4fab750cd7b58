/*
 * Counts how often each listed team brought one event on one side. It walks the index's
 * precomputed event codes from the last counted position down to 0. It then orders the rows by
 * count with a quadratic exchange sort, and the grid keeps the tie order that sort leaves.
 */
#include "AllTeamsCount.h"

#include "Events.h"

#include <utility>

namespace zeph::fenomena {

std::vector<TeamCount> CountAllTeams(const MatchIndex& index, int resultBound,
                                     const TeamList& teams, int event, bool homeSide) {
    std::vector<TeamCount> rows(static_cast<std::size_t>(teams.size()));
    for (int team = 0; team < teams.size(); ++team) {
        rows[static_cast<std::size_t>(team)].team = team;
    }
    for (int i = LastCountedPosition(index.RecordCount(), resultBound); i >= 0; --i) {
        if (!index.Shows(i, event)) {
            continue;
        }
        // A team missing from the list, such as one that only played away, gives -1 and is
        // skipped.
        const int team = teams.PlaceOfName(homeSide ? index.Home(i) : index.Away(i));
        if (team >= 0) {
            ++rows[static_cast<std::size_t>(team)].count;
        }
    }
    ExchangeSort(rows);
    return rows;
}

void ExchangeSort(std::vector<TeamCount>& rows) {
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[i].count < rows[j].count) {
                std::swap(rows[i], rows[j]);
            }
        }
    }
}

} // namespace zeph::fenomena
