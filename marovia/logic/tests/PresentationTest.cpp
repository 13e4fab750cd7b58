/*
 * Table-driven checks of cell colouring by column, row, cell text and the text of the cell to the
 * left. The file also checks the flag lookup by a trimmed prefix, the flag file name and the
 * vertical position of a flag within its cell.
 */
#include "CellAttributes.h"
#include "FlagPrefixes.h"

#include <gtest/gtest.h>

namespace zeph::marovia {
namespace {

TEST(CellAttributes, ColoursByPlaceAndText) {
    struct Case {
        int col, row;
        const char* text;
        const char* left;
        CellColours expected;
    };
    // Row 0 and column 0 are fixed cells. Odd rows get the alternate background. "100,00%" gets
    // the full-share colour with "12" or "3" on its left but not with "1". "100,00% " with a
    // trailing space and "99,99%" do not.
    const Case cases[] = {
        {3, 2, "1,5", "", {PlainBackground, Black}},
        {3, 3, "1,5", "", {OddRowBackground, Black}},
        {0, 2, "X", "", {FixedBackground, White}},
        {4, 0, "Φορές", "", {FixedBackground, White}},
        {0, 0, "100,00%", "", {FixedBackground, White}},
        {2, 1, "100,00%", "12", {FullShareBackground, White}},
        {6, 4, "100,00%", "3", {FullShareBackground, White}},
        {6, 4, "100,00%", "1", {PlainBackground, Black}},
        {6, 5, "100,00%", "1", {OddRowBackground, Black}},
        {6, 4, "100,00% ", "3", {PlainBackground, Black}},
        {6, 4, "99,99%", "3", {PlainBackground, Black}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellAttributes(c.col, c.row, c.text, c.left), c.expected)
            << c.col << "," << c.row << " " << c.text;
    }
}

TEST(FlagPrefixes, PicksTheFirstPrefixOfTheTrimmedText) {
    EXPECT_EQ(FlagIndexOf("ΑΓ1"), 0);
    // Spaces around the text are ignored. Matching is case-sensitive, so "αγ1" finds nothing, and
    // "Ε" alone matches no prefix even though "ΕΛ" does.
    EXPECT_EQ(FlagIndexOf("  ΦΙΛ "), 17);
    EXPECT_EQ(FlagIndexOf("ΕΛ"), 8);
    EXPECT_EQ(FlagIndexOf("Ε"), -1);
    EXPECT_EQ(FlagIndexOf("Σημείο"), -1);
    EXPECT_EQ(FlagIndexOf("αγ1"), -1);
    EXPECT_EQ(FlagIndexOf(""), -1);
    EXPECT_EQ(FlagFileName(0), "ΑΓ.bmp");
    EXPECT_EQ(FlagFileName(18), "");
}

TEST(FlagPrefixes, FlagTopIsRaisedButStaysInTheCell) {
    EXPECT_EQ(FlagTop(0, 31, 5), 3);  // (31 - 5) / 2 - 10
    // (31 - 16) / 2 - 10 comes to -3, which is clamped to the cell's top.
    EXPECT_EQ(FlagTop(0, 31, 16), 0); // would be -3
    EXPECT_EQ(FlagTop(10, 60, 15), 22);
}

} // namespace
} // namespace zeph::marovia
