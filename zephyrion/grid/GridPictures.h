#pragma once

#include <string_view>

namespace zeph {

// The pictures that the coupon grid draws, each from a file of the program folder.
enum class GridPicture {
    None,
    Eur,
    Tse,
    Uefa,
    Ag,
    Ar,
    Ay,
    Be,
    Br,
    Ga,
    Ge,
    Da,
    El,
    Is,
    It,
    No,
    Ol,
    Po,
    Sk,
    So,
    To,
    Fi,
    Fil,
    Chl,
    Kind1,
    Kind2,
    Kind3,
    TableA,
    TableB,
};
constexpr int GridPictureCount = static_cast<int>(GridPicture::TableB) + 1;

// What a cell shows as a picture and how far right of the cell's left edge it starts.
struct CellPicture {
    GridPicture picture = GridPicture::None;
    int xOffset = 0;
};

// Bare file name of a picture ("ΑΓ.bmp"); empty for None.
std::string_view PictureFileName(GridPicture picture);

// The picture of a cell from its column and text (trimmed here): column 1 by the first of its
// championship prefixes that the text starts with (texts of at least two characters), column 4
// by the kind digit, columns 9 and 10 by the odds-table digit. The championship picture sits
// 30 pixels in, the others at the left edge. Every picture is centred vertically and drawn with
// olive, RGB (128, 128, 0), as its transparent colour.
CellPicture CellPictureOf(int col, std::string_view text);

} // namespace zeph
