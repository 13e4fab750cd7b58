/*
 * Drives one forecast run: it starts the evaluator, clears and sizes the two forecast columns,
 * then evaluates grid rows, polling the cancel flag before each and letting the observer process
 * messages before and after every evaluation. The fragments are written to the file whether or not
 * the run finished; only a finished run sorts the grid and returns to the first row.
 */
#include "ForecastRun.h"

#include "CouponGrid.h"
#include "Cp1253.h"
#include "FileIo.h"
#include "ForecastObserver.h"
#include "GridColumns.h"
#include "MatchEvaluator.h"
#include "SharedTables.h"

namespace zeph {

ForecastRun::Result ForecastRun::Run(MatchEvaluator& evaluator, CouponGrid& grid,
                                     SharedTables& tables, ForecastObserver& observer,
                                     const std::string& path) {
    Result result;
    evaluator.BeginRun();
    grid.ClearColumn(GridColumns::ForecastHome);
    grid.ClearColumn(GridColumns::ForecastAway);
    grid.Layout().SetColumnWidth(GridColumns::ForecastHome, ForecastColumnWidth);
    grid.Layout().SetColumnWidth(GridColumns::ForecastAway, ForecastColumnWidth);
    tables.ClearCancel();

    const int rows = grid.RowCount();
    result.finished = true;
    // Row 0 is not a match; with 5 grid rows, rows 1 to 4 are evaluated.
    for (int row = 1; row < rows; ++row) {
        if (tables.CancelRequested()) {
            result.finished = false;
            break;
        }
        observer.MakeCurrent(row);
        observer.ProcessEvents();
        const RowEvaluation evaluation = evaluator.Evaluate(row);
        ++result.rowsEvaluated;
        observer.Evaluated(row, evaluation);
        observer.ProcessEvents();
    }

    // `EndRun` is reached after a cancel too, so the fragments of the rows already evaluated are
    // still written.
    const std::string output = ToCp1253(evaluator.EndRun());
    result.written = WriteFileAtomically(path, output, &result.error);
    if (result.finished) {
        grid.SortRowsByForecast(GridColumns::ForecastHome);
        observer.MakeCurrent(1);
        grid.SetHighlight(evaluator.LastEvaluatedRow(), false);
    }
    return result;
}

} // namespace zeph
