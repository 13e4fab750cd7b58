/*
 * Checks how SystemLimits reads the player's text boxes and choices. Keep-every and odds texts
 * have defaults for empty input and give nullopt for text they reject. The similarity choice maps
 * to a limit, and the window text must be a number. Size boxes reach the size flags only through
 * TakeSizeFlags.
 */
#include "SystemLimits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace zeph {
namespace {

// Empty, blank and "0" all give 1, and surrounding spaces are trimmed. Negative values and values
// beyond 32 bits pass through unchanged. Letters, a comma, or a number too large for int64 give
// nullopt.
TEST(SystemLimitsTest, KeepEveryReadsEmptyAndZeroAsOne) {
    const struct {
        const char* text;
        std::optional<std::int64_t> n;
    } cases[] = {
        {"", 1},
        {"  ", 1},
        {"0", 1},
        {"10", 10},
        {" 7 ", 7},
        {"-1", -1},
        {"5000000000", 5000000000},
        {"abc", std::nullopt},
        {"1,5", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    // One object is reused for every case, so each SetKeepEveryText must replace the previous
    // result completely and not merge with it.
    SystemLimits limits;
    for (const auto& c : cases) {
        // Labels any failing expectation with the input text of its case.
        SCOPED_TRACE(c.text);
        limits.SetKeepEveryText(c.text);
        EXPECT_EQ(limits.KeepEvery(), c.n);
    }
}

// Unlike keep-every, an empty bound reads as 0, not 1. Only the comma is taken as the decimal
// mark, so "2.5" is rejected.
TEST(SystemLimitsTest, OddsBoundsUseTheDecimalCommaAndEmptyIsZero) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"", 0.0},          {"1", 1.0}, {"2,5", 2.5}, {"99999", 99999.0}, {"2.5", std::nullopt},
        {"x", std::nullopt}};
    SystemLimits limits;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Both bounds get the same text because they follow the same parsing rule.
        limits.SetLowerOddsText(c.text);
        limits.SetUpperOddsText(c.text);
        EXPECT_EQ(limits.LowerOdds(), c.value);
        EXPECT_EQ(limits.UpperOdds(), c.value);
    }
}

TEST(SystemLimitsTest, SimilarityChoiceGivesTheLimitAndTheWindowMustBeANumber) {
    SystemLimits limits;
    // Index 0 is the variable choice with limit 0. Indices 1..8 give limits 9 down to 2.
    EXPECT_EQ(SystemLimits::SimilarityItems()[0], "Μεταβλητο");
    EXPECT_EQ(SystemLimits::SimilarityItems()[1], "9-άρι");
    EXPECT_EQ(SystemLimits::SimilarityItems()[8], "2-άρι");
    EXPECT_EQ(limits.SimilarityLimit(), 0);
    limits.SetSimilarityChoice(1);
    EXPECT_EQ(limits.SimilarityLimit(), 9);
    limits.SetSimilarityChoice(8);
    EXPECT_EQ(limits.SimilarityLimit(), 2);
    // Choices 9 and −1 lie outside 0..8 and are ignored, so the choice set before them, 8,
    // remains.
    limits.SetSimilarityChoice(9);
    limits.SetSimilarityChoice(-1);
    EXPECT_EQ(limits.SimilarityChoice(), 8);

    EXPECT_EQ(limits.SimilarityWindow(), 1); // "1" until the player changes it
    limits.SetSimilarityWindowText("0");
    EXPECT_EQ(limits.SimilarityWindow(), 0);
    // An empty window gives nullopt instead of a default, which sets it apart from the other
    // texts.
    limits.SetSimilarityWindowText("");
    EXPECT_EQ(limits.SimilarityWindow(), std::nullopt);
}

TEST(SystemLimitsTest, SizeFlagsAreACopyTakenFromTheBoxes) {
    SystemLimits limits;
    // Boxes 0 and 11 lie outside the valid range and are not stored, as the last two checks show.
    limits.SetSizeBox(3, true);
    limits.SetSizeBox(0, true);
    limits.SetSizeBox(11, true);
    EXPECT_FALSE(limits.SizeFlag(3));
    // Copies the boxes into the flags. Later box changes, such as 3 off and 10 on, do not reach
    // the flags until the next copy.
    limits.TakeSizeFlags();
    limits.SetSizeBox(3, false);
    limits.SetSizeBox(10, true);
    EXPECT_TRUE(limits.SizeFlag(3));
    EXPECT_FALSE(limits.SizeFlag(10));
    EXPECT_FALSE(limits.SizeBox(0));
    EXPECT_FALSE(limits.SizeBox(11));
}

} // namespace
} // namespace zeph
