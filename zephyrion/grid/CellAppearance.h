#pragma once

#include "FlagMatrix.h"
#include "GridMode.h"
#include "Preferences.h"

#include <cstdint>
#include <string>

namespace zeph {

class CouponGrid;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    // From a Windows RGB colour value 0x00BBGGRR as the preferences store it.
    static constexpr Rgb FromWindows(std::int32_t colour) {
        const auto value = static_cast<std::uint32_t>(colour);
        return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value >> 16)};
    }
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// Colours and font of one cell of the coupon grid.
struct CellStyle {
    Rgb background;
    Rgb text;
    std::string fontName; // empty: the grid's own font
    int pointSize = 0;    // 0 or less: the grid's own size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// How a cell of the grid looks:
// - the header row is light grey with black text;
// - a highlighted row (rows below 666) is grey with yellow bold text in the font of column 0;
// - any other row is silver; once its code cell holds text the cell takes the background and
//   font of its column from the preferences, with black text; when the code is a coupon code,
//   the odds cells follow the grid mode (`currentContra` is the contra being edited, null when
//   no group is current) and the forecast columns 5 and 8 are black and bold.
CellStyle CellAppearance(const CouponGrid& grid, int row, int col, GridMode mode,
                         const FlagMatrix* currentContra, const Preferences& preferences);

} // namespace zeph
