/*
 * Walks a statistics file's matches newest first to pick the games each team's standings row
 * counts, then sums the team's points over them oldest first. A match counts only when its date is
 * before the cut-off. Each team stops at lastGamesLimit games, and home and away games spend that
 * limit together. The picked games are reversed, stable-sorted by date and turned into running
 * PointsStep totals.
 */
#include "PointsProgress.h"

#include "StatsFile.h"

#include <algorithm>

namespace zeph {
namespace {

struct Game {
    double date;
    int points;
};

// Callers pass the team's own goals first: a win gives 3, a draw 1 and a loss 0.
int PointsOf(int scored, int conceded) {
    return scored > conceded ? 3 : (scored == conceded ? 1 : 0);
}

} // namespace

std::vector<TeamProgress> ComputePointsProgress(const StatsFile& stats,
                                                const StandingsSettings& settings,
                                                StandingsView view) {
    const auto& teams = stats.Teams();
    std::vector<std::vector<Game>> games(teams.size());
    std::vector<int> counted(teams.size(), 0);
    // The walk of the standings: from the last match back, a team's games stop counting once
    // the limit of them (home and away together) has been counted.
    const auto& matches = stats.Matches();
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        // The negated test also skips a match whose date is NaN, which a plain date >= cutoff test
        // would let through.
        if (!(match->date < settings.cutoffDate)) {
            continue;
        }
        for (std::size_t t = 0; t < teams.size(); ++t) {
            const std::string_view name = teams[t].raw();
            // The limit is spent even when the view then drops the game. In the Home view with a
            // limit of 5, a team whose last five games were 3 home and 2 away gets only 3 steps.
            if (name == match->home.raw() && counted[t] < settings.lastGamesLimit) {
                ++counted[t];
                if (view != StandingsView::Away) {
                    games[t].push_back({match->date, PointsOf(match->homeGoals, match->awayGoals)});
                }
            }
            if (name == match->away.raw() && counted[t] < settings.lastGamesLimit) {
                ++counted[t];
                if (view != StandingsView::Home) {
                    games[t].push_back({match->date, PointsOf(match->awayGoals, match->homeGoals)});
                }
            }
        }
    }

    std::vector<TeamProgress> progress(teams.size());
    for (std::size_t t = 0; t < teams.size(); ++t) {
        std::vector<Game>& list = games[t];
        std::reverse(list.begin(), list.end()); // as stored, oldest first
        // The stable sort keeps file order among games of one date, which the reverse restored,
        // and moves games stored out of date order into place.
        std::stable_sort(list.begin(), list.end(),
                         [](const Game& a, const Game& b) { return a.date < b.date; });
        TeamProgress& team = progress[t];
        team.team = static_cast<int>(t);
        team.name = teams[t].text();
        // A team with no counted game keeps empty steps, so its Points() is 0.
        int points = 0;
        for (const Game& game : list) {
            points += game.points;
            team.steps.push_back({game.date, points});
        }
    }
    return progress;
}

} // namespace zeph
