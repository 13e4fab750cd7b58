/*
 * Picks one grid cell's colours: the header row and label column come first, then navy for a full
 * share, otherwise light blue with grey on odd rows.
 */
#include "CellAttributes.h"

namespace zeph::marovia {

CellColours CellAttributes(int col, int row, std::string_view text, std::string_view leftText) {
    CellColours colours{PlainBackground, Black};
    if (row % 2 == 1) {
        colours.background = OddRowBackground;
    }
    if (row == 0 || col == 0) {
        return {FixedBackground, White};
    }
    if (text == "100,00%" && leftText != "1") {
        return {FullShareBackground, White};
    }
    return colours;
}

} // namespace zeph::marovia
