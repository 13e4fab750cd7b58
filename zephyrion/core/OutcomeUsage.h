#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zeph {

// 60 × 666 signed 32-bit counters [outcome row][position − 1]: how many stored columns use that
// outcome at that position. The system file copies it as one 159840-byte block.
class OutcomeUsage {
  public:
    static constexpr int Rows = 60;
    static constexpr int Positions = 666;
    static constexpr std::size_t Counters = static_cast<std::size_t>(Rows) * Positions;

    // Rows outside 0..59 and positions outside 1..666 read 0 and are never written.
    std::int32_t Get(int row, int position) const;
    void Set(int row, int position, std::int32_t count);
    void Add(int row, int position, std::int32_t count = 1);
    void clear();

    std::span<std::uint8_t, Counters * 4> bytes();
    std::span<const std::uint8_t, Counters * 4> bytes() const;

  private:
    static bool InRange(int row, int position) {
        return row >= 0 && row < Rows && position >= 1 && position <= Positions;
    }
    static std::size_t Index(int row, int position) {
        return static_cast<std::size_t>(row) * Positions + static_cast<std::size_t>(position - 1);
    }

    std::int32_t m_counts[Counters] = {};
};

static_assert(sizeof(OutcomeUsage) == 159840);

} // namespace zeph
