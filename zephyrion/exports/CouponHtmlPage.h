#pragma once

#include "PageText.h"

#include <string>

namespace zeph {

class CouponGrid;
struct Deployment;

// "kup.html": the coupon as the grid shows it, one table row per grid row, with the maker's
// web address in the header and his notice in the footer.
class CouponHtmlPage {
  public:
    static constexpr const char* FileName = "kup.html";

    static PageText Page(const CouponGrid& grid, const Deployment& deployment);
};

} // namespace zeph
