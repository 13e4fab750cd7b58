/*
 * Holds the grid's texts row by row in one flat vector, with the header row filled from the
 * captions. Reads and writes outside the grid are ignored.
 */
#include "StatisticsGrid.h"

#include <algorithm>

namespace zeph::marovia {

const std::vector<std::string_view>& StatisticsGrid::Captions() {
    // The sign columns of the odds section carry the Greek chi, the labels the Latin X.
    static const std::vector<std::string_view> captions = {
        "Σημείο", "Φορές", "%", "Απόδοση", "Φορές", "1", "%", "Χ", "%", "2", "%"};
    return captions;
}

const std::vector<int>& StatisticsGrid::ColumnWidths() {
    // One width per column, eleven like ColumnCount.
    static const std::vector<int> widths = {60, 40, 60, 50, 40, 30, 50, 40, 50, 40, 100};
    return widths;
}

// At least one row, so the header row always exists.
StatisticsGrid::StatisticsGrid(int rowCount)
    : m_rowCount(std::max(rowCount, 1)),
      m_cells(static_cast<std::size_t>(m_rowCount) * ColumnCount) {
    for (int col = 0; col < ColumnCount; ++col) {
        m_cells[static_cast<std::size_t>(col)] = Captions()[static_cast<std::size_t>(col)];
    }
}

// Out of range gives a reference to a static empty string, so Row of a missing row yields eleven
// empty cells.
const std::string& StatisticsGrid::Cell(int col, int row) const {
    static const std::string empty;
    if (col < 0 || col >= ColumnCount || row < 0 || row >= m_rowCount) {
        return empty;
    }
    return m_cells[static_cast<std::size_t>(row) * ColumnCount + static_cast<std::size_t>(col)];
}

// Out-of-range writes are dropped without notice.
void StatisticsGrid::SetCell(int col, int row, std::string text) {
    if (col < 0 || col >= ColumnCount || row < 0 || row >= m_rowCount) {
        return;
    }
    m_cells[static_cast<std::size_t>(row) * ColumnCount + static_cast<std::size_t>(col)] =
        std::move(text);
}

std::vector<std::string> StatisticsGrid::Row(int row) const {
    std::vector<std::string> cells;
    cells.reserve(ColumnCount);
    for (int col = 0; col < ColumnCount; ++col) {
        cells.push_back(Cell(col, row));
    }
    return cells;
}

} // namespace zeph::marovia
