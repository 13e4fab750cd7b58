#include "SystemGenerator.h"

#include <algorithm>

namespace zeph {

SystemGenerator::SystemGenerator(SharedTables& tables, std::span<const MatchRecord, 667> oddsTable)
    : m_tables(tables), m_oddsTable(oddsTable),
      m_rowAt(static_cast<std::size_t>(SelectedMatches::Capacity) + 1, 0) {}

bool SystemGenerator::Run(const GeneratorSettings& settings, GeneratorObserver* observer) {
    m_observer = observer;
    StartRun(settings);
    for (int size = 1; size <= MaxSize; ++size) {
        if (m_in.sizes[static_cast<std::size_t>(size)] && !RunSize(size)) {
            return false;
        }
    }
    EndRun();
    return true;
}

void SystemGenerator::StartRun(const GeneratorSettings& settings) {
    // 1. Similarity: `RecentColumns` empty, the filter on with L and W when chosen.
    m_tables.RecentColumns().clear();
    m_recent.Reset(settings.similarityLimit, settings.similarityWindow);
    // 2.-5. Counters, store, usage and cancel flag cleared; the tables read once.
    m_tables.OutcomeUsage().clear();
    m_tables.ClearCancel();
    m_tables.SystemCounters().clear();
    m_tables.ColumnStore().clear();
    m_in = GeneratorInputs::Read(m_tables, m_oddsTable, settings);
    m_contras.Reset(m_in);
    std::fill(m_rowAt.begin(), m_rowAt.end(), 0);

    m_full = 0;
    m_accepted = 0;
    m_passed = 0;
    m_columnCount = 0;
    m_untilProgress = static_cast<std::uint64_t>(m_in.progressInterval);
}

bool SystemGenerator::RunSize(int size) {
    const int n = m_in.positions;
    if (m_contras.Active()) {
        m_contras.Start(size);
    }
    m_canReject = m_in.CanReject(size);
    m_product[0] = 1.0;
    m_alternations[0] = 0;

    // The consecutive option leaves only the runs of positions, which come in the same order.
    if (m_in.consecutive && size > 1) {
        for (int first = 1; first + size - 1 <= n; ++first) {
            for (int i = 0; i < size; ++i) {
                m_position[static_cast<std::size_t>(i)] = first + i;
            }
            if (!Combination(size)) {
                return false;
            }
        }
        return true;
    }

    for (int i = 0; i < size; ++i) {
        m_position[static_cast<std::size_t>(i)] = i + 1;
    }
    for (;;) {
        if (!Combination(size)) {
            return false;
        }
        int i = size - 1;
        while (i >= 0 && m_position[static_cast<std::size_t>(i)] == n - size + i + 1) {
            --i;
        }
        if (i < 0) {
            return true;
        }
        ++m_position[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < size; ++j) {
            m_position[static_cast<std::size_t>(j)] =
                m_position[static_cast<std::size_t>(j) - 1] + 1;
        }
    }
}

bool SystemGenerator::Combination(int size) {
    if (m_in.parity) {
        int odd = 0;
        for (int i = 0; i < size; ++i) {
            odd += m_position[static_cast<std::size_t>(i)] & 1;
        }
        if (!m_in.oddCounts[static_cast<std::size_t>(odd)]) {
            return true;
        }
    }
    if (m_countWhole && !m_canReject && m_columnCount >= ColumnStore::SystemCapacity) {
        return CountWholeCombination(size);
    }

    const bool similarity = m_in.similarityLimit > 0;
    for (int level = 0; level + 1 < size; ++level) {
        m_outcome[static_cast<std::size_t>(level)] = 0;
        Descend(level);
    }
    const int last = m_position[static_cast<std::size_t>(size) - 1];
    const int firstCell = m_in.firstCell[static_cast<std::size_t>(last)];
    const int endCell = m_in.firstCell[static_cast<std::size_t>(last) + 1];
    for (;;) {
        if (m_canReject) {
            for (int cell = firstCell; cell < endCell; ++cell) {
                ++m_full;
                if (--m_untilProgress == 0 && !ProgressPoint()) {
                    return false;
                }
                if (Passes(size, cell)) {
                    Keep(size, cell);
                }
            }
        } else if (!UnfilteredColumns(size, firstCell, endCell)) {
            return false;
        }
        // The odometer over entries 0..size − 2.
        int i = size - 2;
        while (i >= 0) {
            const int p = m_position[static_cast<std::size_t>(i)];
            const int count = m_in.firstCell[static_cast<std::size_t>(p) + 1] -
                              m_in.firstCell[static_cast<std::size_t>(p)];
            if (++m_outcome[static_cast<std::size_t>(i)] < count) {
                break;
            }
            m_outcome[static_cast<std::size_t>(i)] = 0;
            --i;
        }
        if (i < 0) {
            break;
        }
        for (int level = i; level + 1 < size; ++level) {
            Descend(level);
        }
    }
    if (similarity) {
        for (int i = 0; i < size; ++i) {
            m_rowAt[static_cast<std::size_t>(m_position[static_cast<std::size_t>(i)])] = 0;
        }
    }
    return true;
}

void SystemGenerator::Descend(int level) {
    const auto l = static_cast<std::size_t>(level);
    const int cell = m_in.firstCell[static_cast<std::size_t>(m_position[l])] + m_outcome[l];
    const std::uint8_t row = m_in.cellRow[static_cast<std::size_t>(cell)];
    m_cell[l] = cell;
    m_row[l] = row;
    if (!m_canReject) {
        return; // only the stored columns read the entries
    }
    m_product[l + 1] = m_product[l] * m_in.cellOdds[static_cast<std::size_t>(cell)];
    m_alternations[l + 1] = m_alternations[l] + (level > 0 && row != m_row[l - 1] ? 1 : 0);
    m_rowAt[static_cast<std::size_t>(m_position[l])] = row;
    if (m_contras.Active()) {
        m_contras.Descend(level, cell);
    }
}

// Steps 2-7 for the column whose entries 0..size − 2 are the current prefix and whose last
// entry is `cell`. The filters have no side effects before similarity, so checking the
// cheapest first gives the same answer as the fixed order.
bool SystemGenerator::Passes(int size, int cell) {
    const auto last = static_cast<std::size_t>(size) - 1;
    const std::uint8_t row = m_in.cellRow[static_cast<std::size_t>(cell)];
    if (m_in.alternations) {
        const int a = m_alternations[last] + (size > 1 && row != m_row[last - 1] ? 1 : 0);
        if (!m_in.alternationCounts[static_cast<std::size_t>(a)]) {
            return false;
        }
    }
    if (m_in.oddsRange) {
        const double product = m_product[last] * m_in.cellOdds[static_cast<std::size_t>(cell)];
        if (!(m_in.lowerOdds <= product && product <= m_in.upperOdds)) {
            return false;
        }
    }
    if (m_in.symmetry) {
        // Entry i pairs with entry size − 1 − i for i < size / 2.
        int s = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(size / 2); ++i) {
            const std::uint8_t partner = last - i == last ? row : m_row[last - i];
            s += m_row[i] == partner ? 1 : 0;
        }
        if (!m_in.symmetricPairs[static_cast<std::size_t>(s)]) {
            return false;
        }
    }
    if (m_contras.Active() && !m_contras.Accepts(cell)) {
        return false;
    }
    if (m_in.similarityLimit > 0) {
        m_row[last] = row;
        m_rowAt[static_cast<std::size_t>(m_position[last])] = row;
        if (m_recent.Similar(m_rowAt.data())) {
            return false;
        }
        m_recent.Append(size, m_position.data(), m_row.data());
    }
    return true;
}

// The columns of the last entry when no filter can reject them: steps 1 and 8 only, with the
// counters in registers between the points where they are read.
bool SystemGenerator::UnfilteredColumns(int size, int firstCell, int endCell) {
    std::uint64_t full = m_full;
    std::uint64_t until = m_untilProgress;
    std::uint64_t accepted = m_accepted;
    std::int64_t passed = m_passed;
    const std::int64_t keepEvery = m_in.keepEvery;
    bool storeFull = m_columnCount >= ColumnStore::SystemCapacity;
    for (int cell = firstCell; cell < endCell; ++cell) {
        ++full;
        if (--until == 0) {
            m_full = full;
            m_accepted = accepted;
            m_passed = passed;
            if (!ProgressPoint()) {
                return false;
            }
            until = m_untilProgress;
        }
        if (++passed != keepEvery) {
            continue;
        }
        passed = 0;
        if (storeFull) {
            ++accepted;
            continue;
        }
        m_accepted = accepted;
        m_passed = keepEvery - 1;
        Keep(size, cell);
        accepted = m_accepted;
        storeFull = m_columnCount >= ColumnStore::SystemCapacity;
    }
    m_full = full;
    m_untilProgress = until;
    m_accepted = accepted;
    m_passed = passed;
    return true;
}

// Step 8: one column in N is kept.
void SystemGenerator::Keep(int size, int cell) {
    if (++m_passed != m_in.keepEvery) {
        return;
    }
    m_passed = 0;
    ++m_accepted;
    if (m_columnCount < ColumnStore::SystemCapacity) {
        const auto last = static_cast<std::size_t>(size) - 1;
        m_cell[last] = cell;
        m_row[last] = m_in.cellRow[static_cast<std::size_t>(cell)];
        SystemColumn& column = m_tables.ColumnStore().Column(m_columnCount);
        OutcomeUsage& usage = m_tables.OutcomeUsage();
        double product = 1.0;
        for (int i = 0; i < size; ++i) {
            const auto e = static_cast<std::size_t>(i);
            column.SetEntry(i, m_position[e], m_row[e]);
            product *= m_in.cellOdds[static_cast<std::size_t>(m_cell[e])];
            usage.Add(m_row[e], m_position[e]);
        }
        column.SetOddsProduct(product);
        column.SetEntryCount(size);
        ++m_columnCount;
    }
}

// `columns` columns that no filter rejects, with the store full.
void SystemGenerator::KeepMany(std::uint64_t columns) {
    if (m_in.keepEvery < 0) {
        m_passed += static_cast<std::int64_t>(columns); // j never meets a negative N
        return;
    }
    const auto n = static_cast<std::uint64_t>(m_in.keepEvery);
    std::uint64_t kept = columns / n;
    auto passed = static_cast<std::uint64_t>(m_passed) + columns % n;
    if (passed >= n) {
        passed -= n;
        ++kept;
    }
    m_passed = static_cast<std::int64_t>(passed);
    m_accepted += kept;
}

bool SystemGenerator::CountWholeCombination(int size) {
    std::uint64_t columns = 1;
    for (int i = 0; i < size; ++i) {
        const int p = m_position[static_cast<std::size_t>(i)];
        columns *= static_cast<std::uint64_t>(m_in.firstCell[static_cast<std::size_t>(p) + 1] -
                                              m_in.firstCell[static_cast<std::size_t>(p)]);
    }
    while (columns >= m_untilProgress) {
        // The columns before the progress point, then the column that reaches it.
        const std::uint64_t before = m_untilProgress - 1;
        m_full += before;
        KeepMany(before);
        columns -= before + 1;
        ++m_full;
        if (!ProgressPoint()) {
            return false;
        }
        KeepMany(1);
    }
    m_full += columns;
    m_untilProgress -= columns;
    KeepMany(columns);
    return true;
}

void SystemGenerator::SyncCounters() {
    m_tables.SystemCounters().FullCount().set(m_full);
    m_tables.SystemCounters().AcceptedCount().set(m_accepted);
    m_tables.ColumnStore().SetCount(m_columnCount);
}

bool SystemGenerator::ProgressPoint() {
    m_untilProgress = static_cast<std::uint64_t>(m_in.progressInterval);
    SyncCounters();
    if (m_observer != nullptr) {
        m_observer->ProcessEvents();
    }
    if (m_tables.CancelRequested()) {
        m_recent.WriteTo(m_tables.RecentColumns());
        return false;
    }
    if (m_observer != nullptr) {
        m_observer->ShowProgress(m_tables.SystemCounters());
    }
    return true;
}

void SystemGenerator::EndRun() {
    SyncCounters();
    m_recent.WriteTo(m_tables.RecentColumns());
}

} // namespace zeph
