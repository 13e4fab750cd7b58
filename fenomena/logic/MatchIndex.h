#pragma once

#include "MatchRecord.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zeph::fenomena {

// What the counts need of every record, worked out once when the database has been read: the
// team names as numbers (one per distinct name, compared byte for byte), the date, and the
// event of each family that the record shows. Every view then walks small arrays instead of
// comparing texts, and finds a team without searching a list of names.
class MatchIndex {
  public:
    static constexpr std::uint8_t NoEvent = 0xFF;

    void Build(std::span<const MatchRecord> records);

    int RecordCount() const { return static_cast<int>(m_dates.size()); }
    double Date(int record) const { return m_dates[At(record)]; }
    int Home(int record) const { return m_home[At(record)]; }
    int Away(int record) const { return m_away[At(record)]; }
    // The event of each family that the record shows, or NoEvent.
    std::uint8_t SignEvent(int record) const { return m_sign[At(record)]; }
    std::uint8_t HalfTimeEvent(int record) const { return m_halfTime[At(record)]; }
    std::uint8_t ScoreEvent(int record) const { return m_score[At(record)]; }
    // `msimio` is 0: the match has no result yet.
    bool Unplayed(int record) const { return m_unplayed[At(record)] != 0; }
    // The same answer as ShowsEvent on the record.
    bool Shows(int record, int event) const;

    int NameCount() const { return static_cast<int>(m_names.size()); }
    // A team name in code page 1253.
    const std::string& Name(int id) const { return m_names[static_cast<std::size_t>(id)]; }
    // The number of a name (code page 1253), or -1 when no record carries it.
    int IdOf(std::string_view raw) const;

    // The half-time/full-time event of a text ("1-X" and the like), or NoEvent.
    static std::uint8_t HalfTimeEventOf(std::string_view text);
    // The score event of a score text once its plus signs are gone, or NoEvent.
    static std::uint8_t ScoreEventOf(std::string_view score);

  private:
    static std::size_t At(int record) { return static_cast<std::size_t>(record); }
    int Intern(std::string_view raw);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::vector<double> m_dates;
    std::vector<int> m_home;
    std::vector<int> m_away;
    std::vector<std::uint8_t> m_sign;
    std::vector<std::uint8_t> m_halfTime;
    std::vector<std::uint8_t> m_score;
    std::vector<std::uint8_t> m_unplayed;
    std::vector<std::string> m_names;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> m_ids;
};

} // namespace zeph::fenomena
