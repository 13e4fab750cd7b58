#pragma once

#include "ContraEvaluator.h"
#include "GeneratorInputs.h"

#include <array>
#include <cstdint>

namespace zeph {

// The filters of a column that do not depend on the columns before it (alternations, odds
// range, symmetry, super-groups and groups), with what they need of the first k − 1 entries
// kept per odometer level, so that a column costs the work of its last entry. One per thread:
// the sequential run has one, and so has every worker of a parallel run.
class ColumnFilters {
  public:
    static constexpr int MaxSize = GeneratorInputs::MaxSize;

    // `inputs` must outlive the filters' use.
    void Reset(const GeneratorInputs& inputs);

    // Level 0 of a size; `canReject` false keeps only the entries, which is all a column that
    // no filter can reject needs.
    void StartSize(int size, bool canReject);
    // Entry `level` from the combination and the odometer (level = 0..size − 2).
    void Descend(int level) {
        const auto l = static_cast<std::size_t>(level);
        const int c = m_in->firstCell[static_cast<std::size_t>(position[l])] + outcome[l];
        const std::uint8_t r = m_in->cellRow[static_cast<std::size_t>(c)];
        cell[l] = c;
        row[l] = r;
        if (!m_canReject) {
            return;
        }
        m_product[l + 1] = m_product[l] * m_in->cellOdds[static_cast<std::size_t>(c)];
        m_alternations[l + 1] = m_alternations[l] + (level > 0 && r != row[l - 1] ? 1 : 0);
        if (m_contras.Active()) {
            m_contras.Descend(level, c);
        }
    }
    // Whether the column whose entries 0..size − 2 are the current prefix and whose last
    // entry is `lastCell` passes every filter but similarity and keep-one-every-N.
    bool Passes(int size, int lastCell) const;

    // The outcome count of a position.
    int Outcomes(int p) const {
        return m_in->firstCell[static_cast<std::size_t>(p) + 1] -
               m_in->firstCell[static_cast<std::size_t>(p)];
    }

    // The combination and the odometer, per entry (0-based). `row` and `cell` of the last
    // entry are written only when a column needs them.
    std::array<int, MaxSize> position = {};
    std::array<int, MaxSize> outcome = {};
    std::array<int, MaxSize> cell = {};
    std::array<std::uint8_t, MaxSize> row = {};

  private:
    const GeneratorInputs* m_in = nullptr;
    ContraEvaluator m_contras;
    bool m_canReject = true;
    // Per level L (entries 0..L − 1 added).
    std::array<double, MaxSize + 1> m_product = {};
    std::array<int, MaxSize + 1> m_alternations = {};
};

// The combinations of a size in the order a run takes them: lexicographic, or only the runs of
// consecutive positions with the consecutive option; the parity filter skips combinations.
// `position` holds size entries, positions 1..n.
struct CombinationOrder {
    const GeneratorInputs* in = nullptr;
    int size = 0;

    bool Consecutive() const { return in->consecutive && size > 1; }
    // The first combination that the parity filter lets through; false when none does.
    bool First(int* position) const;
    // The next one after `position`; false after the last.
    bool Next(int* position) const;
    // Columns of a combination: the product of its outcome counts.
    std::uint64_t Columns(const int* position) const;

  private:
    bool Step(int* position) const;
    bool ParityAllows(const int* position) const;
};

} // namespace zeph
