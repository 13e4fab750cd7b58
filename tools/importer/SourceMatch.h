#pragma once

#include "Championships.h"

#include <cstddef>
#include <string>

namespace zeph {

// One match as a results file gives it, already checked: a known championship, a real date
// and, when present, whole goal counts and three odds above 1.
struct SourceMatch {
    const ChampionshipInfo* championship = nullptr;
    double day = 0.0;  // the Greek calendar day (whole days since 30/12/1899)
    double time = 0.0; // Greek kick-off time as a fraction of the day
    std::string home;  // team names as UTF-8, not yet cut to the record's 30 characters
    std::string away;
    int homeGoals = -1; // -1: the file gives no result
    int awayGoals = -1;
    int homeHalfTime = -1; // -1: no half-time score (awarded matches)
    int awayHalfTime = -1;
    double odds[3] = {0.0, 0.0, 0.0}; // "1", "X", "2"; all 0 when no bookmaker has them
    int season = 0;                   // matches of one file (and one Season value) share it
    int file = 0;                     // index of the file in the import
    std::size_t line = 0;             // line in that file
    std::size_t sequence = 0;         // order of reading, the last tie-break of kick-off order

    bool hasResult() const { return homeGoals >= 0 && awayGoals >= 0; }
    bool hasHalfTime() const { return homeHalfTime >= 0 && awayHalfTime >= 0; }
    bool hasOdds() const { return odds[0] > 1.0 && odds[1] > 1.0 && odds[2] > 1.0; }
    // Greek date and time in one number.
    double moment() const { return day + time; }
};

// Kick-off order: day and time, then the order of the championship list, then the order of
// reading. The import and the update give codes in this order.
bool KickOffOrder(const SourceMatch& a, const SourceMatch& b);

} // namespace zeph
