// Marovia on a 60000-record database: the distinct odds of the three signs with their results
// through the odds order built once after reading, beside the plain form (a linear search per
// record, an exchange sort and a walk over the records per distinct value), and a whole view
// as a change of the selector computes it.
#include "CompanionDatabase.h"
#include "ComputeStatistics.h"
#include "OddsOrder.h"
#include "OddsSection.h"
#include "OddsSectionReference.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace {

using zeph::bench::CompanionDatabase;
using zeph::bench::CompanionResultBound;

const std::vector<int>& UsedPositions() {
    static const std::vector<int> used = [] {
        std::vector<int> positions(static_cast<std::size_t>(CompanionResultBound()));
        std::iota(positions.begin(), positions.end(), 0);
        return positions;
    }();
    return used;
}

const zeph::marovia::OddsOrder& Order() {
    static const zeph::marovia::OddsOrder order = [] {
        zeph::marovia::OddsOrder built;
        built.Build(CompanionDatabase());
        return built;
    }();
    return order;
}

// Once per start, after the database has been read.
void OddsOrderBuild(benchmark::State& state) {
    zeph::marovia::OddsOrder order;
    for (auto _ : state) {
        order.Build(CompanionDatabase());
        benchmark::DoNotOptimize(order.Positions(0).data());
    }
}
BENCHMARK(OddsOrderBuild)->Unit(benchmark::kMillisecond);

void OddsSectionsPlain(benchmark::State& state) {
    for (auto _ : state) {
        for (int s = 0; s < 3; ++s) {
            auto rows =
                zeph::marovia::ComputeOddsSectionReference(CompanionDatabase(), UsedPositions(), s);
            benchmark::DoNotOptimize(rows.data());
        }
    }
}
BENCHMARK(OddsSectionsPlain)->Unit(benchmark::kMillisecond);

void OddsSectionsOrdered(benchmark::State& state) {
    std::vector<std::uint8_t> used(CompanionDatabase().size(), 0);
    for (const int position : UsedPositions()) {
        used[static_cast<std::size_t>(position)] = 1;
    }
    std::size_t distinct = 0;
    for (auto _ : state) {
        distinct = 0;
        for (int s = 0; s < 3; ++s) {
            auto rows = zeph::marovia::ComputeOddsSection(CompanionDatabase(), used, Order(), s);
            distinct += rows.size();
            benchmark::DoNotOptimize(rows.data());
        }
    }
    state.counters["distinct_values"] = static_cast<double>(distinct);
}
BENCHMARK(OddsSectionsOrdered)->Unit(benchmark::kMillisecond);

zeph::ChampionshipList List() {
    zeph::ChampionshipList list;
    list.Parse(zeph::ToCp1253("*ΕΛ1,Ελλάδα\r\n*ΑΓ1,Αγγλία\r\n"));
    return list;
}

// The view of every championship (item 0) and of one (item 2), as the window computes them.
void StatisticsView(benchmark::State& state) {
    const zeph::ChampionshipList list = List();
    const int item = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto grid = zeph::marovia::ComputeStatistics(CompanionDatabase(), CompanionResultBound(),
                                                     list, item, 0, &Order());
        benchmark::DoNotOptimize(grid.RowCount());
    }
}
BENCHMARK(StatisticsView)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
