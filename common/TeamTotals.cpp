/*
 * Compute walks a StatsFile's matches from newest to oldest. For each match before the cutoff, it
 * credits the home or away side of every team whose name matches byte for byte, until that team's
 * shared gamesCounted reaches the limit. Of then serves a view of the counters: home or away as
 * stored, or their field-by-field sum for All.
 */
#include "TeamTotals.h"

#include "StatsFile.h"

namespace zeph {
namespace {

// One game of a team: `scored` and `conceded` from its own side.
void AddGame(TeamTotals& team, TeamTotals::Figures& side, int scored, int conceded) {
    // Scored and conceded are from the team's own side: a 2-1 gives 3 points and a win, a 1-1
    // gives 1 point and a draw.
    if (scored > conceded) {
        side.points += 3;
        ++side.wins;
    } else if (scored == conceded) {
        side.points += 1;
        ++side.draws;
    } else {
        ++side.losses;
    }
    ++side.games;
    // One counter is shared by home and away, so the limit caps the team's games on both sides
    // together.
    ++team.gamesCounted;
    side.goalsFor += scored;
    side.goalsAgainst += conceded;
}

} // namespace

TeamTotals::Figures TeamTotals::Of(StandingsView view) const {
    switch (view) {
    case StandingsView::Home:
        return home;
    case StandingsView::Away:
        return away;
    case StandingsView::All:
        break;
    }
    Figures sum;
    sum.points = home.points + away.points;
    sum.games = home.games + away.games;
    sum.wins = home.wins + away.wins;
    sum.draws = home.draws + away.draws;
    sum.losses = home.losses + away.losses;
    sum.goalsFor = home.goalsFor + away.goalsFor;
    sum.goalsAgainst = home.goalsAgainst + away.goalsAgainst;
    return sum;
}

std::vector<TeamTotals> TeamTotals::Compute(const StatsFile& stats,
                                            const StandingsSettings& settings) {
    const auto& teams = stats.Teams();
    std::vector<TeamTotals> totals(teams.size());
    const auto& matches = stats.Matches();
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        // A date that is not before the cut-off, or no date at all (NaN), does not count.
        if (!(match->date < settings.cutoffDate)) {
            continue;
        }
        const int homeGoals = match->homeGoals;
        const int awayGoals = match->awayGoals;
        for (std::size_t t = 0; t < teams.size(); ++t) {
            TeamTotals& team = totals[t];
            const std::string_view name = teams[t].raw();
            // Home and away are checked separately, so with a limit of 3 and 2 games counted, a
            // home credit raises the count to 3 and the away check for the same name then fails.
            if (name == match->home.raw() && team.gamesCounted < settings.lastGamesLimit) {
                AddGame(team, team.home, homeGoals, awayGoals);
            }
            if (name == match->away.raw() && team.gamesCounted < settings.lastGamesLimit) {
                AddGame(team, team.away, awayGoals, homeGoals);
            }
        }
    }
    return totals;
}

} // namespace zeph
