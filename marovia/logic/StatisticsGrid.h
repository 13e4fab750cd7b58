#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeph::marovia {

// The texts of Marovia's grid as the window shows them: row 0 is the header row, rows 1 to 40
// the outcome labels with their counts, and the odds section beside them from row 2. Also the
// status bar text of the computation that filled it.
class StatisticsGrid {
  public:
    static constexpr int ColumnCount = 11;
    static constexpr int OutcomeRows = 40;
    // Column captions of the header row; the first one gives way to the championship code.
    static const std::vector<std::string_view>& Captions();
    static const std::vector<int>& ColumnWidths();

    // A grid of `rowCount` rows with the captions in its header row and every other cell empty.
    explicit StatisticsGrid(int rowCount = OutcomeRows + 1);

    int RowCount() const { return m_rowCount; }
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);

    // One row as the cells show it.
    std::vector<std::string> Row(int row) const;

    // Whether the computation counted (a championship code was there to filter by).
    bool Counted() const { return m_counted; }
    void SetCounted(bool counted) { m_counted = counted; }
    // Matches counted in total.
    int Total() const { return m_total; }
    void SetTotal(int total) { m_total = total; }
    const std::string& Status() const { return m_status; }
    void SetStatus(std::string status) { m_status = std::move(status); }

  private:
    int m_rowCount;
    std::vector<std::string> m_cells; // row by row
    bool m_counted = false;
    int m_total = 0;
    std::string m_status;
};

} // namespace zeph::marovia
