#pragma once

#include "MatchIndex.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::fenomena {

// The days of the team list's interval: a match counts when from <= its date <= to.
struct DateInterval {
    double from = 0.0;
    double to = 0.0;
};

// The teams that played at home in the match database, in the order in which they were found,
// at most Capacity of them. Names are the records' code page 1253 bytes, compared exactly.
class TeamList {
  public:
    static constexpr int Capacity = 2001;

    // Collects the home team of every record (of every record in the interval, when one is
    // given) that is not in the list yet: one pass over the index, each team found by its
    // number. The list refers to `index`, which must outlive it.
    void Build(const MatchIndex& index, std::optional<DateInterval> interval = {});

    int size() const { return static_cast<int>(m_ids.size()); }
    // The name in code page 1253 and as UTF-8.
    const std::string& Raw(int team) const;
    std::string Name(int team) const;
    // The place in the list of a name (code page 1253) or of a name's number, or -1.
    int IndexOf(std::string_view raw) const;
    int PlaceOfName(int id) const {
        return id >= 0 && id < static_cast<int>(m_places.size())
                   ? m_places[static_cast<std::size_t>(id)]
                   : -1;
    }
    // More teams than Capacity were met; the list holds the first ones.
    bool Overflowed() const { return m_overflowed; }
    // Greek message for a list that overflowed; empty otherwise.
    std::string OverflowMessage() const;

  private:
    const MatchIndex* m_index = nullptr;
    std::vector<int> m_ids;    // name number of each team, in list order
    std::vector<int> m_places; // list place of each name number, -1 when not listed
    bool m_overflowed = false;
};

} // namespace zeph::fenomena
