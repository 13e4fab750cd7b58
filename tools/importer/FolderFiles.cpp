/*
 * Builds the bytes of the small fixed files of a program folder: the championship list, the
 * preferences block, a zero-filled apod.dod block and the chat profile record. ColumnStyle maps a
 * grid column number to a background, ink and font style. Preferences applies those styles to its
 * entries, then sets the marking styles, the grid background and two numeric options before
 * serializing through Prefs::bytes. Text that reaches a file passes through ToCp1253, so UTF-8
 * input is stored as code page 1253.
 */
#include "FolderFiles.h"

#include "Cp1253.h"
#include "Preferences.h"

#include <algorithm>

namespace zeph {
namespace {

using Prefs = ::zeph::Preferences;

// The three attributes Preferences writes for one entry; both colours are values made by
// Prefs::Rgb.
struct Style {
    std::int32_t background;
    std::int32_t ink;
    std::uint8_t fontStyle;
};

// Grid columns: date, championship, time, code, kind, forecasts, teams, results, then the
// outcome families, each family in its own light shade.
Style ColumnStyle(int column) {
    const std::int32_t black = Prefs::Rgb(0, 0, 0);
    // Column 3 must be tested before the range below, which would otherwise give it the plain
    // light shade.
    if (column == 3) {
        return {Prefs::Rgb(255, 250, 205), black, Prefs::Bold}; // code
    }
    if (column <= 4) {
        return {Prefs::Rgb(232, 238, 247), black, 0};
    }
    // Columns 5 and 8 are picked out here, before the range test at 17 would catch them.
    if (column == 5 || column == 8) {
        return {Prefs::Rgb(225, 245, 225), Prefs::Rgb(0, 100, 0), Prefs::Bold};
    }
    if (column == 6 || column == 7) {
        return {Prefs::Rgb(255, 255, 255), black, 0};
    }
    // Columns 9 to 17, the first outcome family.
    if (column <= 17) {
        return {Prefs::Rgb(245, 240, 230), black, 0};
    }
    if (column <= 20) {
        return {Prefs::Rgb(255, 255, 215), black, Prefs::Bold}; // 1, X, 2
    }
    if (column <= 23) {
        return {Prefs::Rgb(228, 242, 255), black, 0}; // double chances
    }
    if (column <= 32) {
        return {Prefs::Rgb(240, 232, 250), black, 0}; // half-time/full-time
    }
    // Exact scores, shaded by the home side's goals so that the five groups stand apart.
    const bool even = ((column - 33) / 5) % 2 == 0;
    // Columns 33 to 37 give group 0 (even, the lighter shade), 38 to 42 group 1 (darker), and so
    // on. Preferences only asks for columns up to 57, so the last group, 53 to 57, is group 4 and
    // light again.
    return {even ? Prefs::Rgb(235, 250, 235) : Prefs::Rgb(220, 240, 220), black, 0};
}

} // namespace

// Each championship becomes one line "*key,name" ending in CR LF. The whole text is converted once
// at the end.
std::string FolderFiles::ChampionshipList(const std::vector<const ChampionshipInfo*>& list) {
    std::string text;
    for (const ChampionshipInfo* championship : list) {
        text += "*";
        text += championship->key;
        text += ",";
        text += championship->name;
        text += "\r\n";
    }
    return ToCp1253(text);
}

namespace {
constexpr const char* DemoFontName = "DejaVu Sans Condensed";
} // namespace

std::string FolderFiles::Preferences() {
    Prefs prefs;
    // The block is cleared before any entry is set, so values not set below keep whatever clear()
    // leaves.
    prefs.clear();
    for (int i = 0; i < Prefs::Entries; ++i) {
        // Entries 0 to 57 take their grid column's style; any later entry gets a white background,
        // black ink and no style.
        const Style style =
            i <= 57 ? ColumnStyle(i) : Style{Prefs::Rgb(255, 255, 255), Prefs::Rgb(0, 0, 0), 0};
        prefs.SetColour(i, style.background);
        prefs.SetFontColour(i, style.ink);
        prefs.SetFontStyle(i, style.fontStyle);
        // A narrow face that every Linux desktop of the suite has: four-character odds fit
        // the 32-pixel columns of the grid.
        prefs.SetFontName(i, DemoFontName);
        prefs.SetFontSize(i, 8);
    }
    // The three marking styles and the grid background.
    prefs.SetColour(Prefs::MarkedOutcome, Prefs::Rgb(255, 190, 0));
    prefs.SetFontColour(Prefs::MarkedOutcome, Prefs::Rgb(0, 0, 0));
    prefs.SetFontStyle(Prefs::MarkedOutcome, Prefs::Bold);
    prefs.SetColour(Prefs::CurrentContra, Prefs::Rgb(0, 120, 215));
    prefs.SetFontColour(Prefs::CurrentContra, Prefs::Rgb(255, 255, 255));
    prefs.SetFontStyle(Prefs::CurrentContra, Prefs::Bold);
    prefs.SetColour(Prefs::WinningOutcome, Prefs::Rgb(0, 150, 60));
    prefs.SetFontColour(Prefs::WinningOutcome, Prefs::Rgb(255, 255, 255));
    prefs.SetFontStyle(Prefs::WinningOutcome, Prefs::Bold);
    prefs.SetColour(Prefs::GridBackground, Prefs::Rgb(212, 208, 200));
    prefs.SetHistoryGames(10);
    prefs.SetOddsTolerance(0.10);
    const auto bytes = prefs.bytes();
    // The serialized block is copied byte for byte into a std::string, the same form the other
    // builders return.
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::string FolderFiles::ApodDod() {
    return std::string(ApodDodSize, '\0');
}

std::string FolderFiles::ChatProfile(std::string_view nickname, std::string_view email) {
    std::string record(ChatProfileSize, '\0');
    // Writes a length-prefixed text: the byte at `offset` holds the length and the text follows
    // it. The converted text is cut to `room` bytes before its size is stored, so the length byte
    // always matches what is copied.
    auto put = [&](std::size_t offset, std::string_view utf8, std::size_t room) {
        const std::string text = ToCp1253(utf8).substr(0, room);
        record[offset] = static_cast<char>(text.size());
        std::copy(text.begin(), text.end(),
                  record.begin() + static_cast<std::ptrdiff_t>(offset + 1));
    };
    // The nickname gets 173 - 1 = 172 bytes, offsets 1 to 172, ending just before the e-mail's
    // length byte.
    put(0, nickname, ChatEmailOffset - 1);
    // The e-mail gets 280 - 173 - 1 = 106 bytes, offsets 174 to 279, ending at the record's last
    // byte.
    put(ChatEmailOffset, email, ChatProfileSize - ChatEmailOffset - 1);
    return record;
}

} // namespace zeph
