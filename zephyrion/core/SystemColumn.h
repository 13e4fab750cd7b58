#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zeph {

// One column of a system, 160 bytes, as the system file stores it:
//   0  entries 0..9, 6 bytes each: position (i16, 0 = no entry), outcome row (i16), 2 unused
//  60  4 unused
//  64  f64 product of the odds of its entries
//  72  84 unused
// 156  u8 number of entries k (1..10)
// 157  3 unused
// Only entries 0..k − 1 carry meaning; the others keep whatever the slot held before.
class SystemColumn {
  public:
    static constexpr int MaxEntries = 10;
    static constexpr std::size_t Size = 160;

    struct Entry {
        std::int16_t position;
        std::int16_t row;
        std::uint8_t unused[2];
    };

    // Entry 0..9; other indices read 0 and are never written.
    int Position(int entry) const;
    int Row(int entry) const;
    void SetEntry(int entry, int position, int row);

    double OddsProduct() const { return m_oddsProduct; }
    void SetOddsProduct(double product) { m_oddsProduct = product; }
    int EntryCount() const { return m_entryCount; }
    void SetEntryCount(int count);

    // Every byte zero.
    void clear();

    std::span<std::uint8_t, Size> bytes();
    std::span<const std::uint8_t, Size> bytes() const;

  private:
    static constexpr bool CheckLayout();

    Entry m_entries[MaxEntries] = {};
    [[maybe_unused]] std::uint8_t m_unused60[4] = {};
    double m_oddsProduct = 0.0;
    [[maybe_unused]] std::uint8_t m_unused72[84] = {};
    std::uint8_t m_entryCount = 0;
    [[maybe_unused]] std::uint8_t m_unused157[3] = {};
};

constexpr bool SystemColumn::CheckLayout() {
    static_assert(sizeof(Entry) == 6);
    static_assert(offsetof(SystemColumn, m_entries) == 0);
    static_assert(offsetof(SystemColumn, m_unused60) == 60);
    static_assert(offsetof(SystemColumn, m_oddsProduct) == 64);
    static_assert(offsetof(SystemColumn, m_unused72) == 72);
    static_assert(offsetof(SystemColumn, m_entryCount) == 156);
    static_assert(offsetof(SystemColumn, m_unused157) == 157);
    static_assert(sizeof(SystemColumn) == Size);
    return true;
}

} // namespace zeph
