#pragma once

#include "ColumnFilters.h"
#include "GeneratorInputs.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace zeph {

// A stretch of the enumeration order of one size: `columns` columns from the combination
// `position` and the column `offset` within it (its odometer position counted with the last
// entry fastest), crossing into the following combinations as needed. `first` is the run's
// 0-based index of its first column.
struct ChunkRange {
    int size = 0;
    std::array<int, GeneratorInputs::MaxSize> position = {};
    std::uint64_t offset = 0;
    std::uint64_t columns = 0;
    std::uint64_t first = 0;
};

// Cuts the enumeration order, size after size, into ranges of about `target` columns. A range
// never spans two sizes.
class ChunkCursor {
  public:
    ChunkCursor(const GeneratorInputs& inputs, std::uint64_t target);
    // False when the enumeration is used up.
    bool Next(ChunkRange& range);

  private:
    bool StartSize(int size);

    const GeneratorInputs& m_in;
    std::uint64_t m_target;
    CombinationOrder m_order;
    bool m_inSize = false;
    std::array<int, GeneratorInputs::MaxSize> m_position = {};
    std::uint64_t m_offset = 0;
    std::uint64_t m_first = 0;
};

// What the order-free filters leave of a range, for the merger that applies the rest in order.
//
// With `withColumns`, every candidate (a column that passed them) by its offset in the range
// and its cells. Without, only how many candidates fall between the progress points inside
// the range: `segments` has one count more than there are points in the range, the last
// counting the candidates after the last point; a point at column q comes before that column's
// filters, so a candidate at q counts after it.
struct ChunkResult {
    ChunkRange range;
    bool withColumns = true;
    std::vector<std::uint32_t> offsets;
    std::vector<std::uint16_t> cells; // range.size per candidate
    std::vector<std::uint64_t> segments;

    void Clear() {
        offsets.clear();
        cells.clear();
        segments.clear();
    }
};

// Runs the order-free filters over ranges; one per worker thread.
class ChunkEvaluator {
  public:
    explicit ChunkEvaluator(const GeneratorInputs& inputs);

    // Fills `out` for its range. `stop` is polled now and then; true means the run ended and
    // the result is not wanted.
    void Evaluate(ChunkResult& out, const std::atomic<bool>& stop);

  private:
    void EvaluateColumns(ChunkResult& out, const std::atomic<bool>& stop);
    void CountUnfiltered(ChunkResult& out);

    const GeneratorInputs& m_in;
    ColumnFilters m_filters;
};

} // namespace zeph
