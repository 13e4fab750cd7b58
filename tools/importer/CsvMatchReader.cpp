/*
 * Turns the bytes of one results file into SourceMatch records. Read parses the text with CsvTable
 * and finds its columns with ColumnMap, then checks each row in turn: championship, teams, date,
 * time, full-time score, half-time score, odds. The first failing check refuses the row with a
 * file-and-line message and moves on to the next row. The running sequence and the season ids live
 * in the reader, so they continue across successive Read calls.
 */
#include "CsvMatchReader.h"

#include "ColumnMap.h"
#include "CsvTable.h"
#include "Date.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace zeph {
namespace {

// The results files give kick-off times in UK time; Greece is always two hours ahead (both
// countries change to summer time on the same days).
constexpr double GreekTimeOffset = 2.0 / 24.0;
// Kick-off given to matches of files without a Time column: 17:00 in Greece (15:00 in the UK).
constexpr double DefaultKickOff = 17.0 / 24.0;

// The whole text must be one integer within [lo, hi]. An empty cell, trailing characters or a
// value out of range give nothing, and a leading minus is caught by the range.
std::optional<int> ReadInt(std::string_view text, int lo, int hi) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) {
        return std::nullopt;
    }
    return value;
}

// "dd/mm/yy", "dd/mm/yyyy" (one-digit day or month allowed) or "yyyy-mm-dd". Two-digit years
// below 50 are 20yy, the others 19yy.
std::optional<double> ReadDate(std::string_view text) {
    // Up to four digits per part, at most two separators, each following a non-empty part, and the
    // same separator throughout. For "5/8/23" the parts are {5,8,23} with digit counts {1,1,2},
    // which reads as day 5, month 8, year 2023.
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    char separator = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (digits[part] == 4) {
                return std::nullopt;
            }
            parts[part] = parts[part] * 10 + (c - '0');
            ++digits[part];
        } else if ((c == '/' || c == '-' || c == '.') && part < 2 && digits[part] > 0 &&
                   (separator == 0 || separator == c)) {
            separator = c;
            ++part;
        } else {
            return std::nullopt;
        }
    }
    // Exactly three parts, the last not empty, so "5/8/" is refused.
    if (part != 2 || digits[2] == 0) {
        return std::nullopt;
    }
    int year = 0, month = 0, day = 0;
    // Year-first is accepted only with '-'. "2023/08/05" falls to the day-first branch, where a
    // four-digit first part is refused.
    if (digits[0] == 4 && separator == '-') {
        year = parts[0];
        month = parts[1];
        day = parts[2];
        if (digits[1] > 2 || digits[2] > 2) {
            return std::nullopt;
        }
    } else {
        if (digits[0] > 2 || digits[1] > 2 || (digits[2] != 2 && digits[2] != 4)) {
            return std::nullopt;
        }
        day = parts[0];
        month = parts[1];
        year = digits[2] == 2 ? (parts[2] < 50 ? 2000 : 1900) + parts[2] : parts[2];
    }
    const double date = EncodeDate(year, month, day);
    // A NaN from EncodeDate is treated as an impossible date and the row's date is refused.
    if (std::isnan(date)) {
        return std::nullopt;
    }
    return date;
}

// "hh:mm" or "hh:mm:ss".
std::optional<double> ReadTime(std::string_view text) {
    // "15:00" gives 15, 0 and 0; "15:00:30" also reads the seconds. The minutes must be exactly
    // two characters.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(colon + 1);
    const std::size_t second = rest.find(':');
    const auto h = ReadInt(text.substr(0, colon), 0, 23);
    const auto m = ReadInt(rest.substr(0, second), 0, 59);
    const auto s = second == std::string_view::npos ? std::optional<int>(0)
                                                    : ReadInt(rest.substr(second + 1), 0, 59);
    if (!h || !m || !s || text.substr(0, colon).empty() || rest.substr(0, second).size() != 2) {
        return std::nullopt;
    }
    return EncodeTime(*h, *m, *s);
}

// Decimal odds "1.85"; nothing for an empty or unreadable cell or a value not above 1.
std::optional<double> ReadOdds(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0.0;
    // The negated comparisons also reject "nan" and "inf", which from_chars accepts, so the value
    // lies in (1, 1000].
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !(value > 1.0) ||
        !(value <= 1000.0)) {
        return std::nullopt;
    }
    return value;
}

// Checks only the structure: the lead-byte pattern gives the length of 1 to 4 bytes, and each
// following byte must be a 10xxxxxx continuation byte within the text.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80         ? 1
                                   : (c >> 5) == 6  ? 2
                                   : (c >> 4) == 14 ? 3
                                   : (c >> 3) == 30 ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Team names are ASCII in the files we know; a name in UTF-8 is taken as it is, any other byte
// is read as Latin-1 (the files come from a Western European provider).
std::string TeamName(std::string_view raw) {
    if (IsValidUtf8(raw)) {
        return std::string(raw);
    }
    // Each Latin-1 byte becomes two UTF-8 bytes; for example 0xE9 becomes C3 A9.
    std::string out;
    for (char ch : raw) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Absent means both cells are empty; Bad means any other unreadable pair.
enum class Goals { Absent, Present, Bad };

// A pair of goal cells: both empty, or both whole numbers 0..99.
Goals ReadGoals(std::string_view home, std::string_view away, int& homeGoals, int& awayGoals) {
    // One empty cell beside a filled one is Bad, because ReadInt refuses an empty cell.
    if (home.empty() && away.empty()) {
        return Goals::Absent;
    }
    const auto h = ReadInt(home, 0, 99);
    const auto a = ReadInt(away, 0, 99);
    if (!h || !a) {
        return Goals::Bad;
    }
    homeGoals = *h;
    awayGoals = *a;
    return Goals::Present;
}

// Running the text through TeamName keeps error messages valid UTF-8 even for Latin-1 cells.
std::string Quoted(std::string_view text) {
    return "«" + TeamName(text) + "»";
}

} // namespace

// Ids are given in order of first appearance, and the map is shared by every file of this reader.
// Because the key includes the file, a season text seen in two files gets two ids: for example, an
// empty season text in the first file gets 0 and in the second gets 1.
int CsvMatchReader::SeasonOf(int file, std::string_view seasonText) {
    const auto key = std::make_pair(file, std::string(seasonText));
    const auto it = m_seasons.find(key);
    if (it != m_seasons.end()) {
        return it->second;
    }
    const int id = static_cast<int>(m_seasons.size());
    m_seasons.emplace(key, id);
    return id;
}

bool CsvMatchReader::Read(const std::string& path, std::string bytes, std::vector<SourceMatch>& out,
                          ImportReport& report) {
    // The path is recorded before any check, so a match's `file` is always its path's index in
    // report.files, even when earlier files failed.
    const int file = static_cast<int>(report.files.size());
    report.files.push_back(path);
    const auto table = CsvTable::Parse(std::move(bytes));
    if (!table) {
        report.note(path + ": το αρχείο δεν έχει γραμμή επικεφαλίδων");
        return false;
    }
    std::string error;
    const auto columns = ColumnMap::Find(*table, path, error);
    if (!columns) {
        report.note(error);
        return false;
    }
    // Blank lines are counted only for files whose columns were accepted.
    report.blankLines += table->blankLines();

    for (const CsvTable::Row& row : table->rows()) {
        ++report.rowsRead;
        auto refuse = [&](const std::string& why) {
            ++report.refusedRows;
            report.note(ImportReport::At(path, row.line, why));
        };
        // `field` returns an empty view for column -1 or for a short row, so optional columns read
        // as empty cells without further checks.
        auto cell = [&](int column) { return table->field(row, column); };

        SourceMatch match;
        match.file = file;
        match.line = row.line;
        // The sequence is taken before the checks, so a refused row still uses up a number.
        match.sequence = m_sequence++;

        if (columns->fileChampionship != nullptr) {
            match.championship = columns->fileChampionship;
        } else {
            // The division column is preferred; the country column is used only when there is
            // none.
            const std::string_view code =
                cell(columns->division >= 0 ? columns->division : columns->country);
            match.championship = Championships::Find(code);
            if (match.championship == nullptr) {
                refuse("άγνωστο πρωτάθλημα " + Quoted(code));
                continue;
            }
        }

        const std::string_view home = cell(columns->homeTeam);
        const std::string_view away = cell(columns->awayTeam);
        if (home.empty() || away.empty()) {
            refuse("λείπει το όνομα ομάδας");
            continue;
        }
        match.home = TeamName(home);
        match.away = TeamName(away);

        const auto day = ReadDate(cell(columns->date));
        if (!day) {
            refuse("άκυρη ημερομηνία " + Quoted(cell(columns->date)));
            continue;
        }
        // No Time column, or an empty time cell, means 17:00. A given time is converted from UK to
        // Greek time.
        double kickOff = DefaultKickOff;
        if (columns->time >= 0 && !cell(columns->time).empty()) {
            const auto time = ReadTime(cell(columns->time));
            if (!time) {
                refuse("άκυρη ώρα " + Quoted(cell(columns->time)));
                continue;
            }
            kickOff = *time + GreekTimeOffset;
        }
        // Day and time are combined before splitting, so a late kick-off can move to the next day.
        // For example, 23:00 UK is 25/24, which gives day + 1 at 01:00.
        const double moment = *day + kickOff;
        match.day = std::floor(moment);
        match.time = moment - match.day;

        if (ReadGoals(cell(columns->homeGoals), cell(columns->awayGoals), match.homeGoals,
                      match.awayGoals) == Goals::Bad) {
            refuse("άκυρο τελικό σκορ " + Quoted(cell(columns->homeGoals)) + "-" +
                   Quoted(cell(columns->awayGoals)));
            continue;
        }
        if (ReadGoals(cell(columns->homeHalfTime), cell(columns->awayHalfTime), match.homeHalfTime,
                      match.awayHalfTime) == Goals::Bad) {
            refuse("άκυρο σκορ ημιχρόνου " + Quoted(cell(columns->homeHalfTime)) + "-" +
                   Quoted(cell(columns->awayHalfTime)));
            continue;
        }
        // The half-time bound is checked only when both scores are present.
        if (match.hasResult() && match.hasHalfTime() &&
            (match.homeHalfTime > match.homeGoals || match.awayHalfTime > match.awayGoals)) {
            refuse("το σκορ ημιχρόνου είναι μεγαλύτερο από το τελικό");
            continue;
        }
        if (!match.hasResult()) {
            // A half-time score alone (an awarded match written in the wrong columns) is not
            // turned into a result.
            match.homeHalfTime = match.awayHalfTime = -1;
        }

        // The first bookmaker in map order whose three cells are all valid odds supplies the row's
        // odds. With none, match.odds stays untouched.
        for (const ColumnMap::Odds& bookmaker : columns->odds) {
            const auto o1 = ReadOdds(cell(bookmaker.home));
            const auto oX = ReadOdds(cell(bookmaker.draw));
            const auto o2 = ReadOdds(cell(bookmaker.away));
            if (o1 && oX && o2) {
                match.odds[0] = *o1;
                match.odds[1] = *oX;
                match.odds[2] = *o2;
                break;
            }
        }
        match.season = SeasonOf(file, columns->season >= 0 ? cell(columns->season) : "");
        out.push_back(std::move(match));
    }
    return true;
}

} // namespace zeph
