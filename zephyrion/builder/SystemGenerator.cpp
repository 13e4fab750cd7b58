#include "SystemGenerator.h"

#include "FullSystemSize.h"
#include "GenerationChunks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zeph {

SystemGenerator::SystemGenerator(SharedTables& tables, std::span<const MatchRecord, 667> oddsTable)
    : m_tables(tables), m_oddsTable(oddsTable),
      m_rowAt(static_cast<std::size_t>(SelectedMatches::Capacity) + 1, 0) {}

SystemGenerator::~SystemGenerator() = default;

int SystemGenerator::AllCores() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void SystemGenerator::SetThreads(int threads) {
    m_threads = std::max(threads, 0);
}

void SystemGenerator::Start(const GeneratorSettings& settings) {
    // 1. Similarity: `RecentColumns` empty, the filter on with L and W when chosen.
    m_tables.RecentColumns().clear();
    m_recent.Reset(settings.similarityLimit, settings.similarityWindow);
    // 2.-5. Counters, store, usage and cancel flag cleared; the tables read once.
    m_tables.OutcomeUsage().clear();
    m_tables.ClearCancel();
    m_tables.SystemCounters().clear();
    m_tables.ColumnStore().clear();
    m_in = GeneratorInputs::Read(m_tables, m_oddsTable, settings);
    m_fullSize = FullSystemSize(m_tables, settings);
    m_filters.Reset(m_in);
    std::fill(m_rowAt.begin(), m_rowAt.end(), 0);

    m_full = 0;
    m_accepted = 0;
    m_passed = 0;
    m_columnCount = 0;
    m_untilProgress = static_cast<std::uint64_t>(m_in.progressInterval);
    m_nextPoint = static_cast<std::uint64_t>(m_in.progressInterval) - 1;
}

bool SystemGenerator::Generate(GeneratorObserver* observer) {
    m_observer = observer;
    const int threads = m_threads == 0 ? AllCores() : m_threads;
    if (threads > 1) {
        if (!RunParallel()) {
            return false;
        }
    } else {
        for (int size = 1; size <= MaxSize; ++size) {
            if (m_in.sizes[static_cast<std::size_t>(size)] && !RunSize(size)) {
                return false;
            }
        }
    }
    EndRun();
    return true;
}

bool SystemGenerator::RunSize(int size) {
    m_canReject = m_in.CanReject(size);
    m_filters.StartSize(size, m_canReject);
    CombinationOrder order;
    order.in = &m_in;
    order.size = size;
    if (!order.First(m_filters.position.data())) {
        return true;
    }
    do {
        if (!Combination(size)) {
            return false;
        }
    } while (order.Next(m_filters.position.data()));
    return true;
}

bool SystemGenerator::Combination(int size) {
    if (m_countWhole && !m_canReject && m_columnCount >= ColumnStore::SystemCapacity) {
        return CountWholeCombination(size);
    }

    ColumnFilters& f = m_filters;
    const auto last = static_cast<std::size_t>(size) - 1;
    for (int level = 0; level + 1 < size; ++level) {
        f.outcome[static_cast<std::size_t>(level)] = 0;
        f.Descend(level);
    }
    const int lastPosition = f.position[last];
    const int firstCell = m_in.firstCell[static_cast<std::size_t>(lastPosition)];
    const int endCell = m_in.firstCell[static_cast<std::size_t>(lastPosition) + 1];
    for (;;) {
        if (m_canReject) {
            for (int cell = firstCell; cell < endCell; ++cell) {
                ++m_full;
                if (--m_untilProgress == 0 && !ProgressPoint()) {
                    return false;
                }
                if (!f.Passes(size, cell)) {
                    continue;
                }
                f.cell[last] = cell;
                f.row[last] = m_in.cellRow[static_cast<std::size_t>(cell)];
                if (m_in.similarityLimit > 0 &&
                    !SimilarityPasses(size, f.position.data(), f.row.data())) {
                    continue;
                }
                Keep(size, f.position.data(), f.row.data(), f.cell.data());
            }
        } else if (!UnfilteredColumns(size, firstCell, endCell)) {
            return false;
        }
        // The odometer over entries 0..size − 2.
        int i = size - 2;
        while (i >= 0) {
            const auto entry = static_cast<std::size_t>(i);
            if (++f.outcome[entry] < f.Outcomes(f.position[entry])) {
                break;
            }
            f.outcome[entry] = 0;
            --i;
        }
        if (i < 0) {
            break;
        }
        for (int level = i; level + 1 < size; ++level) {
            f.Descend(level);
        }
    }
    return true;
}

// Step 7: the column against the newest W columns that passed; when it passes, it joins them.
bool SystemGenerator::SimilarityPasses(int size, const int* position, const std::uint8_t* row) {
    for (int e = 0; e < size; ++e) {
        m_rowAt[static_cast<std::size_t>(position[e])] = row[e];
    }
    const bool similar = m_recent.Similar(m_rowAt.data());
    for (int e = 0; e < size; ++e) {
        m_rowAt[static_cast<std::size_t>(position[e])] = 0;
    }
    if (similar) {
        return false;
    }
    m_recent.Append(size, position, row);
    return true;
}

// The columns of the last entry when no filter can reject them: steps 1 and 8 only, with the
// counters in registers between the points where they are read.
bool SystemGenerator::UnfilteredColumns(int size, int firstCell, int endCell) {
    ColumnFilters& f = m_filters;
    const auto last = static_cast<std::size_t>(size) - 1;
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
        f.cell[last] = cell;
        f.row[last] = m_in.cellRow[static_cast<std::size_t>(cell)];
        Keep(size, f.position.data(), f.row.data(), f.cell.data());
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
void SystemGenerator::Keep(int size, const int* position, const std::uint8_t* row,
                           const int* cell) {
    if (++m_passed != m_in.keepEvery) {
        return;
    }
    m_passed = 0;
    ++m_accepted;
    if (m_columnCount >= ColumnStore::SystemCapacity) {
        return;
    }
    SystemColumn& column = m_tables.ColumnStore().Column(m_columnCount);
    OutcomeUsage& usage = m_tables.OutcomeUsage();
    double product = 1.0;
    for (int e = 0; e < size; ++e) {
        column.SetEntry(e, position[e], row[e]);
        product *= m_in.cellOdds[static_cast<std::size_t>(cell[e])];
        usage.Add(row[e], position[e]);
    }
    column.SetOddsProduct(product);
    column.SetEntryCount(size);
    ++m_columnCount;
}

// `columns` columns that no filter rejects, with the store full (or N negative).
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
    CombinationOrder order;
    order.in = &m_in;
    order.size = size;
    std::uint64_t columns = order.Columns(m_filters.position.data());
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
        m_observer->AtProgressPoint();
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

// --- Several threads ---

namespace {

// Ranges of about this many columns per thread and per 32nd of the run, within these bounds:
// small enough for every thread to stay busy to the end, large enough that handing them out
// costs nothing against filtering them.
constexpr std::uint64_t SmallestRange = 4096;
constexpr std::uint64_t LargestRange = 1 << 18;
constexpr int RangesInFlightPerThread = 4;

} // namespace

bool SystemGenerator::RunParallel() {
    const int threads = m_threads == 0 ? AllCores() : m_threads;
    std::uint64_t target = m_rangeColumns;
    if (target == 0) {
        const double share = m_fullSize / (32.0 * threads);
        target = share >= static_cast<double>(LargestRange)
                     ? LargestRange
                     : std::max(SmallestRange, static_cast<std::uint64_t>(share));
    }
    const bool similarity = m_in.similarityLimit > 0;

    // A ring of ranges in flight: a worker takes the next range from the cursor and fills its
    // slot; this thread merges the slots in order and frees them.
    struct Slot {
        ChunkResult chunk;
        bool ready = false;
    };
    const std::size_t window = static_cast<std::size_t>(threads) * RangesInFlightPerThread;
    std::vector<Slot> slots(window);
    ChunkCursor cursor(m_in, target);
    std::mutex mutex;
    std::condition_variable roomForWork;
    std::condition_variable chunkReady;
    std::uint64_t handedOut = 0;
    std::uint64_t merged = 0;
    bool cursorDone = false;
    std::atomic<bool> stop{false};
    // Once the store is full (or N is negative) and similarity is off, no candidate's entries
    // are ever read again: the workers then count candidates per progress point only.
    std::atomic<bool> countsOnly{!similarity && m_in.keepEvery < 0};

    // A worker fills a range of its own and swaps it into the slot when done, so that no two
    // threads ever write to neighbouring memory.
    const auto work = [&] {
        ChunkEvaluator evaluator(m_in);
        ChunkResult own;
        std::unique_lock lock(mutex);
        for (;;) {
            roomForWork.wait(
                lock, [&] { return stop.load() || cursorDone || handedOut < merged + window; });
            if (stop.load() || cursorDone) {
                return;
            }
            Slot& slot = slots[handedOut % window];
            if (!cursor.Next(own.range)) {
                cursorDone = true;
                chunkReady.notify_all();
                roomForWork.notify_all();
                return;
            }
            ++handedOut;
            own.withColumns = !countsOnly.load();
            lock.unlock();
            evaluator.Evaluate(own, stop);
            lock.lock();
            std::swap(slot.chunk, own);
            slot.ready = true;
            chunkReady.notify_all();
        }
    };
    // With similarity the merging thread has a core's worth of work of its own.
    const int workerCount = similarity ? std::max(1, threads - 1) : threads;
    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(workerCount));
    for (int t = 0; t < workerCount; ++t) {
        workers.emplace_back(work);
    }

    bool finished = true;
    for (;;) {
        Slot* slot = nullptr;
        {
            std::unique_lock lock(mutex);
            chunkReady.wait(lock, [&] {
                return slots[merged % window].ready || (cursorDone && merged == handedOut);
            });
            if (!slots[merged % window].ready) {
                break;
            }
            slot = &slots[merged % window];
        }
        const bool goOn = Merge(slot->chunk);
        if (!similarity && m_columnCount >= ColumnStore::SystemCapacity) {
            countsOnly.store(true);
        }
        {
            const std::lock_guard lock(mutex);
            slot->ready = false;
            ++merged;
            if (!goOn) {
                stop.store(true);
            }
        }
        roomForWork.notify_all();
        if (!goOn) {
            finished = false;
            break;
        }
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    return finished;
}

// The progress point at column m_nextPoint, as one thread reaches it: that column counted in
// `FullCount`, the candidates before it merged.
bool SystemGenerator::MergePoint() {
    m_full = m_nextPoint + 1;
    m_nextPoint += static_cast<std::uint64_t>(m_in.progressInterval);
    return ProgressPoint();
}

// Steps 7 and 8 and the progress points over one range, in order.
bool SystemGenerator::Merge(const ChunkResult& chunk) {
    const ChunkRange& range = chunk.range;
    const std::uint64_t end = range.first + range.columns;
    if (!chunk.withColumns) {
        for (std::size_t s = 0; s < chunk.segments.size(); ++s) {
            KeepMany(chunk.segments[s]);
            if (s + 1 < chunk.segments.size() && !MergePoint()) {
                return false;
            }
        }
        m_full = end;
        return true;
    }
    const int size = range.size;
    std::array<int, MaxSize> position = {};
    std::array<int, MaxSize> cell = {};
    std::array<std::uint8_t, MaxSize> row = {};
    const std::uint16_t* cells = chunk.cells.data();
    for (const std::uint32_t offset : chunk.offsets) {
        const std::uint64_t column = range.first + offset;
        while (m_nextPoint <= column) {
            if (!MergePoint()) {
                return false;
            }
        }
        for (std::size_t e = 0; e < static_cast<std::size_t>(size); ++e) {
            cell[e] = cells[e];
            position[e] = m_in.cellPosition[cells[e]];
            row[e] = m_in.cellRow[cells[e]];
        }
        cells += size;
        if (m_in.similarityLimit > 0 && !SimilarityPasses(size, position.data(), row.data())) {
            continue;
        }
        Keep(size, position.data(), row.data(), cell.data());
    }
    while (m_nextPoint < end) {
        if (!MergePoint()) {
            return false;
        }
    }
    m_full = end;
    return true;
}

} // namespace zeph
