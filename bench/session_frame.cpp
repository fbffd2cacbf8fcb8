// What one frame of a session costs: onPrepareNextFrameToRender of a fully built session with a
// walking player creature, beside a bare loop that calls the same twelve per-frame operations
// and the creature, viewport, camera and render-provider updates directly with the same
// timestamps. Heap allocations are counted by a replaced global operator new; the per-frame
// step is meant to make none in steady state.
#include "framedsession.h"

#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "sound/objectsoundcontroller.h"
#include "worldmap/worldmapviewport.h"

#include <QCoreApplication>

#include "countingallocator.h"

#include "qtbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

using marok::bench::FRAME_MILLISECONDS;
using marok::bench::STEP_MILLISECONDS;
using marok::bench::TBenchmarkSession;
using marok::bench::TFramedSession;

void BM_FrameThroughTheSession(benchmark::State& state)
{
    TFramedSession framed;
    // One step's frames first, so that whatever is made once is made before counting.
    for (int frame = 0; frame < 2 * STEP_MILLISECONDS / FRAME_MILLISECONDS; ++frame)
        framed.pSession->onPrepareNextFrameToRender(framed.nextFrame());
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        framed.pSession->onPrepareNextFrameToRender(framed.nextFrame());
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_FrameThroughTheSession);

void BM_FrameDirectCalls(benchmark::State& state)
{
    TFramedSession framed;
    TBenchmarkSession& session = *framed.pSession;
    const std::vector<::shared::INextFrameUpdatable*> storages = session.frameStorages();
    marok::worldmap::TWorldMapViewport& viewport = *session.getWorldMapViewport();
    marok::renderer::TWorldMapCamera& camera = *session.getWorldMapCamera();
    marok::renderer::TRenderVolumeProvider& volume = *session.getRenderVolumeProvider();
    marok::worldmap::TWorldMapRenderProvider& render = *session.getWorldMapRenderProvider();
    marok::sound::TObjectSoundController& sounds = *session.getObjectSoundController();
    const auto frame = [&](const ::shared::TMilliseconds& timestamp) {
        for (::shared::INextFrameUpdatable* pStorage : storages)
            pStorage->update(timestamp);
        framed.pPlayer->updateAnimations(timestamp);
        viewport.setCenter(framed.pPlayer->getSubfieldPosition());
        const marok::worldmap::TWorldMapSubfieldCoordinate topLeft = viewport.getTopLeftSubfieldCoordinate();
        if (topLeft != camera.getTopLeftSubfieldCoordinate())
            camera.setTopLeftSubfieldCoordinate(topLeft);
        volume.updateRenderVolume();
        render.prepareFrame();
        sounds.updateObjectSoundCounts();
    };
    for (int warm = 0; warm < 2 * STEP_MILLISECONDS / FRAME_MILLISECONDS; ++warm)
        frame(framed.nextFrame());
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        frame(framed.nextFrame());
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_FrameDirectCalls);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
