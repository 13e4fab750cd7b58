#pragma once

#include <string>
#include <vector>

namespace zeph {

// The texts of the coupon grid: RowCount() rows of 58 UTF-8 cells, row 0 being the header row.
// Reads outside the table give an empty text and writes outside it are ignored.
class GridCells {
  public:
    static constexpr int Columns = 58;

    // One header row with the starting header texts and one empty row, as the grid starts.
    GridCells();

    int RowCount() const { return m_rowCount; }
    // At least one row (the header) always stays; new rows start empty.
    void SetRowCount(int rows);

    const std::string& Cell(int row, int col) const;
    void SetCell(int row, int col, std::string text);

    // Empties every cell below the header row.
    void ClearDataCells();
    // Empties one column below the header row.
    void ClearColumn(int col);
    // Exchanges two whole rows (all columns); ignored unless both are data rows.
    void SwapRows(int a, int b);

  private:
    static bool IsColumn(int col) { return col >= 0 && col < Columns; }
    bool IsCell(int row, int col) const { return row >= 0 && row < m_rowCount && IsColumn(col); }
    static std::size_t Index(int row, int col) {
        return static_cast<std::size_t>(row) * Columns + static_cast<std::size_t>(col);
    }

    int m_rowCount = 0;
    std::vector<std::string> m_cells;
};

} // namespace zeph
