#include "StatsFile.h"

#include <algorithm>
#include <cstring>

namespace zeph {
namespace {

ShortString<50> Name(std::string_view cp1253) {
    ShortString<50> name;
    name.setRaw(cp1253);
    return name;
}

template <typename T> void Append(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

} // namespace

void StatsFile::AddTeam(std::string_view cp1253) {
    if (m_teams.size() < static_cast<std::size_t>(NameSlots)) {
        m_teams.push_back(Name(cp1253));
    }
}

void StatsFile::AddMatch(double date, std::string_view home, std::string_view away,
                         std::uint8_t homeGoals, std::uint8_t awayGoals) {
    m_matches.push_back(StatsMatch{date, Name(home), Name(away), homeGoals, awayGoals});
}

std::string StatsFile::bytes() const {
    StatsHeader header{};
    header.teamCount = static_cast<std::uint8_t>(std::min<std::size_t>(m_teams.size(), 255));
    header.matchCount = static_cast<std::int32_t>(m_matches.size());

    StatsNameList names{};
    std::memset(&names, 0, sizeof(names));
    std::copy(m_teams.begin(), m_teams.end(), names.names);
    StatsTrailer trailer{};

    std::string out;
    out.reserve(sizeof(header) + m_matches.size() * sizeof(StatsMatch) + 2 * sizeof(names) +
                sizeof(trailer));
    Append(out, header);
    for (const StatsMatch& match : m_matches) {
        Append(out, match);
    }
    Append(out, names); // the second name list carries the same names
    Append(out, names);
    Append(out, trailer);
    return out;
}

} // namespace zeph
