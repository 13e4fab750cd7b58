/*
 * Tests the serial-date helpers, where a date is a double counting days from 30/12/1899 (serial 0)
 * and its fraction is the time of day. The tests cover round trips between calendar days, serials
 * and dd/mm/yyyy text, and the refusal of days and times that do not exist. They also cover
 * rounding of the time part and the bounds 01/01/0001 to 31/12/9999, beyond which nothing decodes.
 * Strict parsing of date and time text is checked, and so is whether NowAsDate agrees with the
 * local calendar. Each test stands alone; only the last one reads the clock.
 */
#include "Date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

namespace zeph {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct DayCase {
    int y, m, d;
    double serial;
    const char* text;
};

TEST(DateTest, CalendarDaysRoundTrip) {
    // The table covers serial 0, both range ends and 1900. 01/03/1900 is 61 because 01/01/1900 is
    // 2, January adds 31 to give 33 for 01/02, and a 28-day February adds 28. So 1900 gets no 29
    // February.
    const DayCase cases[] = {
        {1899, 12, 30, 0, "30/12/1899"},       {1899, 12, 31, 1, "31/12/1899"},
        {1900, 1, 1, 2, "01/01/1900"},         {1900, 3, 1, 61, "01/03/1900"},
        {2000, 2, 29, 36585, "29/02/2000"},    {2005, 3, 5, 38416, "05/03/2005"},
        {9999, 12, 31, 2958465, "31/12/9999"}, {1, 1, 1, -693593, "01/01/0001"},
        {1899, 12, 29, -1, "29/12/1899"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Exact equality on doubles is sound here because every serial in the table is a whole
        // number.
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial);
        int y = 0, m = 0, d = 0;
        ASSERT_TRUE(DecodeDate(c.serial, y, m, d));
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(DateText(c.serial), c.text);
        EXPECT_EQ(ParseDate(c.text), c.serial);
    }
}

TEST(DateTest, EncodeRejectsDaysThatDoNotExist) {
    EXPECT_TRUE(std::isnan(EncodeDate(2020, 2, 30)));
    EXPECT_TRUE(std::isnan(EncodeDate(1900, 2, 29))); // 1900 is not a leap year
    EXPECT_TRUE(std::isnan(EncodeDate(2021, 4, 31)));
    EXPECT_TRUE(std::isnan(EncodeDate(2020, 13, 1)));
    EXPECT_TRUE(std::isnan(EncodeDate(2020, 0, 1)));
    EXPECT_TRUE(std::isnan(EncodeDate(0, 12, 31)));
    EXPECT_TRUE(std::isnan(EncodeDate(10000, 1, 1)));
    EXPECT_TRUE(std::isnan(EncodeTime(24, 0)));
    EXPECT_TRUE(std::isnan(EncodeTime(12, 60)));
    EXPECT_TRUE(std::isnan(EncodeTime(12, 0, -1)));
}

// The day is the whole part cut toward zero, and the time is the absolute value of the fraction.
// For -1.25 the day is -1 (29/12/1899) and the time is 0.25, which is 06:00.
TEST(DateTest, NegativeDateKeepsTimeAsAbsoluteFraction) {
    // -1.25 is 29/12/1899 06:00, -0.5 is 30/12/1899 12:00.
    EXPECT_EQ(DateText(-1.25), "29/12/1899");
    EXPECT_EQ(TimeText(-1.25), "06:00");
    EXPECT_EQ(DateText(-0.5), "30/12/1899");
    EXPECT_EQ(TimeText(-0.5), "12:00");
    // Truncation toward zero keeps -693593.5 on the first valid day instead of moving it to the
    // day before.
    EXPECT_EQ(DateText(-693593.5), "01/01/0001");
}

TEST(DateTest, TimeOfDay) {
    const double t = EncodeDate(2005, 3, 5) + EncodeTime(9, 5, 59);
    EXPECT_EQ(TimeText(t), "09:05"); // minutes are cut, not rounded
    int h = 0, m = 0, s = 0;
    ASSERT_TRUE(DecodeTime(t, h, m, s));
    EXPECT_EQ(h * 10000 + m * 100 + s, 90559);

    // A value a hair below the second still decodes to that second.
    ASSERT_TRUE(DecodeTime(EncodeTime(10, 0, 30) - 1e-12, h, m, s));
    EXPECT_EQ(h * 10000 + m * 100 + s, 100030);

    // Milliseconds are rounded, then dropped.
    ASSERT_TRUE(DecodeTime(EncodeTime(10, 0, 0) + 0.6 / 86400, h, m, s));
    EXPECT_EQ(h * 10000 + m * 100 + s, 100000);

    // 23:59:59.9996 rounds to midnight of the next day, in date and time alike.
    const double late = EncodeDate(2000, 2, 28) + (86400 - 0.0004) / 86400;
    EXPECT_EQ(DateText(late), "29/02/2000");
    EXPECT_EQ(TimeText(late), "00:00");
}

TEST(DateTest, UndecodableValuesGiveNothing) {
    // 2958466 is the first day after 31/12/9999, and -693594 is the day before 01/01/0001. 2958466
    // - 1e-9 rounds up past the limit, so it is refused as well.
    const double bad[] = {kNaN,      kInf,      -kInf,
                          2958466.0, -693594.0, 2958466 - 1e-9,
                          1e300,     -1e300,    std::numeric_limits<double>::max()};
    for (double v : bad) {
        SCOPED_TRACE(v);
        int a = -7, b = -7, c = -7;
        EXPECT_FALSE(DecodeDate(v, a, b, c));
        EXPECT_FALSE(DecodeTime(v, a, b, c));
        // Only the first output is checked, but all three start at -7 to show that a failed decode
        // writes nothing.
        EXPECT_EQ(a, -7); // outputs untouched
        EXPECT_EQ(DateText(v), "");
        EXPECT_EQ(TimeText(v), "");
    }
    // Late on 31/12/9999 is still a date.
    EXPECT_EQ(DateText(2958465.9999), "31/12/9999");
    EXPECT_EQ(TimeText(2958465.9999), "23:59");
    // The smallest positive double is still serial 0, which is 30/12/1899.
    EXPECT_EQ(DateText(std::numeric_limits<double>::denorm_min()), "30/12/1899");
}

TEST(DateTest, ParseDateAcceptsOnlyCalendarDays) {
    EXPECT_EQ(ParseDate("5/3/2005"), 38416.0);
    EXPECT_EQ(ParseDate(" 05/3/2005\t"), 38416.0);
    // The accepted form is day and month of one or two digits, a year of exactly four digits, '/'
    // as the only separator and surrounding whitespace only. A year of 0000 and impossible days
    // are rejected, as in encoding.
    const char* rejected[] = {
        "",           "   ",         "abc",         "31/02/2020", "29/02/1900",
        "32/01/2020", "00/01/2020",  "01/00/2020",  "01/13/2020", "1/1/0000",
        "05/03/05",   "05/03/20055", "005/03/2005", "05-03-2005", "05.03.2005",
        "5/3/2005x",  "+5/3/2005",   "5 /3/2005",   "5//2005"};
    for (const char* text : rejected)
        EXPECT_FALSE(ParseDate(text).has_value()) << '"' << text << '"';
}

TEST(DateTest, ParseTime) {
    EXPECT_EQ(ParseTime("09:05"), EncodeTime(9, 5));
    EXPECT_EQ(ParseTime("9:05"), EncodeTime(9, 5));
    EXPECT_EQ(ParseTime(" 23:59:59 "), EncodeTime(23, 59, 59));
    EXPECT_EQ(ParseTime("00:00"), 0.0);
    // Hours take one or two digits, while minutes and optional seconds take exactly two. 24 hours,
    // 60 minutes or 60 seconds are refused.
    const char* rejected[] = {"",       "9",      "9:5",    "24:00", "12:60", "12:00:60",
                              "12:00:", "123:00", "12:000", "12.00", "-1:00", "12:00 pm"};
    for (const char* text : rejected)
        EXPECT_FALSE(ParseTime(text).has_value()) << '"' << text << '"';
}

TEST(DateTest, NowIsTodayInLocalTime) {
    const std::time_t t = std::time(nullptr);
    const double now = NowAsDate();
    std::tm local{};
    // localtime_r is the POSIX reentrant call and fills the broken-down local time of the same
    // instant.
    localtime_r(&t, &local);
    int y = 0, m = 0, d = 0;
    ASSERT_TRUE(DecodeDate(now, y, m, d));
    // Allow for midnight passing between the two readings.
    const double today = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    EXPECT_GE(now, today);
    // The extra second allows for midnight passing between std::time and NowAsDate, which would
    // put now just past today + 1.
    EXPECT_LT(now, today + 1.0 + 1.0 / 86400);
}

} // namespace
} // namespace zeph
