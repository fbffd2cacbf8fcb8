// A full world-map view (fullviewframe.h, about 6,000 sprites) on its way into the scene graph,
// without a window: the world-map item's tree of the frame's sorted records through a fixed
// camera, converted into nodes with warm pools and cached textures (a benchmark texture creator
// that uploads nothing).
// - Still view: the same tree every frame.
// - Walking view: the camera moves one pixel a frame, so every sprite's rectangle changes; beside
//   it a bare baseline that updates as many pre-made textured-rectangle geometries by hand.
// - Whole paint: the item's tree and its conversion, still and walking.
// Every benchmark reports its heap allocations per frame; an iteration is a frame.
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "qmlcomponents/scenegraph/scenegraphdrawcommandsnode.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/sortedspriterecordssource.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcameraviewport.h"
#include "sprites/sprite.h"

#include "countingallocator.h"
#include "fullviewframe.h"
#include "qtbenchmarkmain.h"
#include "texturefakes.h"

#include <QSGGeometry>
#include <QSGNode>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using marok::renderer::IScenegraphDrawCommand;

class TFrameSource : public marok::renderer::ISortedSpriteRecordsSource
{
public:
    const std::shared_ptr<TSpriteRecords>& getSortedSpriteRecords() const override { return m_pRecords; }

private:
    std::shared_ptr<TSpriteRecords> m_pRecords = std::make_shared<TSpriteRecords>(marok::bench::frame().sortedRecords);
};

// Every sprite of the frame is a picture of its frame size.
class TFrameSpriteResolver : public marok::sprites::TSpriteResolver
{
public:
    TFrameSpriteResolver()
        : TSpriteResolver(nullptr, nullptr)
        , m_pSmall(picture(32))
        , m_pLarge(picture(64))
    {
    }

    std::shared_ptr<marok::sprites::TSprite> resolve(const marok::sprites::ISpriteIdentifier& identifier) override
    {
        const auto& info = static_cast<const marok::appearances::IAppearanceInstanceSpriteInfo&>(identifier);
        return info.getSize().width() > 32 ? m_pLarge : m_pSmall;
    }

private:
    static std::shared_ptr<marok::sprites::TSprite> picture(int size)
    {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xff336699);
        return std::make_shared<marok::sprites::TSingleSprite>(image);
    }

    std::shared_ptr<marok::sprites::TSprite> m_pSmall;
    std::shared_ptr<marok::sprites::TSprite> m_pLarge;
};

// The item over the frame with its fixed camera, and the node it paints into, after two paints.
class TScene
{
public:
    TScene()
    {
        m_pCamera->setViewSize(480, 352);
        m_pCamera->setCameraPosition(m_cameraX, (30968 + 7) * 32, 0);
        m_item.setProviders(std::make_shared<TFrameSource>(), m_pCamera);
        // As the item sets it up under OpenGL.
        m_pNode->setKeepsQtRect(false);
        m_root.appendChildNode(m_pNode);
        paint();
        paint();
    }

    std::unique_ptr<IScenegraphDrawCommand>& tree() { return m_item.getScenegraphDrawCommands(); }
    void convert(const std::unique_ptr<IScenegraphDrawCommand>& pTree)
    {
        m_provider.onBeforeRenderNewFrame();
        m_pNode->updateFromDrawCommands(pTree);
    }
    void paint() { convert(tree()); }
    // One pixel east or back west, by turns.
    void walk()
    {
        m_step = -m_step;
        m_cameraX += m_step;
        m_pCamera->setCameraPosition(m_cameraX, (30968 + 7) * 32, 0);
    }

private:
    int m_cameraX = (31860 + 9) * 32;
    int m_step = -1;
    std::shared_ptr<marok::renderer::TWorldMapCameraViewport> m_pCamera =
        std::make_shared<marok::renderer::TWorldMapCameraViewport>();
    marok::worldmap::TWorldMapQuickItem m_item;
    marok::renderer::TSpriteTextureProvider m_provider{std::make_shared<marok::test::textures::TFakeTextureCreator>(),
                                                       std::make_shared<TFrameSpriteResolver>(), false};
    QSGRootNode m_root;
    marok::qmlcomponents::TQSGScenegraphDrawCommandsNode* m_pNode =
        new marok::qmlcomponents::TQSGScenegraphDrawCommandsNode(&m_provider);
};

void reportSprites(benchmark::State& state, std::int64_t allocationsBefore)
{
    const std::size_t sprites = marok::bench::frame().sortedRecords.size();
    state.counters["sprites"] = static_cast<double>(sprites);
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(marok::bench::allocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * sprites));
}

void BM_ConvertStillView(benchmark::State& state)
{
    TScene scene;
    const std::unique_ptr<IScenegraphDrawCommand> pTree = std::move(scene.tree());
    scene.convert(pTree);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        scene.convert(pTree);
    reportSprites(state, allocationsBefore);
}
BENCHMARK(BM_ConvertStillView);

void BM_ConvertWalkingView(benchmark::State& state)
{
    TScene scene;
    const std::unique_ptr<IScenegraphDrawCommand> pWest = std::move(scene.tree());
    scene.walk();
    const std::unique_ptr<IScenegraphDrawCommand> pEast = std::move(scene.tree());
    scene.convert(pWest);
    scene.convert(pEast);
    bool east = false;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        east = !east;
        scene.convert(east ? pEast : pWest);
    }
    reportSprites(state, allocationsBefore);
}
BENCHMARK(BM_ConvertWalkingView);

// The least a walking frame costs: one textured rectangle per sprite, moved by a pixel.
void BM_BareTexturedRectanglesWalking(benchmark::State& state)
{
    std::vector<std::unique_ptr<QSGGeometry>> geometries;
    std::vector<QRectF> rectangles;
    for (const auto& record : marok::bench::frame().sortedRecords) {
        geometries.push_back(std::make_unique<QSGGeometry>(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4));
        rectangles.push_back(QRectF(record.getTargetRect()));
    }
    const QRectF source(0, 0, 1, 1);
    qreal shift = 0;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        shift = 1 - shift;
        for (std::size_t index = 0; index < geometries.size(); ++index)
            QSGGeometry::updateTexturedRectGeometry(geometries[index].get(), rectangles[index].translated(shift, 0),
                                                    source);
        benchmark::DoNotOptimize(geometries.front()->vertexData());
    }
    reportSprites(state, allocationsBefore);
}
BENCHMARK(BM_BareTexturedRectanglesWalking);

void BM_WholePaintStill(benchmark::State& state)
{
    TScene scene;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        scene.paint();
    reportSprites(state, allocationsBefore);
}
BENCHMARK(BM_WholePaintStill);

void BM_WholePaintWalking(benchmark::State& state)
{
    TScene scene;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        scene.walk();
        scene.paint();
    }
    reportSprites(state, allocationsBefore);
}
BENCHMARK(BM_WholePaintWalking);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
