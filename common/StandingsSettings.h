#pragma once

namespace zeph {

// What the standings count: only matches dated strictly before `cutoffDate` (a whole day), and
// of each team only its `lastGamesLimit` most recent games before it, home and away together.
struct StandingsSettings {
    static constexpr int AllGames = 1000; // "Ολα" or no choice
    static constexpr int LimitItems = 8;  // items "1" .. "8" before "Ολα"

    double cutoffDate = 0.0;
    int lastGamesLimit = AllGames;

    // `CutoffDate`: the day of a date box, without its time of day.
    static double CutoffDate(double date);
    // `LastGamesLimit` of an item of the selector "1" .. "8", "Ολα" (0-based; -1 = none).
    static int LastGamesLimit(int item);
};

} // namespace zeph
