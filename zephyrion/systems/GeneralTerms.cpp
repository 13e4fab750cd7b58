/*
 * Maps the general-terms grid onto row 0 of the criteria table: cell texts, set state, clicks that
 * toggle a cell and update the switches, and the reset.
 */
#include "GeneralTerms.h"

namespace zeph {

const char* GeneralTerms::CellText(int column) {
    static constexpr const char* Texts[GridColumns] = {AllPointsText, "0", "1", "2", "3", "4",
                                                       "5",           "0", "1", "2", "3", "4",
                                                       "5",           "6", "7", "8", "9"};
    // Columns outside 0..16 get an empty text instead of reading past the table.
    return column >= 0 && column < GridColumns ? Texts[column] : "";
}

bool GeneralTerms::CellSet(const CriteriaTable& table, int column) {
    return column >= 0 && column < GridColumns && table.Cell(column, 0);
}

bool GeneralTerms::Click(CriteriaTable& table, int row, int column) {
    // Only grid row 1, columns 1..16, are toggled; column 0 and any other row change nothing and
    // return false.
    if (row != CellsRow || column < FirstSymmetry || column > LastAlternation) {
        return false;
    }
    table.ToggleCell(column, 0);
    // Clicking column 9 falls in the alternation block 7..16. If any of cells 7..16 is then set,
    // cell 0 and the alternations switch turn on; otherwise both turn off.
    const bool symmetry = column <= LastSymmetry;
    const int first = symmetry ? FirstSymmetry : FirstAlternation;
    const int last = symmetry ? LastSymmetry : LastAlternation;
    bool any = false;
    for (int c = first; c <= last; ++c) {
        any = any || table.Cell(c, 0);
    }
    table.SetCell(CriteriaTable::CommonSwitchColumn, 0, any);
    if (symmetry) {
        table.SetSymmetrySwitch(any);
    } else {
        table.SetAlternationsSwitch(any);
    }
    return true;
}

void GeneralTerms::Reset(CriteriaTable& table) {
    // The arguments read as columns 0..16 over rows 0..41, then columns 0..5 of row 45. The
    // switches are set through other calls and are not touched here.
    table.ClearCells(0, 16, 0, 41);
    table.ClearCells(0, 5, 45, 45);
}

} // namespace zeph
