// What one mouse move of a drag costs over a game window of about 3,000 items: the drag filter
// searching the drop area under the cursor and the drag-move event it posts there, beside a bare
// walk over the same tree that tests only each item's visibility and whether it holds the point.
// The point lies in the area the search reaches last, so both visit the whole tree. The drag
// move should stay within 1.5 times the bare walk ("ratio" of the drag move).
#include "guibenchmarkmain.h"

#include "gamewindow/draganddrop/draganddropcontrollereventfilter.h"
#include "qmlcomponents/itemtreesearch.h"

#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// 20 panels side by side, 15 rows each, a drop area and 8 slots per row.
const char* const GAME_WINDOW_QML = R"(
import QtQuick 2.15
Item {
    width: 800; height: 600
    Repeater {
        model: 20
        Item {
            x: index * 40; width: 40; height: 600
            Repeater {
                model: 15
                Item {
                    y: index * 40; width: 40; height: 40
                    DropArea { anchors.fill: parent; keys: ["application/x-move-marok-object"] }
                    Repeater { model: 8; Item { y: index * 5; width: 40; height: 5 } }
                }
            }
        }
    }
}
)";

// The first panel's first row: the last place the top-down search looks.
const QPointF POINT(20, 20);

class TGameWindowTree
{
public:
    TGameWindowTree()
    {
        QQmlComponent component(&m_engine);
        component.setData(QByteArray(GAME_WINDOW_QML), QUrl(QStringLiteral("qrc:/bench/GameWindow.qml")));
        m_pRoot.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_pRoot) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        m_pRoot->setParentItem(m_window.contentItem());
    }

    QQuickItem* root() const { return m_pRoot.get(); }
    QQuickWindow& window() { return m_window; }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_pRoot;
};

TGameWindowTree& tree()
{
    static TGameWindowTree instance;
    return instance;
}

int countItems(const QQuickItem* pItem)
{
    int count = 1;
    for (const QQuickItem* pChild : pItem->childItems())
        count += countItems(pChild);
    return count;
}

// Visible items holding the point, over the whole tree.
int bareWalk(const QQuickItem* pItem, const QPointF& scenePoint)
{
    int holding = 0;
    for (const QQuickItem* pChild : pItem->childItems()) {
        if (!pChild->isVisible())
            continue;
        holding += pChild->contains(pChild->mapFromScene(scenePoint)) ? 1 : 0;
        holding += bareWalk(pChild, scenePoint);
    }
    return holding;
}

void BM_BareWalk(benchmark::State& state)
{
    QQuickItem* pRoot = tree().root();
    if (pRoot == nullptr) {
        state.SkipWithError("the tree could not be made");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(bareWalk(pRoot, POINT));
    state.counters["items"] = countItems(pRoot);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareWalk);

void BM_DragMove(benchmark::State& state)
{
    QQuickItem* pRoot = tree().root();
    if (pRoot == nullptr) {
        state.SkipWithError("the tree could not be made");
        return;
    }
    // The first row's drop area, after every other one.
    if (marok::qmlcomponents::findDropArea(POINT, pRoot,
                                           marok::gamewindow::TDragAndDropControllerEventFilter::MIME_TYPE)
        == nullptr) {
        state.SkipWithError("no drop area under the point");
        return;
    }
    marok::gamewindow::TDragAndDropControllerEventFilter filter(pRoot);
    filter.beginDrag();
    QMouseEvent move(QEvent::MouseMove, POINT, POINT, POINT, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    for (auto _ : state) {
        filter.eventFilter(&tree().window(), &move);
        // The drop area handles its drag-move event.
        QCoreApplication::sendPostedEvents();
    }
    state.counters["items"] = countItems(pRoot);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DragMove);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
