/*
 * Builds systems for the generator tests the way the window does. SetMatches fills the coupon and
 * odds tables and the selection matrix, then rebuilds SelectedMatches. AddContra and RandomGroups
 * translate positions and outcome indices through SelectedMatches, so they must run after
 * SetMatches. Randomize makes a random system whose full size is kept within a column budget.
 * Capture flattens everything a run leaves into a RunOutcome, so two runs compare with ==.
 */
#include "TestSystem.h"

#include "FullSystemSize.h"
#include "OutcomeLists.h"

#include <algorithm>
#include <cmath>

namespace zeph {
namespace {

// Both ends are inclusive, so Uniform(r, 1, 3) can return 1, 2 or 3.
int Uniform(std::mt19937& random, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
}

// Returns true with probability p.
bool Chance(std::mt19937& random, double p) {
    return std::bernoulli_distribution(p)(random);
}

} // namespace

TestSystem::TestSystem()
    : m_tables(std::make_unique<SharedTables>()), m_coupon(std::make_unique<CouponTables>()) {}

void TestSystem::SetMatches(const std::vector<Match>& matches) {
    // Clears slots 1 onward before refilling, so matches left from an earlier call do not survive.
    // Slot 0 is never touched.
    for (int slot = 1; slot < CouponTables::Slots; ++slot) {
        m_coupon->CouponTable()[static_cast<std::size_t>(slot)].mkod = 0;
        m_coupon->CouponOddsTable()[static_cast<std::size_t>(slot)] = EmptyMatchRecord();
    }
    m_tables->SelectionMatrix().clear();
    int slot = 1;
    for (const Match& match : matches) {
        // Matches take coupon slots 1, 2, … in the order given, and the slot index is not checked
        // against CouponTables::Slots.
        MatchRecord& listed = m_coupon->CouponTable()[static_cast<std::size_t>(slot++)];
        listed = EmptyMatchRecord();
        listed.mkod = static_cast<std::uint16_t>(match.code);
        // The odds record is indexed by match code, not by coupon slot.
        MatchRecord& odds = m_coupon->CouponOddsTable()[static_cast<std::size_t>(match.code)];
        odds.mkod = static_cast<std::uint16_t>(match.code);
        for (std::size_t i = 0; i < match.rows.size(); ++i) {
            // Odds are stored at row − 18, so row 18 goes to apod[0]. Rows and odds pair by index,
            // and every row must be at least 18.
            odds.apod[match.rows[i] - 18] = match.odds[i];
            m_tables->SelectionMatrix().Set(match.rows[i], match.code);
        }
    }
    // SelectedMatches is derived here from the coupon slots and the marked cells, and later contra
    // placement reads it.
    RebuildOutcomeLists(m_coupon->CouponTable(), m_tables->SelectionMatrix(),
                        m_tables->SelectedMatches());
}

void TestSystem::SetOutcomeCounts(std::initializer_list<int> counts) {
    SetOutcomeCounts(std::vector<int>(counts));
}

void TestSystem::SetOutcomeCounts(const std::vector<int>& counts) {
    std::vector<Match> matches;
    int position = 1;
    for (int count : counts) {
        Match match;
        // Codes start at 111, for position 1.
        match.code = 110 + position;
        for (int o = 0; o < count; ++o) {
            match.rows.push_back(18 + o);
            // Example: position 2, outcome index 1 gives 1.5 + 0.25 + 0.2 = 1.95.
            match.odds.push_back(1.5 + 0.25 * o + 0.1 * position);
        }
        matches.push_back(match);
        ++position;
    }
    SetMatches(matches);
}

void TestSystem::AddContra(int group, const std::vector<std::pair<int, int>>& cells,
                           const std::vector<int>& hits) {
    ContraGroup& g = m_tables->ContraTable().Group(group);
    // The new contra goes into the slot at the current count, the one being edited. It is cleared
    // first so flags from an earlier use of that slot do not carry over.
    const int slot = g.ContraCount();
    g.ClearContra(slot);
    const SelectedMatches& selected = m_tables->SelectedMatches();
    for (const auto& [position, index] : cells) {
        // Each (position, index) pair is turned into the outcome's row and the match code through
        // SelectedMatches.
        g.Matrix(slot).Set(selected.OutcomeRow(position, index), selected.Code(position));
    }
    for (int h : hits) {
        g.SetHitFlag(slot, h);
    }
    // Raising the count makes the new slot one of those taken into generation.
    g.SetContraCount(slot + 1);
}

void TestSystem::SetLimits(int group, int lower, int upper) {
    m_tables->ContraTable().Group(group).SetLimits(lower, upper);
}

// Sizes are 1-based: size k sets sizes[k − 1], and every size not listed is cleared.
void TestSystem::SetSizes(std::initializer_list<int> sizes) {
    settings.sizes = {};
    for (int size : sizes) {
        settings.sizes[static_cast<std::size_t>(size - 1)] = true;
    }
}

void TestSystem::Randomize(std::mt19937& random, double maxColumns) {
    settings = GeneratorSettings{};
    CriteriaTable& criteria = m_tables->CriteriaTable();
    criteria.clear();
    m_tables->SuperGroupTable().clear();

    // Matches in a random slot order, with random codes, rows and odds.
    const int n = Uniform(random, 1, 11);
    // Codes 111..666 are shuffled and the first n are taken, so the codes are distinct and lie in
    // random order.
    std::vector<int> codes(556);
    for (int i = 0; i < 556; ++i) {
        codes[static_cast<std::size_t>(i)] = 111 + i;
    }
    std::shuffle(codes.begin(), codes.end(), random);
    std::vector<Match> matches;
    for (int p = 0; p < n; ++p) {
        Match match;
        match.code = codes[static_cast<std::size_t>(p)];
        // Usually 1..3 outcomes, and in about 10% of matches 4..6.
        const int m = Chance(random, 0.1) ? Uniform(random, 4, 6) : Uniform(random, 1, 3);
        // Rows 18..20 are always candidates. Distinct rows from 21..57 are added until there are m
        // + 2 candidates, and then m of them are kept. With m = 1 the candidates are 18, 19 and 20
        // alone. With m = 4, three extra rows are drawn.
        std::vector<int> rows = {18, 19, 20};
        while (static_cast<int>(rows.size()) < m + 2) {
            const int row = Uniform(random, 21, 57);
            if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
                rows.push_back(row);
            }
        }
        std::shuffle(rows.begin(), rows.end(), random);
        rows.resize(static_cast<std::size_t>(m));
        // Sorted because Match expects its rows in ascending order.
        std::sort(rows.begin(), rows.end());
        match.rows = rows;
        for (int o = 0; o < m; ++o) {
            // About 3% of outcomes get odds 0. The rest get odds from 1.05 to 6.00 in steps of
            // 0.01.
            const double odds = Chance(random, 0.03) ? 0.0 : Uniform(random, 105, 600) / 100.0;
            match.odds.push_back(odds);
        }
        matches.push_back(match);
    }
    SetMatches(matches);

    // Sizes within the column budget, the consecutive option and the parity filter.
    for (int k = 1; k <= 10; ++k) {
        settings.sizes[static_cast<std::size_t>(k - 1)] = Chance(random, 0.35);
    }
    settings.consecutive = Chance(random, 0.15);
    if (Chance(random, 0.15)) {
        criteria.SetOddPositionsSwitch(true);
        for (int c = 0; c <= 10; ++c) {
            criteria.SetOddCountAllowed(c, Chance(random, 0.6));
        }
    }
    // At least one size is forced on, chosen from 1..min(n, 10), so it never exceeds the match
    // count.
    settings.sizes[static_cast<std::size_t>(Uniform(random, 1, std::min(n, 10)) - 1)] = true;
    // Sizes are dropped from 10 downward while the full size is over budget. The loop stops before
    // size 1, so size 1 is never removed and the budget can still be exceeded.
    for (int k = 10; k > 1 && FullSystemSize(*m_tables, settings) > maxColumns; --k) {
        settings.sizes[static_cast<std::size_t>(k - 1)] = false;
    }

    // General terms: the switches, the common cell and the allowed counts.
    if (Chance(random, 0.3)) {
        criteria.SetAlternationsSwitch(true);
        for (int a = 0; a <= 9; ++a) {
            // Cells 7..16 in column 0 are set for the alternations and cells 1..6 for symmetry.
            // Each cell is on with probability 0.7.
            criteria.SetCell(7 + a, 0, Chance(random, 0.7));
        }
    }
    if (Chance(random, 0.3)) {
        criteria.SetSymmetrySwitch(true);
        for (int s = 0; s <= 5; ++s) {
            criteria.SetCell(1 + s, 0, Chance(random, 0.7));
        }
    }
    criteria.SetCell(0, 0, Chance(random, 0.8));

    if (Chance(random, 0.3)) {
        settings.oddsRange = true;
        // Lower is 0.0..8.0 in tenths, and upper is lower × 0.5..50.0. Example: lower 2.0 with a
        // draw of 30 gives upper 6.0. Lower 0 always gives upper 0.
        settings.lowerOdds = Uniform(random, 0, 80) / 10.0;
        settings.upperOdds = settings.lowerOdds * Uniform(random, 5, 500) / 10.0;
    }
    if (Chance(random, 0.3)) {
        settings.similarityLimit = Uniform(random, 2, 9);
        // Includes a zero window and a very wide one, 9999.
        const int windows[] = {0, 1, 2, 3, 5, 20, 9999};
        settings.similarityWindow = windows[Uniform(random, 0, 6)];
    }
    // Half the entries are 1. The values 0 and −1 are included so their handling is exercised.
    const std::int64_t everies[] = {1, 1, 1, 1, 1, 1, 2, 2, 3, 7, 0, -1};
    settings.keepEvery = everies[Uniform(random, 0, 11)];

    RandomGroups(random);
}

void TestSystem::RandomGroups(std::mt19937& random) {
    ContraTable& contras = m_tables->ContraTable();
    for (int g = 0; g < ContraTable::Groups; ++g) {
        ContraGroup& group = contras.Group(g);
        // Clears slots up to and including the count, which covers the edited slot, but never
        // beyond the last slot.
        for (int slot = 0; slot <= group.ContraCount() && slot < ContraGroup::Slots; ++slot) {
            group.ClearContra(slot);
        }
        group.SetContraCount(0);
        group.SetLimits(0, 0);
    }
    // In 40% of systems no groups are used. Otherwise 1..3 groups are filled.
    const int used = Chance(random, 0.4) ? 0 : Uniform(random, 1, 3);
    const SelectedMatches& selected = m_tables->SelectedMatches();
    for (int g = 0; g < used; ++g) {
        ContraGroup& group = contras.Group(g);
        // Usually 0..8 contras, and in about 20% of groups 31..140.
        const int t = Chance(random, 0.2) ? Uniform(random, 31, 140) : Uniform(random, 0, 8);
        for (int slot = 0; slot < t; ++slot) {
            // Flags on selected outcomes, and now and then on an outcome nobody marked.
            for (int p = 1; p <= selected.Count(); ++p) {
                for (int o = 0; o < selected.OutcomeCount(p); ++o) {
                    if (Chance(random, 0.3)) {
                        group.Matrix(slot).Set(selected.OutcomeRow(p, o), selected.Code(p));
                    }
                }
                if (Chance(random, 0.05)) {
                    group.Matrix(slot).Set(Uniform(random, 18, 57), selected.Code(p));
                }
            }
            for (int h = 0; h <= 10; ++h) {
                // Hit counts 0..3 are accepted with probability 0.55, and higher counts with 0.25.
                group.SetHitFlag(slot, h, Chance(random, h <= 3 ? 0.55 : 0.25));
            }
        }
        group.SetContraCount(t);
        // Cases 0..4 produce specific limit shapes, while the default covers four of the nine
        // draws. The shapes include upper t + 1, upper possibly below lower, zero limits, and a
        // lower equal to t.
        switch (Uniform(random, 0, 8)) {
        case 0:
            group.SetLimits(1, t + 1);
            break;
        case 1:
            group.SetLimits(1, Uniform(random, 0, t));
            break;
        case 2:
            group.SetLimits(0, 0);
            break;
        case 3:
            group.SetLimits(0, t + 1);
            break;
        case 4:
            group.SetLimits(t, Chance(random, 0.5) ? t : t + 1);
            break;
        default: {
            // Lower can be −1. Upper is never below max(lower, 0) and can reach t + 2. Example: t
            // = 6 gives lower −1..3.
            const int lower = Uniform(random, -1, t / 2);
            group.SetLimits(lower, Uniform(random, std::max(lower, 0), t + 2));
            break;
        }
        }
    }
    // In about 20% of systems the group count is drawn from 0..7 and may not match the number of
    // groups filled.
    contras.SetGroupCount(Chance(random, 0.8) ? used : Uniform(random, 0, 7));

    SuperGroupTable& superGroups = m_tables->SuperGroupTable();
    if (Chance(random, 0.25)) {
        for (int s = 0; s < SuperGroupTable::SuperGroups; ++s) {
            if (!Chance(random, 0.4)) {
                continue;
            }
            int members = 0;
            for (int g = 0; g < SuperGroupTable::Groups; ++g) {
                // Groups that are filled join with probability 0.5, and the others with 0.1.
                const bool on = Chance(random, g < used ? 0.5 : 0.1);
                superGroups.SetMember(s, g, on);
                members += on ? 1 : 0;
            }
            superGroups.SetLower(s, Uniform(random, 0, members));
            // The upper bound is drawn independently of the lower one, so it can be lower than the
            // lower bound or one above the member count.
            superGroups.SetUpper(s, Uniform(random, 0, members + 1));
        }
    }
}

RunOutcome Capture(const SharedTables& tables, bool finished, const RecordingObserver& observer) {
    RunOutcome out;
    out.finished = finished;
    out.full = tables.SystemCounters().FullCount().value();
    out.accepted = tables.SystemCounters().AcceptedCount().value();
    out.columnCount = tables.ColumnCount();
    // Each column becomes its entry count followed by a (position, row) pair per entry.
    const auto entries = [](const SystemColumn& column, std::vector<std::int32_t>& into) {
        into.push_back(column.EntryCount());
        for (int e = 0; e < column.EntryCount(); ++e) {
            into.push_back(column.Position(e));
            into.push_back(column.Row(e));
        }
    };
    for (const SystemColumn& column : tables.ColumnStore().used()) {
        entries(column, out.columns);
        out.products.push_back(column.OddsProduct());
    }
    for (const SystemColumn& column : tables.RecentColumns().used()) {
        entries(column, out.recent);
    }
    // Only non-zero counters are kept, each as a (row, position, count) triple.
    for (int row = 0; row < OutcomeUsage::Rows; ++row) {
        for (int position = 1; position <= OutcomeUsage::Positions; ++position) {
            if (const std::int32_t count = tables.OutcomeUsage().Get(row, position)) {
                out.usage.insert(out.usage.end(), {row, position, count});
            }
        }
    }
    // The observer's progress records and point count are copied, so runs cancelled at a given
    // point compare as well.
    out.shown = observer.shown;
    out.points = observer.points;
    return out;
}

} // namespace zeph
