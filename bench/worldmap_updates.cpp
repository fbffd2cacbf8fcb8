// What applying the server's map messages costs: a decoded full map (2016 cells, three objects a
// field, 30 creatures) through handleFullMapMessage, and a right column followed by a left one,
// each beside a bare copy of the same cells' type ids into a std::map from coordinate to a
// vector. Heap allocations are counted by a replaced global operator new.
#include "worldmaprig.h"

#include <QCoreApplication>

#include "countingallocator.h"

#include "qtbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <vector>

namespace {

using namespace marok::bench;

// The bare copy: each cell's type ids under its coordinate, in the server's cell order.
std::map<TWorldMapCoordinate, std::vector<quint32>> bareCopy(const protocol::MapArea& area,
                                                             const TWorldMapCuboid& cuboid)
{
    std::map<TWorldMapCoordinate, std::vector<quint32>> copy;
    const qint64 width = cuboid.extent.x;
    const qint64 height = cuboid.extent.y;
    const qint64 depth = cuboid.extent.z;
    qint64 cell = 0;
    for (const protocol::MapField& field : area.field_data().fields().fields()) {
        const qint64 z = cuboid.first.z + depth - 1 - (cell / (width * height)) % depth;
        const TWorldMapCoordinate coordinate(qint32(cuboid.first.x + (cell / height) % width + cuboid.first.z - z),
                                             qint32(cuboid.first.y + cell % height + cuboid.first.z - z), qint32(z));
        std::vector<quint32>& ids = copy[coordinate];
        for (const protocol::AppearanceInstance& instance : field.appearance_instances())
            ids.push_back(instance.type_id());
        cell += 1 + qint64(field.skip_count());
    }
    return copy;
}

void report(benchmark::State& state, std::int64_t allocationsBefore, double messagesPerIteration)
{
    const double messages = double(state.iterations()) * messagesPerIteration;
    state.counters["ns_per_message"] = benchmark::Counter(messages / 1e9,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_message"] = messages > 0
        ? double(marok::bench::allocationCount() - allocationsBefore) / messages
        : 0.0;
}

void BM_FullMapThroughTheHandler(benchmark::State& state)
{
    TMapRig rig;
    const auto message = fullMapMessage();
    rig.handler.handleFullMapMessage(message);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        rig.handler.handleFullMapMessage(message);
    report(state, allocationsBefore, 1);
}
BENCHMARK(BM_FullMapThroughTheHandler);

// The same map in a session whose appearances are not loaded: every object type is unknown.
void BM_FullMapOfUnknownTypesThroughTheHandler(benchmark::State& state)
{
    TMapRig rig(false, false);
    const auto message = fullMapMessage();
    rig.handler.handleFullMapMessage(message);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        rig.handler.handleFullMapMessage(message);
    report(state, allocationsBefore, 1);
}
BENCHMARK(BM_FullMapOfUnknownTypesThroughTheHandler);

void BM_FullMapBareCopy(benchmark::State& state)
{
    const auto message = fullMapMessage();
    const TWorldMapCuboid window = marok::worldmap::getMapWindowCuboid(CENTRE);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(bareCopy(message.area(), window));
    report(state, allocationsBefore, 1);
}
BENCHMARK(BM_FullMapBareCopy);

// A step east and one back west, so that the window stays where the full map put it.
void BM_ColumnsThroughTheHandler(benchmark::State& state)
{
    TMapRig rig;
    rig.handler.handleFullMapMessage(fullMapMessage());
    protocol::GameserverMessageRightColumn right;
    *right.mutable_area() = denseArea(14 * 8, 0, 0);
    protocol::GameserverMessageLeftColumn left;
    *left.mutable_area() = denseArea(14 * 8, 0, 0);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        rig.handler.handleRightColumnMessage(right);
        rig.handler.handleLeftColumnMessage(left);
    }
    report(state, allocationsBefore, 2);
}
BENCHMARK(BM_ColumnsThroughTheHandler);

void BM_ColumnsBareCopy(benchmark::State& state)
{
    protocol::MapArea column = denseArea(14 * 8, 0, 0);
    const TWorldMapCuboid right = marok::worldmap::getRightColumnCuboid({CENTRE.x + 1, CENTRE.y, CENTRE.z});
    const TWorldMapCuboid left = marok::worldmap::getLeftColumnCuboid(CENTRE);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareCopy(column, right));
        benchmark::DoNotOptimize(bareCopy(column, left));
    }
    report(state, allocationsBefore, 2);
}
BENCHMARK(BM_ColumnsBareCopy);

}  // namespace

// The light storage's clock timer needs an application object.
MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
