#pragma once

#include "FlagMatrix.h"
#include "MatchRecord.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace zeph {

// The matches that take part in the system, in two forms.
//
// List form: positions 1..n; position p is the code of the p-th non-empty coupon slot, in slot
// order, that has at least one marked outcome row 18..59 in `SelectionMatrix`, with its marked
// rows in ascending order (outcome index 0..m(p) − 1). `Rebuild` derives it.
//
// Table form, as the system file stores it: the 16-bit number of positions followed by
// 60 × 666 unsigned 16-bit entries, entry (r, p − 1) for row r and position p at index
// r × 666 + (p − 1). Row 0 holds the code of position p; the selection click and the
// generator write the other rows by their own rules through `SetTableEntry`.
class SelectedMatches {
  public:
    static constexpr int Capacity = 666; // positions
    static constexpr int TableRows = 60;
    static constexpr int FirstRow = 18; // outcome rows that can be marked
    static constexpr int LastRow = 59;
    static constexpr int MaxOutcomes = LastRow - FirstRow + 1;

    // The table form as one block: count first, then the entries.
    struct Table {
        std::uint16_t count;
        std::uint16_t entries[static_cast<std::size_t>(TableRows) * Capacity];
    };

    // The list form from the coupon (slots 1..666; slot 0 is never shown) and the marks. A
    // slot's code is its `mkod`, since the grid may have sorted the coupon.
    void Rebuild(std::span<const MatchRecord, 667> coupon, const FlagMatrix& selection);

    // List form. Positions are 1-based; out-of-range positions and indices give 0.
    int Count() const { return m_count; }
    bool empty() const { return m_count == 0; }
    int Code(int position) const;
    int OutcomeCount(int position) const;
    int OutcomeRow(int position, int index) const;

    // Table form. Out-of-range rows and positions read 0 and are never written.
    std::uint16_t TableEntry(int row, int position) const;
    void SetTableEntry(int row, int position, std::uint16_t value);
    std::uint16_t TableCount() const { return m_table.count; }
    void SetTableCount(std::uint16_t count) { m_table.count = count; }
    std::span<std::uint8_t, sizeof(Table)> TableBytes();
    std::span<const std::uint8_t, sizeof(Table)> TableBytes() const;

    // Empties both forms.
    void clear();

  private:
    static bool InTable(int row, int position) {
        return row >= 0 && row < TableRows && position >= 1 && position <= Capacity;
    }
    bool IsPosition(int position) const { return position >= 1 && position <= m_count; }

    int m_count = 0;
    std::uint16_t m_codes[Capacity] = {};
    std::uint8_t m_outcomeCounts[Capacity] = {};
    std::uint8_t m_outcomeRows[Capacity][MaxOutcomes] = {};
    Table m_table = {};
};

static_assert(sizeof(SelectedMatches::Table) == 2 + 79920);
static_assert(offsetof(SelectedMatches::Table, entries) == 2);

} // namespace zeph
