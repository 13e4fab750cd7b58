/*
 * Splits a run's enumeration into ranges and filters each range on a worker. ChunkCursor walks
 * sizes and combinations in CombinationOrder, cutting them into ranges of the target size and
 * recording for each its starting combination, its offset inside it and its run index.
 * ChunkEvaluator rebuilds the odometer from that offset, lets ColumnFilters descend the prefix
 * levels, and reports either the candidate columns or the candidate counts between progress
 * points.
 */
#include "GenerationChunks.h"

#include <algorithm>

namespace zeph {
namespace {

// The first progress point of a range, as an offset into it: the point at column q (0-based)
// comes with the q + 1-th column, so points lie at q = interval − 1, 2 · interval − 1, …
std::uint64_t FirstPoint(std::uint64_t first, std::uint64_t interval) {
    // First 10 and interval 4 give (14 / 4) · 4 − 1 − 10 = 1: the point at column 11 lies one
    // column into the range.
    return (first + interval) / interval * interval - 1 - first;
}

} // namespace

ChunkCursor::ChunkCursor(const GeneratorInputs& inputs, std::uint64_t target)
    : m_in(inputs), m_target(std::max<std::uint64_t>(target, 1)) {
    m_order.in = &inputs;
}

bool ChunkCursor::StartSize(int size) {
    m_order.size = size;
    m_offset = 0;
    // An unticked size, or one without a first combination, yields nothing; `m_first` keeps
    // counting across sizes.
    m_inSize = m_in.sizes[static_cast<std::size_t>(size)] && m_order.First(m_position.data());
    return m_inSize;
}

bool ChunkCursor::Next(ChunkRange& range) {
    // Moves on size by size until one has columns, and reports the end once MaxSize is passed.
    while (!m_inSize) {
        if (m_order.size >= GeneratorInputs::MaxSize) {
            return false;
        }
        StartSize(m_order.size + 1);
    }
    range.size = m_order.size;
    range.position = m_position;
    range.offset = m_offset;
    range.first = m_first;
    range.columns = 0;
    while (range.columns < m_target) {
        // The columns of the current combination not yet handed out, of which at most what the
        // range still needs is taken.
        const std::uint64_t left = m_order.Columns(m_position.data()) - m_offset;
        const std::uint64_t take = std::min(left, m_target - range.columns);
        range.columns += take;
        // The range ends inside this combination, and the next range resumes at the advanced
        // offset.
        if (take < left) {
            m_offset += take;
            break;
        }
        m_offset = 0;
        if (!m_order.Next(m_position.data())) {
            m_inSize = false;
            break;
        }
    }
    m_first += range.columns;
    return true;
}

ChunkEvaluator::ChunkEvaluator(const GeneratorInputs& inputs) : m_in(inputs) {
    m_filters.Reset(inputs);
}

void ChunkEvaluator::Evaluate(ChunkResult& out, const std::atomic<bool>& stop) {
    out.Clear();
    // When no columns are wanted and nothing can reject at this size, every column is a candidate
    // and only the progress points need counting.
    if (!out.withColumns && !m_in.CanReject(out.range.size)) {
        CountUnfiltered(out);
    } else {
        EvaluateColumns(out, stop);
    }
}

// Every column is a candidate: only the points split them.
void ChunkEvaluator::CountUnfiltered(ChunkResult& out) {
    const auto interval = static_cast<std::uint64_t>(m_in.progressInterval);
    std::uint64_t left = out.range.columns;
    std::uint64_t untilPoint = FirstPoint(out.range.first, interval);
    std::uint64_t count = 0;
    // A point that falls exactly at the range's end belongs to the next range. 10 columns, a first
    // point 1 in and interval 4 give segments 1, 4, 4, 1.
    while (left > untilPoint) {
        out.segments.push_back(count + untilPoint);
        left -= untilPoint;
        count = 0;
        untilPoint = interval;
    }
    out.segments.push_back(count + left);
}

void ChunkEvaluator::EvaluateColumns(ChunkResult& out, const std::atomic<bool>& stop) {
    const ChunkRange& range = out.range;
    const int size = range.size;
    const auto last = static_cast<std::size_t>(size) - 1;
    const bool canReject = m_in.CanReject(size);
    ColumnFilters& f = m_filters;
    CombinationOrder order;
    order.in = &m_in;
    order.size = size;

    // The odometer at the range's first column, the last entry fastest.
    f.StartSize(size, canReject);
    std::copy(range.position.begin(), range.position.begin() + size, f.position.begin());
    std::uint64_t offset = range.offset;
    // Decodes the offset as a mixed-radix number, last entry fastest: outcome counts 3 and 4 with
    // offset 7 give outcomes 1 and 3.
    for (int e = size - 1; e >= 0; --e) {
        const auto outcomes = static_cast<std::uint64_t>(f.Outcomes(f.position[e]));
        f.outcome[static_cast<std::size_t>(e)] = static_cast<int>(offset % outcomes);
        offset /= outcomes;
    }
    // The first column descends through every prefix level; later ones only from the entry that
    // changed.
    int fromLevel = 0;
    const auto interval = static_cast<std::uint64_t>(m_in.progressInterval);
    std::uint64_t nextPoint = FirstPoint(range.first, interval);
    std::uint64_t count = 0;
    std::uint64_t i = 0;
    const bool withColumns = out.withColumns;
    for (;;) {
        for (int level = fromLevel; level + 1 < size; ++level) {
            f.Descend(level);
        }
        const auto p = static_cast<std::size_t>(f.position[last]);
        const int endCell = m_in.firstCell[p + 1];
        // The last entry sweeps from its current outcome to the end of its position's cells,
        // stopping once the range is used up.
        for (int cell = m_in.firstCell[p] + f.outcome[last]; cell < endCell && i < range.columns;
             ++cell, ++i) {
            // A point comes before its column's filters, so the segment closes before this column
            // is counted.
            if (!withColumns && i == nextPoint) {
                out.segments.push_back(count);
                count = 0;
                nextPoint += interval;
            }
            if (canReject && !f.Passes(size, cell)) {
                continue;
            }
            if (!withColumns) {
                ++count;
                continue;
            }
            out.offsets.push_back(static_cast<std::uint32_t>(i));
            for (std::size_t e = 0; e < last; ++e) {
                out.cells.push_back(static_cast<std::uint16_t>(f.cell[e]));
            }
            out.cells.push_back(static_cast<std::uint16_t>(cell));
        }
        // `stop` is polled once per sweep of the last entry, not once per column.
        if (i == range.columns || stop.load(std::memory_order_relaxed)) {
            break;
        }
        // The odometer over entries 0..size − 2, then the next combination.
        f.outcome[last] = 0;
        int e = size - 2;
        while (e >= 0) {
            const auto entry = static_cast<std::size_t>(e);
            if (++f.outcome[entry] < f.Outcomes(f.position[entry])) {
                break;
            }
            f.outcome[entry] = 0;
            --e;
        }
        // Every outcome wrapped, so the next combination is taken and all levels are redone from
        // 0.
        if (e < 0) {
            if (!order.Next(f.position.data())) {
                break;
            }
            e = 0;
        }
        fromLevel = e;
    }
    // The final segment counts the candidates after the last point.
    if (!withColumns) {
        out.segments.push_back(count);
    }
}

} // namespace zeph
