/*
 * Maps flag prefixes to picture file names, finds the first prefix that a trimmed header text
 * begins with, and places a flag picture vertically in a header cell.
 */
#include "FlagPrefixes.h"

#include "TextHelpers.h"

#include <algorithm>

namespace zeph::marovia {

std::string FlagFileName(int index) {
    if (index < 0 || index >= static_cast<int>(FlagPrefixes.size())) {
        return {};
    }
    return std::string(FlagPrefixes[static_cast<std::size_t>(index)]) + ".bmp";
}

int FlagIndexOf(std::string_view text) {
    text = Trim(text);
    for (std::size_t i = 0; i < FlagPrefixes.size(); ++i) {
        if (text.starts_with(FlagPrefixes[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int FlagTop(int cellTop, int cellHeight, int pictureHeight) {
    // A cell 31 high with a picture 16 high gives 0 + 7 - 10 = -3, which is raised to the cell top
    // 0.
    return std::max(cellTop, cellTop + (cellHeight - pictureHeight) / 2 - 10);
}

} // namespace zeph::marovia
