#pragma once

#include <string>
#include <vector>

namespace zeph {

// The texts of an odds-table grid: RowCount() rows of ColumnCount() UTF-8 cells. Writing a
// cell beyond the grid grows it; shrinking drops the cells outside.
class OddsGrid {
  public:
    // The tables hold a few dozen cells; a hostile file that asks for more is cut here instead
    // of growing the grid to gigabytes.
    static constexpr int MaxRows = 1000;
    static constexpr int MaxColumns = 100;

    OddsGrid() = default;
    OddsGrid(int rows, int columns);

    int RowCount() const { return m_rows; }
    int ColumnCount() const { return m_columns; }
    void SetRowCount(int rows);
    void SetColumnCount(int columns);

    // Outside the grid: an empty text.
    const std::string& Cell(int row, int col) const;
    // Negative rows or columns are ignored.
    void SetCell(int row, int col, std::string text);

    // The same size and the same texts, however the cells came to be stored.
    bool operator==(const OddsGrid& other) const;

  private:
    int m_rows = 0;
    int m_columns = 0;
    // Row by row, each only as long as its last written cell; the rest of the grid is empty.
    std::vector<std::vector<std::string>> m_cells;
};

} // namespace zeph
