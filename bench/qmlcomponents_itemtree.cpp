// The drop-target search the drag filter runs on every mouse move while a drag is on: a window of
// about 2,000 items (40 panels of 10 rows, each row three cells and a drop area for another kind
// of drag), searched at a point over a drop area that refuses the drag, so the whole tree is
// walked. Beside it a bare depth-first walk of the same tree. An iteration is one search.
#include "qmlcomponents/itemtreesearch.h"

#include "guibenchmarkmain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char* const WINDOW_QML = R"(
import QtQuick 2.15
Item {
    width: 800; height: 600
    Repeater {
        model: 40
        Item {
            x: (index % 8) * 100; y: Math.floor(index / 8) * 120; width: 100; height: 120
            Repeater {
                model: 10
                Item {
                    y: index * 12; width: 100; height: 12
                    Repeater { model: 3; Item { x: index * 25; width: 25; height: 12 } }
                    DropArea { x: 75; width: 25; height: 12; keys: ["text/x-other-drag"] }
                }
            }
        }
    }
}
)";

class TItemTree
{
public:
    TItemTree()
    {
        QQmlComponent component(&m_engine);
        component.setData(QByteArray(WINDOW_QML), QUrl(QStringLiteral("qrc:/bench/Window.qml")));
        m_pRoot.reset(qobject_cast<QQuickItem*>(component.create()));
    }

    QQuickItem* root() const { return m_pRoot.get(); }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_pRoot;
};

int countItems(const QQuickItem* pItem)
{
    int count = 1;
    for (const QQuickItem* pChild : pItem->childItems())
        count += countItems(pChild);
    return count;
}

void BM_FindDropTargetAcceptingKeys(benchmark::State& state)
{
    TItemTree tree;
    if (tree.root() == nullptr) {
        state.SkipWithError("the window did not load");
        return;
    }
    const QStringList dragKeys{QStringLiteral("application/x-move-marok-object")};
    const QString className = QStringLiteral("QQuickDropArea");
    const QPointF point(390, 590);
    for (auto _ : state) {
        benchmark::DoNotOptimize(marok::qmlcomponents::findItemOfClassAtAcceptingKeys(point, tree.root()->childItems(),
                                                                                      className, dragKeys));
    }
    state.counters["items"] = countItems(tree.root());
}
BENCHMARK(BM_FindDropTargetAcceptingKeys)->Unit(benchmark::kMicrosecond);

void BM_BareDepthFirstWalk(benchmark::State& state)
{
    TItemTree tree;
    if (tree.root() == nullptr) {
        state.SkipWithError("the window did not load");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(countItems(tree.root()));
    state.counters["items"] = countItems(tree.root());
}
BENCHMARK(BM_BareDepthFirstWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
