#pragma once

#include "SlipSettings.h"

namespace zeph {

// Where the slips go on a page, in millimetres from the page's top left corner: a grid of
// rows × columns cells inside the margins, moved as a whole by the offset.
struct SlipLayout {
    struct Cell {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    // Width and height of the paper, portrait.
    static Cell PaperSize(SlipSettings::Paper paper);

    SlipLayout(const SlipSettings& settings, double pageWidth, double pageHeight);

    int PerPage() const { return m_rows * m_columns; }
    // Pages for `slips` slips.
    int Pages(int slips) const;
    // The cell of slip `index` (0-based across the whole print), on page index / PerPage();
    // slips fill a page row by row.
    Cell CellOf(int index) const;
    // false when the margins leave no room for a slip.
    bool Fits() const { return m_cellWidth > 0 && m_cellHeight > 0; }

  private:
    int m_rows;
    int m_columns;
    double m_left;
    double m_top;
    double m_cellWidth;
    double m_cellHeight;
};

} // namespace zeph
