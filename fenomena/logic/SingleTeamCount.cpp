/*
 * Tallies how often each event occurs in one team's matches on one side, walking the index
 * backwards from LastCountedPosition down to 0. An unknown team gives all zeros. NoEvent slots are
 * skipped, and half-time and score events count only for a played match.
 */
#include "SingleTeamCount.h"

namespace zeph::fenomena {

EventCounts CountSingleTeam(const MatchIndex& index, int resultBound, std::string_view team,
                            bool homeSide) {
    EventCounts counts{};
    const int id = index.IdOf(team);
    if (id < 0) {
        return counts;
    }
    auto add = [&counts](std::uint8_t event) {
        if (event != MatchIndex::NoEvent) {
            ++counts[event];
        }
    };
    for (int i = LastCountedPosition(index.RecordCount(), resultBound); i >= 0; --i) {
        if ((homeSide ? index.Home(i) : index.Away(i)) != id) {
            continue;
        }
        add(index.SignEvent(i));
        if (!index.Unplayed(i)) {
            add(index.HalfTimeEvent(i));
            add(index.ScoreEvent(i));
        }
    }
    return counts;
}

} // namespace zeph::fenomena
