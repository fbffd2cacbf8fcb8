// What the hover step pays once per frame for the candidate actions at the pointer: the map's
// game-action provider at a point of a dense full map (2016 fields, three objects a field, 30
// creatures) beside the bare pick at the same point, on a field with a creature and on one
// without. Heap allocations are counted by a replaced global operator new. The goal is under
// 160 microseconds a call, a hundredth of a 16 ms frame.
#include "worldmaprig.h"

#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapgameactionprovider.h"
#include "renderer/worldmappicker.h"
#include "renderer/worldmaprenderprovider.h"

#include <QPoint>

#include "countingallocator.h"

#include "qtbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using namespace marok::bench;

struct TActionsBench
{
    TActionsBench()
    {
        rig.handler.handleFullMapMessage(fullMapMessage());
        pViewport->setCenterField(CENTRE);
        pVolume->updateRenderVolume();
        pRender = std::make_shared<marok::worldmap::TWorldMapRenderProvider>(
            pVolume, rig.pStorage, rig.pCreatures, rig.handler.getAmbientLightStorage(), rig.handler.getEffectStorage(),
            std::make_shared<marok::config::TClientOptions>(), nullptr);
        pRender->prepareFrame();
        pPicker = std::make_shared<marok::worldmap::TWorldMapPicker>(pVolume, pRender, rig.pStorage);
        pProvider = std::make_shared<marok::worldmap::TWorldMapGameActionProvider>(
            pPicker,
            std::make_shared<marok::input::TGenericObjectGameActionProvider>(rig.pCreatures, nullptr, nullptr, nullptr,
                                                                             nullptr));
    }

    // The middle of a field of the view: the first creature's (the dense map puts one in the
    // window's first cell) or the centre's, which holds none.
    QPoint pointAt(bool withCreature) const
    {
        const TWorldMapCoordinate field = withCreature ? rig.pCreatures->getCreature(0x10000000)->getPosition()
                                                       : CENTRE;
        return QPoint(32 * (field.x + field.z) + 16, 32 * (field.y + field.z) + 16);
    }

    TMapRig rig;
    std::shared_ptr<marok::worldmap::TWorldMapViewport> pViewport =
        std::make_shared<marok::worldmap::TWorldMapViewport>();
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> pVolume =
        std::make_shared<marok::renderer::TRenderVolumeProvider>(pViewport, rig.pStorage);
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pRender;
    std::shared_ptr<marok::worldmap::TWorldMapPicker> pPicker;
    std::shared_ptr<marok::worldmap::TWorldMapGameActionProvider> pProvider;
};

void BM_GameActionsAtAPoint(benchmark::State& state)
{
    TActionsBench bench;
    const QPoint point = bench.pointAt(state.range(0) != 0);
    std::size_t actions = 0;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        const auto result = bench.pProvider->getGameActions(point);
        actions = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["actions"] = double(actions);
}
BENCHMARK(BM_GameActionsAtAPoint)->ArgName("creature")->Arg(0)->Arg(1);

void BM_BarePickAtTheSamePoint(benchmark::State& state)
{
    TActionsBench bench;
    const QPoint point = bench.pointAt(state.range(0) != 0);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.pPicker->pick(point.x(), point.y()));
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_BarePickAtTheSamePoint)->ArgName("creature")->Arg(0)->Arg(1);

}  // namespace

// The light storage's clock timer needs an application object.
MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
