#pragma once

#include "CriteriaTable.h"

namespace zeph {

// The general terms of `GeneralTermsWindow` ("Εναλλαγές Συμμετρικά") on row 0 of `CriteriaTable`,
// without the widgets. The window's grid has 17 columns; its row 1 shows cell c of row 0 in
// column c: the common switch in column 0, 0..5 symmetric pairs in columns 1..6 and 0..9
// alternations in columns 7..16.
class GeneralTerms {
  public:
    static constexpr int GridColumns = 17;
    static constexpr int GridRows = 2;
    static constexpr int CellsRow = 1; // the grid row that shows the cells
    static constexpr int FirstSymmetry = CriteriaTable::FirstSymmetryColumn;       // 1
    static constexpr int LastSymmetry = FirstSymmetry + 5;                         // 6
    static constexpr int FirstAlternation = CriteriaTable::FirstAlternationColumn; // 7
    static constexpr int LastAlternation = FirstAlternation + 9;                   // 16

    static constexpr const char* Caption = "Εναλλαγές Συμμετρικά";
    static constexpr const char* SymmetryHeading = "Συμμετρικά";
    static constexpr const char* AlternationsHeading = "Εναλλαγές";
    static constexpr const char* AllPointsText = "Σε Ολα τα σημεία";
    static constexpr const char* Note = "Τα Συμμετρικά και οι Εναλλαγές εχουν νόημα μόνο αν "
                                        "παίζουμε \r\nμε Διπλοτρπλες για  προφανείς λόγους";

    // The text of row 1, column c: "Σε Ολα τα σημεία", then 0..5 and 0..9.
    static const char* CellText(int column);
    // Whether grid cell (CellsRow, column) is drawn set (black).
    static bool CellSet(const CriteriaTable& table, int column);

    // A click on grid cell (row, column). Row 1, columns 1..16 toggle their cell of row 0; the
    // common switch (cell 0) and the block's own switch then follow whether any cell of the
    // clicked block is set, so cell 0 follows the block last clicked. Returns whether anything
    // changed; other clicks do nothing.
    static bool Click(CriteriaTable& table, int row, int column);

    // "Μηδενισμός": rows 0..41 of columns 0..16 and row 45 of columns 0..5 are cleared; the two
    // switches keep their state.
    static void Reset(CriteriaTable& table);
};

} // namespace zeph
