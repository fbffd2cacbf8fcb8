#pragma once

// A fully built game session with a walking player creature, for the benchmarks of a frame.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "chat/textstorage.h"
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
#include "effects/effectssessionpart.h"
#include "effects/effectstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/cooldownstorage.h"
#include "game/gamesessionbase.h"
#include "game/gamesessionmetainfo.h"
#include "game/passiveabilityinfostorage.h"
#include "game/spellinfostorage.h"
#include "input/keyboardshortcuthandler.h"
#include "shared/clock/clockservice.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokclipboardhelper.h"
#include "shared/product/marokfilesystemhelper.h"
#include "shared/product/marokurltools.h"
#include "sound/soundcontroller.h"
#include "sound/soundstorage.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapsessionpart.h"
#include "worldmap/worldmapstorage.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace marok::bench {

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

    marok::worldmap::TWorldmapProtocolMessageHandler& worldmapHandler() const
    {
        return *m_pWorldMapPart->getProtocolMessageHandler();
    }

    // The twelve per-frame storages, in the order of the frame.
    std::vector<::shared::INextFrameUpdatable*> frameStorages() const
    {
        const auto& pManager = m_pCharacterConfigurationManager;
        return {m_pWorldMapStorage.get(),
                m_pEffectsPart->getEffectStorage().get(),
                getTextStorage().get(),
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
// player creature, which walks east one field per step, for ever. The object types are the
// given ones, or none; the clock is the session's (a frame driver reads its frame times from it);
// the meta information is a playback's, with the given values.
struct TFramedSession
{
    explicit TFramedSession(
        std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager =
            std::make_shared<marok::appearances::TAppearancesManager>(),
        std::shared_ptr<::shared::IClockService> pClock = std::make_shared<::shared::TClockService>(),
        std::shared_ptr<marok::game::TGameSessionMetaInfo> pMetaInfo =
            std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>())
    {
        pSession = std::make_shared<TBenchmarkSession>(
            std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(baseDirectory.path()),
                                                                    std::make_shared<::shared::TFileSystemHelper>()),
            pAppearancesManager, std::make_shared<marok::appearances::TAppearanceInstanceFactory>(pAppearancesManager),
            std::make_shared<marok::config::TClientOptions>(), std::make_shared<marok::shared::TMarokClipboardHelper>(),
            std::make_shared<marok::shared::TMarokUrlTools>(), std::move(pClock),
            std::make_shared<marok::cyclopedia::TItemPriceStorage>(),
            std::make_shared<marok::sound::TSoundController>(),
            std::make_shared<marok::input::TKeyboardShortcutHandler>(), &spellInfoStorage, &passiveAbilityInfoStorage);
        pSession->initialize(pMetaInfo);
        pPlayer->setPosition(TWorldMapCoordinate(1000, 1000, 7));
        Q_EMIT pSession->getCreatureStorage()->playerAdded(pPlayer);
    }

    // The timestamp of the next frame; a new step starts where the previous one ended.
    ::shared::TMilliseconds nextFrame()
    {
        now += FRAME_MILLISECONDS;
        if (!pPlayer->isMoving()) {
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

}  // namespace marok::bench
