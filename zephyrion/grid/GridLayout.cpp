#include "GridLayout.h"

#include "GridColumns.h"

#include <algorithm>

namespace zeph {

GridLayout::GridLayout() {
    m_widths.fill(DefaultColumnWidth);
    HideFieldColumns();
}

int GridLayout::ColumnWidth(int col) const {
    return col >= 0 && col < Columns ? m_widths[static_cast<std::size_t>(col)] : 0;
}

void GridLayout::SetColumnWidth(int col, int width) {
    if (col >= 0 && col < Columns) {
        m_widths[static_cast<std::size_t>(col)] = std::max(width, 0);
    }
}

// Rows are as tall as the kind picture. Without that picture the rows keep their starting
// height: a height of 0 would hide every match of the coupon.
int GridLayout::PictureRowHeight() const {
    return m_pictures.kindHeight > 0 ? m_pictures.kindHeight : StartRowHeight;
}

void GridLayout::ApplyStartLayout() {
    m_rowHeight = PictureRowHeight();
    SetColumnWidth(GridColumns::Date, FirstStartColumnWidth);
    SetColumnWidth(GridColumns::Championship, 3 * m_pictures.flagWidth);
    SetColumnWidth(GridColumns::Kind, m_pictures.kindWidth);
    SetColumnWidth(GridColumns::ForecastHome, 5);
    SetColumnWidth(GridColumns::ForecastAway, 10);
    SetColumnWidth(GridColumns::Unused, 0);
    SetColumnWidth(GridColumns::OddsTable, m_pictures.tableBWidth);
    // The team names are what the player reads first: they start as wide as in the normal
    // layout instead of the default 32 pixels.
    SetColumnWidth(GridColumns::Home, 120);
    SetColumnWidth(GridColumns::Away, 120);
    m_headerHeight = HeaderHeight;
}

void GridLayout::ApplyNormalLayout() {
    SetColumnWidth(GridColumns::Date, 80);
    SetColumnWidth(GridColumns::Championship, 60);
    SetColumnWidth(GridColumns::Time, 50);
    SetColumnWidth(GridColumns::Kind, m_pictures.kindWidth);
    SetColumnWidth(GridColumns::ForecastHome, 10);
    SetColumnWidth(GridColumns::Home, 120);
    SetColumnWidth(GridColumns::Away, 120);
    SetColumnWidth(GridColumns::ForecastAway, 15);
    SetColumnWidth(GridColumns::Unused, 0);
    SetColumnWidth(GridColumns::OddsTable, m_pictures.tableBWidth);
    m_rowHeight = PictureRowHeight();
    m_headerHeight = HeaderHeight;
}

void GridLayout::HideFieldColumns() {
    for (int col = GridColumns::FirstField; col <= GridColumns::LastField; ++col) {
        SetColumnWidth(col, 0);
    }
}

} // namespace zeph
