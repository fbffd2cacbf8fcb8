// What the sidebar panels' once-per-frame call costs with all 12 inventory slots holding an
// animated kit object, beside a bare loop that advances the same 12 animations. The panels'
// frame should stay within one and a half times the bare loop.
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "guibenchmarkmain.h"
#include "kitappearances.h"

#include "appearances/patternobjectappearanceinstance.h"
#include "config/clientoptions.h"
#include "container/containerslotqmlinformation.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/lenshelp/lenshelpquickitem.h"
#include "gamewindow/panels/playerinventoryandstatuscontroller.h"
#include "gamewindow/panels/sidebarpanelsmanager.h"
#include "gamewindow/window/gamewindowpart.h"
#include "qmlcomponents/registerqmltypes.h"
#include "shared/clock/clockservice.h"

#include <QQmlEngine>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Two benchmarks step a simulated clock by the same amount on each iteration, so both see the
// timestamps 1016, 1032 and so on. Each builds its own objects through the same helper, which
// gives both the same types and starting animation values without sharing any state. The panel
// side hands its objects to the inventory slots once, during setup, and then times only the
// per-frame call. The bare side calls the animation update on its objects directly.
constexpr qint64 PANELS_BENCH_FRAME = 16;

// One animated kit object per inventory slot, the kit's animated types taken in turn.
std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> animatedSlotObjects()
{
    const auto animatedTypes = marok::bench::animatedKitObjectTypes();
    std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> objects;
    // The modulo reuses types when there are fewer than slots: with 5 types, slot 7 takes type 2.
    // The type list must not be empty, or the modulo would divide by zero. The first animation
    // value differs per slot (0, 37, 74 and so on), so slots sharing a type do not start
    // identical.
    for (std::size_t slot = 0;
         slot < std::size_t(marok::gamewindow::TPlayerInventoryAndStatusController::INVENTORY_SLOT_COUNT); ++slot)
        objects.push_back(std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
            *animatedTypes[slot % animatedTypes.size()], marok::worldmap::TWorldMapCoordinate(1000, 1000, 7),
            marok::appearances::TAnimationInfo{quint64(slot * 37), 0}));
    return objects;
}

// The five panels with their views, not placed in a sidebar, every slot holding an animated
// object.
class TPanelsBench
{
public:
    TPanelsBench()
    {
        // A static local runs the registration once per process, although the benchmark library
        // may call a benchmark function several times and so construct this class again.
        static const bool initialised = [] {
            marok::qmlcomponents::initQmlComponentsResources();
            marok::gamewindow::registerEveryFeatureQml();
            return true;
        }();
        static_cast<void>(initialised);
        m_pPanels = std::make_unique<marok::gamewindow::TSidebarPanelsManager>(
            nullptr, std::make_shared<marok::config::TClientOptions>(), &m_engine,
            std::make_shared<marok::game::TPremiumTimeStorage>(std::make_shared<::shared::TClockService>()));
        const QList<QObject*>& slotObjects = m_pPanels->inventoryPanel().inventorySlots();
        // The position also indexes m_objects without a bounds check, so the panel must not offer
        // more slots than the helper made objects.
        for (int position = 0; position < slotObjects.size(); ++position) {
            marok::container::TContainerSlotRenderInfo info;
            info.slotId = position;
            info.pObject = std::dynamic_pointer_cast<marok::appearances::TObjectAppearanceInstance>(
                m_objects[std::size_t(position)]);
            static_cast<marok::container::TContainerSlotQmlInformation*>(slotObjects[position])
                ->setSlotRenderInfo(info);
        }
    }

    marok::gamewindow::TSidebarPanelsManager& panels() { return *m_pPanels; }

private:
    // Initialised before the constructor body, which reads it. Members are destroyed in reverse
    // order, so the panels go before the engine whose address they were given.
    std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> m_objects = animatedSlotObjects();
    QQmlEngine m_engine;
    std::unique_ptr<marok::gamewindow::TSidebarPanelsManager> m_pPanels;
};

void BM_PanelsFrameWithAnimatedSlots(benchmark::State& state)
{
    TPanelsBench bench;
    qint64 now = 1000;
    for (auto _ : state) {
        now += PANELS_BENCH_FRAME;
        bench.panels().updateWithTimestamp(now);
    }
}

void BM_BareSlotAnimations(benchmark::State& state)
{
    const auto objects = animatedSlotObjects();
    quint64 now = 1000;
    std::size_t changes = 0;
    for (auto _ : state) {
        now += PANELS_BENCH_FRAME;
        for (const auto& pObject : objects)
            changes += pObject->updateAnimation(now) ? 1 : 0;
        // Using the running total keeps the compiler from discarding the count of changes as
        // unused.
        benchmark::DoNotOptimize(changes);
    }
}

BENCHMARK(BM_PanelsFrameWithAnimatedSlots);
BENCHMARK(BM_BareSlotAnimations);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
