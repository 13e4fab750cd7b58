/*
 * Owns a block of column slots allocated once at the capacity given. Count changes only through
 * SetCount, Append, clear and wipe. Slot access is bounds-checked against capacity, not count.
 */
#include "ColumnStore.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zeph {

// A negative capacity becomes 0, which gives a store that is always full and has no slots.
ColumnStore::ColumnStore(int capacity)
    : m_capacity(std::max(capacity, 0)), m_columns(new SystemColumn[Size()]) {}

void ColumnStore::SetCount(int count) {
    // Example: SetCount(60000) on a 50000-slot store gives 50000, and −5 gives 0.
    m_count = std::clamp(count, 0, m_capacity);
}

SystemColumn& ColumnStore::Column(int index) {
    // Any slot below capacity is accepted, including slots past the count.
    if (index < 0 || index >= m_capacity) {
        throw std::out_of_range("column slot " + std::to_string(index));
    }
    return m_columns[static_cast<std::size_t>(index)];
}

const SystemColumn& ColumnStore::Column(int index) const {
    if (index < 0 || index >= m_capacity) {
        throw std::out_of_range("column slot " + std::to_string(index));
    }
    return m_columns[static_cast<std::size_t>(index)];
}

bool ColumnStore::Append(const SystemColumn& column) {
    if (full()) {
        return false;
    }
    // Copies into the slot at the count, then advances the count.
    m_columns[static_cast<std::size_t>(m_count++)] = column;
    return true;
}

// Unlike clear(), every slot is cleared, not just the count.
void ColumnStore::wipe() {
    for (SystemColumn& column : allSlots()) {
        column.clear();
    }
    m_count = 0;
}

} // namespace zeph
