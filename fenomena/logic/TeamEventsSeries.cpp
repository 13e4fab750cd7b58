/*
 * Builds a team's home and away series with two CountSingleTeam calls over the same bound. It then
 * derives each side's match total from that side's counts.
 */
#include "TeamEventsSeries.h"

namespace zeph::fenomena {
namespace {

// Sums only the final-sign counts. A record yields a single sign event, so the sum is the number
// of matches counted at that side: 3 wins, 1 draw and 2 defeats give 6.
int Matches(const EventCounts& counts) {
    int matches = 0;
    for (int event = SignEvents.first; event < SignEvents.end; ++event) {
        matches += counts[static_cast<std::size_t>(event)];
    }
    return matches;
}

} // namespace

TeamEventsSeries ComputeTeamEventsSeries(const MatchIndex& index, int resultBound,
                                         std::string_view team) {
    TeamEventsSeries series;
    series.home = CountSingleTeam(index, resultBound, team, true);
    series.away = CountSingleTeam(index, resultBound, team, false);
    series.homeMatches = Matches(series.home);
    series.awayMatches = Matches(series.away);
    return series;
}

} // namespace zeph::fenomena
