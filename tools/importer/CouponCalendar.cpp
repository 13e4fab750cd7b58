/*
 * Works out coupon weeks, match codes and the coupon period of each match. Assign expects days
 * already in kick-off order. It groups consecutive matches by WeekStart, gives a week that fits
 * into 216 codes one period, and spreads a larger week over several periods.
 */
#include "CouponCalendar.h"

#include <cmath>

namespace zeph {

// Floor drops the kick-off time. For day 0, a Saturday, weekday is 5, so 4 is subtracted and the
// result is -4, a Tuesday. A Monday (weekday 0) goes back 6 days. The double fmod keeps negative
// days in the range 0..6.
double CouponCalendar::WeekStart(double day) {
    const double whole = std::floor(day);
    // Day 0 is a Saturday: (whole + 5) mod 7 counts from Monday, so Tuesday is 1.
    const double weekday = std::fmod(std::fmod(whole + 5.0, 7.0) + 7.0, 7.0);
    return whole - std::fmod(weekday - 1.0 + 7.0, 7.0);
}

// The index is written in base 6, one added to each digit: 7 gives 1,2,2, which is 122, and 215
// gives 666. Indexes above 215 would give a hundreds digit above 6.
std::uint16_t CouponCalendar::Code(int index) {
    return static_cast<std::uint16_t>((index / 36 + 1) * 100 + (index / 6 % 6 + 1) * 10 +
                                      index % 6 + 1);
}

CouponCalendar::Periods CouponCalendar::Assign(std::span<const double> days) {
    Periods result;
    result.period.resize(days.size());
    int period = -1;
    std::size_t i = 0;
    while (i < days.size()) {
        // One week: [i, weekEnd).
        const double week = WeekStart(days[i]);
        std::size_t weekEnd = i;
        // Only consecutive matches form a week, so unsorted input that returns to an earlier week
        // starts a new period.
        while (weekEnd < days.size() && WeekStart(days[weekEnd]) == week) {
            ++weekEnd;
        }
        ++period;
        const int firstPeriod = period;
        int filled = 0;
        if (weekEnd - i <= static_cast<std::size_t>(CodesPerPeriod)) {
            for (; i < weekEnd; ++i) {
                result.period[i] = period;
            }
            continue;
        }
        while (i < weekEnd) {
            std::size_t dayEnd = i;
            while (dayEnd < weekEnd && std::floor(days[dayEnd]) == std::floor(days[i])) {
                ++dayEnd;
            }
            const int count = static_cast<int>(dayEnd - i);
            // A day that does not fit into a partly filled period starts a new one, which keeps
            // days whole. Because of the `filled > 0` test, a day of more than 216 matches starts
            // in an empty period and is then cut by the check inside the loop below.
            if (filled > 0 && filled + count > CodesPerPeriod) {
                ++period;
                filled = 0;
            }
            for (; i < dayEnd; ++i) {
                if (filled == CodesPerPeriod) {
                    ++period;
                    filled = 0;
                }
                result.period[i] = period;
                ++filled;
            }
        }
        if (period > firstPeriod) {
            ++result.splitWeeks;
        }
    }
    return result;
}

} // namespace zeph
