// What preparing a frame costs over a dense full map (2016 fields, three objects a field, 30
// creatures): the frame updater's twelve steps with the world-map, effect and ambient-light
// storages filled in and the others empty, and the render volume's update for a player under a
// roof and under the open sky. Heap allocations are counted by a replaced global operator new;
// both are meant to make none in steady state.
#include "worldmaprig.h"

#include "renderer/nextframeupdater.h"
#include "renderer/rendervolumeprovider.h"

#include <QCoreApplication>

#include "countingallocator.h"

#include "qtbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

using namespace marok::bench;

constexpr ::shared::TMilliseconds FRAME_MILLISECONDS = 16;

void BM_UpdateNextFrameOverAFullMap(benchmark::State& state)
{
    TMapRig rig;
    rig.handler.handleFullMapMessage(fullMapMessage());
    marok::renderer::TNextFrameUpdater updater(rig.pStorage, rig.handler.getEffectStorage(), nullptr, nullptr,
                                               rig.handler.getAmbientLightStorage(), nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr);
    ::shared::TMilliseconds now = rig.pClock->currentTimestampMilliseconds();
    // A few frames first, so that whatever is made once is made before counting.
    for (int frame = 0; frame < 10; ++frame)
        updater.updateNextFrame(now += FRAME_MILLISECONDS);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        updater.updateNextFrame(now += FRAME_MILLISECONDS);
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_UpdateNextFrameOverAFullMap);

// Every field of the dense map has a ground, so the player in the map's centre stands under a
// roof and the search ends one floor up; with the floors above taken away it searches them all.
void BM_UpdateRenderVolumeOverAFullMap(benchmark::State& state)
{
    const bool openSky = state.range(0) != 0;
    TMapRig rig;
    rig.handler.handleFullMapMessage(fullMapMessage());
    if (openSky) {
        for (const auto& entry : rig.pStorage->getFieldsInVolume(rig.pStorage->getStoredVolume()))
            if (entry.first.z < CENTRE.z)
                rig.pStorage->setField(entry.first, nullptr);
    }
    const auto pViewport = std::make_shared<marok::worldmap::TWorldMapViewport>();
    pViewport->setCenterField(CENTRE);
    marok::renderer::TRenderVolumeProvider provider(pViewport, rig.pStorage);
    provider.updateRenderVolume();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        provider.updateRenderVolume();
        benchmark::DoNotOptimize(provider.getRenderVolume());
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["first_floor"] = provider.getRenderVolume().first.z;
}
BENCHMARK(BM_UpdateRenderVolumeOverAFullMap)->ArgName("open_sky")->Arg(0)->Arg(1);

}  // namespace

// The light storage's clock timer needs an application object.
MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
