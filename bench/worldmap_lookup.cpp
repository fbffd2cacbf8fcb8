// Per-cell questions over a stored full map window (18 x 14 fields on 8 floors), as the
// renderer asks them every frame: hasGround and isUncoveredFromAbove through the lookup cache,
// beside the bare storage calls for the same cells. Each reports cells per second.
#include "appearances/appearancetype.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "groundtype.h"
#include "shared/geometry/worldmapcuboid.h"
#include "worldmap/cacheforworldmapstoragelookupmembers.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using marok::worldmap::TCacheForWorldmapStorageLookupMembers;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapStorage;

using marok::bench::groundType;

// Ground on every other cell of the window, so that answers and roofs vary.
struct TStoredWindow
{
    // The stored volume is set before the loop asks for fields inside it. pStorage can already be
    // used here because member initialisers run before the constructor body.
    TStoredWindow()
    {
        const TWorldMapCuboid window = marok::worldmap::getMapWindowCuboid({1000, 1000, 7});
        pStorage->setStoredVolume(window);
        const auto cells = std::uint32_t(window.extent.x * window.extent.y * window.extent.z);
        for (std::uint32_t index = 0; index < cells; ++index) {
            const TWorldMapCoordinate cell = window.coordinateAt(index);
            // Cells that stay empty are listed too, so half of the questions go to coordinates for
            // which no field was made.
            coordinates.push_back(cell);
            // A checkerboard: x 1000 and y 1000 add up to an even 2000 and get ground, while x
            // 1001 beside them gets no field. The floor is not part of the sum, so an x, y pair
            // has ground on each stored floor or on none.
            if ((cell.x + cell.y) % 2 == 0)
                pStorage->getOrCreateField(cell)->setAppearanceInstances(
                    {std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
                        groundType(), cell, marok::appearances::TAnimationInfo{})});
        }
    }

    // The null arguments stand where the rig in worldmaprig.h passes a speed calculator and a
    // clock; no creature moves in these benchmarks.
    std::shared_ptr<TWorldMapStorage> pStorage = std::make_shared<TWorldMapStorage>(nullptr, nullptr);
    std::vector<TWorldMapCoordinate> coordinates;
};

// One iteration is a pass over the whole list, not a single question. DoNotOptimize keeps the
// compiler from dropping answers that nobody reads.
template <typename Question>
void askEveryCell(benchmark::State& state, const std::vector<TWorldMapCoordinate>& coordinates, Question&& question)
{
    for (auto _ : state)
        for (const TWorldMapCoordinate& coordinate : coordinates)
            benchmark::DoNotOptimize(question(coordinate));
    // Read after the loop, when the iteration count is final: 10 passes over 2016 cells count as
    // 20160 items.
    state.SetItemsProcessed(state.iterations() * std::int64_t(coordinates.size()));
}

using TStorageQuestion = bool (TWorldMapStorage::*)(const TWorldMapCoordinate&) const;

std::shared_ptr<TCacheForWorldmapStorageLookupMembers> cacheOf(const std::shared_ptr<TWorldMapStorage>& pStorage,
                                                               TStorageQuestion member)
{
    // The callable keeps a plain pointer, so the storage must outlive the cache. The benchmarks
    // ensure this by declaring the window before the cache, which is then destroyed first.
    TWorldMapStorage* pRaw = pStorage.get();
    return std::make_shared<TCacheForWorldmapStorageLookupMembers>(
        pStorage, [pRaw, member](const TWorldMapCoordinate& coordinate) { return (pRaw->*member)(coordinate); },
        std::vector<marok::worldmap::TWorldMapExtent>{});
}

void BM_CachedHasGround(benchmark::State& state)
{
    TStoredWindow window;
    // Made once, outside the timed loop, and not asked anything beforehand, so the first pass over
    // a new cache is part of the measured time.
    const auto pCache = cacheOf(window.pStorage, &TWorldMapStorage::hasGround);
    askEveryCell(state, window.coordinates, [&](const TWorldMapCoordinate& c) { return pCache->lookup(c); });
}

void BM_StorageHasGround(benchmark::State& state)
{
    TStoredWindow window;
    askEveryCell(state, window.coordinates,
                 [&](const TWorldMapCoordinate& c) { return window.pStorage->hasGround(c); });
}

void BM_CachedUncoveredFromAbove(benchmark::State& state)
{
    TStoredWindow window;
    const auto pCache = cacheOf(window.pStorage, &TWorldMapStorage::isUncoveredFromAbove);
    askEveryCell(state, window.coordinates, [&](const TWorldMapCoordinate& c) { return pCache->lookup(c); });
}

void BM_StorageUncoveredFromAbove(benchmark::State& state)
{
    TStoredWindow window;
    askEveryCell(state, window.coordinates,
                 [&](const TWorldMapCoordinate& c) { return window.pStorage->isUncoveredFromAbove(c); });
}

}  // namespace

// Registered in pairs, so that each cached figure is reported just before the bare storage call it
// is compared with.
BENCHMARK(BM_CachedHasGround);
BENCHMARK(BM_StorageHasGround);
BENCHMARK(BM_CachedUncoveredFromAbove);
BENCHMARK(BM_StorageUncoveredFromAbove);

// A plain main without a Qt application object, so code that needs one cannot be measured here as
// it stands.
BENCHMARK_MAIN();
