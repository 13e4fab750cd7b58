/*
 * Builds one championship's statistics file. It picks a season and that season's first day, keeps
 * the entries that belong to it, gathers their clubs and played matches, and writes them through
 * StatsFile. Clubs are added in sorted, deduplicated order from a std::set, and played matches
 * keep the order of the entries.
 */
#include "SeasonStatistics.h"

#include "StatsFile.h"

#include <limits>
#include <set>
#include <vector>

namespace zeph {

std::optional<std::string> SeasonStatistics::Build(std::span<const Entry> entries,
                                                   std::string* problem) {
    // The latest season with a played match and its first day.
    int season = UnknownSeason;
    bool anyPlayed = false;
    for (const Entry& e : entries) {
        // The loop keeps the last qualifying entry, so the chosen season is the one of the last
        // played match in the given order, not the largest season number.
        if (e.record->hasResult() && e.homeGoals >= 0 && e.season != UnknownSeason) {
            season = e.season;
            anyPlayed = true;
        }
    }
    double firstDay = std::numeric_limits<double>::max();
    for (const Entry& e : entries) {
        if (anyPlayed && e.season == season && e.record->mdate < firstDay) {
            firstDay = e.record->mdate;
        }
    }
    const auto inSeason = [&](const Entry& e) {
        if (!anyPlayed) {
            return true;
        }
        if (e.season == season) {
            return true;
        }
        // A match with no season joins only while unplayed and within [firstDay, firstDay +
        // SeasonSpanDays); a day 330 or more after the first match falls outside.
        return e.season == UnknownSeason && !e.record->hasResult() && e.record->mdate >= firstDay &&
               e.record->mdate < firstDay + SeasonSpanDays;
    };

    std::set<std::string> teams;
    std::vector<const Entry*> played;
    for (const Entry& e : entries) {
        if (!inSeason(e)) {
            continue;
        }
        teams.emplace(e.record->mhome.raw());
        teams.emplace(e.record->maway.raw());
        if (e.record->hasResult() && e.homeGoals >= 0 && e.awayGoals >= 0) {
            played.push_back(&e);
        }
    }
    if (teams.size() > static_cast<std::size_t>(StatsFile::MaxTeams)) {
        if (problem != nullptr) {
            *problem = std::to_string(teams.size()) + " ομάδες, περισσότερες από " +
                       std::to_string(StatsFile::MaxTeams);
        }
        return std::nullopt;
    }
    if (played.size() > static_cast<std::size_t>(StatsFile::MaxMatches)) {
        // Only the last MaxMatches played entries in the given order are kept, and the earlier
        // ones are dropped.
        played.erase(played.begin(), played.end() - StatsFile::MaxMatches);
    }
    StatsFile stats;
    for (const std::string& team : teams) {
        stats.AddTeam(team);
    }
    for (const Entry* e : played) {
        stats.AddMatch(e->record->mdate, e->record->mhome.raw(), e->record->maway.raw(),
                       static_cast<std::uint8_t>(e->homeGoals),
                       static_cast<std::uint8_t>(e->awayGoals));
    }
    return stats.bytes();
}

} // namespace zeph
