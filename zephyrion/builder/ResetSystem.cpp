/*
 * Returns the tables and limits to a fresh system. It clears the selection, the column store, the
 * counters, the selected matches and the filter criteria, restores the default limit texts and the
 * single default size box, and resets the contra editor. It ends in selection mode and returns the
 * counter label texts.
 */
#include "ResetSystem.h"

#include "NumberFormat.h"

namespace zeph {

CounterTexts ResetSystem(SharedTables& tables, ContraEditor& editor, SystemLimits& limits) {
    CounterTexts texts;

    tables.SelectionMatrix().clear();
    texts.RxLabel6 = FormatFloat("###,###.## E", 0.0);
    // This sets the similarity choice to 0, which turns the filter off for the next settings read.
    limits.SetSimilarityChoice(0);

    limits.SetOddsRange(false);
    limits.SetLowerOddsText("1");
    limits.SetUpperOddsText("99999");
    limits.SetConsecutiveCodes(false);
    CriteriaTable& criteria = tables.CriteriaTable();
    criteria.ClearOddCounts();

    texts.Label1 = "0";
    texts.Label3 = "0";
    texts.Label6 = "0.00 %";
    limits.SetKeepEveryText("1");
    tables.ColumnStore().clear();
    tables.SystemCounters().clear();

    // Rows 48..50 and column 17 belong to no filter and keep their flags.
    criteria.ClearCells(0, 16, 0, 47);
    criteria.SetSymmetrySwitch(false);
    criteria.SetAlternationsSwitch(false);
    criteria.SetOddPositionsSwitch(false);

    limits.UntickSizeBoxes();
    // Only the default size is ticked again after every size box is cleared.
    limits.SetSizeBox(SystemLimits::DefaultSize, true);
    limits.TakeSizeFlags();

    tables.SelectedMatches().clear();

    editor.Reset();

    // Switched last, after the editor reset, so the reset ends in selection mode.
    tables.SetGridMode(GridMode::Selection);
    return texts;
}

} // namespace zeph
