#pragma once

#include "CouponTables.h"
#include "FlagMatrix.h"
#include "GridCells.h"
#include "GridLayout.h"
#include "GridMode.h"
#include "LoadReport.h"
#include "MatchDatabase.h"
#include "SharedTables.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zeph {

// What a cell click changed, so that the window can update its labels.
struct CellClickResult {
    bool modeFellBack = false; // `GridMode` went back to 0 because `SelectedMatches` is empty
    bool changed = false;      // a flag was toggled
    // The new number of matches, for the mode that took the click.
    std::optional<int> selectedCount;  // mode 0: `SelectedMatches` (`Label7`)
    std::optional<int> contraMatches;  // mode 1: rows with outcomes in the current contra
    std::optional<int> winningMatches; // mode 2: rows with a winning mark
    // Study mode: the row that the forecast should evaluate now, with its two teams.
    std::optional<int> studyRow;
    std::string studyHome;
    std::string studyAway;
};

// What a header click did.
struct HeaderClickResult {
    bool gridChanged = false;      // the grid's cells changed (a refill, a gathering, a sort)
    bool cursorToFirstRow = false; // the cursor goes to row 1 (the column 5/8 sort)
    LoadReport coupon;             // columns 0 and 3: what taking the current coupon found
};

// What `ShowContraGrid` did.
struct ContraGridResult {
    std::optional<int> contraMatches; // the recount, when a contra is current
    bool shown = false; // the grid switched to contra mode: cursor to column 0, grid visible
};

// A double click on a home team: what the match history window opens with.
struct HistoryRequest {
    std::string home;
    std::string away;
    double odds1 = 0.0;
    double oddsX = 0.0;
    double odds2 = 0.0;
};

// The coupon grid without its widgets: the texts of every cell as they are shown, the layout,
// the row highlights, the sort column and `FirstMarkedRows`, and the operations of the grid on
// the coupon and the shared tables. Row 0 is the header row; grid rows 1.. are matches.
class CouponGrid {
  public:
    static constexpr int Columns = GridCells::Columns;
    static constexpr int HighlightRows = 667; // flags of rows 0..666
    static constexpr int LastHighlightedRow = 665;

    CouponGrid(CouponTables& coupon, SharedTables& tables);
    CouponGrid(const CouponGrid&) = delete;
    CouponGrid& operator=(const CouponGrid&) = delete;

    // --- Contents -------------------------------------------------------------------------

    int RowCount() const { return m_cells.RowCount(); }
    const std::string& Cell(int row, int col) const { return m_cells.Cell(row, col); }
    // For the features that write into the grid (forecast points in columns 5 and 8).
    void SetCell(int row, int col, std::string text);
    // Empties one column of every data row (the new-system reset does so for 5, 8 and 15).
    void ClearColumn(int col) { m_cells.ClearColumn(col); }
    // The code in column 3 of a row when it is a coupon code, else 0.
    int CodeOfRow(int row) const;

    GridLayout& Layout() { return m_layout; }
    const GridLayout& Layout() const { return m_layout; }

    bool IsHighlighted(int row) const;
    void SetHighlight(int row, bool on = true);
    // Clears the highlight of rows firstRow..666 (`ClearCoupon` clears from row 1).
    void ClearHighlights(int firstRow = 0);

    // The odds column by which `CouponTable` was last sorted; 0 before any sort.
    int SortColumn() const { return m_sortColumn; }
    // One entry per marked grid row from the top: its smallest marked outcome row.
    std::span<const int> FirstMarkedRows() const { return m_firstMarkedRows; }
    void ClearFirstMarkedRows() { m_firstMarkedRows.clear(); }
    // The new-system reset forgets the row last evaluated in study mode.
    void ForgetStudiedRow() { m_studiedRow = -1; }

    GridMode Mode() const { return m_tables.GridMode(); }
    const SharedTables& Tables() const { return m_tables; }
    const CouponTables& Coupon() const { return m_coupon; }

    // --- Filling ----------------------------------------------------------------------------

    // Mode 0 shows every match of `CouponTable` in slot order (and sets the odds of "4+-4+" of
    // each shown slot to 100 there); mode 1 shows the matches of `SelectedMatches` in list
    // order. Returns the number of match rows written.
    int FillGrid(int mode);
    // `GridMode` 0 and a refill in mode 0; the caller shows the grid and puts the cursor on
    // column 0.
    void ShowSelectionGrid();
    // Recounts the current contra (null: no group is current), then switches to contra mode
    // and refills in mode 1 when `SelectedMatches` is not empty, else goes back to mode 0.
    ContraGridResult ShowContraGrid(const FlagMatrix* currentContra);

    // --- Events -----------------------------------------------------------------------------

    // A click on a cell (select-cell). `currentContra` is the contra being edited, null when no
    // group is current; `studyMode` tells whether the forecast's study mode is on.
    CellClickResult CellClick(int row, int col, FlagMatrix* currentContra, bool studyMode = false);
    // Grid rows whose code has at least one outcome (rows 18..59) set in the matrix.
    int CountRowsWithOutcomes(const FlagMatrix& matrix) const;

    // A click on header cell `col`: columns 0 and 3 take the current coupon, column 1 gathers
    // the rows by championship, columns 5 and 8 sort the rows, columns 18..54 sort the coupon
    // by odds; the sorts only in coupon mode.
    HeaderClickResult HeaderClick(int col, const MatchDatabase& database, double now);
    // `ClearCoupon` with the highlights, then the unresolved matches of the database, refilled
    // when there are any.
    LoadReport TakeCurrentCoupon(const MatchDatabase& database, double now);
    // Moves rows so that equal championships (column 1) end adjacent, groups in the order of
    // their first row. Acts on the grid only, not on `CouponTable`.
    void GatherByChampionship();
    // Column 5 from the largest figure down, column 8 from the smallest up; cells that are not
    // whole numbers keep their place. Acts on the grid only.
    void SortRowsByForecast(int col);
    // Sorts `CouponTable` by an odds column, remembers it as the sort column and refills.
    void SortCouponByOdds(int col);
    // The date-range view after the caller's new-system reset: `ClearCoupon`, the matches of
    // [from, to] (which also set `WinningColumn` from their results) and a refill.
    LoadReport ShowDateRange(const MatchDatabase& database, double from, double to, double now);

    // A double click: on column 6 of a match row, the teams and the odds of "1", "X", "2".
    std::optional<HistoryRequest> DoubleClick(int row, int col) const;
    // The help context that F1 opens in a grid mode.
    static int HelpContext(GridMode mode);
    // "Κανονική Μορφή".
    void NormalLayout() { m_layout.ApplyNormalLayout(); }

  private:
    void WriteRow(int row, const MatchRecord& record, int mode);
    void RebuildSelection();

    CouponTables& m_coupon;
    SharedTables& m_tables;
    GridCells m_cells;
    GridLayout m_layout;
    std::array<bool, HighlightRows> m_highlights{};
    int m_sortColumn = 0;
    int m_studiedRow = -1;
    std::vector<int> m_firstMarkedRows;
};

} // namespace zeph
