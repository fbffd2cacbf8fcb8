// What the container windows' once-per-frame work costs with 20 windows of 36 slots each, every
// slot holding an animated kit object: each window's item model steps its objects and the
// windows update the hovered slot's cursor (none is hovered). It should stay within one and a
// half times a bare loop that advances the same 720 animations, and allocate nothing.
#include "countingallocator.h"
#include "guibenchmarkmain.h"
#include "kitappearances.h"

#include "appearances/patternobjectappearanceinstance.h"
#include "config/clientoptions.h"
#include "container/containerrenderprovider.h"
#include "gamewindow/container/containercontroller.h"
#include "gamewindow/window/gamewindowpart.h"
#include "gamewindowqml.h"
#include "input/mouseinputmapper.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int CONTAINERS_BENCH_WINDOWS = 20;
constexpr int CONTAINERS_BENCH_SLOTS = 36;
constexpr quint64 CONTAINERS_BENCH_FRAME = 16;

using TObjectPtr = std::shared_ptr<marok::appearances::TObjectAppearanceInstance>;

// 720 animated kit objects, the kit's animated types taken in turn, each at its own phase.
std::vector<TObjectPtr> animatedContainerObjects()
{
    const auto animatedTypes = marok::bench::animatedKitObjectTypes();
    std::vector<TObjectPtr> objects;
    for (std::size_t index = 0; index < std::size_t(CONTAINERS_BENCH_WINDOWS * CONTAINERS_BENCH_SLOTS); ++index)
        objects.push_back(std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
            *animatedTypes[index % animatedTypes.size()], marok::worldmap::TWorldMapCoordinate(1000, 1000, 7),
            marok::appearances::TAnimationInfo{quint64(index * 37), 0}));
    return objects;
}

// The 20 windows with their views, outside any sidebar and without a session, each showing
// 36 of the objects.
class TContainersBench
{
public:
    TContainersBench()
    {
        marok::bench::initGameWindowQmlOnce();
        const auto pOptions = std::make_shared<marok::config::TClientOptions>();
        const auto pMapper = std::make_shared<marok::input::TMouseInputToGameActionMapper>();
        for (int window = 0; window < CONTAINERS_BENCH_WINDOWS; ++window) {
            auto pWindow = std::make_unique<marok::gamewindow::TContainerController>(quint8(window), pMapper, pOptions,
                                                                                     &m_gameWindow, &m_engine);
            marok::container::TContainerRenderInfo info;
            info.caption = QStringLiteral("Bench Container");
            info.numberOfContainerSlots = CONTAINERS_BENCH_SLOTS;
            info.numberOfFilledContainerSlots = CONTAINERS_BENCH_SLOTS;
            info.objects.assign(m_objects.begin() + window * CONTAINERS_BENCH_SLOTS,
                                m_objects.begin() + (window + 1) * CONTAINERS_BENCH_SLOTS);
            pWindow->updateFromRenderInfo(info);
            m_windows.push_back(std::move(pWindow));
        }
    }

    // What the storage controller and the widgets manager do for the windows each frame.
    void frame(quint64 now)
    {
        for (const auto& pWindow : m_windows)
            pWindow->itemModel().updateWithTimestamp(now);
        for (const auto& pWindow : m_windows)
            pWindow->updateHoveredSlotCursor();
    }

private:
    std::vector<TObjectPtr> m_objects = animatedContainerObjects();
    QQmlEngine m_engine;
    QQuickItem m_gameWindow;
    std::vector<std::unique_ptr<marok::gamewindow::TContainerController>> m_windows;
};

void BM_ContainersFrameWithAnimatedSlots(benchmark::State& state)
{
    TContainersBench bench;
    quint64 now = 1000;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        now += CONTAINERS_BENCH_FRAME;
        bench.frame(now);
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}

void BM_BareContainerObjectAnimations(benchmark::State& state)
{
    const auto objects = animatedContainerObjects();
    quint64 now = 1000;
    std::size_t changes = 0;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        now += CONTAINERS_BENCH_FRAME;
        for (const auto& pObject : objects)
            changes += pObject->updateAnimation(now) ? 1 : 0;
        benchmark::DoNotOptimize(changes);
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}

BENCHMARK(BM_ContainersFrameWithAnimatedSlots);
BENCHMARK(BM_BareContainerObjectAnimations);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
