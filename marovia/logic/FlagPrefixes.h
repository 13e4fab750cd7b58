#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zeph::marovia {

// The flag pictures of the grid header: one per two-letter country prefix in Greek capitals
// with which championship codes begin, in the order in which a text is tested against them.
constexpr std::array<std::string_view, 18> FlagPrefixes = {"ΑΓ", "ΑΡ", "ΑΥ", "ΒΕ", "ΒΡ", "ΓΑ",
                                                           "ΓΕ", "ΔΑ", "ΕΛ", "ΙΣ", "ΙΤ", "ΝΟ",
                                                           "ΟΛ", "ΠΟ", "ΣΚ", "ΣΟ", "ΤΟ", "ΦΙ"};

// The picture file of a prefix in the program folder, such as "ΑΓ.bmp" (UTF-8).
std::string FlagFileName(int index);

// The prefix that a header text (UTF-8) begins with once trimmed, or -1 when none does.
int FlagIndexOf(std::string_view text);

// Top of a flag picture in a header cell: centred, then raised by 10 pixels, but never above
// the cell, so the picture is not cut off by a header lower than the picture's room.
int FlagTop(int cellTop, int cellHeight, int pictureHeight);

} // namespace zeph::marovia
