/*
 * Plays a recorded session through the ordinary session machinery. initialize builds the parts and
 * wires the player to the queue and the action router, and start, which needs initialize first,
 * begins loading. From then on rendered frames and processNetwork calls arm a timer whose slot
 * runs one playback step, and the messages the player emits go into the protocol message queue. A
 * quit action sets m_playbackEnded, after which no further step is run and the session reports
 * itself disconnected.
 */
#include "game/sessiondumpgamesession.h"

#include "appearances/appearancesmanager.h"
#include "appearances/specialappearances.h"
#include "chat/chatchannelstorage.h"
#include "container/containersessionpart.h"
#include "container/containerstorage.h"
#include "creatures/creaturestorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/sessionactions.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/nextframeupdater.h"
#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondump/sessiondumpprogressclockservice.h"

#include <QDebug>

#include <stdexcept>
#include <utility>

namespace marok::game {

namespace {

// Lets views drop what the storages no longer hold, such as containers of an earlier session.
constexpr int REFRESH_VIEWS_ACTION_TYPE_ID = 281;

}  // namespace

// Runs as the default initializer of m_pProgressClockService, so after the base is constructed and
// before initialize can hand a clock to any component. The new clock wraps the old session clock,
// which is why it is built before m_pClockService is replaced.
std::shared_ptr<marok::sessiondump::TSessiondumpProgressClockService> TSessiondumpGameSession::takeOverSessionClock()
{
    auto pProgressClockService = std::make_shared<marok::sessiondump::TSessiondumpProgressClockService>(
        m_pClockService);
    m_pClockService = pProgressClockService;
    return pProgressClockService;
}

TSessiondumpGameSession::~TSessiondumpGameSession() = default;

void TSessiondumpGameSession::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    TGameSessionBase::initialize(pMetaInfo);
    // The cast gives null for a null pointer as well as for another kind of meta information, so
    // both end in the exception. By then the base has already been initialized.
    m_pMetaInfo = std::dynamic_pointer_cast<TSessiondumpGameSessionMetaInfo>(pMetaInfo);
    if (!m_pMetaInfo)
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    m_CharacterId = m_pMetaInfo->characterId;
    // The order matters: the handlers must exist before the queue is connected to them, and
    // setUpPlayback comes after the router and queue are ready because it connects the player to
    // both.
    createStorages(pMetaInfo);
    createProtocolMessageHandlers();
    connectProtocolMessageQueue();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    connectGameActionRouter();
    setUpPlayback();
    // A zero interval lets the step run from the event loop instead of inside the caller. Being
    // single shot, the timer has to be armed again for each step, which startPlaybackTimer does.
    m_PlaybackTimer.setInterval(0);
    m_PlaybackTimer.setSingleShot(true);
    m_ConnectionManager.addConnection(
        connect(&m_PlaybackTimer, &QTimer::timeout, this, &TSessiondumpGameSession::processPlayback));
}

void TSessiondumpGameSession::setUpPlayback()
{
    // A binary dump is decoded as the live road decodes it, with the appearance catalogue's kinds.
    const marok::appearances::TAppearanceTypeSets appearanceTypeSets = m_pAppearancesManager
        ? marok::appearances::makeAppearanceTypeSets(m_pAppearancesManager->getSpecialAppearancesForProtocolParsing())
        : marok::appearances::TAppearanceTypeSets{};
    auto pLoader = std::make_shared<marok::sessiondump::TSessiondumpAsyncLoader>(m_pMetaInfo->sessiondumpUrl,
                                                                                 appearanceTypeSets);
    pLoader->setExpectedFileSize(m_pMetaInfo->fileSize);
    // Must be connected before the player is created, since the std::move there leaves pLoader
    // empty.
    m_ConnectionManager.addConnection(connect(pLoader.get(),
                                              &marok::sessiondump::TSessiondumpAsyncLoader::sessiondumpMetadataLoaded,
                                              this, &TSessiondumpGameSession::onSessiondumpMetadataLoaded));
    // The player gets the very clock that the per-frame update reads, so messages and components
    // follow one playback time.
    m_pSessiondumpPlayer = std::make_shared<marok::sessiondump::TSessiondumpPlayer>(std::move(pLoader),
                                                                                    getProgressClockService());
    using marok::sessiondump::TSessiondumpPlayer;
    TSessiondumpPlayer* pPlayer = m_pSessiondumpPlayer.get();
    TInternalGameActionRouter* pRouter = m_pGameActionRouter->getInternalRouter();
    m_ConnectionManager.addConnection(
        connect(pPlayer, &TSessiondumpPlayer::finished, this, &TSessiondumpGameSession::onSessiondumpFinished));
    m_ConnectionManager.addConnection(connect(pPlayer, &TSessiondumpPlayer::gameserverMessageAvailable,
                                              m_pProtocolMessageQueue.get(),
                                              &marok::protocol::TProtocolMessageQueue::enqueueGameserverMessage));
    m_ConnectionManager.addConnection(connect(pPlayer, &TSessiondumpPlayer::requestResetOfStorages, this,
                                              &TSessiondumpGameSession::onRequestResetOfStorages));
    // Signal to signal: a dump that fails to load appears as the session's own connectionError,
    // like a failed link of a live session.
    m_ConnectionManager.addConnection(
        connect(pPlayer, &TSessiondumpPlayer::sessiondumpLoadingError, this, &IGameSession::connectionError));
    // Actions flow both ways, from the router to the player here and from the player to the router
    // below. These two connections are not given to m_ConnectionManager; Qt removes them when the
    // player or the router is destroyed.
    connect(pRouter, &TInternalGameActionRouter::publishGameActionInternal, pPlayer,
            &TSessiondumpPlayer::handleGameAction);
    m_ConnectionManager.addConnection(connect(pRouter, &TInternalGameActionRouter::publishGameActionInternal, this,
                                              &TSessiondumpGameSession::onGameActionPublished));
    connect(pPlayer, &TSessiondumpPlayer::publishGameAction, pRouter,
            &TInternalGameActionRouter::handleGameActionInternal);
}

void TSessiondumpGameSession::start()
{
    // The player is created at the end of initialize, so its presence also vouches for the meta
    // information and the router used below.
    if (!m_pSessiondumpPlayer)
        throw std::logic_error("start before initialize");
    m_pCharacterConfigurationManager->saveConfiguration();
    m_pCharacterConfigurationManager->loadConfigurationForCharacter(quint32(m_CharacterId));
    m_pGameActionRouter->getInternalRouter()->handleGameActionInternal(
        std::make_shared<marok::gameactions::TGameActionSimple>(REFRESH_VIEWS_ACTION_TYPE_ID));
    m_pSessiondumpPlayer->startLoading();
    // The duration comes from the meta information, so the player has one before the dump itself
    // has been read.
    m_pSessiondumpPlayer->updateDuration(m_pMetaInfo->durationMilliseconds);
    // Reported without waiting for the dump. Until its metadata has loaded,
    // onPrepareNextFrameToRender returns early.
    Q_EMIT connected();
}

// Milder than endPlayback: m_playbackEnded stays false and the timer is left alone, so steps may
// still run, but against a clock that stands still.
void TSessiondumpGameSession::stop()
{
    m_pProgressClockService->pause();
}

void TSessiondumpGameSession::processNetwork()
{
    startPlaybackTimer();
}

std::shared_ptr<marok::sessiondump::TSessiondumpProgressClockService> TSessiondumpGameSession::getProgressClockService()
    const
{
    return m_pProgressClockService;
}

std::shared_ptr<marok::sessiondump::TSessiondumpPlayer> TSessiondumpGameSession::getSessiondumpPlayer() const
{
    return m_pSessiondumpPlayer;
}

void TSessiondumpGameSession::onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp)
    if (!m_pSessiondumpPlayer || !m_pSessiondumpPlayer->isMetadataLoaded())
        return;
    // The components were built with the progress clock, so they must be updated with its time;
    // the predicted frame time belongs to another time scale.
    TGameSessionBase::onPrepareNextFrameToRender(m_pProgressClockService->currentTimestampMilliseconds());
    startPlaybackTimer();
}

// Frames and processNetwork both call this, so requests can overlap. Three calls before the event
// loop turns still give one step, because an active timer is not restarted. Once playback has
// ended the call does nothing.
void TSessiondumpGameSession::startPlaybackTimer()
{
    if (!m_playbackEnded && !m_PlaybackTimer.isActive())
        m_PlaybackTimer.start();
}

// Sees every action the internal router publishes and reacts to the quit alone. A null action is
// ignored too, since dynamic_cast of a null pointer gives null.
void TSessiondumpGameSession::onGameActionPublished(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // No server ends a playback: a logout ends it here, and so does the quit that a reconnect with
    // another character waits for.
    if (dynamic_cast<const marok::gameactions::TGameActionQuitGame*>(pGameAction.get()) != nullptr)
        endPlayback();
}

// The flag makes a second quit harmless, so disconnected is emitted at most once. The delayed
// emission has the session as its context object, so Qt drops it if the session is destroyed
// first.
void TSessiondumpGameSession::endPlayback()
{
    if (m_playbackEnded)
        return;
    qInfo().noquote() << QStringLiteral("Quit: the playback of %1 ends").arg(m_pMetaInfo->sessiondumpUrl.toString());
    m_playbackEnded = true;
    // Cancels a step that is already waiting; the flag set above keeps later frames from arming
    // the timer again.
    m_PlaybackTimer.stop();
    if (m_pSessiondumpPlayer)
        m_pSessiondumpPlayer->pause();
    m_pProgressClockService->pause();
    // Told after the router has handed the logout to everyone: the client lets go of the session
    // when it hears it.
    QTimer::singleShot(0, this, [this] { Q_EMIT disconnected(); });
}

void TSessiondumpGameSession::processPlayback()
{
    // A timer slot: a message that cannot be replayed is logged, the next step goes on.
    try {
        if (m_pSessiondumpPlayer && !m_playbackEnded)
            m_pSessiondumpPlayer->processSessiondump();
    } catch (const std::exception& error) {
        // Qt does not support exceptions leaving a slot, so the error stops here. Neither the flag
        // nor the clock is touched, and the next frame or processNetwork call arms the timer as
        // usual.
        qCritical() << "Playing the session dump failed:" << error.what();
    }
}

void TSessiondumpGameSession::onRequestResetOfStorages()
{
    // Only the value handed over is ahead; the clock itself does not move. At playback time 90000
    // the components are updated for 150000, so something due to end at 120000 is gone.
    if (m_pNextFrameUpdater)
        m_pNextFrameUpdater->updateNextFrame(m_pProgressClockService->currentTimestampMilliseconds()
                                             + RESET_ADVANCE_MILLISECONDS);
    // Either storage may be absent and is then skipped.
    if (const auto pContainerStorage = m_pContainerPart->getContainerStorage())
        pContainerStorage->removeAllContainers();
    if (const auto pChatChannelStorage = getChatChannelStorage())
        pChatChannelStorage->clearAllChatChannels();
}

void TSessiondumpGameSession::onSessiondumpMetadataLoaded()
{
    // A live session learns its player from LoginSuccess. A dump cut to its last minute (a
    // crash report) has lost that message, so the header's player id stands in for it; a
    // recorded LoginSuccess still says the same later.
    const quint32 playerId = m_pSessiondumpPlayer ? m_pSessiondumpPlayer->getMetadata().playerId : 0;
    // 0 means that no id is known, from a missing player or from the header, and leaves the
    // creature storage as it is.
    if (playerId != 0)
        getCreatureStorage()->setPlayerId(playerId);
}

// m_playbackEnded stays false and no disconnected goes out, so the session remains open at the end
// of the dump until a quit action arrives.
void TSessiondumpGameSession::onSessiondumpFinished() { }

}  // namespace marok::game
