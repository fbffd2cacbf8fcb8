// The tutorial overlay's frame over a window of 3,000 items holding 10 markers, when nothing
// moved, beside the bare search for the markers that every frame needs. An unchanged frame may
// make no item and write no property. The trail names its markers but shows no mouse, whose
// pictures this program does not provide.
#include "gameactions/tutorialactions.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/tutorial/tutorialoverlaycontroller.h"
#include "input/eventfiltermanager.h"
#include "qmlcomponents/itemtreesearch.h"
#include "qmlcomponents/registerqmltypes.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"

#include "guibenchmarkmain.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int BRANCHES = 30;
constexpr int ITEMS_PER_BRANCH = 99;
constexpr int MARKERS = 10;

// 30 branches of 99 items (a window's widgets and dialogs) under one root, with a marker in
// every third branch; 3,000 items in all.
struct TMarkedWindow
{
    TMarkedWindow()
    {
        root.setSize(QSizeF(1200, 900));
        overlayParent.setSize(root.size());
        int markerId = 0;
        for (int branch = 0; branch < BRANCHES; ++branch) {
            auto* pBranch = new QQuickItem(&root);
            pBranch->setPosition(QPointF(branch * 40, 10));
            pBranch->setSize(QSizeF(40, 800));
            for (int index = 0; index < ITEMS_PER_BRANCH; ++index) {
                auto* pItem = new QQuickItem(pBranch);
                pItem->setPosition(QPointF(0, index * 8));
                pItem->setSize(QSizeF(40, 8));
            }
            if (branch % 3 == 0 && markerId < MARKERS) {
                auto* pMarker = new marok::qmlcomponents::TTutorialMarkerQuickItem(pBranch->childItems().at(50));
                pMarker->setMarkerID(++markerId);
                pMarker->setSize(QSizeF(32, 32));
            }
        }
    }

    QQuickItem root;
    QQuickItem overlayParent;
};

void BM_TutorialOverlayFrameUnchanged(benchmark::State& state)
{
    marok::qmlcomponents::initQmlComponentsResources();
    marok::gamewindow::registerEveryFeatureQml();
    QQmlEngine engine;
    TMarkedWindow window;
    marok::gamewindow::TTutorialOverlayController overlay(
        &engine, &window.overlayParent, &window.root,
        std::make_shared<marok::input::TEventFilterManager>(nullptr, nullptr, nullptr));
    overlay.handleGameAction(std::make_shared<marok::gameactions::TGameActionChangeTutorialModeEnabled>(1));
    overlay.handleGameAction(std::make_shared<marok::gameactions::TGameActionAddHintAtTutorialMarker>(
        1u, QStringLiteral("<b>Walk</b> here"), QStringLiteral("bottomLeft"), true));
    overlay.handleGameAction(std::make_shared<marok::gameactions::TGameActionAddMouseTrailHintAtTutorialMarker>(
        marok::gameactions::TMouseTrailHint{1, 2, 0, 0}));
    const QList<QQuickItem*> items = window.overlayParent.childItems();
    std::vector<std::unique_ptr<QSignalSpy>> writes;
    for (QQuickItem* pItem : items)
        for (const char* signal : {SIGNAL(xChanged()), SIGNAL(widthChanged())})
            writes.push_back(std::make_unique<QSignalSpy>(pItem, signal));
    for (auto _ : state)
        overlay.updateOverlayItems();
    bool written = window.overlayParent.childItems() != items;
    for (const auto& pSpy : writes)
        written = written || pSpy->count() != 0;
    if (written || overlay.overlayItems().size() != std::size_t(MARKERS))
        state.SkipWithError("an unchanged frame made an item or wrote a value");
}
BENCHMARK(BM_TutorialOverlayFrameUnchanged);

void BM_BareMarkerSearch(benchmark::State& state)
{
    TMarkedWindow window;
    for (auto _ : state) {
        auto markers = marok::qmlcomponents::findTutorialMarkerItems(&window.root);
        benchmark::DoNotOptimize(markers.data());
        if (markers.size() != std::size_t(MARKERS))
            state.SkipWithError("the window holds other markers");
    }
}
BENCHMARK(BM_BareMarkerSearch);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
