/*
 * Runs column generation step by step, as the reference the tests compare against. For each ticked
 * size k, Run walks every combination of k positions in lexicographic order. Within each
 * combination it walks every outcome of each position, with the last entry changing fastest, and
 * passes each column through Column and Rejected. Run first clears the shared counters, column
 * store, usage table and cancel flag. It then sets per-run state that the helpers read:
 * similarity, super-group membership, odds bounds, keep-every step and group classes. m_c and m_o
 * hold the current combination and outcome indices and are shared by every helper, so the helpers
 * only make sense during Run. FinishRecent copies the recent columns into the tables when the run
 * ends or is cancelled.
 */
#include "LiteralGenerator.h"

namespace zeph {

// Only binds the tables and the odds table; no state is reset until Run.
LiteralGenerator::LiteralGenerator(SharedTables& tables, std::span<const MatchRecord, 667> odds)
    : m_tables(tables), m_odds(odds) {}

int LiteralGenerator::Positions() const {
    // Positions are numbered from 1 up to this count, which Run uses as n.
    return m_tables.SelectedMatches().TableCount();
}

int LiteralGenerator::OutcomeCount(int position) const {
    // Entry 59 of a position holds the index of its last outcome, so adding 1 gives the count: a
    // value of 2 means outcome indices 0, 1 and 2.
    return m_tables.SelectedMatches().TableEntry(59, position) + 1;
}

int LiteralGenerator::OutcomeRow(int position, int index) const {
    // Outcome rows are stored from entry 1 on, so outcome index 0 reads entry 1; entry 0 holds the
    // code.
    return m_tables.SelectedMatches().TableEntry(index + 1, position);
}

int LiteralGenerator::Code(int position) const {
    // The code in entry 0 indexes the odds table, so odds are found by code, not by the position's
    // slot.
    return m_tables.SelectedMatches().TableEntry(0, position);
}

// Returns false only when Column finds the cancel flag set; the recent columns are written out in
// both cases.
bool LiteralGenerator::Run(const GeneratorSettings& settings, GeneratorObserver* observer) {
    m_observer = observer;
    const CriteriaTable& criteria = m_tables.CriteriaTable();
    const ContraTable& contras = m_tables.ContraTable();

    // 1. Similarity.
    m_tables.RecentColumns().clear();
    // Both the tables' recent list and the private deque start empty, so the first column has
    // nothing to be compared with.
    m_recent.clear();
    m_similarity = false;
    // A limit of 0 or below leaves the similarity filter off, and the window is then never read.
    if (settings.similarityLimit > 0) {
        m_limit = settings.similarityLimit;
        m_similarity = true;
        m_window = settings.similarityWindow;
    }
    // 2. Super-group members.
    m_inSuperGroup = {};
    // Any group that is a member of any of the 5 super-groups is marked here, whether or not that
    // super-group is in use. Rejected then leaves such groups out of the plain group filter.
    for (int s = 0; s < 5; ++s) {
        for (int g = 0; g < 7; ++g) {
            if (m_tables.SuperGroupTable().IsMember(s, g)) {
                m_inSuperGroup[static_cast<std::size_t>(g)] = true;
            }
        }
    }
    // 3. Odds range.
    m_lower = settings.lowerOdds;
    m_upper = settings.upperOdds;
    // The filter is on only when ticked and the bounds are not reversed; with lower 9 and upper 8,
    // every product passes.
    m_oddsActive = settings.oddsRange && m_upper >= m_lower;
    // 4. Counters.
    m_tables.OutcomeUsage().clear();
    m_tables.ClearCancel();
    m_tables.SystemCounters().clear();
    m_tables.ColumnStore().SetCount(0);
    // A keepEvery of 0 reads as 1. With a negative value, m_j, which counts up from 1, never
    // equals m_n, so no column is kept.
    m_n = settings.keepEvery == 0 ? 1 : settings.keepEvery;
    m_j = 0;
    // 5. Sizes and group classes.
    const int n = Positions();
    // Progress points fall every 65536 columns, or every 256 when a group in use has more than 30
    // contras.
    m_interval = 65536;
    m_class = {};
    for (int g = 0; g < contras.GroupCount(); ++g) {
        const ContraGroup& group = contras.Group(g);
        const int t = group.ContraCount();
        const int lo = group.Lower();
        const int hi = group.Upper();
        if (t > 30) {
            m_interval = 256;
            // Groups after this one keep class 0 from the reset above, so GroupPasses counts them
            // in full.
            break;
        }
        // Class 1 needs at least one satisfied contra, because an upper bound of t + 1 cannot be
        // exceeded. Class 2 also has a lower bound of 1 but a real upper bound, so counting can
        // stop early. Class 3 needs none satisfied. Class 4 always passes. Class 0 counts every
        // contra. Example: t = 5, bounds 1 and 6 give class 1.
        int cls = 0;
        if (lo == 1 && hi == t + 1) {
            cls = 1;
        } else if (lo == 1 && hi < t + 1) {
            cls = 2;
        } else if (lo == 0 && hi == 0) {
            cls = 3;
        } else if (lo == 0 && hi == t + 1) {
            cls = 4;
        }
        m_class[static_cast<std::size_t>(g)] = cls;
    }

    for (int k = 1; k <= Sizes; ++k) {
        // A ticked size above the number of positions has no combinations. If no ticked size is
        // left, the run counts no columns.
        if (!settings.SizeTicked(k) || k > n) {
            continue;
        }
        for (int i = 1; i <= k; ++i) {
            // The first combination is positions 1, 2, …, k.
            m_c[static_cast<std::size_t>(i)] = i;
        }
        bool more = true;
        while (more) {
            bool skip = false;
            // Only combinations of adjacent positions such as (2,3,4) go on. Skipped combinations
            // add nothing to the full count.
            if (settings.consecutive && k > 1) {
                for (int i = 1; i < k; ++i) {
                    if (m_c[static_cast<std::size_t>(i) + 1] !=
                        m_c[static_cast<std::size_t>(i)] + 1) {
                        skip = true;
                    }
                }
            }
            // The odd-positions filter counts the odd position numbers of the combination, for
            // example 2 in (1,2,3). It skips the whole combination before any of its columns is
            // counted.
            if (!skip && criteria.OddPositionsSwitch()) {
                int odd = 0;
                for (int i = 1; i <= k; ++i) {
                    if (m_c[static_cast<std::size_t>(i)] % 2 == 1) {
                        ++odd;
                    }
                }
                skip = !criteria.OddCountAllowed(odd);
            }
            if (!skip) {
                for (int i = 1; i <= k; ++i) {
                    // Every position starts at outcome index 0.
                    m_o[static_cast<std::size_t>(i)] = 0;
                }
                // Works like an odometer: emit one column, then advance the last index, carrying
                // left when a position passes its last outcome. With outcome counts 2 and 3 this
                // gives (0,0), (0,1), (0,2), (1,0) and so on. A carry past position 1 ends the
                // combination.
                for (;;) {
                    // Column fails only on cancel, so the run stops in the middle of the
                    // combination.
                    if (!Column(k)) {
                        FinishRecent();
                        return false;
                    }
                    int i = k;
                    while (i >= 1) {
                        auto& o = m_o[static_cast<std::size_t>(i)];
                        ++o;
                        if (o <= OutcomeCount(m_c[static_cast<std::size_t>(i)]) - 1) {
                            break;
                        }
                        o = 0;
                        --i;
                    }
                    if (i < 1) {
                        break;
                    }
                }
            }
            // Next combination in lexicographic order.
            int i = k;
            // The largest value position slot i can hold is n − k + i. With n = 4 and k = 2, the
            // combination (3,4) has no slot left to advance, so the size is finished.
            while (i >= 1 && m_c[static_cast<std::size_t>(i)] == n - k + i) {
                --i;
            }
            if (i < 1) {
                more = false;
            } else {
                // Advance the rightmost slot that can still move and set the slots after it to
                // consecutive values.
                ++m_c[static_cast<std::size_t>(i)];
                for (int j = i + 1; j <= k; ++j) {
                    m_c[static_cast<std::size_t>(j)] = m_c[static_cast<std::size_t>(j) - 1] + 1;
                }
            }
        }
    }
    FinishRecent();
    return true;
}

// Every generated column is counted, including rejected ones. On a cancel, the column at the
// progress point is counted but never filtered.
bool LiteralGenerator::Column(int k) {
    SystemCounters& counters = m_tables.SystemCounters();
    counters.FullCount().add(1);
    // With an interval of 65536, the points fall at full counts 65536, 131072 and so on.
    if (counters.FullCount().value() % static_cast<std::uint64_t>(m_interval) == 0) {
        if (m_observer != nullptr) {
            // The observer hears of the point before the cancel flag is read, so a cancel set
            // during that call stops the run at this same point. Progress is then shown only for
            // points that were passed, so the last shown counters belong to the point before.
            m_observer->AtProgressPoint();
        }
        if (m_tables.CancelRequested()) {
            return false;
        }
        if (m_observer != nullptr) {
            m_observer->ShowProgress(counters);
        }
    }
    if (Rejected(k)) {
        return true;
    }
    // m_j counts columns that passed the filters since the last kept one. With m_n = 5, the 5th,
    // 10th and 15th passing columns are accepted and stored.
    ++m_j;
    if (m_j == m_n) {
        counters.AcceptedCount().add(1);
        m_j = 0;
        // Store is called for every accepted column, also once the store is full.
        Store(k);
    }
    return true;
}

// Applies the filters in a fixed order and returns true at the first that rejects. Similarity runs
// last because a column that passes it is also recorded as recent. Only columns passing every
// other filter enter the recent list, and this happens before keep-every, so columns that
// keep-every skips are still recorded.
bool LiteralGenerator::Rejected(int k) {
    const CriteriaTable& criteria = m_tables.CriteriaTable();
    const ContraTable& contras = m_tables.ContraTable();
    const SuperGroupTable& superGroups = m_tables.SuperGroupTable();
    // Gives the outcome row of entry i of the current column.
    const auto row = [this](int i) {
        return OutcomeRow(m_c[static_cast<std::size_t>(i)], m_o[static_cast<std::size_t>(i)]);
    };

    // 2. Alternations.
    if (criteria.AlternationsSwitch() && criteria.Cell(0, 0)) {
        // Counts neighbouring entries with different rows; rows 18, 19, 19 give a = 1, so Cell(8,
        // 0) must be set.
        int a = 0;
        for (int i = 1; i <= k - 1; ++i) {
            if (row(i) != row(i + 1)) {
                ++a;
            }
        }
        if (!criteria.Cell(7 + a, 0)) {
            return true;
        }
    }
    // 3. Odds range.
    if (m_oddsActive) {
        // The odds of each entry come from its code and row, multiplied from 1.0. Both bounds are
        // inclusive, so with bounds 3 and 8 a product of exactly 3 or 8 passes.
        double p = 1.0;
        for (int i = 1; i <= k; ++i) {
            p *= m_odds[static_cast<std::size_t>(Code(m_c[static_cast<std::size_t>(i)]))].odds(
                row(i));
        }
        if (!(m_lower <= p && p <= m_upper)) {
            return true;
        }
    }
    // 4. Symmetry.
    if (criteria.SymmetrySwitch() && criteria.Cell(0, 0)) {
        // Compares the first entry with the last, the second with the second-to-last, and so on.
        // For k = 5 it compares (1,5) and (2,4), leaves out the middle entry, and reads Cell(1 +
        // s, 0) with s from 0 to 2.
        int s = 0;
        for (int i = 1; i <= k / 2; ++i) {
            if (row(i) == row(k + 1 - i)) {
                ++s;
            }
        }
        if (!criteria.Cell(1 + s, 0)) {
            return true;
        }
    }
    // 5. Super-groups.
    for (int s = 0; s < 5; ++s) {
        if (!superGroups.InUse(s)) {
            continue;
        }
        // A member group counts toward the super-group when its number of satisfied contras lies
        // within the group's own bounds. Member groups are always counted in full, whatever their
        // class.
        int satisfied = 0;
        for (int g = 0; g < 7; ++g) {
            if (!superGroups.IsMember(s, g)) {
                continue;
            }
            const int count = CountSatisfied(g, k);
            if (contras.Group(g).Lower() <= count && count <= contras.Group(g).Upper()) {
                ++satisfied;
            }
        }
        if (!(superGroups.Lower(s) <= satisfied && satisfied <= superGroups.Upper(s))) {
            return true;
        }
    }
    // 6. Groups.
    for (int g = 0; g < contras.GroupCount(); ++g) {
        // Only groups up to GroupCount are checked, and only those outside every super-group.
        if (!m_inSuperGroup[static_cast<std::size_t>(g)] && !GroupPasses(g, k)) {
            return true;
        }
    }
    // 7. Similarity.
    if (m_similarity) {
        // The column is compared before it is appended, so it never meets itself. The deque keeps
        // at most RecentCapacity of the newest columns.
        if (SimilarityRejects(k)) {
            return true;
        }
        SystemColumn column;
        for (int i = 1; i <= k; ++i) {
            column.SetEntry(i - 1, m_c[static_cast<std::size_t>(i)], row(i));
        }
        column.SetEntryCount(k);
        m_recent.push_back(column);
        if (m_recent.size() > static_cast<std::size_t>(ColumnStore::RecentCapacity)) {
            m_recent.pop_front();
        }
    }
    return false;
}

bool LiteralGenerator::ContraSatisfied(int group, int contra, int k) const {
    const ContraGroup& g = m_tables.ContraTable().Group(group);
    // h counts the entries whose row and code cell is set in the contra's matrix. The contra is
    // satisfied when its hit flag for that h is set, for example only when exactly one marked
    // outcome is in the column.
    int h = 0;
    for (int i = 1; i <= k; ++i) {
        const int position = m_c[static_cast<std::size_t>(i)];
        const int row = OutcomeRow(position, m_o[static_cast<std::size_t>(i)]);
        if (g.Matrix(contra).Get(row, Code(position))) {
            ++h;
        }
    }
    return g.HitFlag(contra, h);
}

int LiteralGenerator::CountSatisfied(int group, int k) const {
    int count = 0;
    for (int t = 0; t < m_tables.ContraTable().Group(group).ContraCount(); ++t) {
        if (ContraSatisfied(group, t, k)) {
            ++count;
        }
    }
    return count;
}

bool LiteralGenerator::GroupPasses(int group, int k) const {
    const ContraGroup& g = m_tables.ContraTable().Group(group);
    const int t = g.ContraCount();
    // Uses the class set in Run; groups past a group with more than 30 contras stay at class 0.
    switch (m_class[static_cast<std::size_t>(group)]) {
    case 4:
        return true;
    case 1:
        for (int c = 0; c < t; ++c) {
            if (ContraSatisfied(group, c, k)) {
                return true;
            }
        }
        return false;
    case 3:
        for (int c = 0; c < t; ++c) {
            if (ContraSatisfied(group, c, k)) {
                return false;
            }
        }
        return true;
    case 2: {
        int count = 0;
        for (int c = 0; c < t; ++c) {
            // The count rises only for satisfied contras, and the loop stops as soon as it passes
            // the upper bound.
            if (ContraSatisfied(group, c, k) && ++count > g.Upper()) {
                return false;
            }
        }
        // The lower bound still has to be checked once every contra has been seen.
        return g.Lower() <= count && count <= g.Upper();
    }
    default: {
        const int count = CountSatisfied(group, k);
        return g.Lower() <= count && count <= g.Upper();
    }
    }
}

bool LiteralGenerator::SimilarityRejects(int k) const {
    int compared = 0;
    // Checks the newest recent columns first, at most m_window of them, so a window of 0 compares
    // nothing.
    for (auto it = m_recent.rbegin(); it != m_recent.rend() && compared < m_window; ++it) {
        ++compared;
        int common = 0;
        for (int i = 1; i <= k; ++i) {
            const int position = m_c[static_cast<std::size_t>(i)];
            const int row = OutcomeRow(position, m_o[static_cast<std::size_t>(i)]);
            for (int j = 0; j < it->EntryCount(); ++j) {
                if (it->Position(j) == position && it->Row(j) == row) {
                    ++common;
                }
            }
        }
        // Entries with the same position and row count as common. With limit 2, the stored column
        // (1,18),(2,18),(3,18) rejects (1,18),(2,18),(3,19).
        if (common >= m_limit) {
            return true;
        }
    }
    return false;
}

void LiteralGenerator::Store(int k) {
    ColumnStore& store = m_tables.ColumnStore();
    const int index = store.Count();
    // The count rises for every kept column, even past SystemCapacity. Only columns that fit are
    // written, priced and added to the usage table.
    store.SetCount(index + 1);
    if (index >= ColumnStore::SystemCapacity) {
        return;
    }
    SystemColumn& column = store.Column(index);
    double product = 1.0;
    for (int i = 1; i <= k; ++i) {
        const int position = m_c[static_cast<std::size_t>(i)];
        const int row = OutcomeRow(position, m_o[static_cast<std::size_t>(i)]);
        column.SetEntry(i - 1, position, row);
        // The product is taken in entry order from 1.0; the tests compare it exactly.
        product *= m_odds[static_cast<std::size_t>(Code(position))].odds(row);
        m_tables.OutcomeUsage().Add(row, position);
    }
    column.SetOddsProduct(product);
    column.SetEntryCount(k);
}

// Copies the deque into the tables' recent store, oldest first, and sets the count to the number
// copied.
void LiteralGenerator::FinishRecent() {
    ColumnStore& recent = m_tables.RecentColumns();
    int index = 0;
    for (const SystemColumn& column : m_recent) {
        recent.Column(index++) = column;
    }
    recent.SetCount(index);
}

} // namespace zeph
