/*
 * Keeps the grid texts row by row in one vector of 58 strings per row, so the cell at (row, col)
 * sits at index row × 58 + col. Every accessor checks the row against the current row count, and
 * clearing and swapping leave the header row alone.
 */
#include "GridCells.h"

#include "GridColumns.h"

#include <algorithm>
#include <utility>

namespace zeph {
namespace {

// Reads outside the table return a reference to this string, so it has to outlive every caller.
const std::string EmptyText;

} // namespace

GridCells::GridCells() {
    // The resize comes first, because row 0 must exist before its headers are written.
    SetRowCount(2);
    for (int col = 0; col < Columns; ++col) {
        m_cells[Index(0, col)] = std::string(GridColumns::DefaultHeader(col));
    }
}

void GridCells::SetRowCount(int rows) {
    m_rowCount = std::max(rows, 1);
    m_cells.resize(static_cast<std::size_t>(m_rowCount) * Columns);
}

const std::string& GridCells::Cell(int row, int col) const {
    return IsCell(row, col) ? m_cells[Index(row, col)] : EmptyText;
}

void GridCells::SetCell(int row, int col, std::string text) {
    if (IsCell(row, col)) {
        m_cells[Index(row, col)] = std::move(text);
    }
}

void GridCells::ClearDataCells() {
    // Starting Columns entries in skips exactly row 0.
    for (auto it = m_cells.begin() + Columns; it != m_cells.end(); ++it) {
        it->clear();
    }
}

void GridCells::ClearColumn(int col) {
    if (!IsColumn(col)) {
        return;
    }
    for (int row = 1; row < m_rowCount; ++row) {
        m_cells[Index(row, col)].clear();
    }
}

void GridCells::SwapRows(int a, int b) {
    if (a < 1 || b < 1 || a >= m_rowCount || b >= m_rowCount || a == b) {
        return;
    }
    // Rows are contiguous, so one swap_ranges exchanges all 58 strings of the two rows; for a = 2
    // that means indices 116..173.
    std::swap_ranges(m_cells.begin() + static_cast<std::ptrdiff_t>(Index(a, 0)),
                     m_cells.begin() + static_cast<std::ptrdiff_t>(Index(a + 1, 0)),
                     m_cells.begin() + static_cast<std::ptrdiff_t>(Index(b, 0)));
}

} // namespace zeph
