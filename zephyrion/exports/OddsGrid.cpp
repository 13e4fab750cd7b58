/*
 * A string grid whose logical size is capped at MaxRows × MaxColumns and whose storage grows only
 * where cells are written. Cell answers a shared empty string for any cell outside the size or
 * never stored. SetCell grows both the size and the storage, and the count setters clamp the size
 * and drop stored cells beyond it.
 */
#include "OddsGrid.h"

#include <algorithm>

namespace zeph {

OddsGrid::OddsGrid(int rows, int columns) {
    SetRowCount(rows);
    SetColumnCount(columns);
}

void OddsGrid::SetRowCount(int rows) {
    m_rows = std::clamp(rows, 0, MaxRows);
    // Shrinking discards stored rows; growing only raises m_rows, and the new rows read as empty.
    if (m_cells.size() > static_cast<std::size_t>(m_rows)) {
        m_cells.resize(static_cast<std::size_t>(m_rows));
    }
}

void OddsGrid::SetColumnCount(int columns) {
    m_columns = std::clamp(columns, 0, MaxColumns);
    for (std::vector<std::string>& row : m_cells) {
        if (row.size() > static_cast<std::size_t>(m_columns)) {
            row.resize(static_cast<std::size_t>(m_columns));
        }
    }
}

const std::string& OddsGrid::Cell(int row, int col) const {
    static const std::string empty;
    if (row < 0 || col < 0 || row >= m_rows || col >= m_columns ||
        static_cast<std::size_t>(row) >= m_cells.size()) {
        return empty;
    }
    const std::vector<std::string>& cells = m_cells[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(col) < cells.size() ? cells[static_cast<std::size_t>(col)]
                                                        : empty;
}

void OddsGrid::SetCell(int row, int col, std::string text) {
    if (row < 0 || col < 0 || row >= MaxRows || col >= MaxColumns) {
        return;
    }
    // Writing enlarges the logical size: on an empty grid, SetCell(2, 5, "x") gives 3 rows and 6
    // columns but stores rows 0 and 1 as empty vectors.
    m_rows = std::max(m_rows, row + 1);
    m_columns = std::max(m_columns, col + 1);
    // Rows and cells are stored only as far as they were written, and each vector grows by
    // doubling: filling a grid cell by cell costs time in proportion to its cells.
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    if (m_cells.size() <= r) {
        m_cells.resize(r + 1);
    }
    if (m_cells[r].size() <= c) {
        m_cells[r].resize(c + 1);
    }
    m_cells[r][c] = std::move(text);
}

bool OddsGrid::operator==(const OddsGrid& other) const {
    if (m_rows != other.m_rows || m_columns != other.m_columns) {
        return false;
    }
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            // Comparing through Cell makes an unstored cell equal to a stored empty one.
            if (Cell(r, c) != other.Cell(r, c)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace zeph
