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

// A statistics file in memory: built by the importer and written with `bytes`, or read by
// the main program and bathmoi with `Load`.
class StatsFile {
  public:
    static constexpr const char* Extension = ".stt";
    static constexpr int NameSlots = 401;
    // What the readers hold: the main program 2241 matches, bathmoi 2001, both 51 teams.
    static constexpr int MaxTeams = 51;
    static constexpr int MaxMatches = 2001;
    static constexpr int MainProgramMatches = 2241;
    static constexpr int BathmoiMatches = 2001;
    // A larger file is refused before it is read.
    static constexpr std::size_t MaxFileSize = 16u << 20;

    // What a read found. A file with more teams than the tables hold is refused; one with more
    // matches than they hold is clipped to its latest matches. Either way the player is told.
    struct ReadReport {
        bool found = false;   // the file exists
        bool ok = false;      // something was read (possibly clipped)
        bool clipped = false; // only the latest matches were taken
        std::string message;  // Greek text for the player; empty when all is well
    };

    // Reads a file into this object (after `Clear`): the first T names of the team-name list
    // and at most `matchLimit` matches. A missing file leaves it empty and says nothing; a
    // refused file leaves it empty. Nothing is ever read past the end of the file or a table.
    ReadReport Load(const std::string& path, int matchLimit);
    // The same from bytes in memory; `path` names the file in messages.
    ReadReport Parse(std::string_view bytes, int matchLimit, const std::string& path);
    void Clear();

    // A team name in code page 1253, cut to 50 bytes; the first NameSlots names are kept.
    void AddTeam(std::string_view cp1253);
    // A match with its names in code page 1253.
    void AddMatch(double date, std::string_view home, std::string_view away, std::uint8_t homeGoals,
                  std::uint8_t awayGoals);

    int TeamCount() const { return static_cast<int>(m_teams.size()); }
    int MatchCount() const { return static_cast<int>(m_matches.size()); }
    // Team names in code page 1253, in list order.
    const std::vector<ShortString<50>>& Teams() const { return m_teams; }
    // The matches, oldest first.
    const std::vector<StatsMatch>& Matches() const { return m_matches; }

    // The file's bytes: header, matches, both name lists with the team names, a zero trailer.
    std::string bytes() const;

  private:
    std::vector<ShortString<50>> m_teams;
    std::vector<StatsMatch> m_matches;
};

} // namespace zeph
