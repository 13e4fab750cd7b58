/*
 * Splits the bytes of a file into a header and rows of trimmed fields. Parse keeps the bytes in a
 * heap string that the table owns, so the string_views in its fields stay valid when the table is
 * moved. Each line is cut at every comma, and the fields of all rows share one flat vector; a Row
 * records its source line, its first field index and its field count. The first non-blank line
 * becomes the header.
 */
#include "CsvTable.h"

#include "TextHelpers.h"

namespace zeph {
namespace {

// Blanks, control characters and the no-break space 0xA0 that one of the real files carries.
bool IsBlank(unsigned char c) {
    // `c <= ' '` covers the space and every control byte.
    return c <= ' ' || c == 0xA0;
}

// Removes blanks around a field. A 0xA0 at the end that closes a UTF-8 character ("à" is
// C3 A0) stays; the UTF-8 no-break space C2 A0 goes as a whole.
std::string_view TrimField(std::string_view text) {
    while (!text.empty() && IsBlank(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    // Trailing cases: "Caf\xC3\xA0" keeps its A0 because the byte before it is 0x80 or above,
    // "X\xC2\xA0" loses both bytes, "X\xA0" loses one, and a lone A0 is removed.
    while (!text.empty() && IsBlank(static_cast<unsigned char>(text.back()))) {
        if (text.back() != '\xA0' || text.size() == 1) {
            text.remove_suffix(1);
            continue;
        }
        const auto before = static_cast<unsigned char>(text[text.size() - 2]);
        if (before == 0xC2) {
            text.remove_suffix(2);
        } else if (before >= 0x80) {
            break;
        } else {
            text.remove_suffix(1);
        }
    }
    // One pair of quotes around the whole trimmed field is removed; the inside is not trimmed
    // again.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

// The next line of `text` from `pos`, without its end; moves `pos` past the line end.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
    // Accepts "\n", "\r\n" or a lone "\r" as a line end. A '\n' is taken after the line only if it
    // is the line end itself or directly follows the '\r', so "\n\n" still gives two lines.
    const std::size_t begin = pos;
    std::size_t end = begin;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') {
        ++end;
    }
    pos = end;
    if (pos < text.size() && text[pos] == '\r') {
        ++pos;
    }
    if (pos < text.size() && text[pos] == '\n' && (pos == end || text[pos - 1] == '\r')) {
        ++pos;
    }
    return text.substr(begin, end - begin);
}

} // namespace

std::optional<CsvTable> CsvTable::Parse(std::string bytes) {
    CsvTable table;
    // The owned heap string keeps its address when the CsvTable moves, which the stored views
    // require.
    table.m_bytes = std::make_unique<std::string>(std::move(bytes));
    std::string_view text = *table.m_bytes;
    // A UTF-8 byte-order mark before the header is skipped.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }

    std::size_t pos = 0;
    std::size_t lineNumber = 0;
    bool haveHeader = false;
    while (pos < text.size()) {
        const std::string_view line = NextLine(text, pos);
        // Numbers count every physical line from 1, blanks and the header included, so messages
        // point at the real line.
        ++lineNumber;
        const std::size_t first = table.m_fields.size();
        bool blank = true;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = line.find(',', start);
            const std::string_view cell = TrimField(
                line.substr(start, comma == std::string_view::npos ? line.npos : comma - start));
            // A line whose fields are all empty after trimming, such as ",,,,", counts as blank.
            blank = blank && cell.empty();
            table.m_fields.push_back(cell);
            if (comma == std::string_view::npos) {
                break;
            }
            start = comma + 1;
        }
        // Blank lines before the header are dropped without being counted.
        if (blank) {
            table.m_fields.resize(first);
            if (haveHeader) {
                ++table.m_blankLines;
            }
            continue;
        }
        if (!haveHeader) {
            for (std::size_t i = first; i < table.m_fields.size(); ++i) {
                table.m_header.emplace_back(table.m_fields[i]);
            }
            table.m_fields.resize(first);
            haveHeader = true;
            continue;
        }
        // A row keeps its own field count, which may differ from the header's.
        table.m_rows.push_back(Row{lineNumber, first, table.m_fields.size() - first});
    }
    // An empty or all-blank file has no header and yields nothing.
    if (!haveHeader) {
        return std::nullopt;
    }
    return table;
}

// Ignores ASCII case; with a repeated name, the first column wins.
int CsvTable::column(std::string_view name) const {
    for (std::size_t i = 0; i < m_header.size(); ++i) {
        if (AsciiEqualIgnoringCase(m_header[i], name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// An index beyond this row's fields reads as an empty cell.
std::string_view CsvTable::field(const Row& row, int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= row.count) {
        return {};
    }
    return m_fields[row.first + static_cast<std::size_t>(index)];
}

} // namespace zeph
