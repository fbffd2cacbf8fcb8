// What the map window's frame step costs: updateBeforeRenderFrame over a full 15 x 11 view of a
// dense map (three objects a field, 30 creatures), the pointer resting on a field of the view,
// with the light map on and off, beside a bare baseline of what a step over a still world cannot
// avoid: the world-map item's check whether its picture changed, one HUD record per creature in
// view written from the creature, and the pointer's place and the keyboard modifiers read. The
// real pane (MapWindowPane.qml) sits in an offscreen window. The goal is within 1.5 times the
// baseline and no allocation in the step.
#include "framedsession.h"
#include "worldmaprig.h"

#include "client/qmlresources.h"
#include "config/clientoption.h"
#include "config/rendererchoice.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/creaturehudrenderinfo.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/mapwindow/lightmapquickitem.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/mapwindowhoveractions.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "input/mouseinputmapper.h"
#include "qmlcomponents/registerqmltypes.h"
#include "renderer/visiblefloors.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include "countingallocator.h"

#include "guibenchmarkmain.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using marok::config::EClientOption;

// What the application does for QML before its first window; once per process.
bool prepareMapWindowQml()
{
    static const bool prepared = [] {
        // Offscreen there is no OpenGL; the step's cost does not depend on the back-end.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        marok::client::initClientQmlResources();
        marok::qmlcomponents::initQmlComponentsResources();
        marok::gamewindow::registerEveryFeatureQml();
        return true;
    }();
    return prepared;
}

struct TMapWindowBench
{
    explicit TMapWindowBench(bool light)
        : qmlPrepared(prepareMapWindowQml())
        , framed(std::make_shared<marok::bench::TBenchmarkAppearances>(true))
    {
        const auto& pSession = framed.pSession;
        pSession->worldmapHandler().handleFullMapMessage(marok::bench::fullMapMessage());
        // The camera follows the player: he stands in the middle of the map.
        framed.pPlayer->setPosition(marok::bench::CENTRE);
        pSession->getWorldMapViewport()->setCenterField(marok::bench::CENTRE);
        // Light needs a renderer that multiplies; the controller only repaints its item.
        marok::config::setActiveRenderer(light ? marok::config::EQtRenderer::OpenGL
                                               : marok::config::EQtRenderer::Software);
        pOptions->setBoolOption(EClientOption::LightEffectsEnabled, light);
        pOptions->setFloatOption(EClientOption::LightAmbientLevel, 0.0f);
        pOptions->setBoolOption(EClientOption::MouseHighlightTarget, true);
        pOptions->setBoolOption(EClientOption::MouseAnimatedCursor, true);

        marok::input::insertBuiltInControlSchemes(*pMapper);
        marok::gamewindow::mouseCursorControllerInstance = std::make_shared<marok::gamewindow::TMouseCursorController>(
            nullptr, pOptions);
        window.resize(480, 352);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
        pPane.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!pPane)
            throw std::runtime_error(component.errorString().toStdString());
        pPane->setParentItem(window.contentItem());
        pPane->setSize(QSizeF(480, 352));
        pController = std::make_unique<marok::gamewindow::TMapWindowController>(&engine, pPane.get(), pOptions,
                                                                                pMapper);
        pController->connectToGameSession(pSession);
        window.show();
        // The window's place on the screen comes with its exposure.
        for (int round = 0; round < 100 && !window.isExposed(); ++round)
            QGuiApplication::processEvents(QEventLoop::AllEvents, 10);
        pSession->onPrepareNextFrameToRender(1000);
        pController->updateBeforeRenderFrame();

        // The pointer on the field right of the centre, inside the map window.
        const marok::bench::TWorldMapCoordinate field(marok::bench::CENTRE.x + 1, marok::bench::CENTRE.y,
                                                      marok::bench::CENTRE.z);
        viewPoint = pSession->getWorldMapCamera()->getViewMatrix().map(
            QPoint(32 * (field.x + field.z) + 16, 32 * (field.y + field.z) + 16));
        QCursor::setPos(window.mapToGlobal(pController->getMapWindowItem()->mapToScene(viewPoint).toPoint()));
        pController->onMapWindowEntered();
        pController->updateBeforeRenderFrame();
        // A step that missed the pointer would measure nothing of the hover.
        hovering = pSession->getWorldMapRenderProvider()->getHighlightedCoordinate() == field;
    }

    ~TMapWindowBench()
    {
        pController.reset();
        pPane.reset();
        marok::gamewindow::mouseCursorControllerInstance.reset();
    }

    bool qmlPrepared;
    marok::bench::TFramedSession framed;
    std::shared_ptr<marok::config::TClientOptions> pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> pMapper =
        std::make_shared<marok::input::TMouseInputToGameActionMapper>();
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> pPane;
    std::unique_ptr<marok::gamewindow::TMapWindowController> pController;
    QPoint viewPoint;
    bool hovering = false;
};

void BM_MapWindowFrameStep(benchmark::State& state)
{
    TMapWindowBench bench(state.range(0) != 0);
    if (!bench.hovering) {
        state.SkipWithError("the pointer is not over the map window");
        return;
    }
    const std::uint64_t rebuildsBefore = bench.pController->getHoverActions()->rebuildCount();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        bench.pController->updateBeforeRenderFrame();
    marok::bench::reportPerFrame(state, allocationsBefore);
    // The resting pointer's actions are built once, before the loop.
    state.counters["hover_rebuilds"] = double(bench.pController->getHoverActions()->rebuildCount() - rebuildsBefore);
    state.counters["light_map"] = bench.pController->getUseLightMap() ? 1 : 0;
}
BENCHMARK(BM_MapWindowFrameStep)->ArgName("light")->Arg(0)->Arg(1);

// What any frame step over a still world must do: ask the world-map item (and, with light, the
// light-map item) whether its picture changed, write the HUD records of the creatures in view
// (their list found once, outside the loop, as a step that knows them would have it; each record
// with its place, name, health, whether an upper floor hides it and how bright it is drawn), and
// read the pointer and the modifiers that the cursor and the hover highlight follow. The hover
// actions are not built: nothing under the resting pointer changes.
void BM_MapWindowBareBaseline(benchmark::State& state)
{
    const bool light = state.range(0) != 0;
    TMapWindowBench bench(light);
    const auto& pSession = bench.framed.pSession;
    const auto pStorage = pSession->getWorldMapStorage();
    const auto pViewport = pSession->getWorldMapViewport();
    const auto pRender = pSession->getWorldMapRenderProvider();
    const marok::worldmap::TWorldMapCuboid window = pViewport->getVisibleWindow();
    std::vector<const marok::creatures::TCreature*> creatures;
    for (const auto& [id, pCreature] : pSession->getCreatureStorage()->getCreatures())
        if (pCreature && pCreature->isOnMap() && window.contains(pCreature->getPosition()))
            creatures.push_back(pCreature.get());
    std::vector<marok::worldmap::TCreatureHUDRenderInfo> records(creatures.size());
    QQuickItem* pMapWindow = bench.pController->getMapWindowItem();
    marok::worldmap::TLightmapQuickItem* pLight = light ? bench.pController->getLightMapItem() : nullptr;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.pController->getWorldMapItem()->requestPaintIfChanged());
        if (pLight != nullptr)
            benchmark::DoNotOptimize(pLight->repaint());
        const std::int32_t firstFloor = marok::renderer::computeFirstVisibleFloor(*pStorage,
                                                                                  pViewport->getCenterField());
        for (std::size_t i = 0; i < creatures.size(); ++i) {
            const marok::creatures::TCreature& creature = *creatures[i];
            marok::worldmap::TCreatureHUDRenderInfo& record = records[i];
            record.creatureId = creature.getId();
            record.name = creature.getName();
            record.position = creature.getDrawAnchor();
            record.healthPercent = creature.getHealthPercent();
            record.isHiddenByUpperFloor = !marok::renderer::isFreeAboveInPerspective(*pStorage, creature.getPosition(),
                                                                                     firstFloor);
            record.healthColorBrightness = pRender->lightnessAtSubfield(record.position);
        }
        benchmark::DoNotOptimize(records.data());
        const QPoint pointer = pMapWindow->mapFromScene(bench.window.mapFromGlobal(QCursor::pos())).toPoint();
        benchmark::DoNotOptimize(pointer);
        benchmark::DoNotOptimize(QGuiApplication::queryKeyboardModifiers());
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["creatures"] = double(creatures.size());
}
BENCHMARK(BM_MapWindowBareBaseline)->ArgName("light")->Arg(0)->Arg(1);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
