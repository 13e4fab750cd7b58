#pragma once

#include "CouponTables.h"
#include "GeneratorObserver.h"
#include "GeneratorSettings.h"
#include "SharedTables.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace zeph {

// A system for the generator's tests and benchmark, built the way the window builds one: the
// matches in coupon slots 1.. in the order given, their odds in the odds table at slot = code,
// the marked outcomes in `SelectionMatrix`, the outcome lists rebuilt; contras by position and
// outcome index; the main-window values in `settings`.
class TestSystem {
  public:
    struct Match {
        int code = 0;
        std::vector<int> rows;    // marked outcome rows, ascending
        std::vector<double> odds; // per marked row
    };

    TestSystem();

    SharedTables& Tables() { return *m_tables; }
    CouponTables& Coupon() { return *m_coupon; }
    std::span<const MatchRecord, 667> Odds() const { return m_coupon->CouponOddsTable(); }

    void SetMatches(const std::vector<Match>& matches);
    // n matches with codes 111.. and the given numbers of outcomes (rows 18, 19, 20, …) with
    // odds 1.5 + 0.25 × outcome index + 0.1 × position.
    void SetOutcomeCounts(std::initializer_list<int> counts);
    void SetOutcomeCounts(const std::vector<int>& counts);

    // Appends a contra to a group: its (position, outcome index) cells and its accepted hits.
    // The group's contra count follows; its limits are left to SetLimits.
    void AddContra(int group, const std::vector<std::pair<int, int>>& cells,
                   const std::vector<int>& hits);
    void SetLimits(int group, int lower, int upper);
    // `GroupCount` as the window recomputes it.
    void RecomputeGroupCount() { m_tables->ContraTable().RecomputeGroupCount(); }

    void SetSizes(std::initializer_list<int> sizes);

    // A random system for the property test whose full size stays within maxColumns.
    void Randomize(std::mt19937& random, double maxColumns);

    GeneratorSettings settings;

  private:
    void RandomGroups(std::mt19937& random);

    std::unique_ptr<SharedTables> m_tables;
    std::unique_ptr<CouponTables> m_coupon;
};

// Records what a run showed at its progress points and requests the cancel at one of them.
class RecordingObserver final : public GeneratorObserver {
  public:
    RecordingObserver(SharedTables& tables, int cancelAtPoint = 0)
        : m_tables(tables), m_cancelAt(cancelAtPoint) {}

    void AtProgressPoint() override {
        if (++points == m_cancelAt) {
            m_tables.RequestCancel();
        }
    }
    void ShowProgress(const SystemCounters& counters) override {
        shown.emplace_back(counters.FullCount().value(), counters.AcceptedCount().value());
    }

    int CancelAt() const { return m_cancelAt; }

    int points = 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> shown;

  private:
    SharedTables& m_tables;
    int m_cancelAt;
};

// Everything a run leaves behind, for comparing two runs.
struct RunOutcome {
    bool finished = false;
    std::uint64_t full = 0;
    std::uint64_t accepted = 0;
    int columnCount = 0;
    std::vector<std::int32_t> columns; // per stored column: k, then (position, row) pairs
    std::vector<double> products;
    std::vector<std::int32_t> usage; // (row, position, count) of every non-zero counter
    std::vector<std::int32_t> recent;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> shown;
    int points = 0;

    bool operator==(const RunOutcome&) const = default;
};

RunOutcome Capture(const SharedTables& tables, bool finished, const RecordingObserver& observer);

} // namespace zeph
