#include "AnalyticCheck.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstddef>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace zeph {
namespace {

using Word = std::uint64_t;
constexpr int WordBits = 64;
constexpr int Block = 8; // words handled together; every bit set is padded to a whole block

// The hot loops. Their bodies are written once and built three times: with the vector
// population count of AVX-512 where the processor has it, with the popcnt instruction, and
// plain; the build to use is chosen once, at run time.
#if defined(__GNUC__) || defined(__clang__)
#define ZEPH_INLINE_BODY [[gnu::always_inline]] inline
#define ZEPH_RESTRICT __restrict__
inline int BitCount(Word word) {
    return __builtin_popcountll(word);
}
#else
#define ZEPH_INLINE_BODY inline
#define ZEPH_RESTRICT
inline int BitCount(Word word) {
    return std::popcount(word);
}
#endif

// Number of bits set in a & b over `words` words.
ZEPH_INLINE_BODY std::uint64_t AndCountBody(const Word* a, const Word* b, std::size_t words) {
    std::uint64_t lanes[Block] = {};
    for (std::size_t block = 0; block < words; block += Block) {
        for (std::size_t i = 0; i < Block; ++i) {
            lanes[i] += static_cast<std::uint64_t>(BitCount(a[block + i] & b[block + i]));
        }
    }
    std::uint64_t sum = 0;
    for (const std::uint64_t lane : lanes) {
        sum += lane;
    }
    return sum;
}

ZEPH_INLINE_BODY std::uint64_t CountBody(const Word* a, std::size_t words) {
    std::uint64_t lanes[Block] = {};
    for (std::size_t block = 0; block < words; block += Block) {
        for (std::size_t i = 0; i < Block; ++i) {
            lanes[i] += static_cast<std::uint64_t>(BitCount(a[block + i]));
        }
    }
    std::uint64_t sum = 0;
    for (const std::uint64_t lane : lanes) {
        sum += lane;
    }
    return sum;
}

// One plane of the hit sets after one more position: the columns of `bits` come from the
// plane below, the others stay. The planes never overlap.
ZEPH_INLINE_BODY void ShiftPlane(const Word* ZEPH_RESTRICT same, const Word* ZEPH_RESTRICT below,
                                 const Word* ZEPH_RESTRICT bits, Word* ZEPH_RESTRICT out,
                                 std::size_t words) {
    for (std::size_t block = 0; block < words; block += Block) {
        for (std::size_t i = 0; i < Block; ++i) {
            const Word b = bits[block + i];
            out[block + i] = (same[block + i] & ~b) | (below[block + i] & b);
        }
    }
}

// The hit sets after one more position that the columns of `bits` hold once: those columns
// move up one hit count, the others stay. Plane 0 takes nothing from below: `zeros` is a
// plane of zero words.
ZEPH_INLINE_BODY void AddOnceBody(const Word* src, Word* dst, const Word* bits, const Word* zeros,
                                  int planes, std::size_t words) {
    ShiftPlane(src, zeros, bits, dst, words);
    for (int h = 1; h < planes; ++h) {
        const auto offset = static_cast<std::size_t>(h) * words;
        ShiftPlane(src + offset, src + offset - words, bits, dst + offset, words);
    }
}

struct Kernels {
    std::uint64_t (*andCount)(const Word*, const Word*, std::size_t);
    std::uint64_t (*count)(const Word*, std::size_t);
    void (*addOnce)(const Word*, Word*, const Word*, const Word*, int, std::size_t);
};

std::uint64_t AndCountPlain(const Word* a, const Word* b, std::size_t words) {
    return AndCountBody(a, b, words);
}
std::uint64_t CountPlain(const Word* a, std::size_t words) {
    return CountBody(a, words);
}
void AddOncePlain(const Word* src, Word* dst, const Word* bits, const Word* zeros, int planes,
                  std::size_t words) {
    AddOnceBody(src, dst, bits, zeros, planes, words);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZEPH_VECTOR_KERNELS 1
#define ZEPH_POPCNT __attribute__((target("popcnt")))
#define ZEPH_AVX512 __attribute__((target("popcnt,avx512f,avx512vl,avx512vpopcntdq")))

ZEPH_POPCNT std::uint64_t AndCountPopcnt(const Word* a, const Word* b, std::size_t words) {
    return AndCountBody(a, b, words);
}
ZEPH_POPCNT std::uint64_t CountPopcnt(const Word* a, std::size_t words) {
    return CountBody(a, words);
}
ZEPH_AVX512 std::uint64_t AndCountAvx512(const Word* a, const Word* b, std::size_t words) {
    return AndCountBody(a, b, words);
}
ZEPH_AVX512 std::uint64_t CountAvx512(const Word* a, std::size_t words) {
    return CountBody(a, words);
}
ZEPH_AVX512 void AddOnceAvx512(const Word* src, Word* dst, const Word* bits, const Word* zeros,
                               int planes, std::size_t words) {
    AddOnceBody(src, dst, bits, zeros, planes, words);
}
#endif

const Kernels& ChosenKernels() {
    static const Kernels kernels = [] {
#ifdef ZEPH_VECTOR_KERNELS
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
            __builtin_cpu_supports("avx512vpopcntdq") && __builtin_cpu_supports("popcnt")) {
            return Kernels{AndCountAvx512, CountAvx512, AddOnceAvx512};
        }
        if (__builtin_cpu_supports("popcnt")) {
            return Kernels{AndCountPopcnt, CountPopcnt, AddOncePlain};
        }
#endif
        return Kernels{AndCountPlain, CountPlain, AddOncePlain};
    }();
    return kernels;
}

// The columns that hold a position `multiplicity` times among their counted entries (more
// than once only in a column read from a file that repeats a position).
struct PositionBits {
    int multiplicity = 1;
    std::size_t offset = 0; // into the pool of bit sets
};

class Walk {
  public:
    Walk(std::span<const SystemColumn> columns, const AnalyticCheck::Request& request)
        : m_length(request.length), m_matches(request.matches), m_k(request.hits),
          m_planes(request.length + 1), m_columns(static_cast<int>(columns.size())) {
        const auto count = static_cast<std::size_t>(m_columns);
        m_words = (count + WordBits - 1) / WordBits;
        m_words = (m_words + Block - 1) / Block * Block;
        m_byPosition.resize(static_cast<std::size_t>(m_matches) + 1);
        for (int c = 0; c < m_columns; ++c) {
            AddColumn(c, columns[static_cast<std::size_t>(c)]);
        }
        m_any.assign(m_words, 0);
        m_zeros.assign(m_words, 0);
        // Depth d holds the hit sets after the first d elements of the set (d < K).
        m_state.assign(static_cast<std::size_t>(m_k) * Depth(), 0);
        Word* start = Plane(0, 0);
        for (std::size_t w = 0; w < count / WordBits; ++w) {
            start[w] = ~Word{0};
        }
        if (count % WordBits != 0) {
            start[count / WordBits] = (Word{1} << (count % WordBits)) - 1;
        }
    }

    // Walks `count` sets from the set `chosen` (1-based elements 1..K, its hit sets not yet
    // built), the first of them being set number `number` + 1 of the whole walk, into `tally`.
    // At every progress point `atPoint(progress)` is called with the counts of the whole walk
    // from `base` on; when it returns false the walk stops there and returns false. A count
    // beyond the last set ends with the last set.
    template <typename AtPoint>
    bool Sets(std::vector<int>& chosen, std::uint64_t count, std::uint64_t number,
              AnalyticCheck::Result& tally, const AnalyticCheck::Progress& base,
              AtPoint&& atPoint) {
        const auto columns = static_cast<std::uint64_t>(m_columns);
        constexpr std::uint64_t interval = AnalyticCheck::ProgressInterval;
        Rebuild(1, chosen);
        std::int64_t counts[AnalyticCheck::HitCounts] = {};
        for (std::uint64_t done = 0; done < count; ++done) {
            LeafCounts(chosen[static_cast<std::size_t>(m_k)], counts);
            ++tally.counts.sets;
            tally.counts.pairs += columns;
            if (counts[m_length] == 0) {
                ++tally.counts.lost;
            }
            for (int h = 0; h < AnalyticCheck::HitCounts; ++h) {
                const auto i = static_cast<std::size_t>(h);
                tally.smallest[i] = std::min(tally.smallest[i], counts[h]);
                tally.largest[i] = std::max(tally.largest[i], counts[h]);
            }
            // A point comes with the set whose pairs reach the next multiple of the interval,
            // and with every interval-th set. The interval is a power of two, so the remainder
            // of the wrapping product is exact.
            const std::uint64_t set = number + done + 1;
            const std::uint64_t before = (set - 1) * columns % interval;
            if (set % interval == 0 || columns >= interval || before + columns >= interval) {
                AnalyticCheck::Progress progress;
                progress.sets = base.sets + tally.counts.sets;
                progress.pairs = base.pairs + tally.counts.pairs;
                progress.lost = base.lost + tally.counts.lost;
                if (!atPoint(progress)) {
                    return false;
                }
            }
            // The next set in lexicographic order; the prefix up to the element that moved
            // keeps its hit sets.
            int i = m_k;
            while (i >= 1 && chosen[static_cast<std::size_t>(i)] == m_matches - m_k + i) {
                --i;
            }
            if (i == 0) {
                break;
            }
            ++chosen[static_cast<std::size_t>(i)];
            for (int j = i + 1; j <= m_k; ++j) {
                chosen[static_cast<std::size_t>(j)] = chosen[static_cast<std::size_t>(j - 1)] + 1;
            }
            if (i < m_k && done + 1 < count) {
                Rebuild(i, chosen);
            }
        }
        return true;
    }

  private:
    std::size_t Depth() const { return static_cast<std::size_t>(m_planes) * m_words; }
    Word* Plane(int depth, int hits) {
        return m_state.data() + static_cast<std::size_t>(depth) * Depth() +
               static_cast<std::size_t>(hits) * m_words;
    }
    const Word* Bits(const PositionBits& entry) const { return m_pool.data() + entry.offset; }

    void AddColumn(int c, const SystemColumn& column) {
        // Positions of the counted entries with how often each occurs.
        int positions[AnalyticCheck::MaxLength] = {};
        int times[AnalyticCheck::MaxLength] = {};
        int distinct = 0;
        const int counted = std::min(m_length, column.EntryCount());
        for (int i = 0; i < counted; ++i) {
            const int position = column.Position(i);
            if (position < 1 || position > m_matches) {
                continue; // never among the winning matches
            }
            int* found = std::find(positions, positions + distinct, position);
            if (found == positions + distinct) {
                positions[distinct] = position;
                times[distinct++] = 1;
            } else {
                ++times[found - positions];
            }
        }
        for (int i = 0; i < distinct; ++i) {
            const Word bit = Word{1} << (c % WordBits);
            m_pool[BitsOf(positions[i], times[i]) + static_cast<std::size_t>(c / WordBits)] |= bit;
        }
    }

    // The offset of the bit set of the columns that hold `position` `times` times, made empty
    // the first time it is asked for. Each position keeps its sets in multiplicity order.
    std::size_t BitsOf(int position, int times) {
        std::vector<PositionBits>& list = m_byPosition[static_cast<std::size_t>(position)];
        auto at = std::find_if(list.begin(), list.end(),
                               [&](const PositionBits& e) { return e.multiplicity >= times; });
        if (at != list.end() && at->multiplicity == times) {
            return at->offset;
        }
        const std::size_t offset = m_pool.size();
        m_pool.resize(offset + m_words, 0);
        list.insert(at, {times, offset});
        return offset;
    }

    // The hit sets of depths first..K − 1 for the set's elements, then the counts of depth
    // K − 1.
    void Rebuild(int first, const std::vector<int>& chosen) {
        for (int depth = first; depth < m_k; ++depth) {
            Add(depth, chosen[static_cast<std::size_t>(depth)]);
        }
        for (int h = 0; h < m_planes; ++h) {
            m_prefixCounts[h] =
                static_cast<std::int64_t>(m_kernels.count(Plane(m_k - 1, h), m_words));
        }
    }

    void Add(int depth, int position) {
        const Word* src = Plane(depth - 1, 0);
        Word* dst = Plane(depth, 0);
        const std::vector<PositionBits>& list = m_byPosition[static_cast<std::size_t>(position)];
        if (list.empty()) {
            std::copy(src, src + Depth(), dst);
            return;
        }
        if (list.size() == 1 && list.front().multiplicity == 1) {
            m_kernels.addOnce(src, dst, Bits(list.front()), m_zeros.data(), m_planes, m_words);
            return;
        }
        std::fill(m_any.begin(), m_any.end(), 0);
        for (const PositionBits& entry : list) {
            const Word* bits = Bits(entry);
            for (std::size_t w = 0; w < m_words; ++w) {
                m_any[w] |= bits[w];
            }
        }
        for (int h = 0; h < m_planes; ++h) {
            const Word* same = src + static_cast<std::size_t>(h) * m_words;
            Word* out = dst + static_cast<std::size_t>(h) * m_words;
            for (std::size_t w = 0; w < m_words; ++w) {
                out[w] = same[w] & ~m_any[w];
            }
            for (const PositionBits& entry : list) {
                if (entry.multiplicity > h) {
                    continue;
                }
                const Word* from = src + static_cast<std::size_t>(h - entry.multiplicity) * m_words;
                const Word* bits = Bits(entry);
                for (std::size_t w = 0; w < m_words; ++w) {
                    out[w] |= from[w] & bits[w];
                }
            }
        }
    }

    // The columns per hit count for the set whose last element is `last`: those of depth
    // K − 1, with the holders of `last` moved up.
    void LeafCounts(int last, std::int64_t* counts) const {
        std::fill(counts, counts + AnalyticCheck::HitCounts, 0);
        std::copy(m_prefixCounts, m_prefixCounts + m_planes, counts);
        const Word* prefix = m_state.data() + static_cast<std::size_t>(m_k - 1) * Depth();
        for (const PositionBits& entry : m_byPosition[static_cast<std::size_t>(last)]) {
            const int m = entry.multiplicity;
            for (int x = 0; x + m < m_planes; ++x) {
                const auto moved = static_cast<std::int64_t>(m_kernels.andCount(
                    prefix + static_cast<std::size_t>(x) * m_words, Bits(entry), m_words));
                counts[x] -= moved;
                counts[x + m] += moved;
            }
        }
    }

    const Kernels& m_kernels = ChosenKernels();
    int m_length;
    int m_matches;
    int m_k;
    int m_planes;
    int m_columns;
    std::size_t m_words = 0; // per bit set, a whole number of blocks
    std::vector<std::vector<PositionBits>> m_byPosition;
    std::vector<Word> m_pool;
    std::vector<Word> m_any;
    std::vector<Word> m_zeros;
    std::vector<Word> m_state;
    std::int64_t m_prefixCounts[AnalyticCheck::HitCounts] = {};
};

} // namespace

bool AnalyticCheck::Valid(const Request& request) {
    return request.length >= 1 && request.length <= MaxLength && request.hits >= request.length &&
           request.matches >= request.hits && request.matches <= MaxMatches;
}

namespace {

// C(n, j) for n = 0..N and j = 0..K, saturating at `Saturated`.
class Binomials {
  public:
    static constexpr std::uint64_t Saturated = std::uint64_t{1} << 62;

    Binomials(int n, int k) : m_k(k), m_table(static_cast<std::size_t>((n + 1) * (k + 1)), 0) {
        for (int i = 0; i <= n; ++i) {
            At(i, 0) = 1;
            for (int j = 1; j <= std::min(i, k); ++j) {
                At(i, j) = std::min(Saturated, At(i - 1, j - 1) + (j <= i - 1 ? At(i - 1, j) : 0));
            }
        }
    }
    std::uint64_t operator()(int n, int j) const {
        return n < 0 || j < 0 || j > m_k ? 0 : m_table[Index(n, j)];
    }

  private:
    std::size_t Index(int n, int j) const { return static_cast<std::size_t>(n * (m_k + 1) + j); }
    std::uint64_t& At(int n, int j) { return m_table[Index(n, j)]; }

    int m_k;
    std::vector<std::uint64_t> m_table;
};

// The set of rank `rank` (0-based) in lexicographic order, into chosen[1..K].
void Unrank(const Binomials& binomials, int n, int k, std::uint64_t rank,
            std::vector<int>& chosen) {
    int x = 1;
    for (int i = 1; i <= k; ++i) {
        while (binomials(n - x, k - i) <= rank) {
            rank -= binomials(n - x, k - i);
            ++x;
        }
        chosen[static_cast<std::size_t>(i)] = x++;
    }
}

void MergeRanges(AnalyticCheck::Result& into, const AnalyticCheck::Result& range) {
    for (std::size_t h = 0; h < into.smallest.size(); ++h) {
        into.smallest[h] = std::min(into.smallest[h], range.smallest[h]);
        into.largest[h] = std::max(into.largest[h], range.largest[h]);
    }
}

AnalyticCheck::Result RunOneThread(std::span<const SystemColumn> columns,
                                   const AnalyticCheck::Request& request,
                                   AnalyticCheck::Observer* observer) {
    Walk walk(columns, request);
    AnalyticCheck::Result result;
    std::vector<int> chosen(static_cast<std::size_t>(request.hits) + 1);
    for (int i = 1; i <= request.hits; ++i) {
        chosen[static_cast<std::size_t>(i)] = i;
    }
    result.finished = walk.Sets(chosen, std::numeric_limits<std::uint64_t>::max(), 0, result, {},
                                [&](const AnalyticCheck::Progress& progress) {
                                    return observer == nullptr || observer->Continue(progress);
                                });
    return result;
}

// Sets per range: about a 32nd of the walk per thread, and few enough that a range holds some
// tens of millions of column examinations, so that stopping never waits long.
std::uint64_t RangeSets(std::uint64_t sets, int columns, int threads) {
    constexpr std::uint64_t RangePairs = std::uint64_t{1} << 25;
    const std::uint64_t byPairs =
        std::max<std::uint64_t>(1, RangePairs / static_cast<std::uint64_t>(std::max(columns, 1)));
    const std::uint64_t byShare = sets / (32 * static_cast<std::uint64_t>(threads));
    return std::max<std::uint64_t>(1, std::min(byPairs, byShare));
}

AnalyticCheck::Result RunThreads(std::span<const SystemColumn> columns,
                                 const AnalyticCheck::Request& request,
                                 AnalyticCheck::Observer* observer, int threads,
                                 const Binomials& binomials, std::uint64_t sets) {
    const int n = request.matches;
    const int k = request.hits;
    const std::uint64_t perRange = RangeSets(sets, static_cast<int>(columns.size()), threads);
    const std::uint64_t ranges = (sets + perRange - 1) / perRange;

    // A ring of ranges in flight: a worker walks the next range into its slot, with the counts
    // at each progress point inside it; this thread takes the slots in order.
    struct Slot {
        AnalyticCheck::Result tally;
        std::vector<AnalyticCheck::Progress> points; // counts within the range
        bool ready = false;
    };
    const std::size_t window = static_cast<std::size_t>(threads) * 8;
    std::vector<Slot> slots(window);
    std::mutex mutex;
    std::condition_variable roomForWork;
    std::condition_variable rangeReady;
    std::uint64_t handedOut = 0;
    std::uint64_t merged = 0;
    std::atomic<bool> stop{false};

    // A worker walks into a tally of its own and swaps it into the slot when done, so that no
    // two threads ever write to neighbouring memory.
    const auto work = [&] {
        Walk walk(columns, request);
        std::vector<int> chosen(static_cast<std::size_t>(k) + 1);
        Slot own;
        std::unique_lock lock(mutex);
        for (;;) {
            roomForWork.wait(lock, [&] {
                return stop.load() || handedOut == ranges || handedOut < merged + window;
            });
            if (stop.load() || handedOut == ranges) {
                return;
            }
            const std::uint64_t range = handedOut++;
            Slot& slot = slots[range % window];
            lock.unlock();
            const std::uint64_t first = range * perRange;
            own.tally = AnalyticCheck::Result();
            own.points.clear();
            Unrank(binomials, n, k, first, chosen);
            walk.Sets(chosen, std::min(perRange, sets - first), first, own.tally, {},
                      [&](const AnalyticCheck::Progress& progress) {
                          own.points.push_back(progress);
                          return !stop.load(std::memory_order_relaxed);
                      });
            lock.lock();
            std::swap(slot.tally, own.tally);
            std::swap(slot.points, own.points);
            slot.ready = true;
            if (range == merged) {
                rangeReady.notify_one();
            }
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back(work);
    }

    AnalyticCheck::Result result;
    result.finished = true;
    for (std::uint64_t range = 0; range < ranges && result.finished; ++range) {
        Slot* slot = nullptr;
        {
            std::unique_lock lock(mutex);
            rangeReady.wait(lock, [&] { return slots[range % window].ready; });
            slot = &slots[range % window];
        }
        for (const AnalyticCheck::Progress& inRange : slot->points) {
            AnalyticCheck::Progress progress = result.counts;
            progress.sets += inRange.sets;
            progress.pairs += inRange.pairs;
            progress.lost += inRange.lost;
            if (observer != nullptr && !observer->Continue(progress)) {
                // Stopped inside the range: its sets up to the point, walked here.
                const std::uint64_t first = range * perRange;
                std::vector<int> chosen(static_cast<std::size_t>(k) + 1);
                Unrank(binomials, n, k, first, chosen);
                AnalyticCheck::Result part;
                Walk(columns, request)
                    .Sets(chosen, inRange.sets, first, part, {},
                          [](const AnalyticCheck::Progress&) { return true; });
                MergeRanges(result, part);
                result.counts = progress;
                result.finished = false;
                break;
            }
        }
        if (result.finished) {
            MergeRanges(result, slot->tally);
            result.counts.sets += slot->tally.counts.sets;
            result.counts.pairs += slot->tally.counts.pairs;
            result.counts.lost += slot->tally.counts.lost;
        }
        {
            const std::lock_guard lock(mutex);
            slot->ready = false;
            merged = range + 1;
            if (!result.finished) {
                stop.store(true);
            }
        }
        roomForWork.notify_all();
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    return result;
}

} // namespace

AnalyticCheck::Result AnalyticCheck::Run(std::span<const SystemColumn> columns,
                                         const Request& request, Observer* observer, int threads) {
    if (!Valid(request)) {
        return Result();
    }
    if (threads == 0) {
        threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    }
    // A walk of more than 2^62 sets would never end anyway: it stays on one thread.
    const Binomials binomials(request.matches, request.hits);
    const std::uint64_t sets = binomials(request.matches, request.hits);
    if (threads <= 1 || sets >= Binomials::Saturated) {
        return RunOneThread(columns, request, observer);
    }
    return RunThreads(columns, request, observer, threads, binomials, sets);
}

} // namespace zeph
