// The cyclopedia's world map fully zoomed out over the map world of its render tests, with 400
// minimap markers, 100 raids and the player shown: the provider's rebuild of the whole tree, and
// a frame while a sub-area pulses (the provider's update, which keeps a still map's tree and
// moves only the pulse, plus conversion into scene-graph nodes with cached textures from a
// texture creator that uploads nothing), beside the bare cost of making the same
// number of sprite commands from ready records. An iteration is a build or a frame; every
// benchmark reports its heap allocations per iteration. The frame's goal is below 2 ms.
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/minimaprendererscenegraphdrawcommandprovider.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "qmlcomponents/scenegraph/scenegraphdrawcommandsnode.h"
#include "renderer/imageresourcespritedrawcommand.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/spriteresolver.h"

#include "countingallocator.h"
#include "guibenchmarkmain.h"
#include "maprenderworld.h"
#include "texturefakes.h"

#include <QSGNode>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using marok::renderer::IScenegraphDrawCommand;
using marok::worldmap::TWorldMapCoordinate;

// Every sprite is one small plain picture.
class TPlainCyclopediaMapResolver : public marok::sprites::TSpriteResolver
{
public:
    TPlainCyclopediaMapResolver()
        : TSpriteResolver(nullptr, nullptr)
    {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xff808080);
        m_pPicture = std::make_shared<marok::sprites::TSingleSprite>(image);
    }

    std::shared_ptr<marok::sprites::TSprite> resolve(const marok::sprites::ISpriteIdentifier&) override
    {
        return m_pPicture;
    }

private:
    std::shared_ptr<marok::sprites::TSprite> m_pPicture;
};

int countSprites(const IScenegraphDrawCommand& command)
{
    if (command.getType() == marok::renderer::DRAW_COMMAND_TYPE_SPRITE)
        return 1;
    int count = 0;
    if (command.hasChildren())
        for (const auto& pChild :
             static_cast<const marok::renderer::TScenegraphDrawCommandWithChilds&>(command).getChildren())
            count += countSprites(*pChild);
    return count;
}

// The world, its storages and the provider over a 1920 x 1080 view at 1/32.
class TCyclopediaMapScene
{
public:
    TCyclopediaMapScene()
    {
        m_pStatic->setMapAssetData(marok::test::maprender::mapRenderWorldAsset());
        marok::test::maprender::resolveMapRenderMasks(*m_pStatic);
        for (int i = 0; i < 400; ++i)
            m_pMarkers->setMarker({TWorldMapCoordinate(i % 20 * 12, i / 20 * 12, 7), quint8(i % 20), QString(), {}});
        m_pMap->setCyclopediaMapStaticDataStorage(m_pStatic);
        for (int i = 0; i < 100; ++i)
            m_pMap->addActiveRaid(TWorldMapCoordinate(i * 2, 250 - i * 2, 7));
        m_pStorage->setStaticDataStorage(m_pStatic);
        m_pStorage->setCyclopediaMapStorage(m_pMap);
        m_pStorage->setResourceSpritesManager(&m_sprites);
        QList<bool> filter;
        for (int i = 0; i < 20; ++i)
            filter.append(true);
        m_pStorage->setMinimapMarkersFilter(filter);
        m_pStorage->invalidateIconRenderInfos();
        const auto pCamera = m_pStorage->getCamera();
        pCamera->setViewportSize(1920, 1080);
        pCamera->setScaleFactor(0.03125f);
        pCamera->setTopLeftSubfieldCoordinate(marok::worldmap::TWorldMapSubfieldCoordinate(-32 * 32, -32 * 32, 7));
        m_root.appendChildNode(m_pNode);
    }

    marok::minimap::TMinimapRendererScenegraphDrawCommandProvider& provider() { return m_provider; }
    marok::minimap::TMinimapRenderInfoStorage& storage() { return *m_pStorage; }
    void convert()
    {
        m_textures.onBeforeRenderNewFrame();
        m_pNode->updateFromDrawCommands(m_provider.getScenegraphDrawCommands());
    }

private:
    marok::sprites::TResourceSpritesManager m_sprites;
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMarkers =
        std::make_shared<marok::minimap::TMinimapMarkerStorage>();
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStatic =
        std::make_shared<marok::cyclopedia::TCyclopediaMapStaticDataStorage>(m_pMarkers);
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStorage> m_pMap =
        std::make_shared<marok::cyclopedia::TCyclopediaMapStorage>();
    std::shared_ptr<marok::minimap::TMinimapRenderInfoStorage> m_pStorage =
        std::make_shared<marok::minimap::TMinimapRenderInfoStorage>();
    marok::minimap::TMinimapRendererScenegraphDrawCommandProvider m_provider{m_pStorage};
    marok::renderer::TSpriteTextureProvider m_textures{std::make_shared<marok::test::textures::TFakeTextureCreator>(),
                                                       std::make_shared<TPlainCyclopediaMapResolver>(), false};
    QSGRootNode m_root;
    marok::qmlcomponents::TQSGScenegraphDrawCommandsNode* m_pNode =
        new marok::qmlcomponents::TQSGScenegraphDrawCommandsNode(&m_textures);
};

void reportPerIteration(benchmark::State& state, std::int64_t allocationsBefore, int sprites)
{
    state.counters["sprites"] = sprites;
    state.counters["allocations_per_iteration"] = benchmark::Counter(
        double(marok::bench::allocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
}

void BM_BuildZoomedOutView(benchmark::State& state)
{
    TCyclopediaMapScene scene;
    scene.provider().updateSpriteDrawCommands();
    const int sprites = countSprites(*scene.provider().getScenegraphDrawCommands());
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        // The provider keeps a tree while nothing it was made from changes; turning the zones
        // (none is selected) on or off makes every build a whole one.
        scene.provider().showZones = !scene.provider().showZones;
        scene.provider().updateSpriteDrawCommands();
    }
    reportPerIteration(state, allocationsBefore, sprites);
}
BENCHMARK(BM_BuildZoomedOutView)->Unit(benchmark::kMicrosecond);

void BM_PulsingSubAreaFrame(benchmark::State& state)
{
    TCyclopediaMapScene scene;
    scene.provider().showZones = true;
    scene.storage().setSelectedAreaIds({11, 12, 21});
    scene.provider().updateSpriteDrawCommands();
    scene.convert();
    scene.convert();
    const int sprites = countSprites(*scene.provider().getScenegraphDrawCommands());
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        scene.provider().updateSpriteDrawCommands();
        scene.convert();
    }
    reportPerIteration(state, allocationsBefore, sprites);
}
BENCHMARK(BM_PulsingSubAreaFrame)->Unit(benchmark::kMicrosecond);

// The least a build costs: as many image sprite commands, made from records at hand.
void BM_BareSpriteCommandsFromReadyRecords(benchmark::State& state)
{
    TCyclopediaMapScene scene;
    scene.provider().updateSpriteDrawCommands();
    const int sprites = countSprites(*scene.provider().getScenegraphDrawCommands());
    const std::vector<marok::worldmap::TGenericWorldMapAreaData> records = scene.storage().getIconRenderInfos();
    const QString image = QStringLiteral(":/images/minimap/markers.png");
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        auto pRoot = marok::renderer::makeDrawCommandWithChilds();
        for (int i = 0; i < sprites; ++i) {
            const auto& area = records[std::size_t(i) % records.size()].area;
            pRoot->addChild(marok::renderer::makeImageResourceSpriteDrawCommand(image, QRect(0, 0, 11, 11),
                                                                                area.first.x, area.first.y));
        }
        benchmark::DoNotOptimize(pRoot.get());
    }
    reportPerIteration(state, allocationsBefore, sprites);
}
BENCHMARK(BM_BareSpriteCommandsFromReadyRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
