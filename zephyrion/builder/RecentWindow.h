#pragma once

#include "ColumnStore.h"

#include <cstdint>
#include <vector>

namespace zeph {

// The columns that passed the similarity filter in the current run, newest last. `RecentColumns`
// holds 10000 of them; when more pass, the oldest are dropped, since only the newest W are ever
// compared. A new column is compared with each of those over the stored column's own entries.
class RecentWindow {
  public:
    static constexpr int Capacity = ColumnStore::RecentCapacity;
    static constexpr int MaxEntries = SystemColumn::MaxEntries;

    RecentWindow();

    void Reset(int limit, int window);

    // Whether the new column shares at least L entries with one of the newest W columns.
    // `rowAt` gives, for every position, the outcome row that the new column takes there
    // (0 where it has no entry).
    bool Similar(const std::uint8_t* rowAt) const {
        const int compared = m_window < m_count ? m_window : m_count;
        int slot = m_newest;
        for (int n = 0; n < compared; ++n) {
            const Column& column = m_columns[static_cast<std::size_t>(slot)];
            int common = 0;
            for (int j = 0; j < column.size; ++j) {
                common += rowAt[column.positions[j]] == column.rows[j];
            }
            if (common >= m_limit) {
                return true;
            }
            slot = slot == 0 ? Capacity - 1 : slot - 1;
        }
        return false;
    }

    void Append(int size, const int* positions, const std::uint8_t* rows);

    // The kept columns into `RecentColumns`, oldest first: entries and entry count.
    void WriteTo(ColumnStore& recent) const;

  private:
    struct Column {
        std::uint16_t positions[MaxEntries];
        std::uint8_t rows[MaxEntries];
        std::uint8_t size;
    };

    std::vector<Column> m_columns; // a ring; m_newest is the last appended
    int m_count = 0;
    int m_newest = Capacity - 1;
    int m_limit = 0;
    int m_window = 0;
};

} // namespace zeph
