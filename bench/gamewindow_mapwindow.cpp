// What the map window's frame step costs: updateBeforeRenderFrame over a full 15 x 11 view of a
// dense map (three objects a field, 30 creatures), the pointer on a field of the view, with the
// light map on and off, beside a bare baseline of what the step cannot avoid: the world-map
// item's update, one getGameActions at the pointer and one mouse-mapper call. The real pane
// (MapWindowPane.qml) sits in an offscreen window. The goal is within 1.5 times the baseline.
#include "framedsession.h"
#include "worldmaprig.h"

#include "client/qmlresources.h"
#include "client/qmltyperegistration.h"
#include "config/clientoption.h"
#include "config/rendererchoice.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "gamewindow/mousecursorcontroller.h"
#include "input/mouseinputmapper.h"
#include "qmlcomponents/registerqmltypes.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapgameactionprovider.h"
#include "renderer/worldmaprenderprovider.h"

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
        marok::client::registerQmlTypesOfAllComponents();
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
        marok::gamewindow::mouseCursorControllerInstance =
            std::make_shared<marok::gamewindow::TMouseCursorController>(nullptr, pOptions);
        window.resize(480, 352);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
        pPane.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!pPane)
            throw std::runtime_error(component.errorString().toStdString());
        pPane->setParentItem(window.contentItem());
        pPane->setSize(QSizeF(480, 352));
        pController = std::make_unique<marok::gamewindow::TMapWindowController>(&engine, pPane.get(), pOptions, pMapper);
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
        worldPoint = QPoint(32 * (field.x + field.z) + 16, 32 * (field.y + field.z) + 16);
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
    QPoint worldPoint;
    bool hovering = false;
};

void BM_MapWindowFrameStep(benchmark::State& state)
{
    TMapWindowBench bench(state.range(0) != 0);
    if (!bench.hovering) {
        state.SkipWithError("the pointer is not over the map window");
        return;
    }
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        bench.pController->updateBeforeRenderFrame();
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["light_map"] = bench.pController->getUseLightMap() ? 1 : 0;
}
BENCHMARK(BM_MapWindowFrameStep)->ArgName("light")->Arg(0)->Arg(1);

// What any frame step must do: the item's update, the point's actions and the mapper's choice.
void BM_MapWindowBareBaseline(benchmark::State& state)
{
    TMapWindowBench bench(false);
    const auto pProvider = bench.framed.pSession->getWorldMapGameActionProvider();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        bench.pController->getWorldMapItem()->update();
        const auto actions = pProvider->getGameActions(bench.worldPoint);
        const auto pChoice = bench.pMapper->getGameActionForMouseInput(
            marok::input::MOUSE_INPUT_AREA_GAME_WORLD, Qt::LeftButton, 0, actions);
        benchmark::DoNotOptimize(pChoice.get());
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_MapWindowBareBaseline);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
