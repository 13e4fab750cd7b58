/*
 * Reads and writes the .stt image laid out in StatsFile.h. Parse checks the header counts against
 * the exact byte size, refuses too many teams, and keeps only the newest matchLimit matches. It
 * copies the match records and team names straight from the bytes. Load only adds an existence
 * check and a size-capped read in front of Parse. bytes() rebuilds the image from the lists that
 * AddTeam and AddMatch fill, writing the team names into both name lists and adding a zeroed
 * trailer.
 */
#include "StatsFile.h"

#include "FileIo.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace zeph {
namespace {

// setRaw cuts the name to 50 bytes and zeroes the unused tail, so written names carry no stray
// bytes.
ShortString<50> Name(std::string_view cp1253) {
    ShortString<50> name;
    name.setRaw(cp1253);
    return name;
}

template <typename T> void Append(std::string& out, const T& value) {
    // The value's memory bytes are written as they are, which is why the header pins each layout
    // with static_asserts.
    out.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

std::string Damaged(const std::string& path) {
    return "Το αρχείο " + path +
           " είναι κατεστραμμένο: το μέγεθός του δεν είναι όσο λένε τα πλήθη ομάδων και αγώνων "
           "στην "
           "αρχή του.";
}

} // namespace

void StatsFile::Clear() {
    m_teams.clear();
    m_matches.clear();
}

StatsFile::ReadReport StatsFile::Load(const std::string& path, int matchLimit) {
    Clear();
    ReadReport report;
    // A missing file returns found false with an empty message, so the caller shows nothing.
    if (!FileExists(path)) {
        return report;
    }
    report.found = true;
    std::string error;
    // The read is capped at MaxFileSize, and any read error becomes the report's message.
    const std::optional<std::string> bytes = ReadWholeFile(path, MaxFileSize, &error);
    if (!bytes) {
        report.message = error;
        return report;
    }
    report = Parse(*bytes, matchLimit, path);
    report.found = true;
    return report;
}

StatsFile::ReadReport StatsFile::Parse(std::string_view bytes, int matchLimit,
                                       const std::string& path) {
    Clear();
    ReadReport report;
    report.found = true;
    StatsHeader header{};
    if (bytes.size() < sizeof(header)) {
        report.message = Damaged(path);
        return report;
    }
    // Copied out rather than cast, since the packed i32 at offset 1 is unaligned.
    std::memcpy(&header, bytes.data(), sizeof(header));
    // Every size is worked out in 64 bits, so no header can make it wrap.
    const std::int64_t matches = header.matchCount;
    // A negative count is taken as 0 here only to keep the sum meaningful; the check below rejects
    // it. For N = 2: namesAt 229, teamNamesAt 20680, and the accepted sizes are 41382, or 41131
    // without the trailer.
    const std::uint64_t namesAt =
        sizeof(header) +
        static_cast<std::uint64_t>(std::max<std::int64_t>(matches, 0)) * sizeof(StatsMatch);
    const std::uint64_t teamNamesAt = namesAt + sizeof(StatsNameList);
    // The counts give the size exactly (the never-read trailer may be missing): a count off
    // by one would read names as matches and matches as names.
    const std::uint64_t whole = teamNamesAt + sizeof(StatsNameList) + sizeof(StatsTrailer);
    if (matches < 0 || (bytes.size() != whole && bytes.size() != whole - sizeof(StatsTrailer))) {
        report.message = Damaged(path);
        return report;
    }
    // Keeping teamCount at most 51 also keeps the name copy below inside the 401-slot list.
    if (header.teamCount > MaxTeams) {
        report.message = "Το αρχείο " + path + " έχει " + std::to_string(header.teamCount) +
                         " ομάδες, περισσότερες από τις " + std::to_string(MaxTeams) +
                         " που χωρά ο πίνακας· δεν διαβάστηκε.";
        return report;
    }
    // A negative limit counts as 0, so every match is clipped away.
    const std::int64_t limit = std::max(matchLimit, 0);
    // For 2500 matches and a limit of 2241, first is 259: the oldest 259 are skipped and the
    // newest 2241 kept.
    const std::int64_t first = matches > limit ? matches - limit : 0;
    if (first > 0) {
        report.clipped = true;
        report.message = "Το αρχείο " + path + " έχει " + std::to_string(matches) +
                         " αγώνες, περισσότερους από τους " + std::to_string(limit) +
                         " που χωρά ο πίνακας· διαβάστηκαν οι τελευταίοι " + std::to_string(limit) +
                         ".";
    }
    // An empty table has no storage to copy into: memcpy may not take its null pointer.
    m_matches.resize(static_cast<std::size_t>(matches - first));
    if (!m_matches.empty()) {
        std::memcpy(m_matches.data(),
                    bytes.data() + sizeof(header) +
                        static_cast<std::size_t>(first) * sizeof(StatsMatch),
                    m_matches.size() * sizeof(StatsMatch));
    }
    // The names come from the later list at teamNamesAt; the list before it is never read.
    m_teams.resize(header.teamCount);
    if (!m_teams.empty()) {
        std::memcpy(m_teams.data(), bytes.data() + teamNamesAt,
                    m_teams.size() * sizeof(ShortString<50>));
    }
    report.ok = true;
    return report;
}

void StatsFile::AddTeam(std::string_view cp1253) {
    // Names past the 401 slots of the file's list are dropped without notice.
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
    // teamCount is a byte, so it is capped at 255 even when more names are listed.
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
