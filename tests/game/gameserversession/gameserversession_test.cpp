// The live session without a server: building, the ping schedule on a manual clock, the
// movement timer, the crash report's session data and what stop leaves behind.
#include "livesession.h"
#include "recordingreceivers.h"

#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/loginprotocolmessagehandler.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "creatures/creature.h"
#include "game/gameactionrouter.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/genericgameactionhandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "gameactions/interfaceactions.h"
#include "input/playermovementgameactionhandler.h"
#include "input/playermovementintent.h"
#include "input/playermovementintenthandler.h"
#include "main/testwaits.h"
#include "minimap/minimaptilestorage.h"
#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/clientsessiondumprecorder.h"
#include "shared/crash/crashhandler.h"
#include "shared/crypto/xteahelper.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::game::IGameSession;
using marok::network::TNetworkQualityProtocolMessageHandler;
using marok::test::TLiveSession;

namespace {

// Makes an envelope whose body is present but holds only default values: MutableExtension creates
// the extension even though nothing is written to it. The caller has to pass the Body that belongs
// to `type`, as nothing here compares the two.
template <typename Body>
marok::protobuf::TGameserverMessagePointer serverMessage(GAMESERVER_MESSAGE_TYPE type)
{
    auto pMessage = std::make_shared<GameserverMessage>();
    pMessage->set_type(type);
    pMessage->MutableExtension(Body::extension);
    return pMessage;
}

// A packet as the server sends it after the login: inner length, ciphered with the session key.
marok::network::TGameserverNetworkPacket cipheredPacket(const QByteArray& key, quint32 sequenceNumber,
                                                        const QByteArray& body)
{
    marok::network::TGameserverNetworkPacket packet;
    packet.cipherMode = marok::network::ECipherMode::Ciphered;
    packet.payload = body;
    // A helper of its own plays the server's side. The session can read the packet only if its own
    // XTEA helper has been given the same key.
    auto pServerXtea = std::make_shared<::shared::TXteaHelper>(QDataStream::LittleEndian);
    pServerXtea->setKey(key);
    marok::network::TGameserverNetworkPacketRawDataProcessor(pServerXtea, nullptr).prepareOutgoingPacket(packet);
    // The processor prepares the packet as an outgoing one, so the marks of a received packet
    // (server origin, sequence number, protected link) are put on afterwards.
    packet.origin = marok::network::EPacketOrigin::Server;
    packet.sequenceNumber = sequenceNumber;
    packet.connectionType = marok::network::EConnectionType::Protected;
    return packet;
}

// The body of a Ping packet is this single byte, without any fields.
constexpr char PING_OPCODE = 0x1d;

// The fields keep their defaults, as the tests need only the message's arrival, which starts the
// ping schedule.
marok::protobuf::TGameserverMessagePointer loginSuccess()
{
    return serverMessage<GameserverMessageLoginSuccess>(GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
}

// Each test gets a new fixture and with it a new clock, session and queue. Time moves only when a
// test sets or advances the clock, so the expected times are exact.
class GameserverGameSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSession = std::make_shared<TLiveSession>(m_services);
        m_pSession->initialize(marok::test::liveMetaInfo());
        m_pQueue = m_pSession->getProtocolMessageQueue();
    }

    // Ticks every second up to `until` (inclusive) and returns the clock times of the ticks at
    // which `spy` grew.
    std::vector<qint64> tickUntil(qint64 until, QSignalSpy& spy)
    {
        std::vector<qint64> times;
        // The first tick comes at the clock's present time, before any advance, and the clock is
        // left at the last tick. From 40000 until 70000 that makes 31 ticks. With `until` already
        // past there is no tick at all.
        for (qint64 now = m_services.pClock->currentTimestampMilliseconds(); now <= until; now += 1000) {
            m_services.pClock->setMilliseconds(now);
            // Counted anew before each tick, so signals raised between ticks, for example while a
            // message is enqueued, are not taken for the tick's own. Several signals in one tick
            // give one entry.
            const int before = spy.count();
            m_pSession->processNetwork();
            if (spy.count() > before)
                times.push_back(now);
        }
        return times;
    }

    // Declared before the session, so it is destroyed after it: the session is built from these
    // services.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<TLiveSession> m_pSession;
    std::shared_ptr<marok::protocol::TProtocolMessageQueue> m_pQueue;
};

}  // namespace

TEST_F(GameserverGameSession, BeforeLoginSuccessNoPingLeavesAndNoTimeoutComes)
{
    QSignalSpy pings(m_pSession->m_pNetworkQualityProtocolMessageHandler.get(),
                     &TNetworkQualityProtocolMessageHandler::sendPingMessage);
    QSignalSpy timeouts(m_pSession.get(), &IGameSession::pingTimeout);
    // A Ping from the server must not start the schedule either; only the login success does.
    m_pQueue->enqueueGameserverMessage(serverMessage<GameserverMessagePing>(GAMESERVER_MESSAGE_TYPE_PING));
    // Far longer than the 15 seconds after which a silent server is reported once the login has
    // succeeded.
    tickUntil(120000, pings);
    EXPECT_EQ(pings.count(), 0);
    EXPECT_EQ(timeouts.count(), 0);
}

TEST_F(GameserverGameSession, AfterLoginSuccessASilentServerGetsThreePingsAndOneTimeout)
{
    QSignalSpy pings(m_pSession->m_pNetworkQualityProtocolMessageHandler.get(),
                     &TNetworkQualityProtocolMessageHandler::sendPingMessage);
    QSignalSpy timeouts(m_pSession.get(), &IGameSession::pingTimeout);
    QSignalSpy recovered(m_pSession.get(), &IGameSession::pingTimeoutRecovered);
    constexpr qint64 LOGIN = 40000;
    m_services.pClock->setMilliseconds(LOGIN);
    m_pQueue->enqueueGameserverMessage(loginSuccess());

    // Pings leave at 40000, 45000 and 50000. At 55000 the timeout comes in place of a fourth ping,
    // and the ticks up to 70000 send nothing more.
    EXPECT_EQ(tickUntil(LOGIN + 30000, pings), (std::vector<qint64>{LOGIN, LOGIN + 5000, LOGIN + 10000}));
    ASSERT_EQ(timeouts.count(), 1);
    // The clock goes back to the login so that the same 15 seconds can be ticked through again,
    // this time watching the timeouts.
    m_services.pClock->setMilliseconds(LOGIN);
    EXPECT_EQ(tickUntil(LOGIN + 15000, timeouts), std::vector<qint64>{})
        << "the timeout stays flagged and is not raised again";
    EXPECT_EQ(recovered.count(), 0);

    // The first message clears the flagged timeout and raises the recovery; the second finds
    // nothing flagged, so the count stays at one. No tick is needed in between, because the queue
    // delivers within the enqueue call.
    m_pQueue->enqueueGameserverMessage(serverMessage<GameserverMessagePing>(GAMESERVER_MESSAGE_TYPE_PING));
    m_pQueue->enqueueGameserverMessage(serverMessage<GameserverMessagePing>(GAMESERVER_MESSAGE_TYPE_PING));
    EXPECT_EQ(recovered.count(), 1);
}

TEST_F(GameserverGameSession, TheTimeoutComesFifteenSecondsAfterLoginSuccess)
{
    QSignalSpy timeouts(m_pSession.get(), &IGameSession::pingTimeout);
    // A login time other than in the test above shows that the wait counts from the login and not
    // from a fixed clock time: 7000 + 15000 gives the tick at 22000.
    constexpr qint64 LOGIN = 7000;
    m_services.pClock->setMilliseconds(LOGIN);
    m_pQueue->enqueueGameserverMessage(loginSuccess());
    EXPECT_EQ(tickUntil(LOGIN + 30000, timeouts), std::vector<qint64>{LOGIN + 15000});
}

TEST_F(GameserverGameSession, AnUnansweredPingIsALowerBoundAndAnAnsweredOneIsMeasured)
{
    m_services.pClock->setMilliseconds(1000);
    m_pQueue->enqueueGameserverMessage(loginSuccess());
    // The login message alone sends no ping. This tick does, at 1000, and both round trips below
    // count from there.
    m_pSession->processNetwork();  // the first ping leaves now

    m_services.pClock->advanceMilliseconds(1700);
    m_pSession->processNetwork();
    marok::game::TPingInformation information = m_pSession->getPingInformation();
    // 1700 ms have passed without an answer, and the session reports 1500 as the least the round
    // trip can be. Measured stays false until an answer arrives.
    EXPECT_EQ(information.RoundTripTime, 1500);
    EXPECT_FALSE(information.Measured);

    m_services.pClock->advanceMilliseconds(37);
    m_pQueue->enqueueGameserverMessage(serverMessage<GameserverMessagePingBack>(GAMESERVER_MESSAGE_TYPE_PINGBACK));
    information = m_pSession->getPingInformation();
    // The answer arrives at 2737, so the trip is exactly 2737 - 1000 = 1737. It is taken when the
    // message is handled, without another tick.
    EXPECT_EQ(information.RoundTripTime, 1737);
    EXPECT_TRUE(information.Measured);
}

TEST_F(GameserverGameSession, BeforeConnectingNoLinkIsUsedAndClientMessagesAreDropped)
{
    EXPECT_EQ(m_pSession->getConnectionsUsed(), marok::network::EConnectionsUsed::None);
    QSignalSpy ready(m_pQueue.get(), &marok::protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    m_pSession->m_pGameProtocolMessageHandler->emitSendEnterWorldMessage();
    // The signal may come during the call above or later from the event loop. The count is looked
    // at first because wait() returns true only for a new emission and would miss one that has
    // already happened.
    ASSERT_TRUE(ready.count() == 1 || ready.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_pSession->getConnectionsUsed(), marok::network::EConnectionsUsed::None);
}

TEST_F(GameserverGameSession, APastCallbackTimeStartsTheMovementTimerAtOnce)
{
    // With the clock at 10000, a callback wanted at 9000 gives interval 0 and not -1000, one
    // wanted now also gives 0, and one at 10250 gives 250.
    struct TCase
    {
        qint64 when;
        int interval;
    };
    m_services.pClock->setMilliseconds(10000);
    for (const TCase& testCase : {TCase{9000, 0}, TCase{10000, 0}, TCase{10250, 250}}) {
        SCOPED_TRACE(testCase.when);
        // Emitting the handler's signal from outside tests the session's connection to the timer
        // alone, without a walk. Each round starts the timer again while it is still active from
        // the round before.
        Q_EMIT m_pSession->m_pPlayerMovementIntentHandler->requestTimedCallback(testCase.when);
        // Even with interval 0 the timer is still active here, as it can fire only from the event
        // loop, which this test does not run.
        EXPECT_TRUE(m_pSession->m_MovementTimer.isActive());
        EXPECT_EQ(m_pSession->m_MovementTimer.interval(), testCase.interval);
        EXPECT_TRUE(m_pSession->m_MovementTimer.isSingleShot());
    }
}

TEST_F(GameserverGameSession, MovementIntentsBecomeThePlayerHandlersClientMessages)
{
    using marok::creatures::ECreatureMoveDirection;
    const auto pPlayer = m_pSession->getPlayerProtocolMessageHandler();
    std::vector<int> pathSteps;
    QStringList sent;
    QObject::connect(pPlayer.get(), &marok::game::TPlayerProtocolMessageHandler::sendGoPath,
                     [&](const GameclientMessageGoPath& message) {
                         sent << QStringLiteral("path");
                         // Replaces the steps of any earlier path, so the vector holds those of
                         // the last message only.
                         pathSteps.assign(message.directions().begin(), message.directions().end());
                     });
    QObject::connect(pPlayer.get(), &marok::game::TPlayerProtocolMessageHandler::sendGoNorth,
                     [&] { sent << QStringLiteral("north"); });
    QObject::connect(pPlayer.get(), &marok::game::TPlayerProtocolMessageHandler::sendRotateWest,
                     [&] { sent << QStringLiteral("rotate west"); });

    // The intents are emitted directly, which leaves path finding out. What is tested is that each
    // one reaches its own message of the player handler, in order, and that path directions are
    // translated into the protocol's step values.
    const auto& pIntents = m_pSession->m_pPlayerMovementIntentHandler;
    Q_EMIT pIntents->sendGoNorth();
    Q_EMIT pIntents->sendGoPath({ECreatureMoveDirection::North, ECreatureMoveDirection::SouthWest});
    Q_EMIT pIntents->sendRotateWest();

    EXPECT_EQ(sent, QStringList({"north", "path", "rotate west"}));
    EXPECT_EQ(pathSteps, (std::vector<int>{STEP_DIRECTION_NORTH, STEP_DIRECTION_SOUTHWEST}));
}

TEST_F(GameserverGameSession, AClickWalksThePlayerByOnePathMessageAndANeighbourByOneStep)
{
    const auto pPlayer = m_pSession->getPlayerProtocolMessageHandler();
    QStringList sent;
    std::vector<int> pathSteps;
    QObject::connect(pPlayer.get(), &marok::game::TPlayerProtocolMessageHandler::sendGoPath,
                     [&](const GameclientMessageGoPath& message) {
                         sent << QStringLiteral("path");
                         pathSteps.assign(message.directions().begin(), message.directions().end());
                     });
    QObject::connect(pPlayer.get(), &marok::game::TPlayerProtocolMessageHandler::sendGoSouth,
                     [&] { sent << QStringLiteral("south"); });
    m_pSession->setMinimapStorages(std::make_shared<marok::minimap::TMinimapTileStorage>(), nullptr, nullptr);
    const auto pCreature = std::make_shared<marok::creatures::TCreature>();
    // The position is set before the session learns of the creature, as both clicks below are
    // measured from this field.
    pCreature->setPosition({1000, 1000, 7});
    m_pSession->onPlayerCreatureAddedToCreatureStorage(pCreature);

    const auto& pActions = m_pSession->m_pPlayerMovementGameActionHandler;
    // Four fields east of the player: one path message with four steps, not four single steps.
    pActions->handleGameAction(marok::input::createMoveToCoordinateGameAction({1004, 1000, 7}, true));
    // No server report ends the first walk here, so it is dropped by hand; the next click then
    // starts a walk of its own. The creature still stands on (1000, 1000), which makes (1000,
    // 1001) its southern neighbour.
    m_pSession->m_pPlayerMovementIntentHandler->resetWalk();
    pActions->handleGameAction(marok::input::createMoveToCoordinateGameAction({1000, 1001, 7}, true));

    EXPECT_EQ(sent, QStringList({"path", "south"}));
    // Round brackets matter: they make four elements of the value EAST, while braces would make a
    // list of the two numbers.
    EXPECT_EQ(pathSteps, std::vector<int>(4, STEP_DIRECTION_EAST));
}

TEST_F(GameserverGameSession, AnActionButtonOnTheRouterUsesTheObjectAssignedToIt)
{
    marok::config::THotkeyOptions options;
    options.setCurrentHotkeySetName(QStringLiteral("Set"));
    marok::config::TMarokHotkeyActionSetting use;
    use.setObject(3000);
    // The mapping is stored under the same name as the current set, and only button 1 of bar 1 has
    // an assignment.
    options.setActionBarMappings(QStringLiteral("Set"), {{1, {{1, use}}}});
    // The session is already built at this point, so it has to work with options that are set
    // later.
    m_services.pClientOptions->setHotkeyOptions(options);
    std::vector<std::pair<quint32, quint32>> uses;
    QObject::connect(m_pSession->getGenericGameActionHandler().get(),
                     &marok::input::TGenericGameActionHandler::sendUseObject,
                     [&uses](const GameclientMessageUseObject& message) {
                         uses.emplace_back(message.object().type_id(), message.container_id());
                     });

    m_pSession->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionActionButtonTriggered>(1, 1));
    m_pSession->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionActionButtonTriggered>(1, 2));

    // One entry for two triggers: button 2 has no assignment and sends nothing.
    EXPECT_EQ(uses, (std::vector<std::pair<quint32, quint32>>{{3000, 255}}));
}

TEST(GameserverGameSessionBuilding, OtherMetaInformationThrowsAndBuildsNothingAfterTheQueue)
{
    marok::test::TGameSessionServices services;
    const auto pSession = std::make_shared<TLiveSession>(services);
    try {
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // FAIL() returns from the test and does not throw, so the handler below cannot swallow it.
        // An exception of another type is not caught here and fails the test as well.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    // The exception leaves a partly built session: the queue is there, while the storage and the
    // handlers checked below are still null.
    EXPECT_NE(pSession->getProtocolMessageQueue(), nullptr);
    EXPECT_EQ(pSession->getCreatureStorage(), nullptr);
    EXPECT_EQ(pSession->getLoginProtocolMessageHandler(), nullptr);
    EXPECT_EQ(pSession->getGameserverLoginProcessController(), nullptr);
}

// Nothing of the session hands the session itself on: its recorder takes only its clock.
TEST(GameserverGameSessionBuilding, ASessionNotOwnedByASharedPointerInitializes)
{
    marok::test::TGameSessionServices services;
    TLiveSession session(services);
    // No shared pointer owns this session, so a call of shared_from_this() during initialize()
    // would throw std::bad_weak_ptr and fail the test.
    EXPECT_NO_THROW(session.initialize(marok::test::liveMetaInfo()));
    EXPECT_NE(session.m_pClientSessiondumpRecorder, nullptr);
    ::shared::TCrashHandler::instance().setSessionDataProvider({});
}

TEST(GameserverGameSessionBuilding, TheCrashReportCarriesExactlyTheRecordedBytes)
{
    marok::test::TGameSessionServices services;
    const auto pSession = std::make_shared<TLiveSession>(services);
    // Has to be set before initialize(), which builds the recorder. The bytes are created once for
    // the report and once more for the comparison, so they must be the same each time.
    pSession->useFixedBytesRecorder = true;
    pSession->initialize(marok::test::liveMetaInfo());
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    ::shared::TCrashHandler::instance().onMinidumpWritten(directory.path().toLocal8Bit().constData(), "live");
    // The handler is called directly, so no crash is needed. It writes the session data into the
    // given directory, under the dump's name with ".dmp.session" added.
    QFile sessionFile(directory.filePath(QStringLiteral("live.dmp.session")));
    ASSERT_TRUE(sessionFile.open(QIODevice::ReadOnly));
    // The empty provider set after this removes the one that initialize() registered, since the
    // crash handler is a single instance for the whole process.
    EXPECT_EQ(sessionFile.readAll(), pSession->m_pClientSessiondumpRecorder->createSessiondump());
    ::shared::TCrashHandler::instance().setSessionDataProvider({});
}

TEST(GameserverGameSessionBuilding, StopSavesTheCharacterSettingsOnce)
{
    marok::test::TGameSessionServices services;
    const auto pSession = std::make_shared<TLiveSession>(services);
    pSession->countSettingsSaves = true;
    pSession->initialize(marok::test::liveMetaInfo());
    // The cast is valid only because countSettingsSaves was set before initialize(), which made
    // the session build the counting manager. The reference is read again after stop(), so the
    // session must keep the manager until then.
    const auto& manager = static_cast<marok::test::TCountingCharacterConfigurationManager&>(
        *pSession->m_pCharacterConfigurationManager);
    EXPECT_EQ(manager.saves, 0);
    pSession->stop();
    EXPECT_EQ(manager.saves, 1);
    EXPECT_EQ(pSession->getConnectionsUsed(), marok::network::EConnectionsUsed::None);
}

TEST(GameserverGameSessionWiring, TheLiveReceiversRunInTheirOrder)
{
    marok::test::TGameSessionServices services;
    const auto pSession = std::make_shared<TLiveSession>(services);
    pSession->recordReceivers = true;
    pSession->initialize(marok::test::liveMetaInfo());
    const auto pQueue = pSession->getProtocolMessageQueue();
    // A reference to the one shared log that the recording receivers write to, so clearing it here
    // empties it for them too.
    QStringList& log = marok::test::receiverLog();
    const QStringList anyMessageReceivers{"recorder.handleAnyMessage", "login.handleAnyMessage",
                                          "networkQuality.handleAnyMessage"};

    // The sequence flow answers a Ping of a ciphered packet while it handles the message, so
    // its answer marks its turn among the receivers of every message.
    QObject::connect(&pSession->m_pReceiveRoad->sequenceFlow(),
                     &marok::network::TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
                     [&log] { log << "sequenceFlow.handleAnyMessage"; });
    // Sixteen bytes, the length of an XTEA key. The session's helper and the packet below get the
    // same one.
    const QByteArray key = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    pSession->m_pAuthenticationAndEncryptionInfo->getXteaHelper()->setKey(key);
    // Drops whatever was logged while the session was built.
    log.clear();
    // Takes the whole way from the raw packet through deciphering to the queue, as the sequence
    // flow answers only a Ping that came in a ciphered packet.
    pSession->m_pReceiveRoad->handleNetworkPacket(cipheredPacket(key, 1, QByteArray(1, PING_OPCODE)));
    EXPECT_EQ(log, QStringList{"sequenceFlow.handleAnyMessage"} + anyMessageReceivers);

    log.clear();
    // Goes straight into the queue, past the receive road. The sequence flow leaves no mark this
    // time, because only a Ping makes it answer.
    pQueue->enqueueGameserverMessage(loginSuccess());
    const QStringList loginSuccessReceivers{
        "creature.handleLoginSuccessMessage", "player.handleLoginSuccessMessage",
        "game.handleLoginSuccessMessage",     "store.handleLoginSuccessMessage",
        "news.handleLoginSuccessMessage",     "cyclopedia.handleLoginSuccessMessage",
        "login.handleLoginSuccessMessage",    "networkQuality.handleLoginSuccessMessage"};
    // The receivers of every message all run before the first receiver of the particular type. The
    // login and network quality handlers therefore appear twice, once in each group.
    EXPECT_EQ(log, anyMessageReceivers + loginSuccessReceivers);

    // The last receiver of Dead is the game handler: nothing of the session's runs after it.
    log.clear();
    // Qt calls slots in the order they were connected. This one is connected after initialize(),
    // so it runs behind all the receivers connected there, and "after" has to be the last entry.
    QObject::connect(pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedDeadMessage, pSession.get(),
                     [&log](const GameserverMessageDead&) { log << "after"; });
    pQueue->enqueueGameserverMessage(serverMessage<GameserverMessageDead>(GAMESERVER_MESSAGE_TYPE_DEAD));
    const QStringList deadReceivers{"npcTrade.handleDeadMessage", "imbuing.handleDeadMessage",
                                    "cyclopedia.handleDeadMessage", "game.handleDeadMessage", "after"};
    EXPECT_EQ(log, anyMessageReceivers + deadReceivers);
}
