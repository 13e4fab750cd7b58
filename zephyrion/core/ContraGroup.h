#pragma once

#include "FlagMatrix.h"

#include <array>
#include <cstdint>
#include <span>

namespace zeph {

// One group of contras: the contra count t, the lower and upper limit on the number of its
// contras that a column must satisfy, and 251 contra slots. A contra is a flag matrix laid out
// like `SelectionMatrix` (only rows 18..59 are used) and 11 hit flags: flag h set = h hits
// accepted. Slots 0..t − 1 take part in generation; slot t is the one being edited.
//
// The matrices of all slots lie one after another, and so do their hit flags, so the system
// and group files write the first t of each as one block (`Matrices().first(t)`).
class ContraGroup {
  public:
    static constexpr int Slots = 251;
    static constexpr int HitCounts = 11; // 0..10 hits
    using HitFlags = std::array<std::uint8_t, HitCounts>;

    int ContraCount() const { return m_count; }
    // Kept within 0..251, whatever a file says.
    void SetContraCount(int count);
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }
    void SetLower(int lower) { m_lower = lower; }
    void SetUpper(int upper) { m_upper = upper; }
    void SetLimits(int lower, int upper);

    // Slot 0..250; any other slot throws std::out_of_range.
    FlagMatrix& Matrix(int slot);
    const FlagMatrix& Matrix(int slot) const;
    // Hit flag h (0..10) of a slot; outside those ranges reads false and is never written.
    bool HitFlag(int slot, int hits) const;
    void SetHitFlag(int slot, int hits, bool on = true);
    void ToggleHitFlag(int slot, int hits);

    // A contra is complete when its matrix has a flag and at least one hit flag is set.
    bool IsComplete(int slot) const;

    // Clears the matrix and hit flags of one slot (out-of-range slots are ignored).
    void ClearContra(int slot);
    // Clears every slot, the limits and the count.
    void clear();

    std::span<FlagMatrix, Slots> Matrices() { return m_matrices; }
    std::span<const FlagMatrix, Slots> Matrices() const { return m_matrices; }
    std::span<HitFlags, Slots> HitTable() { return m_hits; }
    std::span<const HitFlags, Slots> HitTable() const { return m_hits; }

  private:
    static bool IsSlot(int slot) { return slot >= 0 && slot < Slots; }

    std::int32_t m_count = 0;
    std::int32_t m_lower = 0;
    std::int32_t m_upper = 0;
    std::array<FlagMatrix, Slots> m_matrices;
    std::array<HitFlags, Slots> m_hits = {};
};

static_assert(sizeof(ContraGroup::HitFlags) == ContraGroup::HitCounts);
static_assert(sizeof(std::array<FlagMatrix, ContraGroup::Slots>) ==
              ContraGroup::Slots * FlagMatrix::Size);
static_assert(sizeof(std::array<ContraGroup::HitFlags, ContraGroup::Slots>) ==
              ContraGroup::Slots * ContraGroup::HitCounts);

} // namespace zeph
