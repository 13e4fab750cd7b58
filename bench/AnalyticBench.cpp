// The analytic check against the pair-by-pair loop of its definition, on random systems:
//   (a) N 20, K 10, L 4, 2000 columns: both loops run whole;
//   (b) N 30, K 12, L 6, 20000 columns: the fast check runs whole, the literal loop over the
//       first sets only (it would take hours), and both are compared on those sets.
// First (b) on one thread against every core, then the project's check (on every core) against
// the literal loop. Prints column examinations (pairs) per second, the ratios, and whether the
// results agree.
//
//   zbench_analytic [--quick | --threads]   (--quick: (b) reduced on the fast side too, for a
//                                            smoke run; --threads: one thread against all only)
#include "AnalyticCheck.h"
#include "LiteralAnalyticCheck.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

namespace {

using zeph::AnalyticCheck;

// Columns of L distinct positions out of 1..N, as a generator of L-folds keeps them.
std::unique_ptr<zeph::ColumnStore> RandomSystem(int n, int length, int columns,
                                                std::uint32_t seed) {
    auto store = std::make_unique<zeph::ColumnStore>(zeph::ColumnStore::SystemCapacity);
    std::mt19937 random(seed);
    std::vector<int> positions(static_cast<std::size_t>(n));
    std::iota(positions.begin(), positions.end(), 1);
    for (int c = 0; c < columns; ++c) {
        std::shuffle(positions.begin(), positions.end(), random);
        std::sort(positions.begin(), positions.begin() + length);
        zeph::SystemColumn column;
        for (int i = 0; i < length; ++i) {
            column.SetEntry(i, positions[static_cast<std::size_t>(i)], 18);
        }
        column.SetEntryCount(length);
        store->Append(column);
    }
    return store;
}

// Stops the fast check at the first progress point at or after `sets` sets.
class StopAfter final : public AnalyticCheck::Observer {
  public:
    explicit StopAfter(std::uint64_t sets) : m_sets(sets) {}
    bool Continue(const AnalyticCheck::Progress& progress) override {
        return m_sets == 0 || progress.sets < m_sets;
    }

  private:
    std::uint64_t m_sets;
};

struct Timed {
    AnalyticCheck::Result result;
    double seconds = 0;
    double cpuSeconds = 0; // of every thread
    double Rate() const { return static_cast<double>(result.counts.pairs) / seconds; }
};

template <typename Run> Timed Time(Run run) {
    Timed timed;
    const std::clock_t cpu = std::clock();
    const auto start = std::chrono::steady_clock::now();
    timed.result = run();
    timed.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    timed.cpuSeconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    return timed;
}

bool Same(const AnalyticCheck::Result& a, const AnalyticCheck::Result& b) {
    return a.counts.pairs == b.counts.pairs && a.counts.sets == b.counts.sets &&
           a.counts.lost == b.counts.lost && a.smallest == b.smallest && a.largest == b.largest;
}

void Row(const char* name, const Timed& timed, const char* side) {
    std::printf("%-40s %-8s %12llu sets %16llu pairs %10.3f s %14.3e pairs/s  lost %llu\n", name,
                side, static_cast<unsigned long long>(timed.result.counts.sets),
                static_cast<unsigned long long>(timed.result.counts.pairs), timed.seconds,
                timed.Rate(), static_cast<unsigned long long>(timed.result.counts.lost));
}

// One thread against every core, the whole walk.
void Threads(const char* name, const AnalyticCheck::Request& request, int columns,
             std::uint64_t sets) {
    const auto store = RandomSystem(request.matches, request.length, columns, 20240611);
    StopAfter all(sets);
    const Timed one = Time([&] { return AnalyticCheck::Run(*store, request, &all, 1); });
    Row(name, one, "1 thread");
    const Timed every = Time([&] { return AnalyticCheck::Run(*store, request, &all, 0); });
    Row(name, every, "all");
    std::printf("    all threads (%u) / one: %.2fx   cpu s %.2f / %.2f   results: %s\n",
                std::thread::hardware_concurrency(), one.seconds / every.seconds, one.cpuSeconds,
                every.cpuSeconds, Same(one.result, every.result) ? "identical" : "DIFFERENT");
    std::fflush(stdout);
}

void Compare(const char* name, const AnalyticCheck::Request& request, int columns,
             std::uint64_t literalSets, std::uint64_t fastSets) {
    const auto store = RandomSystem(request.matches, request.length, columns, 20240611);
    StopAfter all(fastSets);
    const Timed fast = Time([&] { return AnalyticCheck::Run(*store, request, &all); });
    Row(name, fast, "fast");

    // The literal side on the same sets: the whole walk, or the sets of a reduced fast run.
    StopAfter first(literalSets);
    const Timed reduced =
        literalSets == 0 ? fast : Time([&] { return AnalyticCheck::Run(*store, request, &first); });
    const Timed literal = Time([&] {
        return zeph::testing::LiteralAnalyticCheck(*store, request, reduced.result.counts.sets);
    });
    Row(name, literal, "literal");
    std::printf("    fast / literal: %.0fx   results on the literal's %llu sets: %s\n",
                fast.Rate() / literal.Rate(),
                static_cast<unsigned long long>(literal.result.counts.sets),
                Same(reduced.result, literal.result) ? "identical" : "DIFFERENT");
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const bool threadsOnly = argc > 1 && std::strcmp(argv[1], "--threads") == 0;
    Threads("(b) N 30, K 12, L 6, 20000 columns", {6, 30, 12}, 20000, quick ? 200000 : 0);
    if (threadsOnly) {
        return 0;
    }
    Compare("(a) N 20, K 10, L 4, 2000 columns", {4, 20, 10}, 2000, 0, 0);
    Compare("(b) N 30, K 12, L 6, 20000 columns", {6, 30, 12}, 20000, 2000, quick ? 200000 : 0);
    return 0;
}
