#pragma once

#include "StandingsSettings.h"
#include "StandingsView.h"

#include <cstdint>
#include <vector>

namespace zeph {

class StatsFile;

// The counters of one team of a statistics file: its games counted against the
// `LastGamesLimit` (home and away together) and its figures at home and away.
struct TeamTotals {
    struct Figures {
        std::int32_t points = 0;
        std::int32_t games = 0;
        std::int32_t wins = 0;
        std::int32_t draws = 0;
        std::int32_t losses = 0;
        std::int32_t goalsFor = 0;
        std::int32_t goalsAgainst = 0;
    };

    std::int32_t gamesCounted = 0;
    Figures home;
    Figures away;

    // The figures of a view: home plus away, home only or away only.
    Figures Of(StandingsView view) const;

    // The totals of every team of the file, in team-list order. The matches are walked from
    // the last to the first, so the limit keeps each team's most recent games before the
    // cut-off; a win gives 3 points and a draw 1.
    static std::vector<TeamTotals> Compute(const StatsFile& stats,
                                           const StandingsSettings& settings);
};

} // namespace zeph
