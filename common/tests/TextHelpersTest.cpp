/*
 * Table-driven checks of the text validators, followed by the binomial coefficient and the trim
 * helper, with each case pairing an input with its expected result.
 */
#include "TextHelpers.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(TextHelpers, Validators) {
    struct Case {
        bool (*check)(std::string_view);
        const char* text;
        bool expected;
    };
    // The cases bound coupon codes to three digits between 111 and 666, with surrounding spaces
    // ignored. Odds need a comma with digits on both sides, and 100,0 is accepted but 100,5 is
    // not.
    const Case cases[] = {
        {IsCouponCode, "111", true},
        {IsCouponCode, "666", true},
        {IsCouponCode, " 145 ", true},
        {IsCouponCode, "110", false},
        {IsCouponCode, "667", false},
        {IsCouponCode, "12", false},
        {IsCouponCode, "1234", false},
        {IsCouponCode, "", false},
        {IsDigits, "0123", true},
        {IsDigits, "", false},
        {IsDigits, "-1", false},
        {IsDigits, "   ", false},
        {IsSignedDigits, "-12", true},
        {IsSignedDigits, "1,2", false},
        {IsDigitsAndCommas, "1,2,3", true},
        {IsDigitsAndCommas, "1.2", false},
        {IsOddsText, "1,55", true},
        {IsOddsText, "100,0", true},
        {IsOddsText, " 2,5 ", true},
        {IsOddsText, "1.55", false},
        {IsOddsText, ",55", false},
        {IsOddsText, "155,", false},
        {IsOddsText, "100,5", false},
        {IsOddsText, "155", false},
        {IsOddsText, "1,5,5", false},
        {IsSignSequence, "X12", true},
        {IsSignSequence, "12", true},
        {IsSignSequence, "X1", true},
        {IsSignSequence, "2", true},
        {IsSignSequence, "1X", false},
        {IsSignSequence, "", false},
        {IsSignSequence, "X2", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.check(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(TextHelpers, Binomial) {
    EXPECT_EQ(Binomial(10, 3), 120);
    EXPECT_EQ(Binomial(0, 0), 1);
    // When k exceeds n, or either argument is negative, the result is 0 rather than an error.
    EXPECT_EQ(Binomial(3, 5), 0);
    EXPECT_EQ(Binomial(0, 2), 0);
    EXPECT_EQ(Binomial(-1, 0), 0);
    EXPECT_EQ(Binomial(5, -1), 0);
    // Large results that still fit in a signed 64-bit integer.
    EXPECT_EQ(Binomial(216, 10), 49310582458974408LL);
    EXPECT_EQ(Binomial(60, 30), 118'264'581'564'861'424);
}

TEST(TextHelpers, TrimOrDash) {
    EXPECT_EQ(TrimOrDash("  ΠΑΟΚ \t"), "ΠΑΟΚ");
    // Text that is only whitespace, line breaks included, gives a dash, as does empty text.
    EXPECT_EQ(TrimOrDash(" \r\n"), "-");
    EXPECT_EQ(TrimOrDash(""), "-");
}

} // namespace
} // namespace zeph
