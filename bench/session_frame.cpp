// What one frame of a session costs: onPrepareNextFrameToRender of a fully built session with a
// walking player creature, beside a bare loop that calls the same twelve per-frame operations
// and the creature, viewport, camera and render-provider updates directly with the same
// timestamps. Heap allocations are counted by a replaced global operator new; the per-frame
// step is meant to make none in steady state.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "chat/textstorage.h"
#include "config/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/progressstorage.h"
#include "effects/effectstorage.h"
#include "game/cooldownstorage.h"
#include "game/gamesessionbase.h"
#include "game/gamesessionmetainfo.h"
#include "game/passiveabilityinfostorage.h"
#include "game/spellinfostorage.h"
#include "input/keyboardshortcuthandler.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "shared/clock/clockservice.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokclipboardhelper.h"
#include "shared/product/marokfilesystemhelper.h"
#include "shared/product/marokurltools.h"
#include "sound/objectsoundcontroller.h"
#include "sound/soundcontroller.h"
#include "sound/soundstorage.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmaprenderprovider.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

std::atomic<std::int64_t> g_allocations{0};

}  // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* pMemory = std::malloc(size ? size : 1))
        return pMemory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete[](void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete(void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}

void operator delete[](void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}

namespace {

using marok::worldmap::TWorldMapCoordinate;

constexpr ::shared::TMilliseconds FRAME_MILLISECONDS = 16;
constexpr ::shared::TMilliseconds STEP_MILLISECONDS = 200;

// A session built as a playback builds itself, with every provider and handler.
class TBenchmarkSession : public marok::game::TGameSessionBase
{
public:
    using TGameSessionBase::TGameSessionBase;

    void initialize(const std::shared_ptr<marok::game::TGameSessionMetaInfo>& pMetaInfo) override
    {
        TGameSessionBase::initialize(pMetaInfo);
        createStorages(pMetaInfo);
        createProtocolMessageHandlers();
        connectProtocolMessageQueue();
        createRenderProviders();
        createSoundProviders();
        createGameActionHandlers();
        connectGameActionRouter();
    }
    void start() override { }
    void stop() override { }
    void processNetwork() override { }

    // The twelve per-frame storages, in the order of the frame.
    std::vector<::shared::INextFrameUpdatable*> frameStorages() const
    {
        const auto& pManager = m_pCharacterConfigurationManager;
        return {m_pWorldMapStorage.get(),
                m_pEffectStorage.get(),
                m_pTextStorage.get(),
                m_pCooldownStorage.get(),
                m_pAmbientLightStorage.get(),
                pManager->getItemTrackingStorage().get(),
                pManager->getGainWasteStorage().get(),
                pManager->getImpactStorage().get(),
                pManager->getDamageInputStorage().get(),
                pManager->getProgressStorage().get(),
                pManager->getHuntingSessionStorage().get(),
                m_pSoundStorage.get()};
    }
};

// The client-wide services, a fully built session over them with a sound controller, and its
// player creature, which walks east one field per step, for ever.
struct TFramedSession
{
    TFramedSession()
    {
        auto pAppearancesManager = std::make_shared<marok::appearances::TAppearancesManager>();
        pSession = std::make_shared<TBenchmarkSession>(
            std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(baseDirectory.path()),
                                                                    std::make_shared<::shared::TFileSystemHelper>()),
            pAppearancesManager, std::make_shared<marok::appearances::TAppearanceInstanceFactory>(pAppearancesManager),
            std::make_shared<marok::config::TClientOptions>(), std::make_shared<marok::shared::TMarokClipboardHelper>(),
            std::make_shared<marok::shared::TMarokUrlTools>(), std::make_shared<::shared::TClockService>(),
            std::make_shared<marok::cyclopedia::TItemPriceStorage>(),
            std::make_shared<marok::sound::TSoundController>(),
            std::make_shared<marok::input::TKeyboardShortcutHandler>(), &spellInfoStorage, &passiveAbilityInfoStorage);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        pPlayer->setPosition(TWorldMapCoordinate(1000, 1000, 7));
        Q_EMIT pSession->getCreatureStorage()->playerAdded(pPlayer);
    }

    // The timestamp of the next frame; a new step starts where the previous one ended.
    ::shared::TMilliseconds nextFrame()
    {
        now += FRAME_MILLISECONDS;
        if (!pPlayer->isWalking()) {
            const TWorldMapCoordinate position = pPlayer->getPosition();
            // East and back, so that the coordinates stay bounded however long it runs.
            const int dx = (position.x - 1000) < 50 ? 1 : -50;
            pPlayer->startWalk(TWorldMapCoordinate(position.x + dx, position.y, position.z), now, STEP_MILLISECONDS);
        }
        return now;
    }

    QTemporaryDir baseDirectory;
    marok::game::TSpellInfoStorage spellInfoStorage;
    marok::game::TPassiveAbilityInfoStorage passiveAbilityInfoStorage;
    std::shared_ptr<TBenchmarkSession> pSession;
    std::shared_ptr<marok::creatures::TCreature> pPlayer = std::make_shared<marok::creatures::TCreature>();
    ::shared::TMilliseconds now = 0;
};

void reportPerFrame(benchmark::State& state, std::int64_t allocationsBefore)
{
    const double frames = double(state.iterations());
    state.counters["ns_per_frame"] = benchmark::Counter(frames / 1e9,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = frames > 0 ? double(g_allocations.load() - allocationsBefore) / frames
                                                         : 0.0;
}

void BM_FrameThroughTheSession(benchmark::State& state)
{
    TFramedSession framed;
    // One step's frames first, so that whatever is made once is made before counting.
    for (int frame = 0; frame < 2 * STEP_MILLISECONDS / FRAME_MILLISECONDS; ++frame)
        framed.pSession->onPrepareNextFrameToRender(framed.nextFrame());
    const std::int64_t allocationsBefore = g_allocations.load();
    for (auto _ : state)
        framed.pSession->onPrepareNextFrameToRender(framed.nextFrame());
    reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_FrameThroughTheSession);

void BM_FrameDirectCalls(benchmark::State& state)
{
    TFramedSession framed;
    TBenchmarkSession& session = *framed.pSession;
    const std::vector<::shared::INextFrameUpdatable*> storages = session.frameStorages();
    marok::worldmap::TWorldMapViewport& viewport = *session.getWorldMapViewport();
    marok::renderer::TWorldMapCamera& camera = *session.getWorldMapCamera();
    marok::renderer::TRenderVolumeProvider& volume = *session.getRenderVolumeProvider();
    marok::worldmap::TWorldMapRenderProvider& render = *session.getWorldMapRenderProvider();
    marok::sound::TObjectSoundController& sounds = *session.getObjectSoundController();
    const auto frame = [&](const ::shared::TMilliseconds& timestamp) {
        for (::shared::INextFrameUpdatable* pStorage : storages)
            pStorage->update(timestamp);
        framed.pPlayer->updateMovement(timestamp);
        viewport.setCenter(framed.pPlayer->getSubfieldPosition());
        const marok::worldmap::TWorldMapSubfieldCoordinate topLeft = viewport.getTopLeftSubfieldCoordinate();
        if (topLeft != camera.getTopLeftSubfieldCoordinate())
            camera.setTopLeftSubfieldCoordinate(topLeft);
        volume.update();
        render.update();
        sounds.updateObjectSoundCounts();
    };
    for (int warm = 0; warm < 2 * STEP_MILLISECONDS / FRAME_MILLISECONDS; ++warm)
        frame(framed.nextFrame());
    const std::int64_t allocationsBefore = g_allocations.load();
    for (auto _ : state)
        frame(framed.nextFrame());
    reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_FrameDirectCalls);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
