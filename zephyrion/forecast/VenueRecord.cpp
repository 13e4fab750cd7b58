/*
 * Counts, over every match of the statistics file dated strictly before the cut-off, the results
 * of the matches hosted by the given home club and of those visited by the given away club. A
 * match between exactly these two clubs adds to both halves of the record.
 */
#include "VenueRecord.h"

#include "StatsFile.h"

namespace zeph {

VenueRecord VenueRecord::Count(const StatsFile& stats, std::string_view home, std::string_view away,
                               double cutoffDate) {
    VenueRecord record;
    for (const StatsMatch& match : stats.Matches()) {
        // The test is written as a negated less-than, so a match on the cut-off day is skipped,
        // and so is a date that compares false with everything, such as NaN.
        if (!(match.date < cutoffDate)) {
            continue;
        }
        const int homeGoals = match.homeGoals;
        const int awayGoals = match.awayGoals;
        if (match.home.raw() == home) {
            if (homeGoals > awayGoals) {
                ++record.homeWins;
            } else if (homeGoals == awayGoals) {
                ++record.homeDraws;
            } else {
                ++record.homeLosses;
            }
        }
        if (match.away.raw() == away) {
            if (awayGoals > homeGoals) {
                ++record.awayWins;
            } else if (awayGoals == homeGoals) {
                ++record.awayDraws;
            } else {
                ++record.awayLosses;
            }
        }
    }
    return record;
}

} // namespace zeph
