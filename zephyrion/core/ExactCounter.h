#pragma once

#include <cstdint>

namespace zeph {

// A count that stays exact beyond 32 bits, kept the way the system file stores it: an unsigned
// 32-bit count of billions plus a signed 64-bit remainder below 10^9.
class ExactCounter {
  public:
    static constexpr std::int64_t Billion = 1'000'000'000;

    void add(std::uint64_t n = 1);
    std::uint64_t value() const {
        return std::uint64_t{m_billions} * Billion + static_cast<std::uint64_t>(m_remainder);
    }
    void set(std::uint64_t value);
    void clear();

    std::uint32_t Billions() const { return m_billions; }
    std::int64_t Remainder() const { return m_remainder; }
    void SetBillions(std::uint32_t billions) { m_billions = billions; }
    // A remainder of 10^9 or more carries into the billions; a negative one (only a damaged
    // file holds one) is taken as 0. So the remainder always lies in 0..10^9 − 1. A reader sets
    // the billions first, then the remainder.
    void SetRemainder(std::int64_t remainder);

  private:
    std::uint32_t m_billions = 0;
    std::int64_t m_remainder = 0;
};

} // namespace zeph
