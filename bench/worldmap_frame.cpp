// What the frame's sprite list costs over a full stored window (2016 fields, three objects a
// field, 30 creatures, 20 effects): the render provider's prepareFrame in steady state beside a
// bare loop that fills a preallocated vector with one 64-bit key per record and sorts it, and the
// picker's pick and pickCreature at 1,000 points of the view (pickCreature also with looks that
// shift pictures five fields up and three down, which widen the fields searched) beside the bare
// getField lookups of the same candidate coordinates. Heap allocations are counted by a replaced global operator
// new. The provider's own containers are reused; what a frame still allocates is the light map,
// built anew each frame while light effects are on (the default), and what the
// appearance-instance tracker allocates while it maps the seen types to spritesheets, counted
// apart ("tracker" on).
#include "worldmaprig.h"

#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancesmanager.h"
#include "appearances/fieldeffectinstance.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmappicker.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/geometry/worldmapdirection.h"
#include "worldmap/worldmapfield.h"

#include <QCoreApplication>
#include <QPoint>

#include "countingallocator.h"

#include "qtbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace marok::bench;

constexpr int EFFECT_COUNT = 20;
constexpr int PICK_POINTS = 1000;

const TAppearanceType& effectType()
{
    static const TAppearanceType type = [] {
        TAppearanceType made;
        made.m_id = 7;
        made.m_category = marok::appearances::APPEARANCE_CATEGORY_EFFECTS;
        made.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, marok::appearances::dummySpriteInfo());
        return made;
    }();
    return type;
}

// The full window around the centre, its effects, and the frame's pipeline over them.
struct TFrameBench
{
    explicit TFrameBench(bool withTracker, bool withLightEffects = true)
    {
        pOptions->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, withLightEffects);
        rig.handler.handleFullMapMessage(fullMapMessage());
        for (int effect = 0; effect < EFFECT_COUNT; ++effect) {
            const TWorldMapCoordinate at(CENTRE.x - 7 + effect % 15, CENTRE.y - 5 + effect / 15 * 3, CENTRE.z);
            rig.handler.getEffectStorage()->addEffect(std::make_shared<marok::appearances::TFieldEffectInstance>(
                effectType(), at, 0, marok::appearances::TAnimationInfo{}));
        }
        pViewport->setCenterField(CENTRE);
        pVolume->updateRenderVolume();
        pProvider = std::make_shared<marok::worldmap::TWorldMapRenderProvider>(
            pVolume, rig.pStorage, rig.pCreatures, rig.handler.getAmbientLightStorage(), rig.handler.getEffectStorage(),
            pOptions, withTracker ? std::make_shared<marok::appearances::TAppearanceInstanceTracker>() : nullptr);
        pPicker = std::make_shared<marok::worldmap::TWorldMapPicker>(pVolume, pProvider, rig.pStorage);
    }

    // Points spread evenly over the 15 x 11 fields of the view, in world-map pixels.
    std::vector<QPoint> viewPoints() const
    {
        std::vector<QPoint> points;
        const marok::worldmap::TWorldMapCuboid window = pViewport->getVisibleWindow();
        const int z = window.first.z;
        for (int index = 0; index < PICK_POINTS; ++index) {
            const int x = 32 * (window.first.x + z) + (index * 97) % (32 * window.extent.x);
            const int y = 32 * (window.first.y + z) + (index * 61) % (32 * window.extent.y);
            points.emplace_back(x, y);
        }
        return points;
    }

    std::shared_ptr<marok::config::TClientOptions> pOptions = std::make_shared<marok::config::TClientOptions>();
    TMapRig rig{true};
    std::shared_ptr<marok::worldmap::TWorldMapViewport> pViewport =
        std::make_shared<marok::worldmap::TWorldMapViewport>();
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> pVolume =
        std::make_shared<marok::renderer::TRenderVolumeProvider>(pViewport, rig.pStorage);
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pProvider;
    std::shared_ptr<marok::worldmap::TWorldMapPicker> pPicker;
};

void runFrames(benchmark::State& state, TFrameBench& bench)
{
    // A few frames first, so that every reused container has its size.
    for (int frame = 0; frame < 10; ++frame)
        bench.pProvider->prepareFrame();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        bench.pProvider->prepareFrame();
        benchmark::DoNotOptimize(bench.pProvider->getSortedSpriteRecords()->data());
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["records"] = double(bench.pProvider->getSortedSpriteRecords()->size());
}

void BM_PrepareFrame(benchmark::State& state)
{
    TFrameBench bench(state.range(0) != 0);
    runFrames(state, bench);
    state.counters["lights"] = double(bench.pProvider->getFrameLights().size());
}
BENCHMARK(BM_PrepareFrame)->ArgName("tracker")->Arg(0)->Arg(1);

// A frame of a map where things change: the 30 creatures step to a neighbouring field every
// 400 ms (25 frames of 16 ms) around a square and walk there through the map's animation pass,
// and each frame four objects in view are replaced by another type, as items that change. Beside
// the same bare baseline as the steady frame.
void BM_PrepareChangingFrame(benchmark::State& state)
{
    TFrameBench bench(false);
    constexpr int FRAMES_PER_STEP = 25;
    constexpr int CHANGED_OBJECTS = 4;
    const quint32 ring[] = {marok::worldmap::DIRECTION_EAST, marok::worldmap::DIRECTION_SOUTH,
                            marok::worldmap::DIRECTION_WEST, marok::worldmap::DIRECTION_NORTH};
    const marok::worldmap::TWorldMapCuboid window = bench.pViewport->getVisibleWindow();
    int frame = 0;
    int stepIndex = 0;
    const auto changeTheMap = [&] {
        const qint64 now = bench.rig.pClock->currentTimestampMilliseconds();
        if (frame % FRAMES_PER_STEP == 0) {
            const auto extent = marok::worldmap::fromDirection(int(ring[stepIndex++ % 4]));
            for (const auto& [id, pCreature] : bench.rig.pCreatures->getCreatures()) {
                const TWorldMapCoordinate from = pCreature->getPosition();
                const TWorldMapCoordinate to(from.x + extent.x, from.y + extent.y, from.z);
                // At the edge of the stored window a creature waits for the next step.
                if (!bench.rig.pStorage->getField(to))
                    continue;
                bench.rig.pStorage->moveCreaturePlaceholder(pCreature->getPlaceholderInstance(), to);
                bench.rig.pStorage->startCreatureMovement(*pCreature, from, to, 0, 0);
            }
        }
        for (int object = 0; object < CHANGED_OBJECTS; ++object) {
            const TWorldMapCoordinate at(window.first.x + 3 + object * 3, window.first.y + 4 + (frame % 3),
                                         window.first.z);
            if (const auto pField = bench.rig.pStorage->getField(at)) {
                const auto typeId = quint16(FIRST_OBJECT_ID + quint32((frame + object) % OBJECT_KINDS));
                pField->replaceAppearanceInstance(
                    bench.rig.pFactory->createObject(typeId, at, marok::appearances::TAnimationInfo{}), 2);
            }
        }
        bench.rig.pStorage->updateAnimations(now);
        ++frame;
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp) {
        changeTheMap();
        bench.pProvider->prepareFrame();
    }
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        state.PauseTiming();
        changeTheMap();
        state.ResumeTiming();
        bench.pProvider->prepareFrame();
        benchmark::DoNotOptimize(bench.pProvider->getSortedSpriteRecords()->data());
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["records"] = double(bench.pProvider->getSortedSpriteRecords()->size());
}
BENCHMARK(BM_PrepareChangingFrame);

// The same with light effects off, so that no light map is built: what the light map costs
// of a frame, which the bare loop below does not build.
void BM_PrepareFrameWithoutLightMap(benchmark::State& state)
{
    TFrameBench bench(false, false);
    runFrames(state, bench);
}
BENCHMARK(BM_PrepareFrameWithoutLightMap);

// The least a frame does: walk the same fields and instances, make one key each into a
// preallocated vector and sort it.
void BM_BareKeysOfTheSameFields(benchmark::State& state)
{
    TFrameBench bench(false);
    const marok::worldmap::TWorldMapCuboid volume = bench.pVolume->getRenderVolume();
    marok::worldmap::TWorldMapStorage::TFieldsInVolume fields;
    bench.rig.pStorage->getFieldsInVolume(volume, fields);
    std::vector<std::uint64_t> keys;
    keys.reserve(fields.size() * marok::worldmap::TWorldMapField::MAX_STACK_SIZE);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        keys.clear();
        for (const auto& [at, pField] : fields) {
            const auto& instances = pField->getDrawOrderInstances();
            for (std::size_t index = 0; index < instances.size(); ++index)
                keys.push_back(std::uint64_t(15 - at.z) << 46 | std::uint64_t((at.x + at.y) & 0x1FFF) << 30
                               | std::uint64_t(at.x & 0xFFF) << 18 | index << 6);
        }
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["records"] = double(keys.size());
}
BENCHMARK(BM_BareKeysOfTheSameFields);

void BM_Pick(benchmark::State& state)
{
    TFrameBench bench(false);
    const std::vector<QPoint> points = bench.viewPoints();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        for (const QPoint& point : points)
            benchmark::DoNotOptimize(bench.pPicker->pick(point.x(), point.y()));
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["points"] = PICK_POINTS;
}
BENCHMARK(BM_Pick);

void pickCreatures(benchmark::State& state, const TFrameBench& bench)
{
    const std::vector<QPoint> points = bench.viewPoints();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        for (const QPoint& point : points)
            benchmark::DoNotOptimize(bench.pPicker->pickCreature(point));
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["points"] = PICK_POINTS;
}

void BM_PickCreature(benchmark::State& state)
{
    const TFrameBench bench(false);
    pickCreatures(state, bench);
}
BENCHMARK(BM_PickCreature);

// Appearances whose looks shift a creature's picture far from its field.
class TFarShiftingAppearances : public marok::appearances::TAppearancesManager
{
public:
    marok::appearances::TDisplacementReach getLargestDisplacement() const override { return {160, 96}; }
};

void BM_PickCreatureOfFarShiftedLooks(benchmark::State& state)
{
    TFrameBench bench(false);
    bench.pPicker = std::make_shared<marok::worldmap::TWorldMapPicker>(
        bench.pVolume, bench.pProvider, bench.rig.pStorage, std::make_shared<TFarShiftingAppearances>());
    pickCreatures(state, bench);
}
BENCHMARK(BM_PickCreatureOfFarShiftedLooks);

// The storage lookups a pick cannot avoid: getField of every candidate coordinate of the points.
void BM_BareGetFieldOfTheCandidates(benchmark::State& state)
{
    TFrameBench bench(false);
    std::vector<TWorldMapCoordinate> candidates;
    for (const QPoint& point : bench.viewPoints()) {
        for (const TWorldMapCoordinate& candidate : bench.pPicker->getCandidateCoordinates(point.x(), point.y()))
            candidates.push_back(candidate);
    }
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        for (const TWorldMapCoordinate& candidate : candidates)
            benchmark::DoNotOptimize(bench.rig.pStorage->getField(candidate));
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["lookups"] = double(candidates.size());
}
BENCHMARK(BM_BareGetFieldOfTheCandidates);

}  // namespace

// The light storage's clock timer needs an application object.
MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
