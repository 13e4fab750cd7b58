/*
 * Turns the raw values of the date box and the game selector into the cutoff and limit that
 * StandingsSettings holds.
 */
#include "StandingsSettings.h"

#include <cmath>

namespace zeph {

double StandingsSettings::CutoffDate(double date) {
    // NaN and infinities pass unchanged; a finite date loses its fraction, so 45000.75 becomes
    // 45000.
    return std::isfinite(date) ? std::trunc(date) : date;
}

int StandingsSettings::LastGamesLimit(int item) {
    // Item 0 gives 1 game and item 7 gives 8; item 8, -1 or any other value gives AllGames.
    return item >= 0 && item < LimitItems ? item + 1 : AllGames;
}

} // namespace zeph
