// Filling an odds-table grid cell by cell, as a file or a paste of growing size does: the time
// per cell should stay flat as the grid grows (benchmark's complexity fit reports the order).
#include "OddsGrid.h"

#include <benchmark/benchmark.h>

namespace {

void FillGrid(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        zeph::OddsGrid grid;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < zeph::OddsGrid::MaxColumns; ++c) {
                grid.SetCell(r, c, "3,40");
            }
        }
        benchmark::DoNotOptimize(grid.Cell(rows - 1, 0).size());
    }
    state.SetComplexityN(static_cast<std::int64_t>(rows) * zeph::OddsGrid::MaxColumns);
    state.SetItemsProcessed(state.iterations() * rows * zeph::OddsGrid::MaxColumns);
}
BENCHMARK(FillGrid)->RangeMultiplier(4)->Range(4, zeph::OddsGrid::MaxRows)->Complexity();

} // namespace

BENCHMARK_MAIN();
