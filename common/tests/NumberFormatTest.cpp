/*
 * Tests number formatting with comma as decimal mark and dot as grouping mark, whatever the C
 * locale. In FormatFloat patterns, '#' is an optional digit and '0' a required one. A ',' in the
 * integer part turns on grouping in threes, and other characters or quoted text are copied as
 * literals. Values round half away from zero. FormatCount formats 64-bit integers exactly,
 * FormatGeneral writes up to 15 significant digits and switches to E form, and ParseDecimal reads
 * the comma form strictly.
 */
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace zeph {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FloatCase {
    const char* pattern;
    double value;
    const char* expected;
};

TEST(NumberFormatTest, FormatFloatPatterns) {
    // Rounding works on the 15-digit decimal form, not on the binary value. 2.675 is held just
    // below 2.675, but at 15 digits it reads 2.67500000000000 and rounds to 2,68. With "0.00",
    // -0.001 rounds to zero and loses its sign, while -0.005 becomes -0,01. 1e17 fits in 18
    // integer digits, but 1e18 needs 19, so it falls back to the general form.
    const FloatCase cases[] = {
        // Optional digits only: a zero integer part shows no digit at all.
        {"##.##", 0.5, ",5"},
        {"##.##", 0, ""},
        {"#", 0, ""},
        {"#", 7.5, "8"},
        {"#", 1234567, "1234567"}, // integer digits beyond the placeholders
        {"##.##", 1.5, "1,5"},
        {"##.##", 1.05, "1,05"},
        {"##.##", 1.999, "2"},
        {"##.#0", 1.5, "1,50"},
        {"##.#0", 3, "3,00"},
        {"##.00", 2.1, "2,10"},
        {"##.00", 0.5, ",50"},
        {"##.00", 12345.6, "12345,60"},
        // Half away from zero at the 15 digit decimal form.
        {"##.00", 2.675, "2,68"},
        {"##.00", 1.005, "1,01"},
        {"##.00", 0.125, ",13"},
        {"##.00", -0.125, "-,13"},
        {"0", 0.5, "1"},
        {"0", 2.5, "3"},
        {"0", 0.4999999, "0"},
        {"0.0", 9.96, "10,0"},
        // Grouping.
        {"###,###,###,###", 1234567, "1.234.567"},
        {"###,###,###,###", 999.6, "1.000"},
        {"###,###,###,###", 0, ""},
        {"###,###", 123456789012.0, "123.456.789.012"},
        {"###,###", -1234, "-1.234"},
        {"0,000", 5, "0.005"},
        {"#,##0.00", 1234.5, "1.234,50"},
        // Literals stay where they stand.
        {"###,###.## E", 1234.5, "1.234,5 E"},
        {"###,###.## E", 0, " E"},
        {"###,### E.", 1234.7, "1.235 E"},
        {"0.00 %", 0, "0,00 %"},
        {"0.00 %", 12.5, "12,50 %"},
        {"00.00%", 5.5, "05,50%"},
        {"00.##%", 12.345, "12,35%"},
        {"00.##%", 7, "07%"},
        {"\"x=\"0.0", 1.25, "x=1,3"},
        // The sign disappears when the rounded value is zero.
        {"0.00", -0.001, "0,00"},
        {"0.00", -0.005, "-0,01"},
        {"##.##", -0.0, ""},
        {"0", -3, "-3"},
        // Not a number.
        {"##.##", kNaN, "NAN"},
        {"##.##", kInf, "INF"},
        {"###,###", -kInf, "-INF"},
        // Extremes never break the layout.
        {"##.##", 1e-300, ""},
        {"0.00", std::numeric_limits<double>::denorm_min(), "0,00"},
        {"#", 1e17, "100000000000000000"},
        {"#", 1e18, "1E18"}, // more than 18 integer digits: general form
        {"#", 1e20, "1E20"},
        {"", 1.75, "1,75"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected)
            << "pattern \"" << c.pattern << "\" value " << c.value;
}

TEST(NumberFormatTest, FormatCountKeepsEveryDigit) {
    // 4000000000123456789 is beyond the 53-bit precision of a double, so every digit survives only
    // if integers are never formatted through double. The next value is the largest uint64.
    EXPECT_EQ(FormatCount("###,###,###,###", 4000000000123456789ULL), "4.000.000.000.123.456.789");
    EXPECT_EQ(FormatCount("###,###,###,###", 18446744073709551615ULL),
              "18.446.744.073.709.551.615");
    EXPECT_EQ(FormatCount("###,###,###,###", 1000), "1.000");
    EXPECT_EQ(FormatCount("###,###,###,###", 0), "");
    EXPECT_EQ(FormatCount("0", 0), "0");
    // Required decimal places are filled even for an integer: 5 becomes 5,00.
    EXPECT_EQ(FormatCount("##.00", 5), "5,00");
    EXPECT_EQ(FormatCount("###,### E.", 1234567), "1.234.567 E");
}

TEST(NumberFormatTest, FormatGeneral) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {1.75, "1,75"},
        {12, "12"},
        {0, "0"},
        {-0.0, "0"},
        {-0.5, "-0,5"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {123456789012345, "123456789012345"},
        {999999999999999.9, "1E15"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {-1.25e100, "-1,25E100"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1,5E-7"},
        {kNaN, "NAN"},
        {kInf, "INF"},
        {-kInf, "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value), c.expected) << c.value;
}

TEST(NumberFormatTest, ParseDecimal) {
    const struct {
        const char* text;
        double value;
    } accepted[] = {
        {"1,75", 1.75}, {" -0,5 ", -0.5},   {"+12", 12},     {"12,", 12},
        {",5", 0.5},    {"1,5E-3", 1.5e-3}, {"2e+2", 200},   {"1E20", 1e20},
        {"0", 0},       {"1e-400", 0},      {"007,50", 7.5},
    };
    for (const auto& c : accepted) {
        const auto v = ParseDecimal(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    // Rejected: the dot as decimal mark, grouping, a lone sign or comma, an incomplete exponent,
    // inner spaces, NAN, INF, hex and an exponent beyond the range of double.
    const char* rejected[] = {"",    "  ",  "1.5",  "1,5,0", "1.000,5", ",",   "-",
                              "+,",  "1e",  "1e+",  "E5",    "1,5x",    "1 5", "--1",
                              "NAN", "INF", "0x10", "1e400", "1,5 E3"};
    for (const char* text : rejected)
        EXPECT_FALSE(ParseDecimal(text).has_value()) << '"' << text << '"';
}

TEST(NumberFormatTest, TextRoundTripsThroughGeneralForm) {
    // EXPECT_DOUBLE_EQ allows a few units in the last place, because 15 digits need not hold every
    // bit of the original value.
    for (double v : {1.75, -0.5, 1e20, 1.5e-7, 123456.789, -9.87654321e-12})
        EXPECT_DOUBLE_EQ(*ParseDecimal(FormatGeneral(v)), v);
}

TEST(NumberFormatTest, IgnoresTheMachineLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // The name is copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = old ? old : "C";
    // Any one installed non-C locale is enough. If all three calls fail, the locale is unchanged
    // and the test is skipped.
    if (!std::setlocale(LC_ALL, "el_GR.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8") &&
        !std::setlocale(LC_ALL, "en_US.UTF-8"))
        GTEST_SKIP() << "no locale other than C is installed";
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
    EXPECT_EQ(FormatGeneral(1.5e-7), "1,5E-7");
    EXPECT_EQ(ParseDecimal("1234,5"), 1234.5);
    // The saved locale is restored so that later tests run under the original settings.
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
} // namespace zeph
