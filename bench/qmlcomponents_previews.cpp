// An appearance preview of a full container window: an "AppearanceInstanceRenderer" with 40
// animated entries (spinning, flickering and ringing objects and walking outfits) whose storage
// advances every 16 ms frame, each advance followed by the rebuild of the draw commands that the
// polish step would make. Beside it the bare cost of making the same 40 sprite commands under a
// camera command from ready records. An iteration is a frame; both report their allocations.
#include "qmlcomponents/previews/appearanceinstancerenderer.h"
#include "qmlcomponents/registerqmltypes.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "renderer/appearanceinstancespritedrawcommandinfo.h"
#include "renderer/scenegraphdrawcommand.h"

#include "countingallocator.h"
#include "kitappearances.h"
#include "qtbenchmarkmain.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int PREVIEW_ENTRIES = 40;
constexpr int ENTRIES_PER_ROW = 8;
constexpr qint64 FRAME_MILLISECONDS = 16;

// The renderer with its engine, storage manager and entries, as a container window holds them.
struct TPreviewRig
{
    TPreviewRig()
        : storagesManager(
            std::make_shared<marok::appearances::TAppearanceInstanceFactory>(marok::bench::kitAppearancesManager()))
    {
        engine.rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"),
                                                 &storagesManager);
        QQmlComponent component(&engine);
        component.setData("import com.brantel.qmlcomponents 1.0\n"
                          "AppearanceInstanceRenderer { width: 256; height: 160; center: true; animated: true }\n",
                          QUrl(QStringLiteral("qrc:/previewbenchmark.qml")));
        pRenderer.reset(qobject_cast<marok::qmlcomponents::TAppearanceInstanceRenderer*>(component.create()));
        if (!pRenderer) {
            std::fprintf(stderr, "cannot create the renderer: %s\n", qPrintable(component.errorString()));
            std::abort();
        }
        // Objects that animate in the kit, and every fifth entry a walking outfit.
        const int animatedObjects[] = {121, 122, 123, 124};
        for (int index = 0; index < PREVIEW_ENTRIES; ++index) {
            std::unique_ptr<marok::qmlcomponents::TAppearanceInstanceInfoQmlType> pInfo;
            if (index % 5 == 4) {
                auto pOutfit = std::make_unique<marok::qmlcomponents::TOutfitAppearanceInstanceQmlType>();
                pOutfit->setTypeID(201);
                pOutfit->setMoving(true);
                pOutfit->setMovementSpeedInMillisecondsPerField(400);
                pInfo = std::move(pOutfit);
            } else {
                pInfo = std::make_unique<marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType>();
                pInfo->setTypeID(animatedObjects[index % 4]);
            }
            pInfo->setPosition(QPoint(32 * (index % ENTRIES_PER_ROW), 32 * (index / ENTRIES_PER_ROW)));
            pRenderer->appendInstance(pInfo.get());
            infos.push_back(std::move(pInfo));
        }
        pRenderer->refreshAppearanceInstances();
        pRenderer->rebuildDrawCommands();
    }

    ~TPreviewRig()
    {
        pRenderer->clearInstances();
        pRenderer.reset();
    }

    // One frame: the storage advances its instances, then the commands are rebuilt.
    void frame()
    {
        now += FRAME_MILLISECONDS;
        storagesManager.updateAnimations(now);
        pRenderer->rebuildDrawCommands();
    }

    QQmlEngine engine;
    marok::appearances::TAppearanceInstanceGenericStoragesManager storagesManager;
    std::vector<std::unique_ptr<marok::qmlcomponents::TAppearanceInstanceInfoQmlType>> infos;
    std::unique_ptr<marok::qmlcomponents::TAppearanceInstanceRenderer> pRenderer;
    qint64 now = 1000;
};

void BM_PreviewRebuildPerAnimationFrame(benchmark::State& state)
{
    TPreviewRig rig;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        rig.frame();
        benchmark::DoNotOptimize(rig.pRenderer->getScenegraphDrawCommands().get());
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_PreviewRebuildPerAnimationFrame);

// The floor under the rebuild: the 40 sprite commands of the same entries from records made
// beforehand, under one camera command.
void BM_BareSpriteCommandsFromReadyRecords(benchmark::State& state)
{
    TPreviewRig rig;
    std::vector<marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact> records;
    const auto* pTree = dynamic_cast<const marok::renderer::TScenegraphDrawCommandWithChilds*>(
        rig.pRenderer->getScenegraphDrawCommands().get());
    for (const auto& pChild : pTree->getChildren()) {
        const auto& sprite = static_cast<const marok::renderer::TSpriteScenegraphDrawCommand&>(*pChild);
        marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact record;
        record.m_pSpriteInfo = std::static_pointer_cast<marok::appearances::IAppearanceInstanceSpriteInfo>(
            std::shared_ptr<marok::sprites::ISpriteIdentifier>(sprite.getSpriteIdentifier()->clone()));
        record.m_pixelX = sprite.getTargetRect().x();
        record.m_pixelY = sprite.getTargetRect().y();
        records.push_back(record);
    }
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    std::unique_ptr<marok::renderer::IScenegraphDrawCommand> pTreeCopy;
    for (auto _ : state) {
        auto pCamera = marok::renderer::makeCameraDrawCommand(QMatrix4x4());
        for (const auto& record : records)
            pCamera->addChild(
                std::make_unique<marok::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(record));
        pTreeCopy = std::move(pCamera);
        benchmark::DoNotOptimize(pTreeCopy.get());
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_BareSpriteCommandsFromReadyRecords);

}  // namespace

// Items need a GUI application, with the component library registered; no window is shown.
class TPreviewBenchmarkApplication : public QGuiApplication
{
public:
    TPreviewBenchmarkApplication(int& argc, char** argv)
        : QGuiApplication((useOffscreenPlatform(), argc), argv)
    {
        marok::qmlcomponents::initQmlComponentsResources();
        marok::qmlcomponents::registerQmlTypes();
    }

private:
    static void useOffscreenPlatform()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

MAROK_BENCHMARK_MAIN_WITH_APPLICATION(TPreviewBenchmarkApplication)
