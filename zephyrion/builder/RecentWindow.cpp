/*
 * Holds a fixed-capacity ring of columns. Append overwrites the oldest slot once the ring is full,
 * Similar walks back from the newest, and WriteTo copies the columns out oldest first.
 */
#include "RecentWindow.h"

#include <algorithm>

namespace zeph {

RecentWindow::RecentWindow() : m_columns(Capacity) {}

void RecentWindow::Reset(int limit, int window) {
    m_count = 0;
    // Starting at Capacity − 1 makes the first Append wrap to slot 0.
    m_newest = Capacity - 1;
    m_limit = limit;
    // A negative W is clamped to 0, so Similar then compares nothing.
    m_window = std::max(window, 0);
}

void RecentWindow::Append(int size, const int* positions, const std::uint8_t* rows) {
    m_newest = m_newest == Capacity - 1 ? 0 : m_newest + 1;
    // m_count saturates at Capacity; from then on each Append replaces the oldest column.
    m_count = std::min(m_count + 1, Capacity);
    Column& column = m_columns[static_cast<std::size_t>(m_newest)];
    column.size = static_cast<std::uint8_t>(size);
    for (int i = 0; i < size; ++i) {
        column.positions[i] = static_cast<std::uint16_t>(positions[i]);
        column.rows[i] = rows[i];
    }
}

void RecentWindow::WriteTo(ColumnStore& recent) const {
    // When the store is smaller than the ring, only the newest columns that fit are written.
    const int count = std::min(m_count, recent.Capacity());
    // This steps back count − 1 slots from the newest; adding Capacity keeps the modulus
    // non-negative. For example, with Capacity 10000, newest 2 and count 5, it starts at slot
    // 9998.
    int slot = (m_newest - count + 1 + Capacity) % Capacity;
    for (int i = 0; i < count; ++i) {
        const Column& column = m_columns[static_cast<std::size_t>(slot)];
        SystemColumn& out = recent.Column(i);
        for (int e = 0; e < column.size; ++e) {
            out.SetEntry(e, column.positions[e], column.rows[e]);
        }
        out.SetEntryCount(column.size);
        slot = slot == Capacity - 1 ? 0 : slot + 1;
    }
    recent.SetCount(count);
}

} // namespace zeph
