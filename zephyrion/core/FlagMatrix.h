#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zeph {

// 60 × 666 flag bytes indexed [outcome row][code − 1]: the flag of row r and code k is byte
// r × 666 + (k − 1). The layout of `SelectionMatrix`, of `WinningColumn` and of every contra
// matrix; the system and group files copy it as one 39960-byte block. A flag is set when its
// byte is non-zero (a file may hold any non-zero value); this class writes 1.
class FlagMatrix {
  public:
    static constexpr int Rows = 60;
    static constexpr int Codes = 666;
    static constexpr std::size_t Size = static_cast<std::size_t>(Rows) * Codes;

    static constexpr bool InRange(int row, int code) {
        return row >= 0 && row < Rows && code >= 1 && code <= Codes;
    }
    // Byte offset of a flag; only meaningful when InRange(row, code).
    static constexpr std::size_t Offset(int row, int code) {
        return static_cast<std::size_t>(row) * Codes + static_cast<std::size_t>(code - 1);
    }

    // Rows outside 0..59 and codes outside 1..666 read as clear and are never written.
    bool Get(int row, int code) const { return InRange(row, code) && m_flags[Offset(row, code)]; }
    void Set(int row, int code, bool on = true);
    void Toggle(int row, int code);

    // True when any of rows firstRow..lastRow is set for the code.
    bool AnyInCode(int code, int firstRow = 18, int lastRow = Rows - 1) const;
    // True when any flag at all is set.
    bool Any() const;
    void clear();

    std::span<std::uint8_t, Size> bytes() { return std::span<std::uint8_t, Size>(m_flags, Size); }
    std::span<const std::uint8_t, Size> bytes() const {
        return std::span<const std::uint8_t, Size>(m_flags, Size);
    }

  private:
    std::uint8_t m_flags[Size] = {};
};

static_assert(sizeof(FlagMatrix) == FlagMatrix::Size);
static_assert(alignof(FlagMatrix) == 1, "arrays of matrices are written as one block");
static_assert(FlagMatrix::Offset(19, 145) == 12798);

} // namespace zeph
