#include "ChampionshipList.h"

#include "Cp1253.h"
#include "FileIo.h"
#include "TextHelpers.h"

#include <unistd.h>

namespace zeph {
namespace {

// The list is a hundred short lines; anything far beyond that is not a championship list.
constexpr std::size_t MaxFileSize = 1 << 20;

std::string Field(std::string_view raw) {
    raw = Trim(raw);
    return FromCp1253(raw.substr(0, ChampionshipList::FieldLength));
}

} // namespace

ChampionshipList::LoadReport ChampionshipList::Load(const std::string& path) {
    m_entries.clear();
    if (!FileExists(path)) {
        LoadReport report;
        // Something else of that name (a folder, a FIFO) is there but is no list.
        report.found = ::access(path.c_str(), F_OK) == 0;
        report.message =
            report.found ? NotRegularFileMessage(path) : "Δεν μπορώ να βρώ το αρχείο" + path;
        return report;
    }
    std::string error;
    const auto bytes = ReadWholeFile(path, MaxFileSize, &error);
    if (!bytes) {
        LoadReport report;
        report.found = true;
        report.message = error;
        return report;
    }
    return Parse(*bytes);
}

ChampionshipList::LoadReport ChampionshipList::Parse(std::string_view bytes) {
    LoadReport report;
    report.found = true;
    report.ok = true;
    m_entries.clear();
    m_entries.reserve(Capacity);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // A line ends at CR LF, LF or a lone CR.
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        const std::string_view line = bytes.substr(pos, end - pos);
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r') {
            ++pos;
        }
        if (pos < bytes.size() && bytes[pos] == '\n') {
            ++pos;
        }
        if (m_entries.size() == Capacity) {
            ++report.ignoredLines;
            continue;
        }
        // The key runs from the second character to the first comma; the name follows it.
        const std::size_t comma = line.find(',');
        Championship entry;
        if (comma == std::string_view::npos) {
            entry.name = Field(line);
        } else {
            entry.key = comma > 1 ? Field(line.substr(1, comma - 1)) : std::string();
            entry.name = Field(line.substr(comma + 1));
        }
        m_entries.push_back(std::move(entry));
    }
    if (report.ignoredLines > 0) {
        report.message = "Το αρχείο πρωταθλημάτων έχει περισσότερες από " +
                         std::to_string(Capacity) + " γραμμές. Οι " +
                         std::to_string(report.ignoredLines) + " τελευταίες δεν διαβάστηκαν.";
    }
    return report;
}

} // namespace zeph
