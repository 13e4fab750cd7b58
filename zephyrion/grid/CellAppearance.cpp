/*
 * Chooses the background, text colour and font of one coupon grid cell. The header gets only its
 * background; a highlighted row up to CouponGrid::LastHighlightedRow gets grey with bold yellow
 * text; a row with an empty code stays plain grey. Otherwise the cell takes its column's
 * preference style, and for coupon codes the odds columns up to 59 are restyled by the grid mode
 * from the selection, current contra and winning matrices. Forecast columns of coupon-code rows
 * end with bold black text.
 */
#include "CellAppearance.h"

#include "CouponGrid.h"
#include "GridColumns.h"
#include "TextHelpers.h"

namespace zeph {
namespace {

constexpr Rgb HeaderBackground{239, 239, 239};
constexpr Rgb HighlightBackground{128, 128, 128};
constexpr Rgb RowBackground{192, 192, 192};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb Yellow{255, 255, 0};

// Colour, font colour, name, size and style of one preference index.
void TakeStyleSet(CellStyle& style, const Preferences& preferences, int index) {
    style.background = Rgb::FromWindows(preferences.Colour(index));
    style.text = Rgb::FromWindows(preferences.FontColour(index));
    style.fontName = preferences.FontName(index);
    style.pointSize = preferences.FontSize(index);
    style.bold = preferences.IsBold(index);
    style.italic = preferences.IsItalic(index);
    style.underline = preferences.IsUnderline(index);
    style.strikeOut = preferences.IsStrikeOut(index);
}

// The look of an outcome marked in the selection: black with bold yellow "Arial greek" at 10
// points and no other styles.
void TakeMarkedInCoupon(CellStyle& style) {
    style.background = Black;
    style.text = Yellow;
    style.fontName = "Arial greek";
    style.pointSize = 10;
    style.bold = true;
    style.italic = style.underline = style.strikeOut = false;
}

} // namespace

CellStyle CellAppearance(const CouponGrid& grid, int row, int col, GridMode mode,
                         const FlagMatrix* currentContra, const Preferences& preferences) {
    CellStyle style;
    if (row == 0) {
        style.background = HeaderBackground;
        return style;
    }
    // The highlight is checked before the code, so a highlighted row looks the same whatever its
    // code cell holds.
    if (row <= CouponGrid::LastHighlightedRow && grid.IsHighlighted(row)) {
        style.background = HighlightBackground;
        style.text = Yellow;
        style.fontName = preferences.FontName(0);
        style.pointSize = preferences.FontSize(0);
        style.bold = true;
        return style;
    }
    style.background = RowBackground;
    const std::string& codeText = grid.Cell(row, GridColumns::Code);
    if (codeText.empty()) {
        return style;
    }
    // The preference index used here is the column number itself.
    style.background = Rgb::FromWindows(preferences.Colour(col));
    style.fontName = preferences.FontName(col);
    style.pointSize = preferences.FontSize(col);
    style.bold = preferences.IsBold(col);
    style.italic = preferences.IsItalic(col);
    style.underline = preferences.IsUnderline(col);
    style.strikeOut = preferences.IsStrikeOut(col);
    // A row whose code is not a coupon code keeps the column style, even in the forecast columns.
    if (!IsCouponCode(codeText)) {
        return style;
    }
    const int code = grid.CodeOfRow(row);
    const SharedTables& tables = grid.Tables();
    // The matrices are looked up by column and match code.
    if (col >= GridColumns::FirstOdds && col <= 59) {
        const bool marked = tables.SelectionMatrix().Get(col, code);
        switch (mode) {
        case GridMode::Selection:
            if (marked) {
                TakeMarkedInCoupon(style);
            }
            break;
        case GridMode::Contra:
            // In contra mode without a current matrix the column style stays.
            if (currentContra == nullptr) {
                break;
            }
            // A current contra outcome takes precedence over one only marked in the selection.
            if (currentContra->Get(col, code)) {
                TakeStyleSet(style, preferences, Preferences::CurrentContra);
            } else if (marked) {
                TakeStyleSet(style, preferences, Preferences::MarkedOutcome);
            }
            break;
        case GridMode::Winning:
            // A winning outcome takes precedence over one only marked in the selection.
            if (tables.WinningColumn().Get(col, code)) {
                TakeStyleSet(style, preferences, Preferences::WinningOutcome);
            } else if (marked) {
                TakeStyleSet(style, preferences, Preferences::MarkedOutcome);
            }
            break;
        }
    }
    if (col == GridColumns::ForecastHome || col == GridColumns::ForecastAway) {
        style.text = Black;
        style.bold = true;
    }
    return style;
}

} // namespace zeph
