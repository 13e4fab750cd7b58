#pragma once

#include <string_view>

namespace zeph {

class StatsFile;

// `VenueRecord`: how the home team did in its home matches and the away team in its away
// matches, over every match of a statistics file before the cut-off (no limit on games).
struct VenueRecord {
    int homeWins = 0;
    int homeDraws = 0;
    int homeLosses = 0;
    int awayWins = 0; // matches in which the home side scored fewer goals
    int awayDraws = 0;
    int awayLosses = 0;

    int HomeGames() const { return homeWins + homeDraws + homeLosses; }
    int AwayGames() const { return awayWins + awayDraws + awayLosses; }

    // The names are code page 1253 bytes, compared byte for byte with those of the file.
    static VenueRecord Count(const StatsFile& stats, std::string_view home, std::string_view away,
                             double cutoffDate);
};

} // namespace zeph
