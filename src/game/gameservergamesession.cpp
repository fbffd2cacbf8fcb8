/*
 * Runs a live game session over the connection to the game server. Incoming data passes from the
 * dual connection through the receive road into the protocol message queue, whose signals reach
 * the handlers; their answers return to the queue and leave through sendClientMessage and the send
 * road. The method initialize builds all this in a fixed order, since later steps use objects of
 * earlier ones, and must run before connectToGameserver. After that, processNetwork drives
 * reading, disconnects, connection requests and pings, while a timer and the frame hook drive the
 * player's movement.
 */
#include "game/gameservergamesession.h"

#include "appearances/appearancesmanager.h"
#include "appearances/specialappearances.h"
#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/gameserverloginprocesscontroller.h"
#include "authentication/loginprotocolmessagehandler.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturessessionpart.h"
#include "creatures/creaturestorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameactionrouter.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "game/playermovementworld.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/spellinfostorage.h"
#include "input/actionbuttongameactionhandler.h"
#include "input/playermovementgameactionhandler.h"
#include "input/playermovementintenthandler.h"
#include "network/dualconnectioninfo.h"
#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketconnection.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "network/gameservertcpconnection.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/gameserversendroad.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolserverpacketprocessor.h"
#include "sessiondump/clientsessiondumprecorder.h"
#include "shared/clock/clockservice.h"
#include "shared/crash/crashhandler.h"
#include "shared/crypto/hashhelper.h"

#include <QTcpSocket>
#include <QtDebug>

#include <stdexcept>

namespace marok::game {

using marok::network::TGameserverDualConnection;
using marok::protocol::TProtocolMessageQueue;
using namespace marok::protobuf::protocol;

namespace {

// The messages one turn of the event loop reads at most: a flood waits in the road's backlog while
// input, timers and frames are served between turns.
constexpr marok::protocol::TGameserverReceiveRoad::TTurnBudget RECEIVE_TURN_BUDGET{500, 8};

// Builds one link with its own socket. Ownership is nested, so deleting the packet connection also
// deletes the TCP connection and the socket below it.
std::unique_ptr<marok::network::TGameserverNetworkPacketConnection> makeLink()
{
    return std::make_unique<marok::network::TGameserverNetworkPacketConnection>(
        std::make_unique<marok::network::TGameserverTCPConnection>(std::make_unique<QTcpSocket>()));
}

}  // namespace

// The pipeline may not exist if initialize never ran or threw early, hence the check on the dual
// connection.
TGameserverGameSession::~TGameserverGameSession()
{
    // Cuts the option listener first, because its lambda holds plain pointers to the dual
    // connection and the options.
    m_ConnectionManager.disconnectAll();
    if (m_pDualConnection)
        m_pDualConnection->disconnectAll();
}

std::shared_ptr<marok::authentication::TAuthenticationAndEncryptionInfo>
TGameserverGameSession::makeAuthenticationAndEncryptionInfo()
{
    return std::make_shared<marok::authentication::TAuthenticationAndEncryptionInfo>();
}

// The order of the steps matters: the pipeline needs the message handlers and the queue, login and
// movement need the dual connection, and the wiring at the end needs the recorder. Moving a step
// up can make it use a null pointer.
void TGameserverGameSession::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    TGameSessionBase::initialize(pMetaInfo);
    // The base accepts any meta info, but this session needs the server settings and login data of
    // the derived type. A wrong type or a null pointer fails here, after the base initialization
    // has already run.
    const auto pLiveMetaInfo = std::dynamic_pointer_cast<TGameserverGameSessionMetaInfo>(pMetaInfo);
    if (!pLiveMetaInfo)
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    createStorages(pMetaInfo);
    // Can be connected only once createStorages has made the creature storage; from then on a
    // player added to it triggers the loading hook of the character configuration.
    connect(m_pCreaturesPart->getCreatureStorage().get(), &marok::creatures::TCreatureStorage::playerAdded,
            m_pCharacterConfigurationManager.get(),
            &marok::config::TCharacterConfigurationManager::onPlayerCreatureLoaded);
    createProtocolMessageHandlers();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    createNetworkPipeline(*pLiveMetaInfo);
    // Kept as a member because the login starts later, when connectToGameserver is called and the
    // meta info is no longer at hand.
    m_LoginData = pLiveMetaInfo->loginRequestData;
    createLoginAndMovement(*pLiveMetaInfo);
    // Built after createLoginAndMovement, which creates the intent handler it is given.
    m_pPlayerMovementGameActionHandler = std::make_shared<marok::input::TPlayerMovementGameActionHandler>(
        m_pPlayerMovementIntentHandler);
    m_pActionButtonGameActionHandler = std::make_shared<marok::input::TActionButtonGameActionHandler>(
        m_pClientOptions, getKeyboardShortcutHandler(), getSpellInfoStorage());
    // Must exist before connectProtocolMessageQueue, which throws without a recorder. Recording
    // starts before the queue is wired, so the recorder is ready for the first message it hears.
    m_pClientSessiondumpRecorder = createClientSessiondumpRecorder();
    const marok::authentication::TCharacterLoginData& character = pLiveMetaInfo->loginRequestData.characterLoginData;
    m_pClientSessiondumpRecorder->startRecording({character.characterName, character.worldName,
                                                  static_cast<quint32>(pLiveMetaInfo->loginRequestData.assetsVersion)});
    // The crash handler may outlive the session: it asks through a weak reference.
    std::weak_ptr<marok::sessiondump::TClientSessiondumpRecorder> pRecorder = m_pClientSessiondumpRecorder;
    ::shared::TCrashHandler::instance().setSessionDataProvider([pRecorder] {
        // Once the recorder is gone the lock yields null and the crash handler gets an empty array
        // instead of a dump.
        const auto pLocked = pRecorder.lock();
        return pLocked ? pLocked->createSessiondump() : QByteArray();
    });
    connectProtocolMessageQueue();
    connectGameActionRouter();
}

std::shared_ptr<marok::sessiondump::TClientSessiondumpRecorder>
TGameserverGameSession::createClientSessiondumpRecorder()
{
    return std::make_shared<marok::sessiondump::TClientSessiondumpRecorder>(m_pClockService);
}

// Builds both directions between the sockets and the message queue. The handlers for login and
// network quality must exist already, since their signals and slots are connected here.
void TGameserverGameSession::createNetworkPipeline(const TGameserverGameSessionMetaInfo& metaInfo)
{
    // Both links are created up front; the second is asked for later, when the server reports that
    // it is ready for it.
    marok::network::TDualConnectionInfo::TConnections links;
    links.push_back(makeLink());
    links.push_back(makeLink());
    m_pDualConnection = std::make_shared<TGameserverDualConnection>(
        std::make_unique<marok::network::TDualConnectionInfo>(std::move(links)), m_pClockService);
    // Applied right after the dual connection exists, so the player's setting is in force before
    // any connection is requested.
    followConnectionStabilityOption();

    // Both roads get the same sets. Without an appearances manager the sets stay empty and the
    // pipeline is still built.
    const marok::appearances::TAppearanceTypeSets appearanceTypeSets = m_pAppearancesManager
        ? marok::appearances::makeAppearanceTypeSets(m_pAppearancesManager->getSpecialAppearancesForProtocolParsing())
        : marok::appearances::TAppearanceTypeSets{};
    // One XTEA helper serves both roads. It comes from the authentication info that the login
    // message handler and the login process controller also share, so all of them work with the
    // same key state.
    const std::shared_ptr<::shared::TXteaHelper> pXteaHelper = m_pAuthenticationAndEncryptionInfo->getXteaHelper();
    m_pReceiveRoad = std::make_shared<marok::protocol::TGameserverReceiveRoad>(*m_pProtocolMessageQueue, pXteaHelper,
                                                                               appearanceTypeSets);
    m_pReceiveRoad->setTurnBudget(RECEIVE_TURN_BUDGET);
    m_pReceiveRoad->setBacklogLimit(metaInfo.receiveBacklogLimitBytes);
    m_pReceiveRoad->attach(*m_pDualConnection);
    // The quality handler hears of a packet when it is queued. With the turn budget, the messages
    // inside may be read some turns later, and without this it would learn of the traffic only
    // then.
    connect(m_pReceiveRoad.get(), &marok::protocol::TGameserverReceiveRoad::packetQueued,
            m_pNetworkQualityProtocolMessageHandler.get(),
            &marok::network::TNetworkQualityProtocolMessageHandler::handleUnreadTraffic);
    m_pSendRoad = std::make_shared<marok::protocol::TGameserverSendRoad>(
        pXteaHelper, metaInfo.gameserverLoginPublicKeyModulus, appearanceTypeSets);
    m_pSendRoad->attach(*m_pDualConnection);

    connect(&m_pReceiveRoad->sequenceFlow(),
            &marok::network::TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
            m_pNetworkQualityProtocolMessageHandler.get(),
            &marok::network::TNetworkQualityProtocolMessageHandler::sendConnectionPing);
    // Connected after the send road is made, because sendClientMessage uses it without a check.
    connect(m_pProtocolMessageQueue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess, this,
            &TGameserverGameSession::sendClientMessage);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::error, this, &IGameSession::connectionError);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::connected, this, [this] { Q_EMIT connected(); });
    connect(m_pDualConnection.get(), &TGameserverDualConnection::disconnected, this, &IGameSession::disconnected);
    // Comes last, as it listens to the dual connection, the queue and the login handler.
    watchLoginAnswer(metaInfo.loginAnswerTimeoutMilliseconds);
}

// Closes the link when the server stays silent after connecting. With a timeout of 10000 ms, a
// first link at 0 ms and a second at 3000 ms, the timer still fires at 10000 ms, because an active
// timer is not started again.
void TGameserverGameSession::watchLoginAnswer(int timeoutMilliseconds)
{
    m_loginAnswerTimer.setSingleShot(true);
    m_loginAnswerTimer.setInterval(timeoutMilliseconds);
    TGameserverDualConnection* pConnection = m_pDualConnection.get();
    // The first link that comes up starts the clock; a second link changes nothing.
    connect(pConnection, &TGameserverDualConnection::connected, this, [this] {
        // Once a login has been answered, m_loginAnswered stays true, so a link that comes up
        // later, such as the secondary one, does not start the clock.
        if (!m_loginAnswerTimer.isActive() && m_pLoginProtocolMessageHandler && !m_loginAnswered)
            m_loginAnswerTimer.start();
    });
    // An error, a wait message and a success all count as an answer. Advice and challenge messages
    // do not stop the clock.
    const auto answered = [this] {
        m_loginAnswered = true;
        m_loginAnswerTimer.stop();
    };
    connect(m_pLoginProtocolMessageHandler.get(),
            &marok::authentication::TLoginProtocolMessageHandler::gameLoginErrorMessage, this, answered);
    connect(m_pLoginProtocolMessageHandler.get(),
            &marok::authentication::TLoginProtocolMessageHandler::gameLoginWaitMessage, this, answered);
    connect(m_pProtocolMessageQueue.get(), &TProtocolMessageQueue::receivedLoginSuccessMessage, this, answered);
    // A closed link ends the waiting without marking the login as answered, so the next connect
    // starts a full interval again.
    connect(pConnection, &TGameserverDualConnection::disconnected, &m_loginAnswerTimer, &QTimer::stop);
    connect(&m_loginAnswerTimer, &QTimer::timeout, this, [this, pConnection, timeoutMilliseconds] {
        qWarning().noquote() << QStringLiteral(
                                    "The game server did not answer the login within %1 ms; the link is closed")
                                    .arg(timeoutMilliseconds);
        // Ends the connection as a protocol error with a translated text for the player, while the
        // log line above gives the timeout.
        pConnection->onProtocolError(qtTrId("gameserver_login_no_answer"));
    });
}

// Reads the option once for the current value and then follows its changes. Without client options
// the dual connection keeps its own setting.
void TGameserverGameSession::followConnectionStabilityOption()
{
    using marok::config::EClientOption;
    constexpr EClientOption OPTION = EClientOption::ConnectionStabilityOptimizationEnabled;
    if (!m_pClientOptions)
        return;
    m_pDualConnection->setConnectionStabilityOptimizationEnabled(m_pClientOptions->getBoolOption(OPTION));
    // The dual connection is the context object, so Qt drops the listener when it is destroyed.
    // The connection manager also holds it, which lets stop and the destructor cut it earlier.
    m_ConnectionManager.addConnection(
        connect(m_pClientOptions.get(), &marok::config::TClientOptions::optionChanged, m_pDualConnection.get(),
                [pConnection = m_pDualConnection.get(), pOptions = m_pClientOptions.get()](EClientOption option) {
                    // The signal reports changes of other options too, so the lambda reacts only
                    // to its own.
                    if (option == OPTION)
                        pConnection->setConnectionStabilityOptimizationEnabled(pOptions->getBoolOption(OPTION));
                }));
}

void TGameserverGameSession::sendClientMessage(const marok::protobuf::TGameclientMessagePointer& pMessage)
{
    m_pSendRoad->send(pMessage);
}

// Needs the dual connection from createNetworkPipeline, which is dereferenced at once, and the
// storages and handlers made before it.
void TGameserverGameSession::createLoginAndMovement(const TGameserverGameSessionMetaInfo& metaInfo)
{
    m_pGameserverLoginProcessController = std::make_shared<marok::authentication::TGameserverLoginProcessController>(
        *m_pDualConnection, m_pAuthenticationAndEncryptionInfo, std::make_shared<::shared::THashHelper>());
    // The per-character settings have no movement section yet.
    m_pPlayerMovementIntentHandler = std::make_shared<marok::input::TPlayerMovementIntentHandler>(
        metaInfo.movementConfiguration, m_pClientOptions, m_pClockService, m_pWorldMapStorage, getTextStorage(),
        m_pCreaturesPart->getCreatureStorage(), m_pCreatureMovementSpeedCalculator, nullptr, m_pPlayerData);
    // The world asks for the player through a plain pointer. Capturing the shared pointer instead
    // would let the handler and the world keep each other alive, since the handler is given the
    // world just below.
    marok::input::TPlayerMovementIntentHandler* pIntentHandler = m_pPlayerMovementIntentHandler.get();
    m_pPlayerMovementWorld = std::make_shared<TPlayerMovementWorld>(
        metaInfo.movementConfiguration, m_pWorldMapStorage, getTextStorage(), m_pCreaturesPart->getCreatureStorage(),
        m_pCreatureMovementSpeedCalculator, m_pPlayerData,
        [pIntentHandler] { return pIntentHandler->getPlayerCreature().lock(); });
    pIntentHandler->setWorld(m_pPlayerMovementWorld);
    // The player may already be known or may still arrive. In the first case movement is set up at
    // once, otherwise the session signal does it as soon as the creature is added to the storage.
    if (!m_pPlayerCreature.expired())
        setMovingPlayerCreature(m_pPlayerCreature);
    else
        connect(this, &IGameSession::playerCreatureAddedToCreatureStorage, this,
                &TGameserverGameSession::setMovingPlayerCreature);
    m_MovementTimer.setSingleShot(true);
    // Qt's default coarse timers may be off by some five percent; steps need the millisecond
    // accuracy of a precise timer.
    m_MovementTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_MovementTimer, &QTimer::timeout, m_pPlayerMovementIntentHandler.get(),
            &marok::input::TPlayerMovementIntentHandler::onTimedCallback);
    connect(m_pPlayerMovementIntentHandler.get(), &marok::input::TPlayerMovementIntentHandler::requestTimedCallback,
            this, &TGameserverGameSession::startMovementTimer);
}

// The handler gets the weak pointer in any case, but position updates are connected only while the
// creature still exists.
void TGameserverGameSession::setMovingPlayerCreature(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerMovementIntentHandler->setPlayerCreature(pPlayer);
    if (const auto pCreature = pPlayer.lock())
        connect(pCreature.get(), &marok::creatures::TCreature::positionWasUpdated, m_pPlayerMovementIntentHandler.get(),
                &marok::input::TPlayerMovementIntentHandler::onPlayerPositionUpdated);
}

// Takes a point in time, not a duration. At a clock time of 1000, a request for 1250 waits 250 ms,
// and one for 990 gives -10 and so starts with 0, which fires on the next turn of the event loop.
// Starting a running timer replaces its deadline, so one callback at most is pending.
void TGameserverGameSession::startMovementTimer(::shared::TMilliseconds When)
{
    const qint64 delay = When - m_pClockService->currentTimestampMilliseconds();
    // Computed in 64 bits and capped before the cast, because QTimer takes an int and a far-off
    // time would otherwise overflow it.
    m_MovementTimer.start(delay < 1 ? 0 : int(std::min<qint64>(delay, std::numeric_limits<int>::max())));
}

// Adds the login and network quality handlers to those of the base. Login results are passed on to
// the session's own signals, so the outside need not know the login handler.
void TGameserverGameSession::createProtocolMessageHandlers()
{
    TGameSessionBase::createProtocolMessageHandlers();
    using marok::authentication::TLoginProtocolMessageHandler;
    m_pLoginProtocolMessageHandler = std::make_shared<TLoginProtocolMessageHandler>(m_pAuthenticationAndEncryptionInfo);
    m_pNetworkQualityProtocolMessageHandler = std::make_shared<marok::network::TNetworkQualityProtocolMessageHandler>(
        m_pClockService);
    TLoginProtocolMessageHandler* pLogin = m_pLoginProtocolMessageHandler.get();
    connect(pLogin, &TLoginProtocolMessageHandler::gameLoginErrorMessage, this, &IGameSession::gameLoginErrorMessage);
    connect(pLogin, &TLoginProtocolMessageHandler::gameLoginAdviceMessage, this, &IGameSession::gameLoginAdviceMessage);
    // A lambda is needed because the message gives the waiting time as a plain number while the
    // session signal wants the seconds type.
    connect(pLogin, &TLoginProtocolMessageHandler::gameLoginWaitMessage, this,
            [this](const QString& WaitMessage, quint32 Seconds) {
                Q_EMIT gameLoginWaitMessage(WaitMessage, ::shared::TSeconds(Seconds));
            });
    connect(pLogin, &TLoginProtocolMessageHandler::gameLoginChallengeMessage, this,
            &IGameSession::gameLoginChallengeMessage);
    connect(pLogin, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection, this,
            &TGameserverGameSession::onGameReadyForSecondaryConnection);
}

// Joins the queue's received signals to the handlers and the handlers' send signals back to the
// queue. Qt calls direct slots in the order they were connected, so the order of the blocks is
// also the order in which listeners of one signal run.
void TGameserverGameSession::connectProtocolMessageQueue()
{
    if (!m_pProtocolMessageQueue || !m_pLoginProtocolMessageHandler || !m_pClientSessiondumpRecorder)
        throw std::logic_error("TGameserverGameSession::connectProtocolMessageQueue before initialize");
    TProtocolMessageQueue* pQueue = m_pProtocolMessageQueue.get();
    using Q = TProtocolMessageQueue;
    // Connected before the base wiring, so for this signal the recorder is served ahead of the
    // handlers connected below.
    connect(pQueue, &Q::receivedMessage, m_pClientSessiondumpRecorder.get(),
            &marok::sessiondump::TClientSessiondumpRecorder::handleAnyMessage);
    TGameSessionBase::connectProtocolMessageQueue();
    {
        using L = marok::authentication::TLoginProtocolMessageHandler;
        L* pLogin = m_pLoginProtocolMessageHandler.get();
        connect(pQueue, &Q::receivedMessage, pLogin, &L::handleMessage);
        connect(pQueue, &Q::receivedLoginErrorMessage, pLogin, &L::handleLoginErrorMessage);
        connect(pQueue, &Q::receivedLoginWaitMessage, pLogin, &L::handleLoginWaitMessage);
        connect(pQueue, &Q::receivedLoginAdviceMessage, pLogin, &L::handleLoginAdviceMessage);
        connect(pQueue, &Q::receivedLoginSuccessMessage, pLogin, &L::handleLoginSuccessMessage);
        connect(pQueue, &Q::receivedReadyForSecondaryConnectionMessage, pLogin,
                &L::handleReadyForSecondaryConnectionMessage);
        connect(pLogin, &L::sendLoginMessage, pQueue, &Q::sendLogin);
        connect(pLogin, &L::sendSecondaryLoginMessage, pQueue, &Q::sendSecondaryLogin);
    }
    {
        using G = TGameProtocolMessageHandler;
        G* pGame = m_pGameProtocolMessageHandler.get();
        // These three connections close the enter-world loop: a pending state makes the handler
        // send the entry by itself, a death holds that back, and the request leaves through the
        // queue.
        connect(pQueue, &Q::receivedPendingStateEnteredMessage, pGame, &G::handlePendingStateEnteredMessage);
        connect(pQueue, &Q::receivedDeadMessage, pGame, &G::handleDeadMessage);
        connect(pGame, &G::sendEnterWorldMessage, pQueue, &Q::sendEnterWorld);
    }
    {
        using N = marok::network::TNetworkQualityProtocolMessageHandler;
        N* pQuality = m_pNetworkQualityProtocolMessageHandler.get();
        connect(pQueue, &Q::receivedMessage, pQuality, &N::handleAnyMessage);
        connect(pQueue, &Q::receivedPingMessage, pQuality, &N::handlePingMessage);
        connect(pQueue, &Q::receivedPingBackMessage, pQuality, &N::handlePingBackMessage);
        // The login success has several listeners: the answer watch was connected earlier in
        // createNetworkPipeline and runs first, then the login handler, then this one.
        connect(pQueue, &Q::receivedLoginSuccessMessage, pQuality, &N::handleLoginSuccessMessage);
        connect(pQuality, &N::sendConnectionPingBackMessage, pQueue, &Q::sendConnectionPingBack);
        connect(pQuality, &N::sendPingBackMessage, pQueue, &Q::sendPingBack);
        connect(pQuality, &N::sendPingMessage, pQueue, &Q::sendPing);
        connect(pQuality, &N::pingTimeoutOccurred, this, &IGameSession::pingTimeout);
        connect(pQuality, &N::pingTimeoutRecovered, this, &IGameSession::pingTimeoutRecovered);
    }
    connectClientMessageSenders();
}

void TGameserverGameSession::connectWorldEnteredReceiver()
{
    connect(m_pProtocolMessageQueue.get(), &TProtocolMessageQueue::receivedWorldEnteredMessage,
            m_pPlayerProtocolMessageHandler.get(), &TPlayerProtocolMessageHandler::handleWorldEnteredMessage);
}

void TGameserverGameSession::connectPlayerMovementSenders()
{
    connectPlayerMovementSignals();
    // Cancel has two sources, this action handler and the intent handler; both end in the same
    // slot, so the message is built in one place.
    connect(m_pPlayerMovementGameActionHandler.get(), &marok::input::TPlayerMovementGameActionHandler::sendCancel,
            m_pPlayerProtocolMessageHandler.get(), &TPlayerProtocolMessageHandler::emitSendCancel);
}

void TGameserverGameSession::connectPlayerMovementSignals()
{
    using I = marok::input::TPlayerMovementIntentHandler;
    using P = TPlayerProtocolMessageHandler;
    I* pIntent = m_pPlayerMovementIntentHandler.get();
    P* pPlayer = m_pPlayerProtocolMessageHandler.get();
    // The player handler builds each message; the base wiring has joined its send signals to
    // the queue. The server's snap-back and stop reach the intent handler the other way.
    pPlayer->setPlayerMovementIntentHandler(m_pPlayerMovementIntentHandler);
    // One signal per direction and turn, each matched with the slot of the same direction. A
    // crossed pair would still compile, since these are wired by name alone.
    connect(pIntent, &I::sendGoNorth, pPlayer, &P::emitSendGoNorth);
    connect(pIntent, &I::sendGoEast, pPlayer, &P::emitSendGoEast);
    connect(pIntent, &I::sendGoSouth, pPlayer, &P::emitSendGoSouth);
    connect(pIntent, &I::sendGoWest, pPlayer, &P::emitSendGoWest);
    connect(pIntent, &I::sendGoNorthEast, pPlayer, &P::emitSendGoNorthEast);
    connect(pIntent, &I::sendGoSouthEast, pPlayer, &P::emitSendGoSouthEast);
    connect(pIntent, &I::sendGoSouthWest, pPlayer, &P::emitSendGoSouthWest);
    connect(pIntent, &I::sendGoNorthWest, pPlayer, &P::emitSendGoNorthWest);
    connect(pIntent, &I::sendStop, pPlayer, &P::emitSendStop);
    connect(pIntent, &I::sendCancel, pPlayer, &P::emitSendCancel);
    connect(pIntent, &I::sendGoPath, pPlayer, &P::emitSendGoPath);
    connect(pIntent, &I::sendRotateNorth, pPlayer, &P::emitSendRotateNorth);
    connect(pIntent, &I::sendRotateEast, pPlayer, &P::emitSendRotateEast);
    connect(pIntent, &I::sendRotateSouth, pPlayer, &P::emitSendRotateSouth);
    connect(pIntent, &I::sendRotateWest, pPlayer, &P::emitSendRotateWest);
}

// The base wiring runs first, then the session adds its own. The three input handlers are
// registered twice because they both receive game actions and publish new ones.
void TGameserverGameSession::connectGameActionRouter()
{
    TGameSessionBase::connectGameActionRouter();
    TGameActionRouter& router = *m_pGameActionRouter;
    router.connectGameActionHandler(m_pPlayerMovementGameActionHandler);
    router.connectGameActionHandler(m_pPlayerMovementIntentHandler);
    router.connectGameActionHandler(m_pActionButtonGameActionHandler);
    router.connectGameActionPublisher(m_pPlayerMovementGameActionHandler);
    router.connectGameActionPublisher(m_pPlayerMovementIntentHandler);
    router.connectGameActionPublisher(m_pActionButtonGameActionHandler);
}

// Before initialize the movement objects do not exist, so the storages reach only the base;
// afterwards world and intent handler get the same tile storage.
void TGameserverGameSession::setMinimapStorages(
    std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage,
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMarkerStorage,
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage)
{
    // The tile storage is copied here because it is needed twice more below; the last use moves
    // it.
    TGameSessionBase::setMinimapStorages(pTileStorage, std::move(pMarkerStorage), std::move(pStaticDataStorage));
    if (m_pPlayerMovementWorld)
        m_pPlayerMovementWorld->setTileStorage(pTileStorage);
    if (m_pPlayerMovementIntentHandler)
        m_pPlayerMovementIntentHandler->setMinimapTileStorage(std::move(pTileStorage));
}

// Opens no connection; that is the task of connectToGameserver.
void TGameserverGameSession::start() { }

// The configuration is saved first, while the session is still complete. Then the links close, the
// packet processor is told to stop, and the option listener goes last. The checks let it run on a
// session that was not initialized.
void TGameserverGameSession::stop()
{
    if (m_pCharacterConfigurationManager)
        m_pCharacterConfigurationManager->saveConfiguration();
    if (m_pDualConnection)
        m_pDualConnection->disconnectAll();
    if (m_pReceiveRoad)
        m_pReceiveRoad->packetProcessor().setStopped(true);
    m_ConnectionManager.disconnectAll();
}

TPingInformation TGameserverGameSession::getPingInformation() const
{
    if (!m_pNetworkQualityProtocolMessageHandler)
        return {};
    // The measured flag goes along with the latency, so a caller can tell a real value from one
    // not yet measured.
    const auto latency = m_pNetworkQualityProtocolMessageHandler->latency();
    return {latency.latency, latency.measured};
}

marok::network::EConnectionsUsed TGameserverGameSession::getConnectionsUsed() const
{
    return m_pDualConnection ? m_pDualConnection->connectionsUsed() : marok::network::EConnectionsUsed::None;
}

// Reads first, then handles closed links, then asks for connections, then schedules pings.
// Swapping the first two steps could end the session before the last data has been taken in.
void TGameserverGameSession::processNetwork()
{
    if (!m_pDualConnection)
        return;
    m_pDualConnection->processPendingData();
    // What the server sent before it closed is read before its close ends the session: a turn's
    // budget can leave the last of it (the end of the world entry, the words of a kick) waiting
    // in the road, and the end would drop it. The next frames look again once it is read.
    if (!m_pReceiveRoad || !m_pReceiveRoad->hasUnreadData())
        m_pDualConnection->processDisconnectEvents();
    // Looked at after the disconnect events, so a stop they cause is respected in the same pass
    // and no new connection is requested.
    if (!m_pDualConnection->isStopped())
        m_pDualConnection->requestConnectionIfNeeded();
    // Pings wait until the login has succeeded. The quality handler needs no check of its own,
    // because it is created together with the login handler.
    if (m_pLoginProtocolMessageHandler && m_pLoginProtocolMessageHandler->isLoginSuccessful())
        m_pNetworkQualityProtocolMessageHandler->updatePingSchedule();
}

void TGameserverGameSession::prepareNextFrameHook()
{
    wakeUpPlayerMovementIntentHandler();
}

void TGameserverGameSession::wakeUpPlayerMovementIntentHandler()
{
    if (m_pPlayerMovementIntentHandler)
        m_pPlayerMovementIntentHandler->update();
}

// While the player walks the answer is 0, so the next change is due at once and the movement keeps
// being drawn; otherwise the base decides.
qint64 TGameserverGameSession::msecUntilChangeByTime() const
{
    if (m_pPlayerMovementIntentHandler && m_pPlayerMovementIntentHandler->isWalking())
        return 0;
    return TGameSessionBase::msecUntilChangeByTime();
}

// Closes the links and nothing more: unlike stop, it saves no configuration and leaves the packet
// processor and the option listener alone.
void TGameserverGameSession::disconnectFromGameserver()
{
    if (m_pDualConnection)
        m_pDualConnection->disconnectAll();
}

std::shared_ptr<marok::authentication::TGameserverLoginProcessController>
TGameserverGameSession::getGameserverLoginProcessController() const
{
    return m_pGameserverLoginProcessController;
}

std::shared_ptr<marok::authentication::TLoginProtocolMessageHandler>
TGameserverGameSession::getLoginProtocolMessageHandler() const
{
    return m_pLoginProtocolMessageHandler;
}

// Uses the login data stored by initialize. The controller is created there too, so a null pointer
// means the call came too early.
void TGameserverGameSession::connectToGameserver()
{
    if (!m_pGameserverLoginProcessController)
        throw std::logic_error("TGameserverGameSession::connectToGameserver before initialize");
    m_pGameserverLoginProcessController->requestGameserverConnection(m_LoginData);
}

// Runs when the login handler reports that the server is ready, so the second link is not
// requested before the first has got that far.
void TGameserverGameSession::onGameReadyForSecondaryConnection()
{
    if (m_pDualConnection)
        m_pDualConnection->requestSecondaryConnection();
}

}  // namespace marok::game
