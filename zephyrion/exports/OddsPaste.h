#pragma once

#include "OddsGrid.h"

#include <string_view>

namespace zeph {

// Text pasted from the clipboard into an odds-table grid: every line that holds a space or a
// tab fills the next row, its pieces between runs of spaces and tabs going to columns 0, 1, …;
// lines without either are skipped. When two or more rows were pasted the grid keeps exactly that
// many rows.
class OddsPaste {
  public:
    // `hundredAfterLast`: the exact-score draw grid, where the cell "100" follows each row's
    // last piece. Returns the number of rows pasted.
    static int Apply(std::string_view text, OddsGrid& grid, bool hundredAfterLast);
};

} // namespace zeph
