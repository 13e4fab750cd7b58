/*
 * Plain versions of the team list and the all-teams count that compare name texts directly. The
 * list keeps each home name in order of first appearance, searching from its last entry back. The
 * count scans every listed team for each record that shows the event, then sorts with the same
 * ExchangeSort.
 */
#include "CountingReference.h"

#include "Events.h"

namespace zeph::fenomena {

std::vector<std::string> BuildTeamListReference(std::span<const MatchRecord> records,
                                                std::optional<DateInterval> interval,
                                                const std::function<void()>& beforeRecord) {
    std::vector<std::string> teams;
    for (const MatchRecord& record : records) {
        // Both ends of the interval are included.
        if (interval && (record.mdate < interval->from || record.mdate > interval->to)) {
            continue;
        }
        // Runs only for records inside the interval; in the count below it runs for every position
        // walked, whether the record shows the event or not.
        if (beforeRecord) {
            beforeRecord();
        }
        const std::string_view home = record.mhome.raw();
        bool known = false;
        for (std::size_t k = teams.size(); k > 0 && !known; --k) {
            known = teams[k - 1] == home;
        }
        // Once Capacity names are held, new names are dropped while names already listed keep
        // matching.
        if (!known && static_cast<int>(teams.size()) < TeamList::Capacity) {
            teams.emplace_back(home);
        }
    }
    return teams;
}

std::vector<TeamCount> CountAllTeamsReference(std::span<const MatchRecord> records, int resultBound,
                                              const std::vector<std::string>& teams, int event,
                                              bool homeSide,
                                              const std::function<void()>& beforeRecord) {
    std::vector<TeamCount> rows(teams.size());
    for (std::size_t team = 0; team < teams.size(); ++team) {
        rows[team].team = static_cast<int>(team);
    }
    for (int i = LastCountedPosition(static_cast<int>(records.size()), resultBound); i >= 0; --i) {
        if (beforeRecord) {
            beforeRecord();
        }
        const MatchRecord& record = records[static_cast<std::size_t>(i)];
        if (!ShowsEvent(record, event)) {
            continue;
        }
        const std::string_view side = homeSide ? record.mhome.raw() : record.maway.raw();
        for (std::size_t team = 0; team < teams.size(); ++team) {
            if (teams[team] == side) {
                ++rows[team].count;
            }
        }
    }
    ExchangeSort(rows);
    return rows;
}

} // namespace zeph::fenomena
