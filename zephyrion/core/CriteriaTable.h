#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zeph {

// The general terms: 918 flag bytes, 18 count columns × 51 criterion rows, the flag of column c
// and row r being byte c × 51 + r; then the symmetry switch, the alternations switch, the
// odd-positions switch and 11 flags of allowed counts 0..10 of odd positions. The system file
// stores these 932 bytes in this order, so `bytes()` is the block it copies.
//
// Row 0 is the general-terms row: column 0 = common switch, columns 1..6 = 0..5 symmetric pairs
// allowed, columns 7..16 = 0..9 alternations allowed.
class CriteriaTable {
  public:
    static constexpr int Columns = 18;
    static constexpr int Rows = 51;
    static constexpr std::size_t CellCount = static_cast<std::size_t>(Columns) * Rows; // 918
    static constexpr int OddCounts = 11;
    static constexpr std::size_t Size = CellCount + 3 + OddCounts; // 932

    static constexpr int CommonSwitchColumn = 0;
    static constexpr int FirstSymmetryColumn = 1;    // 0 symmetric pairs
    static constexpr int FirstAlternationColumn = 7; // 0 alternations

    // Out-of-range cells read false and are never written.
    bool Cell(int column, int row) const;
    void SetCell(int column, int row, bool on = true);
    void ToggleCell(int column, int row);
    // Clears columns firstColumn..lastColumn of rows firstRow..lastRow (clipped to the table).
    void ClearCells(int firstColumn, int lastColumn, int firstRow, int lastRow);

    bool SymmetrySwitch() const { return m_symmetry != 0; }
    bool AlternationsSwitch() const { return m_alternations != 0; }
    bool OddPositionsSwitch() const { return m_oddPositions != 0; }
    void SetSymmetrySwitch(bool on) { m_symmetry = on ? 1 : 0; }
    void SetAlternationsSwitch(bool on) { m_alternations = on ? 1 : 0; }
    void SetOddPositionsSwitch(bool on) { m_oddPositions = on ? 1 : 0; }

    // Whether c odd positions (0..10) are allowed; other counts read false.
    bool OddCountAllowed(int count) const;
    void SetOddCountAllowed(int count, bool on = true);
    void ClearOddCounts();

    // Clears every cell, switch and odd-count flag.
    void clear();

    std::span<std::uint8_t, Size> bytes();
    std::span<const std::uint8_t, Size> bytes() const;

  private:
    static constexpr bool InRange(int column, int row) {
        return column >= 0 && column < Columns && row >= 0 && row < Rows;
    }
    // Inside the class body the class is complete, so the layout can be checked here.
    static constexpr bool CheckLayout();

    std::uint8_t m_cells[CellCount] = {};
    std::uint8_t m_symmetry = 0;
    std::uint8_t m_alternations = 0;
    std::uint8_t m_oddPositions = 0;
    std::uint8_t m_oddCounts[OddCounts] = {};
};

constexpr bool CriteriaTable::CheckLayout() {
    static_assert(offsetof(CriteriaTable, m_symmetry) == 918);
    static_assert(offsetof(CriteriaTable, m_alternations) == 919);
    static_assert(offsetof(CriteriaTable, m_oddPositions) == 920);
    static_assert(offsetof(CriteriaTable, m_oddCounts) == 921);
    static_assert(sizeof(CriteriaTable) == Size);
    return true;
}

} // namespace zeph
