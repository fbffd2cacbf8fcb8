/*
 * Passes the frame clock, the session's signals and game actions on to four sub controllers for
 * music, ambience streams, ambience objects and combat, and starts single numeric sounds itself.
 * What may arrive in bursts is only noted at first: a player position waits for the next update or
 * the next batch of effects, while effects and queued sounds wait for a zero-interval timer that
 * fires once control is back in the event loop. Sound triggers from handleSoundTrigger act at
 * once. Session signals arrive only after setGameSession, which replaces the connections of the
 * session before.
 */
#include "sound/soundcontroller.h"

#include "sound/activesoundplayer.h"
#include "sound/audiobackend.h"
#include "sound/gameactionsoundtrigger.h"
#include "sound/gamesessionsoundprovider.h"
#include "sound/objectsoundcontroller.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontrollerambienceobjectsound.h"
#include "sound/soundcontrollerambiencestream.h"
#include "sound/soundcontrollercombatsound.h"
#include "sound/soundcontrollermusic.h"
#include "sound/soundgamesessionsource.h"
#include "sound/soundlogging.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sound/soundplayer.h"
#include "sound/soundplayermanager.h"
#include "sound/soundsessionevents.h"
#include "sound/soundstorage.h"

#include <variant>

namespace marok::sound {

namespace {

// The result is never null. The default has no client options behind it, so all its volumes are 0.
std::shared_ptr<TSoundConfiguration> configurationOrDefault(std::shared_ptr<TSoundConfiguration> pSoundConfiguration)
{
    return pSoundConfiguration ? std::move(pSoundConfiguration)
                               : std::make_shared<TSoundConfiguration>(marok::config::TSoundSettings{}, nullptr);
}

// The sub controllers get the same managers and configuration as their owner. These are read
// through the owner's getters, so its base class must be constructed before this is called.
template <typename TController>
std::shared_ptr<TController> makeSubController(const TSoundController& Owner,
                                               const std::shared_ptr<TSoundPlayerManager>& pPlayerManager)
{
    return std::make_shared<TController>(Owner.getSoundMetadataManager(), Owner.getSoundManager(), pPlayerManager,
                                         Owner.getSoundConfiguration());
}

// The server's trigger kinds.
constexpr int TRIGGER_AMBIENCE_STREAM = 0;
constexpr int TRIGGER_MUSIC_TEMPLATE = 1;
constexpr int TRIGGER_NUMERIC_SOUND = 2;

}  // namespace

TSoundController::TSoundController(std::shared_ptr<TSoundConfiguration> pSoundConfiguration, QObject* pParent)
    : TSoundController(nullptr, nullptr, nullptr, std::move(pSoundConfiguration), pParent)
{
}

TSoundController::TSoundController(QObject* pParent)
    : TSoundController(nullptr, pParent)
{
}

// The player manager is copied into the base class and moved only afterwards into the member, from
// which the sub controllers receive it. Moving it in the base initializer would leave that member
// null.
TSoundController::TSoundController(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
                                   std::shared_ptr<TSoundManager> pSoundManager,
                                   std::shared_ptr<TSoundPlayerManager> pPlayerManager,
                                   std::shared_ptr<TSoundConfiguration> pSoundConfiguration, QObject* pParent)
    : TSoundControllerBase(std::move(pMetadataManager), std::move(pSoundManager), pPlayerManager,
                           configurationOrDefault(std::move(pSoundConfiguration)), pParent)
    , m_pOwnedPlayerManager(std::move(pPlayerManager))
    , m_pMusic(makeSubController<TSoundControllerMusic>(*this, m_pOwnedPlayerManager))
    , m_pAmbienceStream(makeSubController<TSoundControllerAmbienceStream>(*this, m_pOwnedPlayerManager))
    , m_pAmbienceObjects(makeSubController<TSoundControllerAmbienceObjectSound>(*this, m_pOwnedPlayerManager))
    , m_pCombat(makeSubController<TSoundControllerCombatSound>(*this, m_pOwnedPlayerManager))
{
    // Single shot with an interval of 0: however many changes arrive before the event loop runs
    // again, the slot is called once for all of them.
    m_deferredEffectsTimer.setSingleShot(true);
    m_deferredEffectsTimer.setInterval(0);
    connect(&m_deferredEffectsTimer, &QTimer::timeout, this, &TSoundController::deferredPlayChangedEffectSounds);
    m_queuedSoundsTimer.setSingleShot(true);
    m_queuedSoundsTimer.setInterval(0);
    connect(&m_queuedSoundsTimer, &QTimer::timeout, this, &TSoundController::onQueuedSoundsTimerTriggered);
}

TSoundController::~TSoundController()
{
    // Clears the stored connections and the pending position while the members they use still
    // exist.
    disconnectGameSession();
}

void TSoundController::update(const ::shared::TMilliseconds& TimestampMilliseconds)
{
    m_lastUpdateTimestamp = TimestampMilliseconds;
    // Comes before the sub controllers, so that combat sounds are updated with the newest position
    // of the player.
    applyPendingPlayerPosition();
    TSoundControllerBase::update(TimestampMilliseconds);
    m_pMusic->update(TimestampMilliseconds);
    m_pAmbienceStream->update(TimestampMilliseconds);
    m_pAmbienceObjects->update(TimestampMilliseconds);
    m_pCombat->update(TimestampMilliseconds);
}

void TSoundController::disconnectGameSession()
{
    for (const QMetaObject::Connection& connection : m_sessionConnections)
        QObject::disconnect(connection);
    m_sessionConnections.clear();
    // A position noted for the old session must not be applied to the next one. The lock is needed
    // because the slot that writes it may run in another thread.
    const std::lock_guard<std::mutex> lock(m_pendingPositionMutex);
    m_playerPositionPending = false;
}

void TSoundController::setGameSession(std::shared_ptr<ISoundGameSessionSource> pGameSession)
{
    // Comes first, also for a null session; otherwise setting a session twice would deliver its
    // signals twice.
    disconnectGameSession();
    m_pGameSession = pGameSession;
    if (!pGameSession)
        return;
    if (const auto pProvider = pGameSession->getGameSessionSoundProvider())
        m_sessionConnections.push_back(connect(pProvider.get(), &TGameSessionSoundProvider::soundsToPlayChanged, this,
                                               &TSoundController::onEffectSoundsChanged));
    if (const auto pEvents = pGameSession->getSoundSessionEvents()) {
        // Direct, but only noted: the move is applied at the next frame or before the next sounds,
        // once the code that moved the creature has returned. A queued call would allocate an
        // event for every step of the player.
        m_sessionConnections.push_back(connect(pEvents.get(), &TSoundSessionEvents::playerPositionChanged, this,
                                               &TSoundController::onPlayerPositionChanged, Qt::DirectConnection));
        m_sessionConnections.push_back(connect(pEvents.get(), &TSoundSessionEvents::playerDataChanged, this,
                                               &TSoundController::onPlayerDataChanged));
    }
    if (const auto pObjectSounds = pGameSession->getObjectSoundController())
        m_sessionConnections.push_back(connect(pObjectSounds.get(),
                                               &TObjectSoundController::ambienceObjectStreamCountChanged, this,
                                               &TSoundController::onAmbienceObjectStreamCountChanged));
    // The signal reports later changes only, so the state the session already has is fetched once
    // here.
    onPlayerDataChanged();
}

void TSoundController::onPlayerPositionChanged(marok::worldmap::TWorldMapCoordinate Position)
{
    // A direct connection runs this in the emitting thread, so position and flag are written
    // together under the mutex. A newer position replaces the older: three steps between two
    // frames lead to one move, to the third.
    const std::lock_guard<std::mutex> lock(m_pendingPositionMutex);
    m_pendingPlayerPosition = Position;
    m_playerPositionPending = true;
}

void TSoundController::applyPendingPlayerPosition()
{
    marok::worldmap::TWorldMapCoordinate position;
    {
        // The lock covers just the copy and the flag; the combat controller is called after its
        // release, so a thread reporting a new position does not wait for that work.
        const std::lock_guard<std::mutex> lock(m_pendingPositionMutex);
        if (!m_playerPositionPending)
            return;
        m_playerPositionPending = false;
        position = m_pendingPlayerPosition;
    }
    // Without a session the position is dropped, as the flag is already cleared.
    if (getGameSession())
        m_pCombat->setPlayerPosition(position);
}

void TSoundController::onPlayerDataChanged()
{
    const auto pGameSession = getGameSession();
    m_pMusic->setPlayerHasBattlesign(pGameSession && pGameSession->playerHasBattlesign());
}

void TSoundController::onAmbienceObjectStreamCountChanged(TSoundEffectID SoundEffectID, std::size_t Count,
                                                          marok::worldmap::TWorldMapExtentX NearestDistance)
{
    m_pAmbienceObjects->ambienceObjectStreamCountChanged(SoundEffectID, Count, NearestDistance);
}

void TSoundController::onEffectSoundsChanged()
{
    // A running timer is left alone, since starting it again would push the pending call back.
    if (!m_deferredEffectsTimer.isActive())
        m_deferredEffectsTimer.start();
}

void TSoundController::deferredPlayChangedEffectSounds()
{
    // The effects below are handed to the combat controller, which should know the player's latest
    // position by then.
    applyPendingPlayerPosition();
    const auto pGameSession = getGameSession();
    const auto pProvider = pGameSession ? pGameSession->getGameSessionSoundProvider() : nullptr;
    const auto pStorage = pProvider ? pProvider->soundStorage() : nullptr;
    if (!pStorage)
        return;
    std::vector<TEffectSound> effectSounds;
    effectSounds.reserve(pStorage->getSoundsToPlay().size());
    for (const TSoundStorageEntry& entry : pStorage->getSoundsToPlay()) {
        // Larger ids than a sound effect id can hold name no effect.
        const auto id = entry.numericSoundEffectId <= 0xFFFF ? static_cast<TSoundEffectID>(entry.numericSoundEffectId)
                                                             : TSoundEffectID{0};
        effectSounds.push_back(TEffectSound{id, entry.coordinate, entry.source});
    }
    // The entries have been copied, so the storage is emptied before anything plays. Clearing it
    // after playing would also discard effects stored in the meantime.
    pStorage->soundsToPlay().clear();
    m_pCombat->playEffectSounds(effectSounds);
}

void TSoundController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // Emitted for every action, also for those that carry no sound and are dropped below.
    Q_EMIT gameActionHandled(pGameAction);
    const auto* pTrigger = dynamic_cast<const TGameActionSoundTrigger*>(pGameAction.get());
    if (pTrigger == nullptr)
        return;
    if (const auto* pState = std::get_if<TGameWindowState>(&pTrigger->getSound()))
        setWindowState(*pState);
    else if (const auto* pSound = std::get_if<TNumericSound>(&pTrigger->getSound()))
        queueNumericSound(*pSound);
}

void TSoundController::setWindowState(bool StartScreen)
{
    m_pMusic->setStartScreenMode(StartScreen);
    m_pAmbienceStream->setStartScreenMode(StartScreen);
    m_pAmbienceObjects->setStartScreenMode(StartScreen);
    // Leaving the start screen only switches the modes. Entering it also silences ambience and
    // combat; music is not stopped here, it just learns the new mode.
    if (!StartScreen)
        return;
    m_pAmbienceStream->stopAmbienceStream(true);
    m_pAmbienceObjects->stopAllAmbienceObjectSounds();
    for (const TSoundPlayerHandle& handle : m_pCombat->activePlayers())
        if (!handle.isEmpty())
            handle->soundSource().stop();
}

void TSoundController::queueNumericSound(const TNumericSound& Sound)
{
    const TSoundPlayRequest request = makePlayRequest(Sound);
    // One request is kept per sound id, the loudest. With effective volumes of 40, 70 and 70 the
    // second one stays, since an equal volume does not replace it. The whole request is exchanged,
    // so the pitch belongs to the volume that is played.
    const auto [it, inserted] = m_queuedSounds.try_emplace(request.soundId, request);
    if (!inserted && request.volume.effectiveVolume() > it->second.volume.effectiveVolume())
        it->second = request;
    if (!m_queuedSoundsTimer.isActive())
        m_queuedSoundsTimer.start();
}

void TSoundController::playNow(const TSoundPlayRequest& Request)
{
    // Id 0 stands for no sound.
    if (Request.soundId == 0)
        return;
    // When no player is handed back there is nothing to track and the sound is skipped.
    if (auto handle = playSingleShotEffect(Request.soundId, Request.volume, Request.pitch))
        addActivePlayer(std::move(*handle));
}

void TSoundController::onQueuedSoundsTimerTriggered()
{
    // Taken first: a sound may publish further sounds while it starts.
    const auto queued = std::move(m_queuedSounds);
    // A moved-from container has no promised content, so it is emptied explicitly. Sounds queued
    // during the loop land in it and start the timer again, which as a single shot is no longer
    // active by now.
    m_queuedSounds.clear();
    for (const auto& [soundId, request] : queued)
        playNow(request);
}

void TSoundController::handleSoundTrigger(int TriggerType, TSoundEffectID Id)
{
    switch (TriggerType) {
    case TRIGGER_AMBIENCE_STREAM:
        // A repeated trigger for the stream that is already playing must not start it again. Id 0
        // passes this test and requests a stop.
        if (Id != 0 && m_pAmbienceStream->isPlayingStream(Id))
            return;
        m_pAmbienceStream->setRequestedStream(Id);
        if (Id != 0)
            m_pAmbienceStream->startAmbienceStream(true);
        else
            m_pAmbienceStream->stopAmbienceStream(false);
        return;
    case TRIGGER_MUSIC_TEMPLATE:
        m_pMusic->setCurrentMusicTemplate(Id);
        return;
    case TRIGGER_NUMERIC_SOUND:
        // Skips the queue: two triggers with the same id play twice, whereas queueNumericSound
        // would merge them.
        playNow(makePlayRequest(TNumericSound{Id, nullptr, 0}));
        return;
    default:
        qCInfo(soundLog) << "Ignored a sound trigger of unknown type" << TriggerType;
        return;
    }
}

}  // namespace marok::sound
