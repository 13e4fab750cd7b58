#pragma once

#include "SystemColumn.h"

#include <memory>
#include <span>

namespace zeph {

// A fixed number of `SystemColumn` slots, allocated once, and the count of those in use. The
// program keeps two: `ColumnStore` (50000 columns kept by the last generation or loaded from a
// file; its count is `ColumnCount`) and `RecentColumns` (10000 columns that passed the
// similarity filter of the current generation).
class ColumnStore {
  public:
    static constexpr int SystemCapacity = 50000;
    static constexpr int RecentCapacity = 10000;

    explicit ColumnStore(int capacity);

    int Capacity() const { return m_capacity; }
    int Count() const { return m_count; }
    // Kept within 0..Capacity().
    void SetCount(int count);
    bool empty() const { return m_count == 0; }
    bool full() const { return m_count >= m_capacity; }

    // Slot 0..Capacity() − 1, in use or not; any other index throws std::out_of_range.
    SystemColumn& Column(int index);
    const SystemColumn& Column(int index) const;
    // Copies a column into the next free slot; false (nothing written) when the store is full.
    bool Append(const SystemColumn& column);

    // Count 0. The slots keep their bytes, which carry no meaning beyond the count.
    void clear() { m_count = 0; }
    // Count 0 and every slot zeroed.
    void wipe();

    std::span<SystemColumn> allSlots() { return {m_columns.get(), Size()}; }
    std::span<const SystemColumn> allSlots() const { return {m_columns.get(), Size()}; }
    // The columns in use, one block for the system file.
    std::span<SystemColumn> used() { return allSlots().first(static_cast<std::size_t>(m_count)); }
    std::span<const SystemColumn> used() const {
        return allSlots().first(static_cast<std::size_t>(m_count));
    }

  private:
    std::size_t Size() const { return static_cast<std::size_t>(m_capacity); }

    int m_capacity;
    int m_count = 0;
    std::unique_ptr<SystemColumn[]> m_columns;
};

} // namespace zeph
