/*
 * Keeps a large count as billions plus a remainder below 10^9, carrying from the remainder into
 * the billions on every add or load.
 */
#include "ExactCounter.h"

namespace zeph {

void ExactCounter::add(std::uint64_t n) {
    // Both parts stay below 10^9 before the sum, so it cannot overflow.
    m_remainder += static_cast<std::int64_t>(n % Billion);
    // For example, with a remainder of 600,000,000, adding 2,500,000,000 gives a remainder of
    // 1,100,000,000 and 2 billions. The carry then leaves 100,000,000 and 3 billions.
    std::uint64_t billions = n / Billion;
    if (m_remainder >= Billion) {
        m_remainder -= Billion;
        ++billions;
    }
    m_billions += static_cast<std::uint32_t>(billions);
}

void ExactCounter::set(std::uint64_t value) {
    m_billions = static_cast<std::uint32_t>(value / Billion);
    m_remainder = static_cast<std::int64_t>(value % Billion);
}

void ExactCounter::clear() {
    m_billions = 0;
    m_remainder = 0;
}

void ExactCounter::SetRemainder(std::int64_t remainder) {
    if (remainder < 0) {
        m_remainder = 0;
        return;
    }
    // This adds to the billions rather than replacing them, which is why a reader must set the
    // billions first.
    m_billions += static_cast<std::uint32_t>(remainder / Billion);
    m_remainder = remainder % Billion;
}

} // namespace zeph
