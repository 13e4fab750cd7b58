#pragma once

#include <cstdint>

namespace zeph {

// What a click on an odds cell of the coupon grid changes, and how marked cells are coloured.
enum class GridMode : std::uint8_t {
    Selection = 0, // outcomes of the system (`SelectionMatrix`)
    Contra = 1,    // outcomes of the current contra
    Winning = 2,   // winning outcomes (`WinningColumn`)
};

} // namespace zeph
