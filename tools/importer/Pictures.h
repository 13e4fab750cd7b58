#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zeph {

// The pictures of a program folder, drawn in code: the championship pictures of the coupon
// grid (country flags and the competition pictures), the kind pictures "1gr_s.bmp" ..
// "3gr_s.bmp", the odds-table pictures "pina.bmp" and "pinb.bmp", "win.bmp", and the pictures
// of the odds-table windows under "pinakes/". File names are UTF-8 ("ΑΓ.bmp").
class Pictures {
  public:
    // Flag size: the coupon grid's championship column is three flags wide.
    static constexpr int FlagWidth = 24;
    static constexpr int FlagHeight = 16;
    // Kind pictures: their height is the grid's row height.
    static constexpr int KindSize = 20;

    // (relative file name, file bytes) of every picture.
    static std::vector<std::pair<std::string, std::string>> All();
};

} // namespace zeph
