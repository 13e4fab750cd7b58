/*
 * Checks generated columns against the filters that look at one column alone, and walks the
 * position combinations that a run tries. ColumnFilters is bound to the inputs by Reset and primed
 * for each size by StartSize. Descend then feeds it one prefix entry per odometer level, keeping
 * the running odds product and alternation count. Passes is asked about each last cell and adds
 * only that cell's share to the kept values. CombinationOrder yields combinations through First
 * and Next, skipping those the parity filter rejects, and Columns gives how many columns each
 * combination makes.
 */
#include "ColumnFilters.h"

namespace zeph {

// The contra evaluator is reset with the same inputs, so both read one set of tables.
void ColumnFilters::Reset(const GeneratorInputs& inputs) {
    m_in = &inputs;
    m_contras.Reset(inputs);
}

void ColumnFilters::StartSize(int size, bool canReject) {
    if (m_contras.Active()) {
        m_contras.Start(size);
    }
    m_canReject = canReject;
    // Level 0 has no entries, so its product is the empty product 1 and its alternation count is
    // 0.
    m_product[0] = 1.0;
    m_alternations[0] = 0;
}

// The filters have no side effects, so checking the cheapest first gives the same answer as
// the fixed order.
bool ColumnFilters::Passes(int size, int lastCell) const {
    const auto last = static_cast<std::size_t>(size) - 1;
    const std::uint8_t r = m_in->cellRow[static_cast<std::size_t>(lastCell)];
    if (m_in->alternations) {
        // A last entry in a different row from the one before adds one alternation. For example, a
        // prefix count of 1 followed by a row change gives 2, and alternationCounts must allow 2.
        const int a = m_alternations[last] + (size > 1 && r != row[last - 1] ? 1 : 0);
        if (!m_in->alternationCounts[static_cast<std::size_t>(a)]) {
            return false;
        }
    }
    if (m_in->oddsRange) {
        const double product = m_product[last] * m_in->cellOdds[static_cast<std::size_t>(lastCell)];
        // The negated test also rejects a NaN product, since every comparison with NaN is false.
        if (!(m_in->lowerOdds <= product && product <= m_in->upperOdds)) {
            return false;
        }
    }
    if (m_in->symmetry) {
        // Entry i pairs with entry size − 1 − i for i < size / 2.
        int s = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(size / 2); ++i) {
            // The last entry is not in row yet, so the pair with i = 0 uses r. With size 4, entry
            // 0 meets the last cell and entry 1 meets entry 2.
            const std::uint8_t partner = i == 0 ? r : row[last - i];
            s += row[i] == partner ? 1 : 0;
        }
        if (!m_in->symmetricPairs[static_cast<std::size_t>(s)]) {
            return false;
        }
    }
    // Contras are checked last, and only when a group is active.
    return !m_contras.Active() || m_contras.Accepts(lastCell);
}

bool CombinationOrder::ParityAllows(const int* position) const {
    if (!in->parity) {
        return true;
    }
    int odd = 0;
    for (int i = 0; i < size; ++i) {
        odd += position[i] & 1;
    }
    return in->oddCounts[static_cast<std::size_t>(odd)];
}

bool CombinationOrder::Step(int* position) const {
    const int n = in->positions;
    if (Consecutive()) {
        // Consecutive runs slide the whole block by one until its last position reaches n, so
        // {1,2,3} becomes {2,3,4}.
        if (position[size - 1] >= n) {
            return false;
        }
        for (int i = 0; i < size; ++i) {
            ++position[i];
        }
        return true;
    }
    int i = size - 1;
    // Finds the rightmost entry that can still grow. With n = 5 and size 3, {1,4,5} grows entry 0
    // and resets the rest, giving {2,3,4}.
    while (i >= 0 && position[i] == n - size + i + 1) {
        --i;
    }
    if (i < 0) {
        return false;
    }
    ++position[i];
    for (int j = i + 1; j < size; ++j) {
        position[j] = position[j - 1] + 1;
    }
    return true;
}

bool CombinationOrder::First(int* position) const {
    if (size < 1 || size > in->positions) {
        return false;
    }
    for (int i = 0; i < size; ++i) {
        position[i] = i + 1;
    }
    // Starts from {1..size}; if parity rejects that start, Next moves on to the first combination
    // it allows.
    return ParityAllows(position) || Next(position);
}

bool CombinationOrder::Next(int* position) const {
    while (Step(position)) {
        if (ParityAllows(position)) {
            return true;
        }
    }
    return false;
}

std::uint64_t CombinationOrder::Columns(const int* position) const {
    std::uint64_t columns = 1;
    for (int i = 0; i < size; ++i) {
        const auto p = static_cast<std::size_t>(position[i]);
        // Each factor is the outcome count of position p, as in Outcomes. Two positions with 3 and
        // 2 outcomes give 6 columns.
        columns *= static_cast<std::uint64_t>(in->firstCell[p + 1] - in->firstCell[p]);
    }
    return columns;
}

} // namespace zeph
