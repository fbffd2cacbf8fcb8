// The sidebar minimap's paint: a 180 x 180 view over nine loaded tiles, panned one field a frame
// back and forth across the corner of four of them, so that no tile changes and every image node
// is reused. Beside it a bare baseline that makes one transform node and attaches nine ready image
// nodes by hand. The software scene graph of an offscreen window makes the nodes and textures;
// an iteration is a paint. Both report time and heap allocations per paint; the minimap paint
// fails when it makes a texture.
#include "config/rendererchoice.h"
#include "gamewindow/minimap/minimapquickitem.h"
#include "minimap/minimaprenderprovider.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"

#include "countingallocator.h"
#include "guibenchmarkmain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using marok::worldmap::TWorldMapCoordinate;

constexpr int MINIMAP_BENCH_VIEW = 180;
constexpr int MINIMAP_BENCH_TILES = 9;

// The item's paint, callable outside a frame; the item itself stays hidden so that the window
// never paints it.
class TBenchMinimapItem : public marok::minimap::TMinimapQuickItem
{
public:
    using TMinimapQuickItem::TMinimapQuickItem;
    QSGNode* paint(QSGNode* pOldNode) { return updatePaintNode(pOldNode, nullptr); }
};

// The offscreen platform has no OpenGL: the software scene graph, chosen before any window.
struct TMinimapBenchSoftwareSceneGraph
{
    TMinimapBenchSoftwareSceneGraph()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        marok::config::setActiveRenderer(marok::config::EQtRenderer::Software);
    }
};

struct TMinimapPaintRig
{
    TMinimapPaintRig()
    {
        window.resize(MINIMAP_BENCH_VIEW, MINIMAP_BENCH_VIEW);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (!window.isSceneGraphInitialized() && waited.elapsed() < 20000) {
            window.update();
            QCoreApplication::processEvents();
        }
        if (!window.isSceneGraphInitialized()) {
            std::fprintf(stderr, "the window's scene graph did not start\n");
            std::abort();
        }
        // Nine tiles of 3 x 3 around the tile at (512, 512), each with some explored fields.
        for (int ty = 0; ty < 3; ++ty)
            for (int tx = 0; tx < 3; ++tx)
                for (int i = 0; i < 256; i += 3)
                    pTiles->setFieldData(TWorldMapCoordinate(256 + 256 * tx + i, 256 + 256 * ty + (i * 7) % 256, 7),
                                         QColor(153, 153, 153), 150, false, false);
        pArea->setViewportSize(MINIMAP_BENCH_VIEW, MINIMAP_BENCH_VIEW);
        pArea->setCenter(TWorldMapCoordinate(512, 512, 7));
        item.setVisible(false);
        item.setParentItem(window.contentItem());
        item.setRenderProviderAndVisibleArea(std::make_shared<marok::minimap::TMinimapRenderProvider>(pTiles, pArea),
                                             pArea);
    }

    ~TMinimapPaintRig() { dropNode(); }

    void dropNode()
    {
        if (pNode == nullptr)
            return;
        // The item paints a backdrop holding its transform; the tile nodes under the transform
        // stay the item's and leave it before the backdrop goes.
        if (QSGNode* pTransform = pNode->firstChild()) {
            while (QSGNode* pChild = pTransform->firstChild())
                pTransform->removeChildNode(pChild);
        }
        delete pNode;
        pNode = nullptr;
    }

    TMinimapBenchSoftwareSceneGraph softwareSceneGraph;
    std::shared_ptr<marok::minimap::TMinimapTileStorage> pTiles =
        std::make_shared<marok::minimap::TMinimapTileStorage>();
    std::shared_ptr<marok::minimap::TMinimapVisibleArea> pArea =
        std::make_shared<marok::minimap::TMinimapVisibleArea>();
    QQuickWindow window;
    TBenchMinimapItem item;
    QSGNode* pNode = nullptr;
};

TMinimapPaintRig& minimapPaintRig()
{
    static TMinimapPaintRig rig;
    return rig;
}

void BM_MinimapPaintWhilePanning(benchmark::State& state)
{
    TMinimapPaintRig& rig = minimapPaintRig();
    if (rig.pTiles->getTiles().size() != MINIMAP_BENCH_TILES) {
        state.SkipWithError("the rig does not hold nine tiles");
        return;
    }
    rig.pNode = rig.item.paint(rig.pNode);
    const quint64 texturesBefore = rig.item.texturesMade();
    int step = 1;
    int offset = 0;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        // Twenty fields either way of the corner keep the same four tiles in view.
        if (offset == 20 || offset == -20)
            step = -step;
        offset += step;
        rig.pArea->moveHorizontally(step);
        rig.pNode = rig.item.paint(rig.pNode);
        benchmark::DoNotOptimize(rig.pNode);
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["tiles_drawn"] = double(rig.item.cachedNodeCount());
    if (rig.item.texturesMade() != texturesBefore)
        state.SkipWithError("panning without tile changes made a texture");
}
BENCHMARK(BM_MinimapPaintWhilePanning);

void BM_MinimapPaintBaselineNineReadyNodes(benchmark::State& state)
{
    TMinimapPaintRig& rig = minimapPaintRig();
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(0xff999999);
    std::vector<std::unique_ptr<QSGImageNode>> nodes;
    for (int i = 0; i < MINIMAP_BENCH_TILES; ++i) {
        nodes.emplace_back(rig.window.createImageNode());
        nodes.back()->setTexture(rig.window.createTextureFromImage(image));
        nodes.back()->setOwnsTexture(true);
        nodes.back()->setRect(QRectF(256 * (i % 3), 256 * (i / 3), 256, 256));
        nodes.back()->setFlag(QSGNode::OwnedByParent, false);
    }
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        auto* pTransform = new QSGTransformNode();
        pTransform->setMatrix(rig.pArea->getTransform());
        for (const auto& pNode : nodes)
            pTransform->appendChildNode(pNode.get());
        benchmark::DoNotOptimize(pTransform);
        while (QSGNode* pChild = pTransform->firstChild())
            pTransform->removeChildNode(pChild);
        delete pTransform;
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_MinimapPaintBaselineNineReadyNodes);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
