#pragma once

#include "PageText.h"

namespace zeph {

class CouponGrid;

// The XML coupon: a "<game>" element per grid row with 22 children, one per line, in the
// order of the grid columns the player sees; values escaped.
class CouponXml {
  public:
    static constexpr const char* FileName = "kup.xml";
    static constexpr int LinesPerGame = 24;

    // `today` gives the day of the week and the date written into every game.
    static PageText Page(const CouponGrid& grid, double today);
    // 1 = Sunday .. 7 = Saturday.
    static int DayOfWeek(double date);
};

} // namespace zeph
