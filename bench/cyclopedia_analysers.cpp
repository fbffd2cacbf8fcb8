// The impact analyser on full windows (every second of the last 75 minutes hit by damage and
// healing of several types): its refresh of both figures and its session-view graph, beside the
// same arithmetic as plain loops over static arrays. An iteration is one refresh or one graph;
// every benchmark reports its heap allocations per iteration, which must be 0.
#include "cyclopedia/analysersampling.h"
#include "cyclopedia/impactstorage.h"

#include "countingallocator.h"
#include "qtbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using marok::cyclopedia::TImpactStorage;

constexpr qint64 IMPACT_BENCH_START = 10000000;

// A storage whose two windows are full: a hit of each kind every second for 4500 seconds.
std::unique_ptr<TImpactStorage> fullImpactStorage()
{
    auto pStorage = std::make_unique<TImpactStorage>();
    for (qint64 second = 0; second < qint64(TImpactStorage::WINDOW_SECONDS); ++second) {
        const qint64 now = IMPACT_BENCH_START + second * 1000;
        pStorage->addDamage(quint32(100 + second % 7), int(second % 11), now);
        pStorage->addHealing(quint32(50 + second % 5), now);
    }
    return pStorage;
}

void reportImpactAllocations(benchmark::State& state, std::int64_t allocationsBefore)
{
    const double iterations = double(state.iterations());
    state.counters["allocations_per_iteration"] = iterations > 0
        ? double(marok::bench::allocationCount() - allocationsBefore) / iterations
        : 0.0;
}

void BM_ImpactDataRefreshOnFullWindows(benchmark::State& state)
{
    const auto pStorage = fullImpactStorage();
    const qint64 now = IMPACT_BENCH_START + qint64(TImpactStorage::WINDOW_SECONDS - 1) * 1000;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        pStorage->onTriggerUpdateImpactData(now);
        benchmark::DoNotOptimize(pStorage->getDamageData().lastHourTotal);
    }
    reportImpactAllocations(state, allocationsBefore);
}
BENCHMARK(BM_ImpactDataRefreshOnFullWindows)->Unit(benchmark::kMicrosecond);

// What the refresh must at least do: for damage and healing, 3600 seconds of 12 counters summed
// and one 15-weight sum.
void BM_PlainLastHourSums(benchmark::State& state)
{
    static std::array<std::array<quint32, 12>, 3600> damage{};
    static std::array<std::array<quint32, 12>, 3600> healing{};
    for (std::size_t i = 0; i < damage.size(); ++i) {
        damage[i].fill(quint32(i % 7));
        healing[i].fill(quint32(i % 5));
    }
    const std::vector<double> weights = marok::cyclopedia::createLinearWeights(15);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        for (const auto* pWindow : {&damage, &healing}) {
            std::array<quint32, 12> sums{};
            for (const auto& second : *pWindow) {
                for (std::size_t column = 0; column < 12; ++column)
                    sums[column] += second[column];
            }
            double rate = 0.0;
            for (std::size_t i = 0; i < weights.size(); ++i)
                rate += weights[i] * double((*pWindow)[pWindow->size() - 15 + i][0]);
            benchmark::DoNotOptimize(sums);
            benchmark::DoNotOptimize(rate);
        }
    }
    reportImpactAllocations(state, allocationsBefore);
}
BENCHMARK(BM_PlainLastHourSums)->Unit(benchmark::kMicrosecond);

void BM_ImpactSessionGraphOnFullWindows(benchmark::State& state)
{
    const auto pStorage = fullImpactStorage();
    pStorage->setDisplayMode(true);
    const qint64 now = IMPACT_BENCH_START + qint64(TImpactStorage::WINDOW_SECONDS - 1) * 1000;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        pStorage->onTriggerUpdateImpactGraphsValues(now);
        benchmark::DoNotOptimize(pStorage->getDamageGraphValues().data());
    }
    reportImpactAllocations(state, allocationsBefore);
}
BENCHMARK(BM_ImpactSessionGraphOnFullWindows)->Unit(benchmark::kMicrosecond);

// The same graphs as plain loops: 60 points of 900 weights, for damage and healing.
void BM_PlainSessionGraph(benchmark::State& state)
{
    static std::array<double, 4500> damage{};
    static std::array<double, 4500> healing{};
    for (std::size_t i = 0; i < damage.size(); ++i) {
        damage[i] = double(100 + i % 7);
        healing[i] = double(50 + i % 5);
    }
    const std::vector<double> weights = marok::cyclopedia::createLinearWeights(900);
    static std::array<double, 60> points{};
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        for (const auto* pWindow : {&damage, &healing}) {
            for (std::size_t point = 0; point < 60; ++point) {
                const std::size_t first = pWindow->size() - (59 - point) * 60 - 900;
                double sum = 0.0;
                for (std::size_t i = 0; i < 900; ++i)
                    sum += weights[i] * (*pWindow)[first + i];
                points[point] = sum;
            }
            benchmark::DoNotOptimize(points.data());
        }
    }
    reportImpactAllocations(state, allocationsBefore);
}
BENCHMARK(BM_PlainSessionGraph)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
