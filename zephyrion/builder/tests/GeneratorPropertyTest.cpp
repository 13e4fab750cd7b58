// The generator against the literal steps on many random systems with every filter, with one
// thread and with several: counters, stored columns, odds products, usage, recent columns and
// every progress point, also when cancelled.
#include "FullSystemSize.h"
#include "LiteralGenerator.h"
#include "SystemGenerator.h"
#include "TestSystem.h"

#include <gtest/gtest.h>

#include <random>

namespace zeph {
namespace {

struct Runs {
    RunOutcome literal;
    std::vector<RunOutcome> fast; // one per entry of ThreadCounts
};

// One thread, and several with ranges of a few hundred to a few thousand columns, so that even
// small systems are cut into many ranges, within combinations and across progress points.
constexpr int ThreadCounts[] = {1, 2, 3, 7};

Runs RunAll(TestSystem& system, int cancelAtPoint, std::mt19937& random) {
    Runs runs;
    LiteralGenerator literal(system.Tables(), system.Odds());
    RecordingObserver literalObserver(system.Tables(), cancelAtPoint);
    const bool literalFinished = literal.Run(system.settings, &literalObserver);
    runs.literal = Capture(system.Tables(), literalFinished, literalObserver);

    for (const int threads : ThreadCounts) {
        SystemGenerator generator(system.Tables(), system.Odds());
        generator.SetThreads(threads);
        generator.SetRangeColumns(std::uniform_int_distribution<std::uint64_t>(1, 3000)(random));
        RecordingObserver observer(system.Tables(), cancelAtPoint);
        const bool finished = generator.Run(system.settings, &observer);
        runs.fast.push_back(Capture(system.Tables(), finished, observer));
    }
    return runs;
}

void ExpectAllSame(const Runs& runs, int round) {
    for (std::size_t t = 0; t < runs.fast.size(); ++t) {
        ASSERT_EQ(runs.fast[t], runs.literal)
            << "round " << round << ", " << ThreadCounts[t] << " threads";
    }
}

TEST(GeneratorPropertyTest, SmallRandomSystemsGiveTheLiteralResults) {
    TestSystem system;
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        system.Randomize(random, 20000);
        const Runs runs = RunAll(system, 0, random);
        ExpectAllSame(runs, round);
        ASSERT_EQ(FullSystemSize(system.Tables(), system.settings),
                  static_cast<double>(runs.literal.full))
            << "round " << round;
    }
}

// Large enough to fill the store, pass progress points and drop the oldest recent columns;
// some are cancelled at a random progress point.
TEST(GeneratorPropertyTest, LargeRandomSystemsGiveTheLiteralResultsAlsoWhenCancelled) {
    TestSystem system;
    std::mt19937 random(77);
    for (int round = 0; round < 30; ++round) {
        system.Randomize(random, 400000);
        const int cancelAt = round % 3 == 0 ? std::uniform_int_distribution<int>(1, 20)(random) : 0;
        const Runs runs = RunAll(system, cancelAt, random);
        ExpectAllSame(runs, round);
    }
}

// Systems whose filters can never reject once the store is full, so that whole combinations
// are counted at once, across progress points and cancels.
TEST(GeneratorPropertyTest, CountingWholeCombinationsKeepsEveryCounterAndPointExact) {
    TestSystem system;
    std::mt19937 random(5);
    for (int round = 0; round < 12; ++round) {
        system.SetOutcomeCounts({3, 2, 3, 1, 3, 2, 3, 3, 2, 3, 3, 2});
        system.settings = GeneratorSettings{};
        system.settings.sizes = {false, false, false, round % 2 == 0, true, true, true};
        system.settings.keepEvery = std::array<std::int64_t, 4>{1, 2, 3, 5}[round % 4];
        system.settings.consecutive = round == 5;
        CriteriaTable& criteria = system.Tables().CriteriaTable();
        criteria.clear();
        criteria.SetOddPositionsSwitch(round % 3 == 1);
        for (int c = 0; c <= 10; ++c) {
            criteria.SetOddCountAllowed(c, c != 2);
        }
        // Terms that allow every count, and a busy group that always passes.
        criteria.SetAlternationsSwitch(true);
        criteria.SetCell(0, 0);
        for (int a = 0; a <= 9; ++a) {
            criteria.SetCell(7 + a, 0);
        }
        ContraGroup& group = system.Tables().ContraTable().Group(0);
        group.SetContraCount(0);
        for (int t = 0; t < (round % 2 == 0 ? 40 : 0); ++t) {
            system.AddContra(0, {{1, 0}, {2, 1}}, {1});
        }
        system.SetLimits(0, 0, group.ContraCount());
        system.Tables().ContraTable().SetGroupCount(1);

        const int cancelAt =
            round % 3 == 2 ? std::uniform_int_distribution<int>(1, 400)(random) : 0;
        const Runs runs = RunAll(system, cancelAt, random);
        ExpectAllSame(runs, round);
        if (runs.literal.finished && !system.settings.consecutive) {
            ASSERT_GT(runs.literal.accepted, 50000u) << "round " << round;
        }
    }
}

} // namespace
} // namespace zeph
