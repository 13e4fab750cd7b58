/*
 * Builds and serves the two forms of the system's match selection. `Rebuild` fills only the list
 * form, from the coupon and the marks. The table form changes only through `SetTableEntry`,
 * `SetTableCount` or the writable `TableBytes` view, so callers keep the two forms in step. Every
 * accessor checks its indices and answers 0 rather than read outside the arrays.
 */
#include "SelectedMatches.h"

#include <algorithm>
#include <cstring>

namespace zeph {

// Example: slots 1..4 hold nothing marked and slot 5 holds code 123 with rows 18 and 20 marked.
// Then position 1 gets code 123, count 2 and rows 18, 20. Entries past the new count keep old
// data, but `IsPosition` hides them.
void SelectedMatches::Rebuild(std::span<const MatchRecord, 667> coupon,
                              const FlagMatrix& selection) {
    m_count = 0;
    for (std::size_t slot = 1; slot < coupon.size() && m_count < Capacity; ++slot) {
        const int code = coupon[slot].mkod;
        if (code == 0 || !selection.AnyInCode(code, FirstRow, LastRow)) {
            continue;
        }
        const auto p = static_cast<std::size_t>(m_count);
        m_codes[p] = static_cast<std::uint16_t>(code);
        std::uint8_t marked = 0;
        for (int row = FirstRow; row <= LastRow; ++row) {
            if (selection.Get(row, code)) {
                m_outcomeRows[p][marked++] = static_cast<std::uint8_t>(row);
            }
        }
        m_outcomeCounts[p] = marked;
        ++m_count;
    }
}

int SelectedMatches::Code(int position) const {
    return IsPosition(position) ? m_codes[position - 1] : 0;
}

int SelectedMatches::OutcomeCount(int position) const {
    return IsPosition(position) ? m_outcomeCounts[position - 1] : 0;
}

int SelectedMatches::OutcomeRow(int position, int index) const {
    if (!IsPosition(position) || index < 0 || index >= m_outcomeCounts[position - 1]) {
        return 0;
    }
    return m_outcomeRows[position - 1][index];
}

std::uint16_t SelectedMatches::TableEntry(int row, int position) const {
    // Entries are laid out row by row, so row 1, position 3 reads index 1 × 666 + 2 = 668.
    return InTable(row, position) ? m_table.entries[row * Capacity + position - 1] : 0;
}

void SelectedMatches::SetTableEntry(int row, int position, std::uint16_t value) {
    if (InTable(row, position)) {
        m_table.entries[row * Capacity + position - 1] = value;
    }
}

// Writes through this view change the count and the entries directly, in the same byte order the
// system file uses.
std::span<std::uint8_t, sizeof(SelectedMatches::Table)> SelectedMatches::TableBytes() {
    return std::span<std::uint8_t, sizeof(Table)>(reinterpret_cast<std::uint8_t*>(&m_table),
                                                  sizeof(Table));
}

std::span<const std::uint8_t, sizeof(SelectedMatches::Table)> SelectedMatches::TableBytes() const {
    return std::span<const std::uint8_t, sizeof(Table)>(
        reinterpret_cast<const std::uint8_t*>(&m_table), sizeof(Table));
}

void SelectedMatches::clear() {
    m_count = 0;
    std::memset(m_codes, 0, sizeof(m_codes));
    std::memset(m_outcomeCounts, 0, sizeof(m_outcomeCounts));
    std::memset(m_outcomeRows, 0, sizeof(m_outcomeRows));
    std::memset(&m_table, 0, sizeof(m_table));
}

} // namespace zeph
