#pragma once

#include "MatchRecord.h"

#include <optional>
#include <span>
#include <string>

namespace zeph {

// The statistics file of one championship: its latest season that has a played match.
//
// A season's file holds exactly that season's clubs: those of its played matches and of its
// matches still to be played (a club that has not played yet shows with zeros), never the
// clubs of the coming season's first round when the coupon already lies in it.
class SeasonStatistics {
  public:
    // A match of a season unknown to the reader (a fixtures file lists the coming matches of
    // every championship without a season) joins the latest season when it lies within this
    // many days of that season's first match.
    static constexpr double SeasonSpanDays = 330.0;
    static constexpr int UnknownSeason = -1;

    struct Entry {
        const MatchRecord* record = nullptr;
        int season = UnknownSeason;
        int homeGoals = -1; // the played score; -1 for a match without a result
        int awayGoals = -1;
    };

    // The file's bytes from the championship's records in database order; nothing (with a
    // Greek reason in `problem`) when the season has more clubs than the file holds. With no
    // played match at all the file holds no match and the clubs of the listed matches.
    static std::optional<std::string> Build(std::span<const Entry> entries, std::string* problem);
};

} // namespace zeph
