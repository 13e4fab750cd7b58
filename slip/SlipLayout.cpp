/*
 * Gives the paper sizes in millimetres and places slips on a page. The constructor divides the
 * area inside the margins into a rows × columns grid. CellOf then maps a running slip index to its
 * cell on that slip's page.
 */
#include "SlipLayout.h"

namespace zeph {

SlipLayout::Cell SlipLayout::PaperSize(SlipSettings::Paper paper) {
    switch (paper) {
    case SlipSettings::Paper::A5:
        return {0, 0, 148, 210};
    case SlipSettings::Paper::Letter:
        return {0, 0, 215.9, 279.4};
    case SlipSettings::Paper::A4:
        break;
    }
    // A4, and any value outside the enum, come out as 210 × 297.
    return {0, 0, 210, 297};
}

SlipLayout::SlipLayout(const SlipSettings& settings, double pageWidth, double pageHeight)
    : m_rows(settings.rows < 1 ? 1 : settings.rows),
      m_columns(settings.columns < 1 ? 1 : settings.columns),
      m_left(settings.marginLeft + settings.offsetX), m_top(settings.marginTop + settings.offsetY),
      m_cellWidth((pageWidth - settings.marginLeft - settings.marginRight) / m_columns),
      m_cellHeight((pageHeight - settings.marginTop - settings.marginBottom) / m_rows) {}

int SlipLayout::Pages(int slips) const {
    // This is a ceiling division: 7 slips at 4 per page gives (7 + 3) / 4 = 2 pages.
    return slips <= 0 ? 0 : (slips + PerPage() - 1) / PerPage();
}

SlipLayout::Cell SlipLayout::CellOf(int index) const {
    // With 2 rows × 3 columns, index 8 is place 2 of the second page, which is row 0, column 2.
    const int onPage = index % PerPage();
    const int row = onPage / m_columns;
    const int column = onPage % m_columns;
    return {m_left + column * m_cellWidth, m_top + row * m_cellHeight, m_cellWidth, m_cellHeight};
}

} // namespace zeph
