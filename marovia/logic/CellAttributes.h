#pragma once

#include <cstdint>
#include <string_view>

namespace zeph::marovia {

// Colours of one grid cell as 0xRRGGBB.
struct CellColours {
    std::uint32_t background = 0;
    std::uint32_t font = 0;

    bool operator==(const CellColours&) const = default;
};

constexpr std::uint32_t PlainBackground = 0xC9E4ED;
constexpr std::uint32_t OddRowBackground = 0xC0C0C0;
constexpr std::uint32_t FixedBackground = 0x008080; // header row and label column
constexpr std::uint32_t FullShareBackground = 0x000080;
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;

// The colours of the cell in `col`, `row` (row 0 is the header row) holding `text`, with
// `leftText` the text of the cell to its left: light blue, grey on odd rows, teal with white
// text for the header and the label column, and navy with white text for a share of
// "100,00%" unless the count beside it is exactly "1".
CellColours CellAttributes(int col, int row, std::string_view text, std::string_view leftText);

} // namespace zeph::marovia
