// What the live minimap costs: onWorldMapFieldChanged for every field of a full map window on
// the current floor, with the world-map storage behind it, beside bare writes of the same bytes
// into two 256 x 256 8-bit images; and one whole tile written through setFieldData. Heap
// allocations are counted by a replaced global operator new.
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"

#include "worldmaprig.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>

#include "countingallocator.h"

#include "qtbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace marok::bench;
using marok::minimap::TMinimapTile;
using marok::minimap::TMinimapTileStorage;

constexpr int WINDOW_FIELDS = 18 * 14;

void report(benchmark::State& state, std::int64_t allocationsBefore, double fieldsPerIteration)
{
    const double fields = double(state.iterations()) * fieldsPerIteration;
    state.counters["ns_per_field"] = benchmark::Counter(fields / 1e9,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_field"] = fields > 0
        ? double(marok::bench::allocationCount() - allocationsBefore) / fields
        : 0.0;
}

// The window's fields on the centre's floor, leaning with the perspective.
std::vector<TWorldMapCoordinate> windowFieldsOnTheCentreFloor()
{
    const TWorldMapCuboid window = marok::worldmap::getMapWindowCuboid(CENTRE);
    const qint32 shift = CENTRE.z - window.first.z;
    std::vector<TWorldMapCoordinate> fields;
    for (qint32 x = 0; x < window.extent.x; ++x)
        for (qint32 y = 0; y < window.extent.y; ++y)
            fields.emplace_back(window.first.x - shift + x, window.first.y - shift + y, CENTRE.z);
    return fields;
}

void BM_WindowChangesThroughTheTileStorage(benchmark::State& state)
{
    TMapRig rig;
    rig.handler.handleFullMapMessage(fullMapMessage());
    TMinimapTileStorage tiles;
    tiles.setWorldMapStorage(rig.pStorage);
    tiles.setCurrentFloor(CENTRE.z);
    const std::vector<TWorldMapCoordinate> fields = windowFieldsOnTheCentreFloor();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        for (const TWorldMapCoordinate& field : fields)
            tiles.onWorldMapFieldChanged(field);
        // The coalesced announcement belongs to each pass.
        tiles.onAsyncEmitTileChangedTimerTimeout();
    }
    report(state, allocationsBefore, double(fields.size()));
}
BENCHMARK(BM_WindowChangesThroughTheTileStorage);

void BM_WindowBareImageWrites(benchmark::State& state)
{
    QImage colors(TMinimapTile::SIZE, TMinimapTile::SIZE, QImage::Format_Indexed8);
    QImage costs(TMinimapTile::SIZE, TMinimapTile::SIZE, QImage::Format_Indexed8);
    colors.fill(0);
    costs.fill(0);
    const std::vector<TWorldMapCoordinate> fields = windowFieldsOnTheCentreFloor();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        for (const TWorldMapCoordinate& field : fields) {
            colors.scanLine(field.y % TMinimapTile::SIZE)[field.x % TMinimapTile::SIZE] = 129;
            costs.scanLine(field.y % TMinimapTile::SIZE)[field.x % TMinimapTile::SIZE] = 150;
        }
        benchmark::DoNotOptimize(colors.constBits());
        benchmark::DoNotOptimize(costs.constBits());
    }
    report(state, allocationsBefore, double(fields.size()));
}
BENCHMARK(BM_WindowBareImageWrites);

// Alternating colours, so that every pass really writes every pixel.
void BM_WholeTileThroughSetFieldData(benchmark::State& state)
{
    TMinimapTileStorage tiles;
    const QColor colors[] = {QColor(0, 153, 0), QColor(153, 102, 51)};
    int round = 0;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        const QColor& color = colors[round++ % 2];
        for (int y = 0; y < TMinimapTile::SIZE; ++y)
            for (int x = 0; x < TMinimapTile::SIZE; ++x)
                tiles.setFieldData(TWorldMapCoordinate(x, y, 7), color, quint8(100 + round % 2), false, false);
        tiles.onAsyncEmitTileChangedTimerTimeout();
    }
    report(state, allocationsBefore, double(TMinimapTile::SIZE * TMinimapTile::SIZE));
}
BENCHMARK(BM_WholeTileThroughSetFieldData);

}  // namespace

// The tile storage's change timer and the light storage's clock timer need an application object.
MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
