/*
 * Stores a count for each outcome row and position in one flat array of 32-bit counters. Each
 * access first checks the row and position, then maps them to an index. `bytes()` exposes that
 * array as the block that the system file copies.
 */
#include "OutcomeUsage.h"

#include <cstring>

namespace zeph {

std::int32_t OutcomeUsage::Get(int row, int position) const {
    // The index is row × 666 + position − 1; for example, row 1, position 1 is counter 666.
    return InRange(row, position) ? m_counts[Index(row, position)] : 0;
}

void OutcomeUsage::Set(int row, int position, std::int32_t count) {
    if (InRange(row, position)) {
        m_counts[Index(row, position)] = count;
    }
}

void OutcomeUsage::Add(int row, int position, std::int32_t count) {
    if (InRange(row, position)) {
        // Wraps like the 32-bit counter it is rather than overflowing on a damaged file's value.
        std::int32_t& counter = m_counts[Index(row, position)];
        // The sum is done in unsigned arithmetic, which wraps modulo 2^32. Adding 1 to 2147483647
        // therefore stores -2147483648.
        counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) +
                                            static_cast<std::uint32_t>(count));
    }
}

void OutcomeUsage::clear() {
    std::memset(m_counts, 0, sizeof(m_counts));
}

std::span<std::uint8_t, OutcomeUsage::Counters * 4> OutcomeUsage::bytes() {
    // There are 39960 counters of 4 bytes, so 159840 bytes. Each counter's bytes are in the
    // machine's own byte order.
    return std::span<std::uint8_t, Counters * 4>(reinterpret_cast<std::uint8_t*>(m_counts),
                                                 sizeof(m_counts));
}

std::span<const std::uint8_t, OutcomeUsage::Counters * 4> OutcomeUsage::bytes() const {
    return std::span<const std::uint8_t, Counters * 4>(
        reinterpret_cast<const std::uint8_t*>(m_counts), sizeof(m_counts));
}

} // namespace zeph
