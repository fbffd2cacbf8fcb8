// The skill-wheel dialog asks after every change whether each tile's fill and clear buttons work:
// canFillTile and canClearTile for all 36 tiles, 72 validity checks on a mixed allocation.
// The baseline runs the plain reachability check (a walk out from the full centre tiles) on the
// same 72 trial allocations. Each reports time and heap allocations per refresh.
#include "countingallocator.h"
#include "plainreachability.h"

#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/skillwheelmodel.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using skillwheelgridtest::TTilePoints;

// Quadrant 0 full, quadrant 1 half way out, a partly filled centre below, a partly filled tile
// at the end of each chain: some buttons open, some closed, and no check stops early.
TTilePoints mixedRefreshPoints()
{
    return skillwheelgridtest::tilePointsOf({
        {14, 50},
        {13, 75},
        {12, 100},
        {8, 75},
        {7, 100},
        {6, 150},
        {2, 100},
        {1, 150},
        {0, 200},
        {15, 50},
        {16, 75},
        {17, 100},
        {9, 75},
        {10, 40},
        {20, 30},
        {21, 50},
        {22, 75},
        {27, 20},
    });
}

void reportPerRefresh(benchmark::State& state, std::int64_t allocationsBefore)
{
    const double refreshes = double(state.iterations());
    state.counters["ns_per_refresh"] = benchmark::Counter(refreshes / 1e9,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_refresh"] = refreshes > 0
        ? double(marok::bench::allocationCount() - allocationsBefore) / refreshes
        : 0.0;
}

void BM_SkillWheelDialogRefresh(benchmark::State& state)
{
    skillwheel::TSkillWheelModel model;
    model.configuration = &skillwheel::defaultGridConfiguration;
    model.allocation.configuration = &skillwheel::defaultGridConfiguration;
    model.allocation.points = mixedRefreshPoints();
    if (!model.allocation.isValid()) {
        state.SkipWithError("the refresh allocation breaks the rules");
        return;
    }
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        int open = 0;
        for (int tile = 0; tile < skillwheel::TILE_COUNT; ++tile)
            open += int(model.canFillTile(tile)) + int(model.canClearTile(tile));
        benchmark::DoNotOptimize(open);
    }
    reportPerRefresh(state, allocationsBefore);
}
BENCHMARK(BM_SkillWheelDialogRefresh);

void BM_PlainReachabilityBaseline(benchmark::State& state)
{
    const TTilePoints points = mixedRefreshPoints();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        int open = 0;
        for (std::size_t tile = 0; tile < points.size(); ++tile) {
            TTilePoints trial = points;
            trial[tile] = skillwheel::defaultGridConfiguration.getMaximumPoints(int(tile));
            open += int(skillwheelgridtest::isPlainlyReachable(trial));
            trial[tile] = 0;
            open += int(skillwheelgridtest::isPlainlyReachable(trial));
        }
        benchmark::DoNotOptimize(open);
    }
    reportPerRefresh(state, allocationsBefore);
}
BENCHMARK(BM_PlainReachabilityBaseline);

}  // namespace

BENCHMARK_MAIN();
