/*
 * Maps a grid cell to the picture it draws, and a picture to its file name. FileNames is indexed
 * by the GridPicture value, so its order follows the enum, with an empty name at None.
 * CellPictureOf trims the text and then chooses by column: the championship column by prefix
 * lookup, the kind and odds-table columns by their first character.
 */
#include "GridPictures.h"

#include "GridColumns.h"
#include "TextHelpers.h"

#include <array>

namespace zeph {
namespace {

// Entry i is the file of GridPicture i; GridPixmaps::Load skips an empty name, so None is never
// loaded.
constexpr std::array<std::string_view, GridPictureCount> FileNames = {
    "",          "EUR.bmp",   "ΤΣΕ.bmp",   "UEF.bmp",  "ΑΓ.bmp",  "ΑΡ.bmp", "ΑΥ.bmp",  "ΒΕ.bmp",
    "ΒΡ.bmp",    "ΓΑ.bmp",    "ΓΕ.bmp",    "ΔΑ.bmp",   "ΕΛ.bmp",  "ΙΣ.bmp", "ΙΤ.bmp",  "ΝΟ.bmp",
    "ΟΛ.bmp",    "ΠΟ.bmp",    "ΣΚ.bmp",    "ΣΟ.bmp",   "ΤΟ.bmp",  "ΦΙ.bmp", "ΦΙΛ.bmp", "chl.bmp",
    "1gr_s.bmp", "2gr_s.bmp", "3gr_s.bmp", "pina.bmp", "pinb.bmp"};

struct Prefix {
    std::string_view text;
    GridPicture picture;
};

// Order matters: the first prefix that fits wins, so "ΦΙΛ" shows the "ΦΙ" flag, while "ΔΦ" is
// the one championship that draws ΦΙΛ.bmp.
constexpr std::array<Prefix, 28> ChampionshipPrefixes = {{
    {"EUR", GridPicture::Eur},  {"ΤΣΕ", GridPicture::Tse},  {"ΑΦΚ", GridPicture::Uefa},
    {"ΠΕΠ", GridPicture::Uefa}, {"ΠΠΚ", GridPicture::Uefa}, {"UEF", GridPicture::Uefa},
    {"ΑΓ", GridPicture::Ag},    {"ΑΡ", GridPicture::Ar},    {"ΑΥ", GridPicture::Ay},
    {"ΒΕ", GridPicture::Be},    {"ΒΡ", GridPicture::Br},    {"ΓΑ", GridPicture::Ga},
    {"ΓΕ", GridPicture::Ge},    {"ΔΑ", GridPicture::Da},    {"ΕΛ", GridPicture::El},
    {"ΙΣ", GridPicture::Is},    {"ΙΤ", GridPicture::It},    {"ΝΟ", GridPicture::No},
    {"ΟΛ", GridPicture::Ol},    {"ΠΟ", GridPicture::Po},    {"ΣΚ", GridPicture::Sk},
    {"ΣΟ", GridPicture::So},    {"ΤΟ", GridPicture::To},    {"ΦΙ", GridPicture::Fi},
    {"ΔΦ", GridPicture::Fil},   {"ΑΛΚ", GridPicture::Ag},   {"ΣΛΚ", GridPicture::Sk},
    {"CHL", GridPicture::Chl},
}};

constexpr int ChampionshipOffset = 30;

// Characters of a UTF-8 text: every byte that does not continue a sequence.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a multi-byte sequence; "ΑΓ" is four bytes but counts
        // as two characters.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

GridPicture ChampionshipPicture(std::string_view text) {
    // The count is in characters, not bytes, so a single Greek letter, though it is two bytes,
    // gives no picture.
    if (CharacterCount(text) < 2) {
        return GridPicture::None;
    }
    for (const Prefix& prefix : ChampionshipPrefixes) {
        // The match is a byte comparison against whole UTF-8 characters, so the prefix ends on a
        // character boundary of the text.
        if (text.starts_with(prefix.text)) {
            return prefix.picture;
        }
    }
    return GridPicture::None;
}

} // namespace

std::string_view PictureFileName(GridPicture picture) {
    const auto index = static_cast<std::size_t>(picture);
    // A value outside the table gets an empty name, just as None does.
    return index < FileNames.size() ? FileNames[index] : std::string_view();
}

CellPicture CellPictureOf(int col, std::string_view text) {
    const std::string_view t = Trim(text);
    // An empty text gives '\0', which falls to the default cases, so empty kind or table cells
    // draw nothing.
    const char first = t.empty() ? '\0' : t.front();
    switch (col) {
    case GridColumns::Championship:
        return {ChampionshipPicture(t), ChampionshipOffset};
    case GridColumns::Kind:
        switch (first) {
        case '1':
            return {GridPicture::Kind1, 0};
        case '2':
            return {GridPicture::Kind2, 0};
        case '3':
            return {GridPicture::Kind3, 0};
        default:
            return {};
        }
    // Column 9 uses the same digit test and pictures as column 10.
    case GridColumns::Unused:
    case GridColumns::OddsTable:
        switch (first) {
        case '1':
            return {GridPicture::TableA, 0};
        case '2':
            return {GridPicture::TableB, 0};
        default:
            return {};
        }
    default:
        return {};
    }
}

} // namespace zeph
