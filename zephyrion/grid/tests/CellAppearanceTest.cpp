/*
 * Tests CellAppearance on one match, 112, which the tests read on grid row 1. SetUp gives every
 * preference index its own colours, font name, size and italic style, so a style taken from the
 * wrong index fails the comparison. Set builds the expected style of one index, and Column builds
 * the same with default text colour. Each check compares a whole CellStyle, so a stray bold or
 * underline fails too.
 */
#include "CellAppearance.h"

#include "GridColumns.h"
#include "GridTestSupport.h"

namespace zeph::testing {
namespace {

constexpr int Col1 = 18;

class CellAppearanceTest : public GridFixture {
  protected:
    void SetUp() override {
        // Every index gets its own colours and font, so that a wrong index shows.
        for (int i = 0; i < Preferences::Entries; ++i) {
            // Each colour carries the index as one of its components.
            preferences->SetColour(i, Preferences::Rgb(i, 1, 2));
            preferences->SetFontColour(i, Preferences::Rgb(3, i, 4));
            preferences->SetFontName(i, "Γραμματοσειρά " + std::to_string(i));
            // Sizes run 6..25 and repeat every 20 indices (i = 23 gives 9), so the names and
            // colours, not the sizes, tell the indices apart.
            preferences->SetFontSize(i, i % 20 + 6);
            preferences->SetFontStyle(i, Preferences::Italic);
        }
        // The winning-outcome set is underlined instead of italic, so its style differs from the
        // others as well.
        preferences->SetFontStyle(Preferences::WinningOutcome, Preferences::Underline);
        Put(Match(112));
        grid.FillGrid(0);
    }

    CellStyle Style(int row, int col, GridMode mode = GridMode::Selection,
                    const FlagMatrix* contra = nullptr) const {
        return CellAppearance(grid, row, col, mode, contra, *preferences);
    }

    // The style set of one preference index.
    CellStyle Set(int index) const {
        CellStyle style;
        style.background = Rgb::FromWindows(preferences->Colour(index));
        style.text = Rgb::FromWindows(preferences->FontColour(index));
        style.fontName = preferences->FontName(index);
        style.pointSize = preferences->FontSize(index);
        style.italic = preferences->IsItalic(index);
        style.underline = preferences->IsUnderline(index);
        return style;
    }

    // A cell in the colours and font of its column, with black text.
    CellStyle Column(int col) const {
        CellStyle style = Set(col);
        style.text = {};
        return style;
    }

    std::unique_ptr<Preferences> preferences = std::make_unique<Preferences>();
};

TEST_F(CellAppearanceTest, RowsWithoutModeRules) {
    CellStyle header;
    header.background = {239, 239, 239};
    CellStyle silver;
    silver.background = {192, 192, 192};

    EXPECT_EQ(Style(0, Col1), header);
    // An ordinary match cell takes the set whose index equals its column number.
    EXPECT_EQ(Style(1, Col1), Column(Col1));
    EXPECT_EQ(Style(1, GridColumns::Home), Column(GridColumns::Home));
    EXPECT_EQ(Style(5, Col1), silver) << "a row without a code";

    grid.SetHighlight(1);
    CellStyle highlighted;
    highlighted.background = {128, 128, 128};
    highlighted.text = {255, 255, 0};
    // The highlight keeps only the font name and size of index 0, drops the italic, and adds bold.
    highlighted.fontName = preferences->FontName(0);
    highlighted.pointSize = preferences->FontSize(0);
    highlighted.bold = true;
    EXPECT_EQ(Style(1, Col1), highlighted);
    grid.SetHighlight(666);
    EXPECT_EQ(Style(666, Col1), silver) << "row 666 is never drawn highlighted";
}

TEST_F(CellAppearanceTest, ForecastColumnsAreBlackAndBold) {
    for (const int col : {GridColumns::ForecastHome, GridColumns::ForecastAway}) {
        CellStyle expected = Column(col);
        expected.bold = true;
        EXPECT_EQ(Style(1, col), expected) << col;
    }
    // Once the code cell has been rewritten, the forecast column keeps its column set but loses
    // the bold.
    grid.SetCell(1, GridColumns::Code, "117");
    EXPECT_EQ(Style(1, GridColumns::ForecastHome), Column(GridColumns::ForecastHome))
        << "only rows with a coupon code";
}

TEST_F(CellAppearanceTest, MarkedOutcomesByGridMode) {
    auto contra = std::make_unique<FlagMatrix>();
    // Selection mode draws a marked outcome in fixed colours and font that no preference changes.
    CellStyle inCoupon;
    inCoupon.background = {0, 0, 0};
    inCoupon.text = {255, 255, 0};
    inCoupon.fontName = "Arial greek";
    inCoupon.pointSize = 10;
    inCoupon.bold = true;

    // Set 60 beats 59 when a marked outcome is also in the contra, and set 61 beats 59 in winning
    // mode even when the outcome is unmarked; without a current contra, the contra flags leave the
    // column style unchanged.
    const struct {
        const char* what;
        GridMode mode;
        bool contraCurrent;
        bool marked;
        bool inContra;
        bool winning;
        CellStyle expected;
    } cases[] = {
        {"coupon, marked", GridMode::Selection, false, true, false, false, inCoupon},
        {"coupon, not marked", GridMode::Selection, false, false, false, true, Column(Col1)},
        {"contra, no group", GridMode::Contra, false, true, true, false, Column(Col1)},
        {"contra, marked", GridMode::Contra, true, true, false, false, Set(59)},
        {"contra, in the contra", GridMode::Contra, true, true, true, false, Set(60)},
        {"winning, marked", GridMode::Winning, false, true, false, false, Set(59)},
        {"winning, winning", GridMode::Winning, false, true, false, true, Set(61)},
        {"winning, winning only", GridMode::Winning, false, false, false, true, Set(61)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three flags are written afresh for outcome 18 of match 112, so no case depends on
        // the one before it.
        tables->SelectionMatrix().Set(Col1, 112, c.marked);
        tables->WinningColumn().Set(Col1, 112, c.winning);
        contra->Set(Col1, 112, c.inContra);
        EXPECT_EQ(Style(1, Col1, c.mode, c.contraCurrent ? contra.get() : nullptr), c.expected);
    }
}

} // namespace
} // namespace zeph::testing
