/*
 * Holds one contra group: the slot matrices and hit flags, a count clamped to the slot range, and
 * limits stored as given. Matrix access throws for a bad slot. The hit-flag and clearing methods
 * ignore bad slots and hit counts instead. A contra counts as complete only when its matrix has a
 * flag and at least one hit is accepted.
 */
#include "ContraGroup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zeph {

void ContraGroup::SetContraCount(int count) {
    // Example: 300 becomes 251 and −1 becomes 0.
    m_count = std::clamp(count, 0, Slots);
}

// No check is made: lower may exceed upper, and negative values are kept.
void ContraGroup::SetLimits(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
}

FlagMatrix& ContraGroup::Matrix(int slot) {
    if (!IsSlot(slot)) {
        throw std::out_of_range("contra slot " + std::to_string(slot));
    }
    return m_matrices[static_cast<std::size_t>(slot)];
}

const FlagMatrix& ContraGroup::Matrix(int slot) const {
    if (!IsSlot(slot)) {
        throw std::out_of_range("contra slot " + std::to_string(slot));
    }
    return m_matrices[static_cast<std::size_t>(slot)];
}

bool ContraGroup::HitFlag(int slot, int hits) const {
    // The range checks come first and short-circuit, so the array is read only with valid indices.
    return IsSlot(slot) && hits >= 0 && hits < HitCounts &&
           m_hits[static_cast<std::size_t>(slot)][static_cast<std::size_t>(hits)] != 0;
}

void ContraGroup::SetHitFlag(int slot, int hits, bool on) {
    if (IsSlot(slot) && hits >= 0 && hits < HitCounts) {
        m_hits[static_cast<std::size_t>(slot)][static_cast<std::size_t>(hits)] = on ? 1 : 0;
    }
}

void ContraGroup::ToggleHitFlag(int slot, int hits) {
    // For an invalid slot or hit count, HitFlag reads false and SetHitFlag ignores the write, so
    // nothing changes.
    SetHitFlag(slot, hits, !HitFlag(slot, hits));
}

bool ContraGroup::IsComplete(int slot) const {
    if (!IsSlot(slot)) {
        return false;
    }
    const HitFlags& hits = m_hits[static_cast<std::size_t>(slot)];
    // Both parts are required: hit flags without a flagged cell, or cells without any accepted
    // hit, are not complete.
    return std::any_of(hits.begin(), hits.end(), [](std::uint8_t flag) { return flag != 0; }) &&
           m_matrices[static_cast<std::size_t>(slot)].Any();
}

void ContraGroup::ClearContra(int slot) {
    if (IsSlot(slot)) {
        m_matrices[static_cast<std::size_t>(slot)].clear();
        m_hits[static_cast<std::size_t>(slot)].fill(0);
    }
}

// Resets the whole group, not just the slots below the count.
void ContraGroup::clear() {
    for (FlagMatrix& matrix : m_matrices) {
        matrix.clear();
    }
    for (HitFlags& hits : m_hits) {
        hits.fill(0);
    }
    m_count = 0;
    m_lower = 0;
    m_upper = 0;
}

} // namespace zeph
