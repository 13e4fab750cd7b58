#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zeph {

// Coupon periods and match codes. A coupon period is a betting week from Tuesday to the next
// Monday, so that a weekend round and its Monday matches share one coupon and the midweek
// round starts the next. Within a period every match gets its own code, three digits 1..6,
// given in kick-off order: 111, 112, ..., 116, 121, ..., 666 — 216 codes.
//
// A week of more than 216 matches is spread over several periods: whole days in order, each
// period taking days while they fit; a single day of more than 216 matches is cut in kick-off
// order.
class CouponCalendar {
  public:
    static constexpr int CodesPerPeriod = 216;

    // The Tuesday that starts the week of `day` (whole days since 30/12/1899, a Saturday).
    static double WeekStart(double day);
    // The code of the match at `index` (0..215) of its period: 0 → 111, 215 → 666.
    static std::uint16_t Code(int index);

    struct Periods {
        std::vector<int> period; // per match, non-decreasing from 0
        int splitWeeks = 0;      // weeks spread over more than one period
    };
    // The periods of matches given by their days in kick-off order.
    static Periods Assign(std::span<const double> days);
};

} // namespace zeph
