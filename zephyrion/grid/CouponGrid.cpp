/*
 * Keeps the grid's cell texts in step with the coupon and the shared tables. `FillGrid` clears the
 * data cells and writes one row per match through `WriteRow`, either from `CouponTable` in slot
 * order or from `SelectedMatches` in list order. A cell click toggles a flag in the selection
 * matrix, the current contra or the winning column, depending on `GridMode`. A selection change
 * rebuilds `SelectedMatches`, its table form and `FirstMarkedRows`. The coupon reload, the date
 * range and the odds sort change `CouponTable` and then refill; the forecast sort and the
 * championship gathering move grid rows only. The code read from a row's code cell links each grid
 * row to its matrix column.
 */
#include "CouponGrid.h"

#include "CouponSort.h"
#include "Date.h"
#include "GridColumns.h"
#include "NumberFormat.h"
#include "OutcomeLabels.h"
#include "TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace zeph {
namespace {

constexpr int CouponMode = 0;
constexpr int ContraMode = 1;
// The outcome loops run from `GridColumns::FirstOdds` up to this row inclusive, so an odds column
// index is also the flag-matrix row of that outcome.
constexpr int LastFlagRow = 59;    // outcome flags live in rows 18..59 of a flag matrix
constexpr int ScoreOddsIndex = 39; // "4+-4+", outcome row 57
constexpr double ScoreOddsInCoupon = 100.0;
constexpr std::string_view FigurePattern = "##.##";
constexpr std::string_view OddsPattern = "##.00";

// Stored signs 1, 2 and 3 become "1", "X" and "2"; any other value gives empty text.
std::string SignLabel(std::int32_t sign) {
    switch (sign) {
    case 1:
        return "1";
    case 2:
        return "X";
    case 3:
        return "2";
    default:
        return {};
    }
}

// A whole number as the column 5/8 sort reads it; nothing for any other text.
std::optional<long long> WholeNumber(std::string_view text) {
    const std::string_view t = Trim(text);
    if (!IsSignedDigits(t)) {
        return std::nullopt;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (error != std::errc() || end != t.data() + t.size()) {
        return std::nullopt;
    }
    return value;
}

// Text that `IsOddsText` rejects, or that does not parse, gives 0.0, so an empty odds cell reaches
// the history request as 0.
double OddsOfCell(const std::string& text) {
    if (!IsOddsText(text)) {
        return 0.0;
    }
    return ParseDecimal(Trim(text)).value_or(0.0);
}

} // namespace

CouponGrid::CouponGrid(CouponTables& coupon, SharedTables& tables)
    : m_coupon(coupon), m_tables(tables) {
    m_firstMarkedRows.reserve(HighlightRows);
}

void CouponGrid::SetCell(int row, int col, std::string text) {
    m_cells.SetCell(row, col, std::move(text));
}

// Returns 0 for any row whose code text `IsCouponCode` rejects; callers use 0 to mean "not a match
// row".
int CouponGrid::CodeOfRow(int row) const {
    const std::string& text = m_cells.Cell(row, GridColumns::Code);
    if (!IsCouponCode(text)) {
        return 0;
    }
    const std::string_view t = Trim(text);
    // Relies on `IsCouponCode` having accepted text whose first three trimmed characters are
    // digits, e.g. "107" gives 1*100 + 0*10 + 7 = 107.
    return (t[0] - '0') * 100 + (t[1] - '0') * 10 + (t[2] - '0');
}

// Rows outside 0..666 are never highlighted, and `SetHighlight` ignores them.
bool CouponGrid::IsHighlighted(int row) const {
    return row >= 0 && row < HighlightRows && m_highlights[static_cast<std::size_t>(row)];
}

void CouponGrid::SetHighlight(int row, bool on) {
    if (row >= 0 && row < HighlightRows) {
        m_highlights[static_cast<std::size_t>(row)] = on;
    }
}

// A negative start is clamped to row 0.
void CouponGrid::ClearHighlights(int firstRow) {
    for (int row = std::max(firstRow, 0); row < HighlightRows; ++row) {
        m_highlights[static_cast<std::size_t>(row)] = false;
    }
}

// Every cell goes through `show`, which also sets the column width unless it is `KeepWidth`.
// Optional fields are written only when the record has them; since `FillGrid` clears the data
// cells first, those cells then stay empty.
void CouponGrid::WriteRow(int row, const MatchRecord& record, int mode) {
    const auto show = [this, row](int col, std::string text, int width) {
        m_cells.SetCell(row, col, std::move(text));
        if (width >= 0) {
            m_layout.SetColumnWidth(col, width);
        }
    };
    constexpr int KeepWidth = -1;
    const int fieldWidth = GridLayout::FieldWidth;

    show(GridColumns::Date, DateText(record.mdate), KeepWidth);
    show(GridColumns::Championship, record.mkratos.text(), KeepWidth);
    show(GridColumns::Time, TimeText(record.mtime), KeepWidth);
    show(GridColumns::Code, std::to_string(record.mkod), KeepWidth);
    if (record.meidos != 0) {
        show(GridColumns::Kind, std::to_string(record.meidos), KeepWidth);
    }
    show(GridColumns::ForecastHome, FormatFloat(FigurePattern, record.prognHome), KeepWidth);
    show(GridColumns::Home, record.mhome.text(), KeepWidth);
    show(GridColumns::Away, record.maway.text(), KeepWidth);
    show(GridColumns::ForecastAway, FormatFloat(FigurePattern, record.prognAway), KeepWidth);
    if (record.mtable != 0) {
        show(GridColumns::OddsTable, std::to_string(record.mtable),
             m_layout.Pictures().tableBWidth);
    }
    if (!record.mht.empty()) {
        show(GridColumns::HalfTime, record.mht.text(), fieldWidth);
    }
    if (record.oddsMht > 0) {
        show(GridColumns::HalfTimeOdds, FormatFloat(FigurePattern, record.oddsMht), fieldWidth);
    }
    if (!record.mhmix.empty()) {
        show(GridColumns::Score, record.mhmix.text(), fieldWidth);
    }
    if (record.oddsMhmix > 0) {
        show(GridColumns::ScoreOdds, FormatFloat(FigurePattern, record.oddsMhmix), fieldWidth);
    }
    if (record.msimio > 0) {
        // In coupon mode the sign column gets its own narrower coupon width; in contra mode it
        // gets the common field width.
        show(GridColumns::Sign, SignLabel(record.msimio),
             mode == CouponMode ? GridLayout::SignWidthInCoupon : fieldWidth);
    }
    if (record.oddsMsimio > 0) {
        show(GridColumns::SignOdds, FormatFloat(FigurePattern, record.oddsMsimio), fieldWidth);
    }
    if (!record.mskor.empty()) {
        show(GridColumns::ScoreText, record.mskor.text(), fieldWidth);
    }
    // `apod` starts at index 0 for `FirstOdds`. Each odds cell is overwritten, and is left empty
    // for odds of 0 or less.
    for (int col = GridColumns::FirstOdds; col <= GridColumns::LastOdds; ++col) {
        const double odds = record.apod[col - GridColumns::FirstOdds];
        m_cells.SetCell(row, col, odds > 0 ? FormatFloat(OddsPattern, odds) : std::string());
    }
}

int CouponGrid::FillGrid(int mode) {
    m_cells.ClearDataCells();
    m_layout.HideFieldColumns();
    const auto coupon = m_coupon.CouponTable();
    int rows = 0;
    // Keeps the row count at least one above the row being written, so the next `SetCell` has
    // room. For example, with only the heading row (`RowCount` 1) the first call returns row 1 and
    // grows the grid to 2 rows.
    const auto nextRow = [this, &rows] {
        ++rows;
        if (rows >= m_cells.RowCount()) {
            m_cells.SetRowCount(rows + 1);
        }
        return rows;
    };

    if (mode == CouponMode) {
        bool anyTable = false;
        bool anyUnresolved = false;
        // Slot 0 is skipped, and slots with code 0 hold no match.
        for (std::size_t slot = 1; slot < coupon.size(); ++slot) {
            MatchRecord& record = coupon[slot];
            if (record.mkod == 0) {
                continue;
            }
            // The coupon always offers "4+-4+" at 100; the odds table keeps the company's value.
            record.apod[ScoreOddsIndex] = ScoreOddsInCoupon;
            WriteRow(nextRow(), record, mode);
            anyTable = anyTable || record.mtable != 0;
            anyUnresolved = anyUnresolved || record.msimio == 0;
        }
        // The headers of the relabelled columns change only when the coupon has both a match with
        // an odds table and a match with no sign yet.
        if (anyTable && anyUnresolved) {
            for (int col = GridColumns::FirstRelabelled; col <= GridColumns::LastOdds; ++col) {
                m_cells.SetCell(0, col, std::string(OutcomeLabels(col)));
            }
        }
    } else {
        // Each selected position takes a row even when no coupon slot carries its code; that row's
        // data cells then stay empty.
        const zeph::SelectedMatches& selected = m_tables.SelectedMatches();
        for (int position = 1; position <= selected.Count(); ++position) {
            const int row = nextRow();
            const int code = selected.Code(position);
            for (std::size_t slot = 1; slot < coupon.size(); ++slot) {
                if (coupon[slot].mkod == code) {
                    WriteRow(row, coupon[slot], ContraMode);
                    break;
                }
            }
        }
    }
    // With nothing to show only the heading row stays: no empty row left from a longer view
    // can be clicked and painted as marked.
    m_cells.SetRowCount(rows + 1);
    return rows;
}

void CouponGrid::ShowSelectionGrid() {
    m_tables.SetGridMode(GridMode::Selection);
    FillGrid(CouponMode);
}

// The contra is recounted before the mode check, so the caller gets the count even when the grid
// falls back to selection mode.
ContraGridResult CouponGrid::ShowContraGrid(const FlagMatrix* currentContra) {
    ContraGridResult result;
    if (currentContra != nullptr) {
        result.contraMatches = CountRowsWithOutcomes(*currentContra);
    }
    if (m_tables.SelectedMatches().empty()) {
        m_tables.SetGridMode(GridMode::Selection);
        return result;
    }
    m_tables.SetGridMode(GridMode::Contra);
    FillGrid(ContraMode);
    result.shown = true;
    return result;
}

void CouponGrid::RebuildSelection() {
    const FlagMatrix& selection = m_tables.SelectionMatrix();
    zeph::SelectedMatches& selected = m_tables.SelectedMatches();
    // The list is rebuilt from `CouponTable` and the selection matrix before the table form and
    // `FirstMarkedRows` are derived from it.
    selected.Rebuild(m_coupon.CouponTable(), selection);

    // The table form follows the list: the codes in row 0, the count beside them, and a mark r
    // at row r for every marked outcome (marks of outcomes unmarked later stay).
    selected.SetTableCount(static_cast<std::uint16_t>(selected.Count()));
    for (int position = 1; position <= selected.Count(); ++position) {
        // Codes and counts are stored as 16-bit values in the table form.
        selected.SetTableEntry(0, position, static_cast<std::uint16_t>(selected.Code(position)));
        for (int index = 0; index < selected.OutcomeCount(position); ++index) {
            const int row = selected.OutcomeRow(position, index);
            selected.SetTableEntry(row, position, static_cast<std::uint16_t>(row));
        }
    }

    // The scan follows the grid rows from the top. Its order therefore changes after a gathering
    // or a forecast sort, and rows with no marked outcome add no entry.
    m_firstMarkedRows.clear();
    for (int row = 1; row < RowCount(); ++row) {
        const int code = CodeOfRow(row);
        if (code == 0) {
            continue;
        }
        for (int outcome = GridColumns::FirstOdds; outcome <= LastFlagRow; ++outcome) {
            if (selection.Get(outcome, code)) {
                m_firstMarkedRows.push_back(outcome);
                break;
            }
        }
    }
}

// Clicks on the header row or outside the grid return an empty result. In study mode, the first
// click on the time or code cell of a row only reports that row for evaluation. A later click on
// the same row goes on to normal handling.
CellClickResult CouponGrid::CellClick(int row, int col, FlagMatrix* currentContra, bool studyMode) {
    CellClickResult result;
    if (row < 1 || row >= RowCount() || col < 0 || col >= Columns) {
        return result;
    }
    if (studyMode && (col == GridColumns::Time || col == GridColumns::Code) &&
        row != m_studiedRow) {
        m_studiedRow = row;
        result.studyRow = row;
        result.studyHome = Cell(row, GridColumns::Home);
        result.studyAway = Cell(row, GridColumns::Away);
        return result;
    }
    // The fallback happens before the cell is checked, so it is reported even when the click then
    // toggles nothing.
    if (m_tables.SelectedMatches().empty() && Mode() != GridMode::Selection) {
        m_tables.SetGridMode(GridMode::Selection);
        result.modeFellBack = true;
    }
    const int code = CodeOfRow(row);
    // Only non-empty odds cells of match rows toggle anything.
    if (code == 0 || !GridColumns::IsOdds(col) || Cell(row, col).empty()) {
        return result;
    }
    FlagMatrix& selection = m_tables.SelectionMatrix();
    switch (Mode()) {
    case GridMode::Selection:
        selection.Toggle(col, code);
        RebuildSelection();
        result.changed = true;
        result.selectedCount = m_tables.SelectedMatches().Count();
        break;
    case GridMode::Contra:
        // Contra and winning marks can only be toggled on outcomes that are already in the
        // selection.
        if (currentContra != nullptr && selection.Get(col, code)) {
            currentContra->Toggle(col, code);
            result.changed = true;
            result.contraMatches = CountRowsWithOutcomes(*currentContra);
        }
        break;
    case GridMode::Winning:
        if (selection.Get(col, code)) {
            m_tables.WinningColumn().Toggle(col, code);
            result.changed = true;
            result.winningMatches = CountRowsWithOutcomes(m_tables.WinningColumn());
        }
        break;
    }
    return result;
}

// Counts visible grid rows, not matrix codes, so marks for codes not shown on the grid are not
// counted.
int CouponGrid::CountRowsWithOutcomes(const FlagMatrix& matrix) const {
    int count = 0;
    for (int row = 1; row < RowCount(); ++row) {
        const int code = CodeOfRow(row);
        if (code != 0 && matrix.AnyInCode(code, GridColumns::FirstOdds, LastFlagRow)) {
            ++count;
        }
    }
    return count;
}

HeaderClickResult CouponGrid::HeaderClick(int col, const MatchDatabase& database, double now) {
    HeaderClickResult result;
    // The mode is read before any action. The reload and the gathering run in every mode; the
    // sorts run only in selection mode.
    const bool couponMode = Mode() == GridMode::Selection;
    if (col == GridColumns::Date || col == GridColumns::Code) {
        result.coupon = TakeCurrentCoupon(database, now);
        result.gridChanged = true;
    } else if (col == GridColumns::Championship) {
        GatherByChampionship();
        result.gridChanged = true;
    } else if ((col == GridColumns::ForecastHome || col == GridColumns::ForecastAway) &&
               couponMode) {
        SortRowsByForecast(col);
        result.gridChanged = true;
        result.cursorToFirstRow = true;
    } else if (col >= GridColumns::FirstOdds && col <= GridColumns::LastOddsSort && couponMode) {
        SortCouponByOdds(col);
        result.gridChanged = true;
    }
    return result;
}

// Clears the highlights from row 1, so the header row's flag is kept.
LoadReport CouponGrid::TakeCurrentCoupon(const MatchDatabase& database, double now) {
    ClearHighlights(1);
    LoadReport report = m_coupon.TakeCurrentCoupon(database, now);
    // The coupon was emptied even when the database has no current one: the grid follows, so
    // no row of an earlier view stays clickable.
    FillGrid(CouponMode);
    return report;
}

// For each row r, later rows with the same championship are swapped into r+1. For example,
// A,B,A,C,B: r=1 swaps rows 3 and 2, giving A,A,B,C,B; r=3 swaps rows 5 and 4, giving A,A,B,B,C.
// Codes move with their rows, so the links to the matrices are kept.
void CouponGrid::GatherByChampionship() {
    const int rows = RowCount();
    for (int r = 1; r < rows; ++r) {
        for (int j = r + 1; j < rows; ++j) {
            if (Cell(j, GridColumns::Championship) == Cell(r, GridColumns::Championship)) {
                m_cells.SwapRows(j, r + 1);
            }
        }
    }
}

void CouponGrid::SortRowsByForecast(int col) {
    if (col != GridColumns::ForecastHome && col != GridColumns::ForecastAway) {
        return;
    }
    // Empty cells take a figure that sends them to the end and are emptied again afterwards.
    const bool descending = col == GridColumns::ForecastHome;
    const std::string temporary = descending ? "-1" : "9999";
    const int rows = RowCount();
    for (int row = 1; row < rows; ++row) {
        if (Trim(Cell(row, col)).empty()) {
            m_cells.SetCell(row, col, temporary);
        }
    }
    for (int i = 1; i < rows; ++i) {
        for (int j = i + 1; j < rows; ++j) {
            const auto a = WholeNumber(Cell(i, col));
            const auto b = WholeNumber(Cell(j, col));
            // If either cell is not a whole number, the pair is not swapped.
            if (a && b && (descending ? *a < *b : *a > *b)) {
                m_cells.SwapRows(i, j);
            }
        }
    }
    for (int row = 1; row < rows; ++row) {
        if (Cell(row, col) == temporary) {
            m_cells.SetCell(row, col, std::string());
        }
    }
}

void CouponGrid::SortCouponByOdds(int col) {
    // Header clicks may reach columns up to `LastOddsSort`; anything that `IsOdds` rejects is
    // ignored here.
    if (!GridColumns::IsOdds(col)) {
        return;
    }
    zeph::SortCouponByOdds(m_coupon.CouponTable(), col);
    m_sortColumn = col;
    // Refills so that the grid follows the new slot order of `CouponTable`.
    FillGrid(CouponMode);
}

// The order matters: highlights, the coupon and `FirstMarkedRows` are cleared before the load, and
// only then is the grid refilled from the new table.
LoadReport CouponGrid::ShowDateRange(const MatchDatabase& database, double from, double to,
                                     double now) {
    ClearHighlights(1);
    m_coupon.ClearCoupon(now);
    m_firstMarkedRows.clear();
    LoadReport report = m_coupon.LoadDateRange(database, from, to, m_tables.WinningColumn());
    FillGrid(CouponMode);
    return report;
}

// Only the home cell of a match row opens the history. The first three odds columns give "1", "X"
// and "2"; empty or invalid cells give 0.
std::optional<HistoryRequest> CouponGrid::DoubleClick(int row, int col) const {
    if (col != GridColumns::Home || row < 1 || row >= RowCount()) {
        return std::nullopt;
    }
    HistoryRequest request;
    request.home = Cell(row, GridColumns::Home);
    request.away = Cell(row, GridColumns::Away);
    request.odds1 = OddsOfCell(Cell(row, GridColumns::FirstOdds));
    request.oddsX = OddsOfCell(Cell(row, GridColumns::FirstOdds + 1));
    request.odds2 = OddsOfCell(Cell(row, GridColumns::FirstOdds + 2));
    return request;
}

// Selection mode, and any mode value not listed, share one context.
int CouponGrid::HelpContext(GridMode mode) {
    switch (mode) {
    case GridMode::Contra:
        return 40;
    case GridMode::Winning:
        return 60;
    case GridMode::Selection:
    default:
        return 30;
    }
}

} // namespace zeph
