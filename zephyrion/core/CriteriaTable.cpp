/*
 * Reads and writes the flags of the general-terms table. Cells are guarded by `InRange`, and the
 * odd-count flags are guarded by their own bounds test. `bytes()` exposes the whole object as the
 * 932-byte block that the system file stores.
 */
#include "CriteriaTable.h"

#include <algorithm>
#include <cstring>

namespace zeph {

bool CriteriaTable::Cell(int column, int row) const {
    // A cell's byte is column × 51 + row; for example, column 2, row 3 is byte 105.
    return InRange(column, row) && m_cells[column * Rows + row] != 0;
}

void CriteriaTable::SetCell(int column, int row, bool on) {
    if (InRange(column, row)) {
        m_cells[column * Rows + row] = on ? 1 : 0;
    }
}

void CriteriaTable::ToggleCell(int column, int row) {
    SetCell(column, row, !Cell(column, row));
}

void CriteriaTable::ClearCells(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    // Both ranges are clipped to the table. `ClearCells(-5, 100, 0, 0)` clears row 0 of every
    // column, and an empty range such as first > last clears nothing.
    for (int column = std::max(firstColumn, 0); column <= std::min(lastColumn, Columns - 1);
         ++column) {
        for (int row = std::max(firstRow, 0); row <= std::min(lastRow, Rows - 1); ++row) {
            m_cells[column * Rows + row] = 0;
        }
    }
}

bool CriteriaTable::OddCountAllowed(int count) const {
    return count >= 0 && count < OddCounts && m_oddCounts[count] != 0;
}

void CriteriaTable::SetOddCountAllowed(int count, bool on) {
    if (count >= 0 && count < OddCounts) {
        m_oddCounts[count] = on ? 1 : 0;
    }
}

void CriteriaTable::ClearOddCounts() {
    std::memset(m_oddCounts, 0, sizeof(m_oddCounts));
}

void CriteriaTable::clear() {
    // Every field is reset here, so all 932 bytes that `bytes()` exposes end up zero.
    std::memset(m_cells, 0, sizeof(m_cells));
    m_symmetry = 0;
    m_alternations = 0;
    m_oddPositions = 0;
    ClearOddCounts();
}

std::span<std::uint8_t, CriteriaTable::Size> CriteriaTable::bytes() {
    // The span covers the object itself. This relies on the layout that `CheckLayout` asserts: the
    // cells, then the three switches, then the 11 odd-count flags, with no padding, for 932 bytes.
    return std::span<std::uint8_t, Size>(reinterpret_cast<std::uint8_t*>(this), Size);
}

std::span<const std::uint8_t, CriteriaTable::Size> CriteriaTable::bytes() const {
    return std::span<const std::uint8_t, Size>(reinterpret_cast<const std::uint8_t*>(this), Size);
}

} // namespace zeph
