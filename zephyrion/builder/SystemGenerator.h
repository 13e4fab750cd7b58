#pragma once

#include "ContraEvaluator.h"
#include "GeneratorInputs.h"
#include "GeneratorObserver.h"
#include "GeneratorSettings.h"
#include "MatchRecord.h"
#include "RecentWindow.h"
#include "SharedTables.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zeph {

// The system generator: every column of every enabled size, through the filters in their
// order, counted in `SystemCounters`, the kept ones stored in `ColumnStore` (up to 50000) with
// their odds products and counted in `OutcomeUsage`.
//
// The run reads its inputs once (`GeneratorInputs`), then walks the combinations of positions
// in lexicographic order and, for each, the outcome odometer with the last entry fastest.
// Everything a filter needs of the first k − 1 entries (odds product, alternations, symmetric
// pairs, contra states) is kept per odometer level, so a column costs the work of its last
// entry. Once the store is full and no filter of a size can reject, the columns of a
// combination are counted together, with every progress point and counter still exact.
class SystemGenerator {
  public:
    // `oddsTable` is indexed by code (the main window's `CouponOddsTable`).
    SystemGenerator(SharedTables& tables, std::span<const MatchRecord, 667> oddsTable);

    // One run. The caller has rebuilt the outcome lists of `SelectedMatches` and `GroupCount`.
    // Returns false when the cancel flag stopped it at a progress point.
    bool Run(const GeneratorSettings& settings, GeneratorObserver* observer = nullptr);

    // Counting whole combinations at once can be switched off, to measure the column loop.
    void SetCountWholeCombinations(bool on) { m_countWhole = on; }

  private:
    static constexpr int MaxSize = GeneratorInputs::MaxSize;

    void StartRun(const GeneratorSettings& settings);
    bool RunSize(int size);
    bool Combination(int size);
    bool CountWholeCombination(int size);
    void Descend(int level);
    bool Passes(int size, int cell);
    bool UnfilteredColumns(int size, int firstCell, int endCell);
    void Keep(int size, int cell);
    void KeepMany(std::uint64_t columns);
    bool ProgressPoint();
    void SyncCounters();
    void EndRun();

    SharedTables& m_tables;
    std::span<const MatchRecord, 667> m_oddsTable;
    GeneratorInputs m_in;
    ContraEvaluator m_contras;
    RecentWindow m_recent;
    GeneratorObserver* m_observer = nullptr;
    bool m_countWhole = true;
    bool m_canReject = true; // of the size being run

    std::uint64_t m_full = 0;
    std::uint64_t m_accepted = 0;
    std::int64_t m_passed = 0; // j: columns past the filters since the last kept one
    int m_columnCount = 0;
    std::uint64_t m_untilProgress = 0;

    // The combination and the odometer, per entry (0-based), and the prefix values per level
    // (level L = entries 0..L − 1 added).
    // `m_row` of the last entry is written only when a column needs it..
    std::array<int, MaxSize> m_position = {};
    std::array<int, MaxSize> m_outcome = {};
    std::array<int, MaxSize> m_cell = {};
    std::array<std::uint8_t, MaxSize> m_row = {};
    std::array<double, MaxSize + 1> m_product = {};
    std::array<int, MaxSize + 1> m_alternations = {};
    std::vector<std::uint8_t> m_rowAt; // per position: the new column's row there, or 0
};

} // namespace zeph
