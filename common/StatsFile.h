#pragma once

#include "ShortString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// The championship statistics file (championship code + ".stt"): the past matches of one
// championship for the standings. A raw little-endian image without signature:
//
//              0  u8   T, number of teams
//              1  i32  N, number of matches
//              5  StatsMatch × N, oldest first
//     5 + 112N    401 × string[50]  a second name list, carried and never interpreted
//  5 + 112N + 20451  401 × string[50]  team names; the first T are the championship's teams
//  5 + 112N + 40902  251 bytes  trailing block, carried and never interpreted
//
// Team names are compared byte for byte, length included, with the names of the match
// database, so they are written exactly as the database holds them.

#pragma pack(push, 1)
struct StatsHeader {
    std::uint8_t teamCount;
    std::int32_t matchCount;
};
#pragma pack(pop)

struct StatsMatch {
    double date;            // days since 30/12/1899
    ShortString<50> home;   // home team
    ShortString<50> away;   // away team
    std::uint8_t homeGoals; //
    std::uint8_t awayGoals; //
};

struct StatsNameList {
    ShortString<50> names[401];
};

struct StatsTrailer {
    std::uint8_t bytes[251];
};

static_assert(sizeof(StatsHeader) == 5);
static_assert(offsetof(StatsHeader, matchCount) == 1);
static_assert(sizeof(StatsMatch) == 112);
static_assert(offsetof(StatsMatch, home) == 8);
static_assert(offsetof(StatsMatch, away) == 59);
static_assert(offsetof(StatsMatch, homeGoals) == 110);
static_assert(offsetof(StatsMatch, awayGoals) == 111);
static_assert(sizeof(StatsNameList) == 20451);
static_assert(sizeof(StatsTrailer) == 251);

// Builds a statistics file.
class StatsFile {
  public:
    static constexpr const char* Extension = ".stt";
    static constexpr int NameSlots = 401;
    // What the readers hold: the main program 2241 matches, bathmoi 2001, both 51 teams.
    static constexpr int MaxTeams = 51;
    static constexpr int MaxMatches = 2001;

    // A team name in code page 1253, cut to 50 bytes; the first NameSlots names are kept.
    void AddTeam(std::string_view cp1253);
    // A match with its names in code page 1253.
    void AddMatch(double date, std::string_view home, std::string_view away, std::uint8_t homeGoals,
                  std::uint8_t awayGoals);

    int TeamCount() const { return static_cast<int>(m_teams.size()); }
    int MatchCount() const { return static_cast<int>(m_matches.size()); }

    // The file's bytes: header, matches, both name lists with the team names, a zero trailer.
    std::string bytes() const;

  private:
    std::vector<ShortString<50>> m_teams;
    std::vector<StatsMatch> m_matches;
};

} // namespace zeph
