#pragma once

#include "ColumnFilters.h"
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

struct ChunkResult;

// The system generator: every column of every enabled size, through the filters in their
// order, counted in `SystemCounters`, the kept ones stored in `ColumnStore` (up to 50000) with
// their odds products and counted in `OutcomeUsage`.
//
// The run reads its inputs once (`GeneratorInputs`), then walks the combinations of positions
// in lexicographic order and, for each, the outcome odometer with the last entry fastest.
// Everything a filter needs of the first k − 1 entries is kept per odometer level
// (`ColumnFilters`), so a column costs the work of its last entry. Once the store is full and
// no filter of a size can reject, the columns of a combination are counted together, with
// every progress point and counter still exact.
//
// With more than one thread the enumeration order is cut into ranges of columns. Workers run
// the filters that do not depend on earlier columns over the ranges in parallel; the calling
// thread takes the ranges strictly in order and applies the rest (similarity to the last W
// columns that passed, keep one every N, storing, the counters and the progress points) to the
// candidates, exactly as one thread would. Every result, progress point and cancel is
// therefore the same for any number of threads. Only the similarity comparison stays on one
// thread, as it depends on the columns just before.
class SystemGenerator {
  public:
    // `oddsTable` is indexed by code (the main window's `CouponOddsTable`).
    SystemGenerator(SharedTables& tables, std::span<const MatchRecord, 667> oddsTable);
    ~SystemGenerator();

    // One run: Start, then Generate.
    bool Run(const GeneratorSettings& settings, GeneratorObserver* observer = nullptr) {
        Start(settings);
        return Generate(observer);
    }
    // The start of a run: reads the tables and the settings once and clears the results. The
    // caller has rebuilt the outcome lists of `SelectedMatches` and `GroupCount`.
    void Start(const GeneratorSettings& settings);
    // The columns, after Start. Touches no table but the results (`ColumnStore`,
    // `RecentColumns`, `OutcomeUsage`, `SystemCounters`) and the cancel flag, so it may run on
    // another thread than Start. Returns false when the cancel flag stopped it at a progress
    // point; the observer is called on the thread that runs Generate.
    bool Generate(GeneratorObserver* observer = nullptr);

    // Threads for the columns; 0 (the default) = one per core.
    void SetThreads(int threads);
    int Threads() const { return m_threads; }
    static int AllCores();
    // Counting whole combinations at once can be switched off, to measure the column loop.
    void SetCountWholeCombinations(bool on) { m_countWhole = on; }
    // Columns per range of a parallel run; 0 chooses from the size of the run (the tests use
    // small ranges to cross many range boundaries).
    void SetRangeColumns(std::uint64_t columns) { m_rangeColumns = columns; }

  private:
    static constexpr int MaxSize = GeneratorInputs::MaxSize;

    bool RunSize(int size);
    bool Combination(int size);
    bool CountWholeCombination(int size);
    bool UnfilteredColumns(int size, int firstCell, int endCell);
    bool SimilarityPasses(int size, const int* position, const std::uint8_t* row);
    void Keep(int size, const int* position, const std::uint8_t* row, const int* cell);
    void KeepMany(std::uint64_t columns);
    bool ProgressPoint();
    void SyncCounters();
    void EndRun();

    bool RunParallel();
    bool Merge(const ChunkResult& chunk);
    bool MergePoint();

    SharedTables& m_tables;
    std::span<const MatchRecord, 667> m_oddsTable;
    GeneratorInputs m_in;
    ColumnFilters m_filters;
    RecentWindow m_recent;
    GeneratorObserver* m_observer = nullptr;
    int m_threads = 0;
    bool m_countWhole = true;
    std::uint64_t m_rangeColumns = 0;
    double m_fullSize = 0.0;
    bool m_canReject = true; // of the size being run

    std::uint64_t m_full = 0;
    std::uint64_t m_accepted = 0;
    std::int64_t m_passed = 0; // j: columns past the filters since the last kept one
    int m_columnCount = 0;
    std::uint64_t m_untilProgress = 0;
    std::uint64_t m_nextPoint = 0; // of a parallel run: the 0-based column of the next point

    std::vector<std::uint8_t> m_rowAt; // per position: the new column's row there, or 0
};

} // namespace zeph
