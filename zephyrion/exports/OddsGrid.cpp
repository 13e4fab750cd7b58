#include "OddsGrid.h"

#include <algorithm>

namespace zeph {

OddsGrid::OddsGrid(int rows, int columns) {
    Resize(rows, columns);
}

void OddsGrid::SetRowCount(int rows) {
    Resize(rows, m_columns);
}

void OddsGrid::SetColumnCount(int columns) {
    Resize(m_rows, columns);
}

const std::string& OddsGrid::Cell(int row, int col) const {
    static const std::string empty;
    if (row < 0 || col < 0 || row >= m_rows || col >= m_columns) {
        return empty;
    }
    return m_cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
                   static_cast<std::size_t>(col)];
}

void OddsGrid::SetCell(int row, int col, std::string text) {
    if (row < 0 || col < 0 || row >= MaxRows || col >= MaxColumns) {
        return;
    }
    Resize(std::max(m_rows, row + 1), std::max(m_columns, col + 1));
    m_cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
            static_cast<std::size_t>(col)] = std::move(text);
}

void OddsGrid::Resize(int rows, int columns) {
    rows = std::clamp(rows, 0, MaxRows);
    columns = std::clamp(columns, 0, MaxColumns);
    if (rows == m_rows && columns == m_columns) {
        return;
    }
    std::vector<std::string> cells(static_cast<std::size_t>(rows) *
                                   static_cast<std::size_t>(columns));
    for (int r = 0; r < std::min(rows, m_rows); ++r) {
        for (int c = 0; c < std::min(columns, m_columns); ++c) {
            cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                  static_cast<std::size_t>(c)] =
                std::move(
                    m_cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(m_columns) +
                            static_cast<std::size_t>(c)]);
        }
    }
    m_cells = std::move(cells);
    m_rows = rows;
    m_columns = columns;
}

} // namespace zeph
