// The light map of a full view in steady state: ground on every field of the player's floor,
// a roofed house, upper-floor ground here and there and 30 light sources, built frame after
// frame with the lookups kept between frames; the same with every light a pixel elsewhere in
// each frame, so that no floor keeps its lights; the same with an object going back and forth
// between two fields beside the player in each frame, as a creature walks, which changes no
// answer the light map asks; beside them a bare loop that fills as many cells with one colour.
// All report time and heap allocations per frame.
#include "appearances/appearancetype.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "config/clientoptions.h"
#include "countingallocator.h"
#include "groundtype.h"
#include "qtbenchmarkmain.h"
#include "shared/clock/clockservice.h"
#include "shared/geometry/worldmapcuboid.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/lightmap.h"
#include "worldmap/lightmapbuilder.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <QColor>

#include <array>
#include <memory>
#include <vector>

namespace {

using marok::worldmap::TLightSource;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;

constexpr int LIGHT_COUNT = 30;

using marok::bench::groundType;

struct TLitView
{
    TLitView()
    {
        const TWorldMapCoordinate player(1000, 1000, 7);
        pStorage->setStoredVolume(marok::worldmap::getMapWindowCuboid(player));
        renderVolume = pStorage->getStoredVolume();
        const auto cells = std::uint32_t(renderVolume.extent.x * renderVolume.extent.y * renderVolume.extent.z);
        for (std::uint32_t index = 0; index < cells; ++index) {
            const TWorldMapCoordinate cell = renderVolume.coordinateAt(index);
            const bool house = cell.z == 6 && cell.x >= 995 && cell.x < 1001 && cell.y >= 996 && cell.y < 1001;
            const bool scattered = cell.z < 7 && (cell.x * 7 + cell.y * 3 + cell.z) % 11 == 0;
            if (cell.z == 7 || house || scattered)
                pStorage->getOrCreateField(cell)->setAppearanceInstances(
                    {std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
                        groundType(), cell, marok::appearances::TAnimationInfo{})});
        }
        for (int i = 0; i < LIGHT_COUNT; ++i) {
            const TWorldMapCoordinate field(992 + (i * 7) % 17, 994 + (i * 5) % 13, i % 5 == 0 ? 6 : 7);
            lights.push_back({marok::worldmap::TWorldMapSubfieldCoordinate(32 * field.x, 32 * field.y, field.z),
                              quint8(2 + i % 6), QColor(200 + i, 150 + 2 * i, 100 + 3 * i)});
        }
    }

    std::shared_ptr<marok::worldmap::TWorldMapStorage> pStorage = std::make_shared<marok::worldmap::TWorldMapStorage>(
        nullptr, nullptr);
    TWorldMapCuboid renderVolume;
    std::vector<TLightSource> lights;
};

// The view with a builder over it whose first frame is made: it makes the lookups and asks the
// storage, and steady state starts after it.
struct TLitBuilder
{
    TLitBuilder() { build(); }

    std::shared_ptr<marok::worldmap::TLightMap> build()
    {
        return builder.build(view.lights, view.renderVolume, 7, lookups);
    }

    TLitView view;
    std::shared_ptr<marok::config::TClientOptions> pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> pAmbient = [] {
        auto pStorage = std::make_shared<marok::worldmap::TAmbientLightStorage>(0);
        pStorage->setTargetAmbientLight({200, QColor(120, 110, 180)});
        return pStorage;
    }();
    marok::worldmap::TLightMapBuilder builder{view.pStorage, pOptions, pAmbient,
                                              std::make_shared<::shared::TClockService>()};
    marok::worldmap::TLightMapLookups lookups;
};

void BM_BuildLightMap(benchmark::State& state)
{
    TLitBuilder lit;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(lit.build());
    marok::bench::reportPerFrame(state, allocationsBefore);
}

void BM_BuildLightMapWithMovingLights(benchmark::State& state)
{
    TLitBuilder lit;
    qint32 step = 1;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        // Back and forth, as a creature's light sways while it walks.
        for (TLightSource& light : lit.view.lights)
            light.position.x += step;
        step = -step;
        benchmark::DoNotOptimize(lit.build());
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}

// A thing on the ground that neither covers, blocks the view nor lets light through.
const marok::appearances::TAppearanceType& walkerType()
{
    static const marok::appearances::TAppearanceType type = [] {
        marok::appearances::TAppearanceType walker;
        walker.m_id = 2;
        walker.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, {});
        return walker;
    }();
    return type;
}

void BM_BuildLightMapWithWalkingCreature(benchmark::State& state)
{
    TLitBuilder lit;
    const TWorldMapCoordinate west(999, 1000, 7);
    const TWorldMapCoordinate east(1000, 1000, 7);
    const auto stackOf = [](const TWorldMapCoordinate& field, bool withWalker) {
        marok::worldmap::TWorldMapField::TInstances instances{
            std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
                groundType(), field, marok::appearances::TAnimationInfo{})};
        if (withWalker)
            instances.push_back(std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
                walkerType(), field, marok::appearances::TAnimationInfo{}));
        return instances;
    };
    // Both stacks of each field made once, so that the frames measure the map and not the stacks.
    const std::array<marok::worldmap::TWorldMapField::TInstances, 4> stacks{stackOf(west, false), stackOf(west, true),
                                                                            stackOf(east, false), stackOf(east, true)};
    const auto pWest = lit.view.pStorage->getOrCreateField(west);
    const auto pEast = lit.view.pStorage->getOrCreateField(east);
    bool onWest = true;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        onWest = !onWest;
        pWest->setAppearanceInstances(stacks[onWest ? 1 : 0]);
        pEast->setAppearanceInstances(stacks[onWest ? 2 : 3]);
        benchmark::DoNotOptimize(lit.build());
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}

void BM_FillCellsWithOneColour(benchmark::State& state)
{
    TLitView view;
    std::vector<QColor> cells(std::size_t(view.renderVolume.extent.x * view.renderVolume.extent.y));
    const QColor colour(120, 110, 180);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        for (QColor& cell : cells)
            cell = colour;
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}

}  // namespace

BENCHMARK(BM_BuildLightMap);
BENCHMARK(BM_BuildLightMapWithMovingLights);
BENCHMARK(BM_BuildLightMapWithWalkingCreature);
BENCHMARK(BM_FillCellsWithOneColour);

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION();
