/*
 * Orders a coupon table in place with an exchange sort on one odds column, breaking ties with the
 * odds in another of the first three odds columns.
 */
#include "CouponSort.h"

#include "GridColumns.h"

#include <utility>

namespace zeph {

void SortCouponByOdds(std::span<MatchRecord, 667> coupon, int col) {
    if (!GridColumns::IsOdds(col)) {
        return;
    }
    // Column 18 maps to apod index 0; for example, column 20 gives key 2 and tie 1.
    const auto key = static_cast<std::size_t>(col - GridColumns::FirstOdds);
    const std::size_t tie = col == GridColumns::FirstOdds + 2 ? 1 : 2; // "X" for "2", else "2"
    const std::size_t last = coupon.size() - 1;
    // i stops one short of the last slot so that some j = i + 1 exists; slot 0 is never read or
    // moved.
    for (std::size_t i = 1; i < last; ++i) {
        for (std::size_t j = i + 1; j <= last; ++j) {
            const double a = coupon[i].apod[key];
            const double b = coupon[j].apod[key];
            if (a > b || (a == b && coupon[i].apod[tie] < coupon[j].apod[tie])) {
                std::swap(coupon[i], coupon[j]);
            }
        }
    }
}

} // namespace zeph
