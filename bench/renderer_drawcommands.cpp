// The sprite records of a full world-map view (fullviewframe.h, about 6,000 sprites): making the
// sortable records, sorting them beside a bare std::sort of their 64-bit keys, and making one
// sprite command per sorted record, anew or kept from the frame before. Every benchmark reports
// its heap allocations per frame; the time per iteration is the time per frame.
#include "renderer/appearanceinstancespritedrawcommandinfo.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/spriterecordcommands.h"

#include "countingallocator.h"
#include "fullviewframe.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

using marok::bench::frame;
using marok::bench::TFrame;
using marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact;

void reportPerFrame(benchmark::State& state, std::int64_t allocationsBefore, std::size_t records)
{
    state.counters["records"] = static_cast<double>(records);
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(marok::bench::allocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records));
}

void BM_MakeCompactRecords(benchmark::State& state)
{
    const TFrame& f = frame();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        auto compactRecords = f.makeCompactRecords();
        benchmark::DoNotOptimize(compactRecords.data());
    }
    reportPerFrame(state, allocationsBefore, f.records.size());
}
BENCHMARK(BM_MakeCompactRecords);

void BM_WriteCompactRecordsKept(benchmark::State& state)
{
    const TFrame& f = frame();
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> compactRecords;
    f.writeCompactRecords(compactRecords);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        f.writeCompactRecords(compactRecords);
        benchmark::DoNotOptimize(compactRecords.data());
    }
    reportPerFrame(state, allocationsBefore, f.records.size());
}
BENCHMARK(BM_WriteCompactRecordsKept);

void BM_SortSpriteDrawCommandInfos(benchmark::State& state)
{
    const TFrame& f = frame();
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> output;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        marok::renderer::sortSpriteDrawCommandInfos(f.compactRecords, output);
        benchmark::DoNotOptimize(output.data());
    }
    reportPerFrame(state, allocationsBefore, f.compactRecords.size());
}
BENCHMARK(BM_SortSpriteDrawCommandInfos);

// The same with the sorted list and the packed keys kept from frame to frame.
void BM_SortSpriteDrawCommandInfosKept(benchmark::State& state)
{
    const TFrame& f = frame();
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> output;
    std::vector<quint64> scratch;
    marok::renderer::sortSpriteDrawCommandInfos(f.compactRecords, output, scratch);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        marok::renderer::sortSpriteDrawCommandInfos(f.compactRecords, output, scratch);
        benchmark::DoNotOptimize(output.data());
    }
    reportPerFrame(state, allocationsBefore, f.compactRecords.size());
}
BENCHMARK(BM_SortSpriteDrawCommandInfosKept);

// The floor of what a sort can cost: the visible records' keys alone, copied and sorted.
void BM_SortBareKeys(benchmark::State& state)
{
    const TFrame& f = frame();
    std::vector<quint64> keys;
    for (const auto& record : f.compactRecords) {
        if (record.m_hidden == 0)
            keys.push_back(record.m_sortKey);
    }
    std::vector<quint64> sorted;
    sorted.reserve(keys.size());
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        sorted.assign(keys.begin(), keys.end());
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
    reportPerFrame(state, allocationsBefore, keys.size());
}
BENCHMARK(BM_SortBareKeys);

void BM_BuildSpriteCommands(benchmark::State& state)
{
    using namespace marok::renderer;
    const TFrame& f = frame();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        auto pRoot = makeDrawCommandWithChilds();
        pRoot->getChildren().reserve(f.sortedRecords.size());
        for (const auto& record : f.sortedRecords)
            pRoot->addChild(std::make_unique<TAppearanceInstanceSpriteScenegraphDrawCommand>(record));
        benchmark::DoNotOptimize(pRoot.get());
    }
    reportPerFrame(state, allocationsBefore, f.sortedRecords.size());
}
BENCHMARK(BM_BuildSpriteCommands);

// The same commands kept from frame to frame and rewritten in place, as the world-map item keeps
// them: a still frame, and a walking one whose every sprite moves a pixel.
void keptSpriteCommands(benchmark::State& state, bool walking)
{
    const TFrame& f = frame();
    marok::renderer::TSpriteRecordCommands commands;
    marok::renderer::TSpriteRecordCommands::TChildren children;
    commands.write(children, f.sortedRecords, QPoint(), 0);
    int shift = 0;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        if (walking)
            shift = 1 - shift;
        commands.write(children, f.sortedRecords, QPoint(shift, 0), 0);
        benchmark::DoNotOptimize(children.data());
    }
    reportPerFrame(state, allocationsBefore, f.sortedRecords.size());
}

void BM_KeptSpriteCommandsStill(benchmark::State& state)
{
    keptSpriteCommands(state, false);
}
BENCHMARK(BM_KeptSpriteCommandsStill);

void BM_KeptSpriteCommandsWalking(benchmark::State& state)
{
    keptSpriteCommands(state, true);
}
BENCHMARK(BM_KeptSpriteCommandsWalking);

}  // namespace

BENCHMARK_MAIN();
