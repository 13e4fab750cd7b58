// The system generator on one thread against every core, then (on every core) against the
// literal steps of its definition, in one process on the same systems, and on the plain 30 × 3
// system against a bare loop that only steps the combinations and the outcome odometer and
// counts. Prints columns per second and the ratios.
//
//   zbench_generator [--quick | --threads]   (--quick: fewer positions, for a smoke run;
//                                             --threads: one thread against all only)
#include "LiteralGenerator.h"
#include "SystemGenerator.h"
#include "TestSystem.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using zeph::TestSystem;

double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every combination of `sizes` out of the positions and every outcome choice, counted one by
// one; the empty asm keeps the compiler from adding up the innermost loop.
std::uint64_t BareLoop(const std::vector<int>& outcomes, const std::vector<int>& sizes) {
    // Counts every column as it steps, so it returns the sum over each size k of C(n, k) times the
    // product of the chosen positions' outcome counts. For 30 positions of 3 outcomes and sizes 5
    // and 6: 142506 × 243 = 34628958 plus 593775 × 729 = 432861975, giving 467490933.
    const int n = static_cast<int>(outcomes.size());
    std::uint64_t count = 0;
    for (int k : sizes) {
        // `c` holds the chosen position indices in strictly increasing order, and `o` holds one
        // outcome digit per chosen position.
        std::vector<int> c(static_cast<std::size_t>(k));
        std::vector<int> o(static_cast<std::size_t>(k));
        for (int i = 0; i < k; ++i) {
            c[static_cast<std::size_t>(i)] = i;
        }
        for (;;) {
            // Each new combination starts its outcome odometer again from all zeros.
            std::fill(o.begin(), o.end(), 0);
            for (;;) {
                ++count;
                asm volatile("" : "+r"(count));
                // The last digit steps first. A digit that reaches the outcome count of its
                // position wraps to 0 and carries one place left.
                int i = k - 1;
                while (i >= 0 &&
                       ++o[static_cast<std::size_t>(i)] ==
                           outcomes[static_cast<std::size_t>(c[static_cast<std::size_t>(i)])]) {
                    o[static_cast<std::size_t>(i)] = 0;
                    --i;
                }
                // The carry ran past the first digit, so every outcome choice of this combination
                // has been counted.
                if (i < 0) {
                    break;
                }
            }
            // Finds the rightmost index that can still grow. Index i can reach at most n - k + i;
            // with n 30 and k 5, c[4] stops at 29 and c[0] at 25.
            int i = k - 1;
            while (i >= 0 && c[static_cast<std::size_t>(i)] == n - k + i) {
                --i;
            }
            // Every index is at its maximum, so the last combination of this size is done.
            if (i < 0) {
                break;
            }
            ++c[static_cast<std::size_t>(i)];
            // Refills the tail with consecutive values after the advanced index, which keeps `c`
            // increasing and walks the combinations in lexicographic order.
            for (int j = i + 1; j < k; ++j) {
                c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j) - 1] + 1;
            }
        }
    }
    return count;
}

// Three groups of 40 contras: each contra flags one outcome of six random positions.
void AddGroups(TestSystem& system, std::mt19937& random) {
    // Positions are drawn from 1 to n. The six cells of one contra are drawn independently, so
    // they can repeat a position.
    const zeph::SelectedMatches& selected = system.Tables().SelectedMatches();
    const int n = selected.Count();
    std::uniform_int_distribution<int> position(1, n);
    // Each group uses its own entry from `hits` and `limits`, both indexed by the group number g.
    const std::vector<int> hits[3] = {{1, 2}, {1, 2, 3}, {0, 1}};
    const int limits[3][2] = {{14, 40}, {1, 41}, {25, 40}};
    for (int g = 0; g < 3; ++g) {
        for (int t = 0; t < 40; ++t) {
            std::vector<std::pair<int, int>> cells;
            for (int i = 0; i < 6; ++i) {
                const int p = position(random);
                cells.emplace_back(
                    p, std::uniform_int_distribution<int>(0, selected.OutcomeCount(p) - 1)(random));
            }
            system.AddContra(g, cells, hits[g]);
        }
        system.SetLimits(g, limits[g][0], limits[g][1]);
    }
    // Called once, after all three groups have their contras and limits.
    system.RecomputeGroupCount();
}

void SetB(TestSystem& system, int positions) {
    std::vector<TestSystem::Match> matches;
    // The fixed seed is also passed on to AddGroups, so every run builds the same odds and the
    // same contras.
    std::mt19937 random(16);
    for (int p = 1; p <= positions; ++p) {
        TestSystem::Match match;
        match.code = 110 + p;
        // Positions with p % 5 equal to 2 or 4 get two outcomes and the rest get three, so p =
        // 1..5 gives 3, 2, 3, 2, 3.
        const int m = p % 5 == 2 || p % 5 == 4 ? 2 : 3;
        for (int o = 0; o < m; ++o) {
            match.rows.push_back(18 + o);
            // The integer draw from 140 to 420, divided by 100, gives odds from 1.40 to 4.20 in
            // steps of 0.01.
            match.odds.push_back(std::uniform_int_distribution<int>(140, 420)(random) / 100.0);
        }
        matches.push_back(match);
    }
    system.SetMatches(matches);
    system.SetSizes({6, 7, 8});
    AddGroups(system, random);
}

void AddTerms(TestSystem& system) {
    system.settings.oddsRange = true;
    system.settings.lowerOdds = 150;
    system.settings.upperOdds = 3000;
    zeph::CriteriaTable& criteria = system.Tables().CriteriaTable();
    criteria.SetCell(0, 0);
    criteria.SetSymmetrySwitch(true);
    // Sets cells 1 to 3 after the symmetry switch. The loop further down sets cells 10 to 14 (7 +
    // a for a from 3 to 7) after the alternations switch.
    for (int s = 0; s <= 2; ++s) {
        criteria.SetCell(1 + s, 0);
    }
    criteria.SetAlternationsSwitch(true);
    for (int a = 3; a <= 7; ++a) {
        criteria.SetCell(7 + a, 0);
    }
}

struct Figures {
    std::uint64_t columns = 0;
    std::uint64_t accepted = 0;
    double seconds = 0;
    double cpuSeconds = 0; // of every thread, in the fastest repeat
    // Wall-clock rate; it is infinite when `seconds` is 0.
    double Rate() const { return static_cast<double>(columns) / seconds; }
};

// `threads` 0: one per core.
template <typename Generator>
Figures Measure(TestSystem& system, int repeats, bool whole = true, int threads = 0) {
    Figures best;
    for (int r = 0; r < repeats; ++r) {
        // A new generator on each repeat, so no state from an earlier run carries over. The `if
        // constexpr` lets a generator without the thread and whole-combination setters compile.
        Generator generator(system.Tables(), system.Odds());
        if constexpr (std::is_same_v<Generator, zeph::SystemGenerator>) {
            generator.SetCountWholeCombinations(whole);
            generator.SetThreads(threads);
        }
        const std::clock_t cpu = std::clock();
        const double seconds = Seconds([&] { generator.Run(system.settings); });
        // Keeps the fastest wall time and the CPU time of that same repeat. std::clock counts the
        // process's CPU time, so on a parallel run it can exceed the wall time.
        if (r == 0 || seconds < best.seconds) {
            best.seconds = seconds;
            best.cpuSeconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
        }
    }
    // Read once after the last repeat from the system's counters. The figures are therefore those
    // of the last run, which the rows compare between the two generators.
    best.columns = system.Tables().SystemCounters().FullCount().value();
    best.accepted = system.Tables().SystemCounters().AcceptedCount().value();
    return best;
}

void Row(const char* name, const Figures& fast, const Figures& literal) {
    std::printf("%-34s %14llu %12llu %14.3e %14.3e %9.1fx\n", name,
                static_cast<unsigned long long>(fast.columns),
                static_cast<unsigned long long>(fast.accepted), fast.Rate(), literal.Rate(),
                fast.Rate() / literal.Rate());
    // Both runs work on the same system, so their counts are expected to match. Any difference is
    // printed under the row.
    if (fast.columns != literal.columns || fast.accepted != literal.accepted) {
        std::printf("  !! the literal run counted %llu / %llu\n",
                    static_cast<unsigned long long>(literal.columns),
                    static_cast<unsigned long long>(literal.accepted));
    }
    std::fflush(stdout);
}

// One thread against every core on the same system.
void ThreadsRow(const char* name, TestSystem& system, int repeats) {
    // 1 pins a single thread and 0 means one per core. The ratio column is the all-core rate over
    // the one-thread rate.
    const Figures one = Measure<zeph::SystemGenerator>(system, repeats, true, 1);
    const Figures all = Measure<zeph::SystemGenerator>(system, repeats, true, 0);
    std::printf("%-34s %14llu %12llu %14.3e %14.3e %9.2fx  (%d threads; cpu s %.2f / %.2f)\n", name,
                static_cast<unsigned long long>(all.columns),
                static_cast<unsigned long long>(all.accepted), one.Rate(), all.Rate(),
                all.Rate() / one.Rate(), zeph::SystemGenerator::AllCores(), one.cpuSeconds,
                all.cpuSeconds);
    if (one.columns != all.columns || one.accepted != all.accepted) {
        std::printf("  !! one thread counted %llu / %llu\n",
                    static_cast<unsigned long long>(one.columns),
                    static_cast<unsigned long long>(one.accepted));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // Only the first argument is checked, so the two flags cannot be combined.
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const bool threadsOnly = argc > 1 && std::strcmp(argv[1], "--threads") == 0;
    const int positionsA = quick ? 20 : 30;
    const int positionsB = quick ? 12 : 16;

    // One thread against every core: the contra-heavy system (b), with and without the
    // similarity filter, whose comparison stays on the merging thread.
    std::printf("%-34s %14s %12s %14s %14s %10s\n", "system", "columns", "kept", "1 thr col/s",
                "all thr col/s", "ratio");
    {
        TestSystem system;
        SetB(system, positionsB);
        ThreadsRow("(b) 2-3 outcomes, 3 × 40 contras", system, 3);
        // Each step changes the same system, so (c) keeps the contras of (b) and (d) keeps
        // everything in (c).
        AddTerms(system);
        ThreadsRow("(c) (b) + odds, symmetry, altern.", system, 3);
        system.settings.similarityLimit = 5;
        system.settings.similarityWindow = 20;
        ThreadsRow("(d) (c) + similarity 5-άρι, W 20", system, 3);
    }
    if (threadsOnly) {
        return 0;
    }
    std::printf("\n");
    std::printf("%-34s %14s %12s %14s %14s %10s\n", "system", "columns", "kept", "fast col/s",
                "literal col/s", "ratio");

    {
        TestSystem system;
        system.SetOutcomeCounts(std::vector<int>(static_cast<std::size_t>(positionsA), 3));
        system.SetSizes({5, 6});
        const Figures fast = Measure<zeph::SystemGenerator>(system, 3);
        // `whole` false makes the generator count column by column, not by whole combinations.
        const Figures loop = Measure<zeph::SystemGenerator>(system, 3, false);
        // A single repeat for the literal generator, against three for the fast one.
        const Figures literal = Measure<zeph::LiteralGenerator>(system, 1);
        Figures bare;
        // The bare loop is timed alone and counts the same 30 × 3 system with sizes 5 and 6, so
        // its column count is comparable.
        bare.seconds = Seconds([&] {
            bare.columns =
                BareLoop(std::vector<int>(static_cast<std::size_t>(positionsA), 3), {5, 6});
        });
        Row("(a) 3 outcomes, sizes 5-6", fast, literal);
        Row("(a) column by column", loop, literal);
        std::printf("%-34s %14llu %12s %14.3e %14s %10s\n", "(a) bare odometer loop",
                    static_cast<unsigned long long>(bare.columns), "", bare.Rate(), "", "");
        std::printf("    fast / bare loop: %.2fx, column by column / bare loop: %.2fx\n",
                    fast.Rate() / bare.Rate(), loop.Rate() / bare.Rate());
    }
    {
        TestSystem system;
        SetB(system, positionsB);
        Row("(b) 2-3 outcomes, 3 × 40 contras", Measure<zeph::SystemGenerator>(system, 3),
            Measure<zeph::LiteralGenerator>(system, 1));
        AddTerms(system);
        Row("(c) (b) + odds, symmetry, altern.", Measure<zeph::SystemGenerator>(system, 3),
            Measure<zeph::LiteralGenerator>(system, 1));
        system.settings.similarityLimit = 5;
        system.settings.similarityWindow = 20;
        Row("(d) (c) + similarity 5-άρι, W 20", Measure<zeph::SystemGenerator>(system, 3),
            Measure<zeph::LiteralGenerator>(system, 1));
    }
    return 0;
}
