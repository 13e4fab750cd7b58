// The coupon grid's events on the main window.
#include "CouponGridView.h"
#include "Date.h"
#include "Deployment.h"
#include "MainWindow.h"

#include <QAction>
#include <QDateEdit>
#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

namespace zeph {

// Passes the current contra matrix to the view before repainting, so the cells it colours follow
// the contra being shown; ApplyLayout then re-applies column widths and visibility after the
// refresh.
void MainWindow::RefreshGrid() {
    GridPlires->SetCurrentContra(m_limits.CurrentMatrix());
    GridPlires->Refresh();
    GridPlires->ApplyLayout();
}

// Each mode change goes through the grid model first; the view is only repainted afterwards, so it
// never shows a half-filled model.
void MainWindow::FillGrid(int mode) {
    m_grid.FillGrid(mode);
    RefreshGrid();
}

// The hit flags are repainted after the refresh, so red cells left over from contra mode are
// cleared. The cursor goes to the view's current index row plus one, the same offset
// ShowContraGrid uses.
void MainWindow::ShowSelectionGrid() {
    m_grid.ShowSelectionGrid();
    GridPlires->show();
    RefreshGrid();
    PaintHitFlags(); // red cells belong to contra mode only
    GridPlires->SetCursor(GridPlires->currentIndex().row() + 1, 0);
}

// Label10 changes only when the model reports a count. Showing the view and moving the cursor
// happen only when the contra grid was actually shown. The refresh and hit flags run in either
// case.
void MainWindow::ShowContraGrid() {
    const ContraGridResult result = m_grid.ShowContraGrid(m_limits.CurrentMatrix());
    if (result.contraMatches) {
        Label10->setText(QString::number(*result.contraMatches));
    }
    if (result.shown) {
        GridPlires->show();
    }
    RefreshGrid();
    PaintHitFlags();
    if (result.shown) {
        GridPlires->SetCursor(GridPlires->currentIndex().row() + 1, 0);
    }
}

// With no current contra matrix, Label10 keeps its previous count.
void MainWindow::RecountContraMatches() {
    const FlagMatrix* contra = m_limits.CurrentMatrix();
    if (contra != nullptr) {
        Label10->setText(QString::number(m_grid.CountRowsWithOutcomes(*contra)));
    }
}

// A study-mode click on a row goes entirely to StudyRowClick and returns, so the selection
// counters and the refresh below are skipped for it.
void MainWindow::GridPliresSelectCell(int row, int col) {
    const CellClickResult result =
        m_grid.CellClick(row, col, m_limits.CurrentMatrix(), m_studyMode);
    if (result.studyRow) {
        StudyRowClick(*result.studyRow, result.studyHome, result.studyAway);
        return;
    }
    if (result.selectedCount) {
        Label7->setText(QString::number(*result.selectedCount));
    }
    if (result.contraMatches) {
        Label10->setText(QString::number(*result.contraMatches));
    }
    if (result.changed || result.modeFellBack) {
        RefreshGrid();
    }
}

// When the model asks for it, the cursor moves to row 1 in the clicked column, not in column 0.
void MainWindow::GridPliresFixedCellClick(int col) {
    const HeaderClickResult result = m_grid.HeaderClick(col, *m_database, NowAsDate());
    if (result.gridChanged) {
        RefreshGrid();
    }
    if (result.cursorToFirstRow) {
        GridPlires->SetCursor(1, col);
    }
}

// The match history window opens on a double click on a home team.
void MainWindow::GridPliresDblClick(int row, int col) {
    if (const auto request = m_grid.DoubleClick(row, col)) {
        m_lastHistoryRequest = *request;
        OpenHistoryWindow();
    }
}

// The context is stored and sent as a query parameter; for example, context 12 opens the help page
// address followed by "?context=12".
void MainWindow::GridPliresHelp(int helpContext) {
    m_helpContext = helpContext;
    QDesktopServices::openUrl(QUrl(QString::fromStdString(DeploymentValues().HelpPageAddress()) +
                                   "?context=" + QString::number(helpContext)));
}

// A change of either date edit shows the matches of the range on a new system.
void MainWindow::DateRangeChange() {
    // Both dates become day counts from 1899-12-30, so 1900-01-01 gives 2. DateEdit2 is the start
    // of the range and DateEdit1 the end; the system is reset before the new range fills the grid.
    ResetSystem();
    const double from = static_cast<double>(QDate(1899, 12, 30).daysTo(DateEdit2->date()));
    const double to = static_cast<double>(QDate(1899, 12, 30).daysTo(DateEdit1->date()));
    m_grid.ShowDateRange(*m_database, from, to, NowAsDate());
    RefreshGrid();
}

void MainWindow::ViewItemClick() {
    FillGrid(0);
}

// Only the layout changes here, so ApplyLayout runs without a full Refresh.
void MainWindow::KanonikiMorfiClick() {
    m_grid.NormalLayout();
    GridPlires->ApplyLayout();
}

} // namespace zeph
