#pragma once

#include "StandingsSettings.h"
#include "StandingsView.h"

#include <string>
#include <vector>

namespace zeph {

class StatsFile;

// One counted game of a team: its day and the team's points after it.
struct PointsStep {
    double date = 0.0;
    int points = 0;
};

// How a team's points grew through the games that its standings row counts.
struct TeamProgress {
    int team = 0;     // the team's place in the file's team list
    std::string name; // UTF-8
    std::vector<PointsStep> steps;

    int Points() const { return steps.empty() ? 0 : steps.back().points; }
};

// The points of every team of the file (in team-list order) game by game, oldest first, over
// exactly the games that the standings count under `settings` — before the cut-off, each
// team's most recent `lastGamesLimit` — and of those the ones of `view` (home games only for
// "Εντός", away games only for "Εκτός"). Each team's last step is therefore its points in the
// standings grid. Games of one team are ordered by date, then as the file stores them.
std::vector<TeamProgress> ComputePointsProgress(const StatsFile& stats,
                                                const StandingsSettings& settings,
                                                StandingsView view);

} // namespace zeph
