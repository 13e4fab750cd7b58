/*
 * Reads and writes the fields of one 160-byte system column in place, so the object itself is the
 * file record that `bytes` exposes.
 */
#include "SystemColumn.h"

#include <algorithm>
#include <cstring>

namespace zeph {

int SystemColumn::Position(int entry) const {
    return entry >= 0 && entry < MaxEntries ? m_entries[entry].position : 0;
}

int SystemColumn::Row(int entry) const {
    return entry >= 0 && entry < MaxEntries ? m_entries[entry].row : 0;
}

void SystemColumn::SetEntry(int entry, int position, int row) {
    if (entry >= 0 && entry < MaxEntries) {
        // Both values are narrowed to 16 bits without a range check.
        m_entries[entry].position = static_cast<std::int16_t>(position);
        m_entries[entry].row = static_cast<std::int16_t>(row);
    }
}

void SystemColumn::SetEntryCount(int count) {
    // Clamped to 0..10: 12 stores 10 and −3 stores 0.
    m_entryCount = static_cast<std::uint8_t>(std::clamp(count, 0, MaxEntries));
}

void SystemColumn::clear() {
    // Zeroes the whole record, gaps included; the layout checks make `Size` cover exactly the
    // object.
    std::memset(static_cast<void*>(this), 0, Size);
}

std::span<std::uint8_t, SystemColumn::Size> SystemColumn::bytes() {
    return std::span<std::uint8_t, Size>(reinterpret_cast<std::uint8_t*>(this), Size);
}

std::span<const std::uint8_t, SystemColumn::Size> SystemColumn::bytes() const {
    return std::span<const std::uint8_t, Size>(reinterpret_cast<const std::uint8_t*>(this), Size);
}

} // namespace zeph
