// The live session against the fake game server on loopback: login, world entry, the network
// tick with pings, the second link, and the ways a session ends.
#include "livesession.h"

#include "appearances/appearancetype.h"
#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "appearances/wearoutobjectappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "fakeloginserver.h"
#include "game/sessiondumpgamesession.h"
#include "kitappearances.h"
#include "main/testfiles.h"
#include "main/testsupport.h"
#include "main/testwaits.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/clientsessiondumprecorder.h"
#include "sessiondump/sessiondumpplaybackchain.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondumpfixtures.h"
#include "shared/clock/clockservice.h"
#include "shared/crash/crashhandler.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using marok::game::IGameSession;
using marok::test::waitLimitMilliseconds;

namespace {

// Drives a live session through its public calls and checks both ends: signals and storages on the
// client side, logged events and frame bodies on the server side. Most tests go through the
// fixture's startSession; the refused login and the dead server are wired up by hand because they
// need another server setup or none. Signals arrive while a wait runs the event loop, so each spy
// must be attached before the wait in which its signal can fire. The replay test turns storages
// into lists of text lines, which makes a live and a replayed world comparable with a plain
// equality.
const QString SESSION_KEY = QStringLiteral("3f9a2c-session-7d41");
const QString CHARACTER_NAME = QStringLiteral("Aldric Vane");
const QString SECONDARY_TOKEN = QStringLiteral("second-link-7");
// 252 fields, the number that must carry ground in the decoded FullMap.
constexpr int MAP_FIELDS_ON_THE_FLOOR = 18 * 14;

// The digest is computed outside the client, so the server's expectation does not rest on the code
// under test. The text is hashed as Latin-1 bytes, and trimmed drops the newline that print adds,
// which would otherwise spoil the comparison.
QString sha1UpperHex(const QString& text)
{
    return QString::fromLatin1(
        marok::test::runPython(QStringLiteral("import hashlib,sys; "
                                              "print(hashlib.sha1(sys.stdin.buffer.read()).hexdigest().upper())"),
                               {}, text.toLatin1())
            .standardOutput.trimmed());
}

// What the session's queue decoded of the FullMap.
struct TFullMapSeen
{
    int messages = 0;
    // Counts fields without any instance too, so it can exceed fieldsWithGround.
    int fields = 0;
    // Fields whose lowest instance, index 0, has type id 101.
    int fieldsWithGround = 0;
    // Sum of the instances of all fields, the ground included.
    int objects = 0;
};

// gtest builds a new fixture for each test, so server, session and counters start fresh. A test
// that uses startSession must assert its result: on false m_pSession is still null.
class GameserverGameSessionRoad : public ::testing::Test
{
protected:
    // Starts the server with `worldEntry` as its world-entry options (and `serverOptions` among
    // its own) and makes, initializes, connects and starts the session, with the client's 50 ms
    // network tick.
    bool startSession(const QJsonObject& worldEntry, bool offerSecondLink = false,
                      const QJsonObject& serverOptions = {})
    {
        // The key pair comes first because its modulus goes into the client's meta info further
        // down; an empty one means there is no key to log in with.
        const QString modulus = m_server.makeKeyPair();
        if (modulus.isEmpty())
            return false;
        QJsonObject config{{"outcome", "success"},
                           {"world_type", 2},
                           {"world_entry", worldEntry},
                           {"expect",
                            QJsonObject{{"session_key", SESSION_KEY},
                                        {"character_name", CHARACTER_NAME},
                                        {"session_key_digest", sha1UpperHex(SESSION_KEY)}}}};
        if (offerSecondLink)
            config.insert("secondary_token", SECONDARY_TOKEN);
        // These go in last, and insert replaces the value of a key already present, so a server
        // option can override a default above: passing world_type here would win over the 2.
        for (auto option = serverOptions.begin(); option != serverOptions.end(); ++option)
            config.insert(option.key(), option.value());
        if (!m_server.start(config))
            return false;

        auto pMetaInfo = marok::test::loopbackMetaInfo(m_server, modulus, SESSION_KEY, CHARACTER_NAME);
        pMetaInfo->loginRequestData.characterLoginData.worldName = QStringLiteral("Loopworld");
        // An arbitrary number that the login test finds again in the server's login event.
        pMetaInfo->loginRequestData.assetsVersion = 4711;

        // The second link depends on both sides, the token offered by the server and this client
        // option, so one flag drives both. It is set before the session is built, so it already
        // holds at the first connection.
        m_services.pClientOptions->setBoolOption(marok::config::EClientOption::ConnectionStabilityOptimizationEnabled,
                                                 offerSecondLink);
        m_pSession = std::make_shared<marok::test::TLiveSession>(m_services,
                                                                 std::make_shared<::shared::TClockService>());
        m_pSession->initialize(pMetaInfo);
        // Placed between initialize and connectToGameserver: the session's queue is at hand and no
        // FullMap can have passed yet.
        watchFullMap();
        m_pSession->connectToGameserver();
        m_pSession->start();
        // The tests attach their spies after this function returns and still count exactly one
        // login challenge. Nothing between connectToGameserver and the return may therefore run
        // the event loop.
        marok::test::startNetworkTick(m_tick, *m_pSession);
        return true;
    }

    void watchFullMap()
    {
        using namespace marok::protobuf::protocol;
        // The session is the context object, so the connection ends with it and the lambda, which
        // writes into the fixture through this, is not called afterwards.
        QObject::connect(m_pSession->getProtocolMessageQueue().get(),
                         &marok::protocol::TProtocolMessageQueue::receivedFullMapMessage, m_pSession.get(),
                         [this](const GameserverMessageFullMap& message) {
                             ++m_fullMap.messages;
                             for (const MapField& field : message.area().field_data().fields().fields()) {
                                 ++m_fullMap.fields;
                                 m_fullMap.objects += field.appearance_instances_size();
                                 // The size check must come before appearance_instances(0), which
                                 // is not valid on an empty list. A field with instance 101 and
                                 // two more adds 3 to objects and 1 to fieldsWithGround.
                                 if (field.appearance_instances_size() > 0
                                     && field.appearance_instances(0).type_id() == 101)
                                     ++m_fullMap.fieldsWithGround;
                             }
                         });
    }

    QStringList frameBodies() { return m_server.frameBodies(); }

    // Compares whole bodies in lowercase hex: "1e" matches a frame of that single byte, not a
    // longer frame that has 1e somewhere inside. Frames logged before the call count as well, so
    // it may be called late.
    bool waitForFrame(const QString& body)
    {
        return QTest::qWaitFor([&] { return frameBodies().contains(body); }, waitLimitMilliseconds());
    }

    // Members are destroyed from the bottom up: the tick stops before the fixture lets go of the
    // session, and the server and the services outlast both.
    marok::test::TGameSessionServices m_services;
    marok::test::TFakeLoginGameServer m_server;
    std::shared_ptr<marok::test::TLiveSession> m_pSession;
    QTimer m_tick;
    TFullMapSeen m_fullMap;
};

}  // namespace

TEST_F(GameserverGameSessionRoad, LogsInEntersTheWorldTicksAndOpensTheSecondLink)
{
    // An empty world entry leaves the server at its defaults; true offers the token and switches
    // on the client option.
    ASSERT_TRUE(startSession(QJsonObject{}, true));
    QSignalSpy challenged(m_pSession.get(), &IGameSession::gameLoginChallengeMessage);
    QSignalSpy loginSuccessful(m_pSession.get(), &IGameSession::gameLoginSuccessful);
    QSignalSpy worldTypeSet(m_pSession.get(), &IGameSession::worldTypeSet);
    QSignalSpy worldEntered(m_pSession.get(), &IGameSession::worldEntered);
    QSignalSpy rampUpFinished(m_pSession.get(), &IGameSession::loginRampUpFinished);
    QSignalSpy connectionError(m_pSession.get(), &IGameSession::connectionError);

    ASSERT_TRUE(m_server.waitForEvents("login", 1));
    const QJsonObject login = m_server.events("login").first().toObject();
    EXPECT_TRUE(login.value("ok").toBool()) << QJsonDocument(login).toJson().constData();
    EXPECT_EQ(login.value("assets_version").toInt(), 4711);

    // QSignalSpy::wait only notices new emissions. The signal may already have come during the
    // wait for the login event, so the count is looked at first; without that the wait would run
    // into its limit.
    ASSERT_TRUE(worldEntered.count() > 0 || worldEntered.wait(waitLimitMilliseconds()));
    EXPECT_EQ(challenged.count(), 1);
    EXPECT_EQ(loginSuccessful.count(), 1);
    EXPECT_EQ(worldTypeSet.count(), 1);
    // The world_type 2 from the server's configuration, as the session understood it.
    EXPECT_EQ(m_pSession->getWorldType(), marok::game::WorldTypeHardcorePvP);
    EXPECT_EQ(worldEntered.count(), 1);

    ASSERT_TRUE(rampUpFinished.count() > 0 || rampUpFinished.wait(waitLimitMilliseconds()));
    EXPECT_EQ(m_fullMap.messages, 1);
    // 252 + 7 = 259 fields are decoded and 252 of them have ground, so the other 7 are entries
    // without it.
    EXPECT_EQ(m_fullMap.fields, MAP_FIELDS_ON_THE_FLOOR + 7) << "the empty floors are skipped 256 fields at a time";
    EXPECT_EQ(m_fullMap.fieldsWithGround, MAP_FIELDS_ON_THE_FLOOR);
    // More than one object per ground field on the whole, so something besides the ground was
    // decoded too.
    EXPECT_GT(m_fullMap.objects, MAP_FIELDS_ON_THE_FLOOR);

    // The server's Ping after the world data gets its PingBack.
    ASSERT_TRUE(waitForFrame("1e"));
    EXPECT_EQ(frameBodies().count("0f"), 1) << "one EnterWorld";

    ASSERT_TRUE(m_server.waitForEvents("secondary_login", 1));
    const QJsonObject secondary = m_server.events("secondary_login").first().toObject();
    EXPECT_TRUE(secondary.value("ok").toBool()) << QJsonDocument(secondary).toJson().constData();
    // The second link has to come in by another route than the login; the single login event below
    // shows that it did not pass as a second game login.
    EXPECT_NE(secondary.value("route").toString(), login.value("route").toString());
    EXPECT_EQ(m_server.events("login").size(), 1);
    EXPECT_EQ(connectionError.count(), 0);
    EXPECT_TRUE(m_pSession->getGameserverLoginProcessController() != nullptr);
}

namespace {

// The envelopes of a recorded dump as playback delivers them, without their metadata.
std::vector<QByteArray> playedBack(const QByteArray& dump)
{
    // QBuffer works on a pointer to a modifiable array, so the const argument is copied. The copy
    // has to live as long as the buffer.
    QByteArray bytes = dump;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    marok::protocol::TProtocolMessageQueue queue;
    // Must hang on the queue before the chain plays, as it collects only what is delivered from
    // then on.
    marok::test::TDeliveredMessages played(queue);
    marok::sessiondump::TSessiondumpPlaybackChain chain(buffer, queue);
    // No timestamp can lie beyond the largest qint64, so the whole dump is played in one call and
    // no clock is needed.
    chain.playUntil(std::numeric_limits<qint64>::max());
    std::vector<QByteArray> envelopes;
    for (const auto& pMessage : played.server)
        envelopes.push_back(marok::test::withoutMetadata(*pMessage));
    return envelopes;
}

}  // namespace

TEST_F(GameserverGameSessionRoad, RecordsTheWorldEntryAndHandsItToTheCrashReport)
{
    ASSERT_TRUE(startSession(QJsonObject{}));
    // Attached right after the start, before any wait, so the list begins with the first message
    // of the session.
    marok::test::TDeliveredMessages received(*m_pSession->getProtocolMessageQueue());
    QSignalSpy rampUpFinished(m_pSession.get(), &IGameSession::loginRampUpFinished);
    ASSERT_TRUE(rampUpFinished.wait(waitLimitMilliseconds()));
    // The server's Ping follows the world data, so its answer means that the world data has been
    // read. No wait stands between here and createSessiondump, which keeps a later ping from
    // landing in one list and not in the other.
    ASSERT_TRUE(waitForFrame("1e"));

    // Everything the queue delivered but the login challenge, in order.
    std::vector<QByteArray> expected;
    std::vector<int> types;
    for (const auto& pMessage : received.server) {
        // The recording is expected to start with the login success, so the challenge before it is
        // left out of the comparison.
        if (pMessage->type() == marok::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE)
            continue;
        expected.push_back(marok::test::withoutMetadata(*pMessage));
        types.push_back(pMessage->type());
    }
    // Login success first, the world data among the rest (with the pings the tick brought).
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), 23);
    // These types only have to occur somewhere; their order is covered by the comparison with the
    // played dump below.
    for (const int worldData : {15, 100, 159, 160})
        EXPECT_NE(std::find(types.begin(), types.end(), worldData), types.end()) << worldData;
    const QByteArray dump = m_pSession->m_pClientSessiondumpRecorder->createSessiondump();
    // Compared inside EXPECT_TRUE so that a failure prints two message counts and not the raw
    // bytes. The second playback in the text runs only when the check fails.
    EXPECT_TRUE(playedBack(dump) == expected)
        << "played back " << playedBack(dump).size() << " of " << expected.size() << " messages";

    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    ASSERT_TRUE(
        ::shared::TCrashHandler::instance().onMinidumpWritten(directory.path().toLocal8Bit().constData(), "live"));
    // The crash handler was given the name "live"; the session data lies beside that minidump
    // under the added suffix.
    const QString sessionFile = directory.filePath(QStringLiteral("live.dmp.session"));
    // Equal byte for byte, because no message can have arrived since the dump above was made.
    EXPECT_EQ(marok::test::readBytes(sessionFile), dump);
    const marok::test::TSessiondumpToolRun list = marok::test::runSessiondumpTool(QStringLiteral("list"), sessionFile);
    EXPECT_EQ(list.exitCode, 0) << list.standardError.toStdString();
    ASSERT_FALSE(list.standardOutput.isEmpty());
    // For 12 messages the last line must end in " messages 12"; the leading space and the end
    // anchor keep a longer number from passing.
    EXPECT_TRUE(list.standardOutput.last().endsWith(QStringLiteral(" messages %1").arg(expected.size())))
        << list.standardOutput.last().toStdString();
    EXPECT_EQ(marok::test::runSessiondumpTool(QStringLiteral("info"), sessionFile).standardOutput.at(7),
              QStringLiteral("character ") + CHARACTER_NAME);
    ::shared::TCrashHandler::instance().setSessionDataProvider({});
}

TEST_F(GameserverGameSessionRoad, AnUndecodableMessageEndsTheSessionAndNothingAfterItIsRead)
{
    ASSERT_TRUE(startSession(QJsonObject{{"undecodable", true}}));
    QSignalSpy connectionError(m_pSession.get(), &IGameSession::connectionError);
    QSignalSpy disconnected(m_pSession.get(), &IGameSession::disconnected);
    QSignalSpy rampUpFinished(m_pSession.get(), &IGameSession::loginRampUpFinished);
    // Two spies give counts but not which signal came first, so both lambdas write into one shared
    // list.
    QStringList order;
    QObject::connect(m_pSession.get(), &IGameSession::connectionError, m_pSession.get(),
                     [&order] { order << "connectionError"; });
    QObject::connect(m_pSession.get(), &IGameSession::disconnected, m_pSession.get(),
                     [&order] { order << "disconnected"; });

    ASSERT_TRUE(disconnected.wait(waitLimitMilliseconds()));
    EXPECT_EQ(order, (QStringList{"connectionError", "disconnected"}));
    EXPECT_TRUE(connectionError.first().at(0).toString().contains("Unknown Gameserver Message"))
        << connectionError.first().at(0).toString().toStdString();
    // The message before the bad one was still handled, so the session reads up to the error and
    // stops there.
    EXPECT_EQ(m_fullMap.messages, 1);
    EXPECT_EQ(rampUpFinished.count(), 0) << "the player data came after the bad packet";
    ASSERT_TRUE(m_server.waitForEvents("closed", 1));
    // Leaves time for a late second disconnect or a new connection, which the next two checks
    // would then find.
    QTest::qWait(200);
    EXPECT_EQ(disconnected.count(), 1);
    // The server logs one name event for each link opened to it, so a reconnection would make this
    // 2.
    EXPECT_EQ(m_server.events("name").size(), 1) << "no reconnection";
}

TEST_F(GameserverGameSessionRoad, AServerThatClosesTheLinkEndsTheSessionWithoutReconnecting)
{
    ASSERT_TRUE(startSession(QJsonObject{{"close", true}}));
    QSignalSpy worldEntered(m_pSession.get(), &IGameSession::worldEntered);
    QSignalSpy disconnected(m_pSession.get(), &IGameSession::disconnected);
    ASSERT_TRUE(disconnected.wait(waitLimitMilliseconds()));
    // The link is closed only after the world entry, so this covers the loss of a running session,
    // not a failed login.
    EXPECT_EQ(worldEntered.count(), 1);
    QTest::qWait(200);
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_EQ(m_server.events("name").size(), 1) << "no reconnection";
}

TEST_F(GameserverGameSessionRoad, DisconnectingEndsTheSessionWithoutAnError)
{
    ASSERT_TRUE(startSession(QJsonObject{}));
    QSignalSpy worldEntered(m_pSession.get(), &IGameSession::worldEntered);
    QSignalSpy connectionError(m_pSession.get(), &IGameSession::connectionError);
    QSignalSpy disconnected(m_pSession.get(), &IGameSession::disconnected);
    ASSERT_TRUE(worldEntered.wait(waitLimitMilliseconds()));

    m_pSession->disconnectFromGameserver();
    // Relies on disconnected arriving through the event loop. Were it emitted inside
    // disconnectFromGameserver, it would be over before wait began, and wait would time out.
    ASSERT_TRUE(disconnected.wait(waitLimitMilliseconds()));
    // The same end as with a lost link, but one asked for by the client must not be reported as an
    // error.
    EXPECT_EQ(connectionError.count(), 0);
    ASSERT_TRUE(m_server.waitForEvents("closed", 1));
    QTest::qWait(200);
    EXPECT_EQ(m_server.events("name").size(), 1) << "no reconnection";
}

TEST_F(GameserverGameSessionRoad, StopDropsTheLinksAndLaterTicksOpenNothing)
{
    ASSERT_TRUE(startSession(QJsonObject{}));
    QSignalSpy worldEntered(m_pSession.get(), &IGameSession::worldEntered);
    ASSERT_TRUE(worldEntered.wait(waitLimitMilliseconds()));

    m_pSession->stop();
    ASSERT_TRUE(m_server.waitForEvents("closed", 1));
    // The tick timer is still running: at 50 ms a tick, 300 ms give about six chances to open a
    // link by mistake.
    QTest::qWait(300);
    EXPECT_EQ(m_server.events("name").size(), 1) << "no reconnection";
    EXPECT_EQ(m_pSession->getConnectionsUsed(), marok::network::EConnectionsUsed::None);
}

TEST_F(GameserverGameSessionRoad, ARefusedLoginReachesTheSessionAsText)
{
    const QString modulus = m_server.makeKeyPair();
    ASSERT_FALSE(modulus.isEmpty());
    // The two escaped bytes are the UTF-8 form of one accented letter, so the test also shows that
    // text beyond ASCII arrives unharmed.
    const QString text = QString::fromUtf8("Votre personnage est banni \xc3\xa0 vie.");
    ASSERT_TRUE(m_server.start(
        QJsonObject{{"outcome", "error"},
                    {"text", text},
                    {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", CHARACTER_NAME}}}}));
    auto pMetaInfo = marok::test::loopbackMetaInfo(m_server, modulus, SESSION_KEY, CHARACTER_NAME);
    m_pSession = std::make_shared<marok::test::TLiveSession>(m_services, std::make_shared<::shared::TClockService>());
    m_pSession->initialize(pMetaInfo);
    QSignalSpy refused(m_pSession.get(), &IGameSession::gameLoginErrorMessage);
    QSignalSpy loginSuccessful(m_pSession.get(), &IGameSession::gameLoginSuccessful);
    m_pSession->connectToGameserver();
    // The tick is needed even here, although start is never called: the refusal has to be read
    // from the link.
    marok::test::startNetworkTick(m_tick, *m_pSession);
    ASSERT_TRUE(refused.wait(waitLimitMilliseconds()));
    EXPECT_EQ(refused.first().at(0).toString(), text);
    EXPECT_EQ(loginSuccessful.count(), 0);
}

TEST_F(GameserverGameSessionRoad, ADeadServerIsAConnectionError)
{
    // Port 0 lets the system choose a free port. Closing the listener again leaves a number on
    // which nothing answers, without betting on a fixed one.
    QTcpServer reserved;
    ASSERT_TRUE(reserved.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = reserved.serverPort();
    reserved.close();
    auto pMetaInfo = marok::test::liveMetaInfo();
    marok::authentication::TCharacterLoginData& character = pMetaInfo->loginRequestData.characterLoginData;
    // Both address pairs lead to the closed port, so the outcome does not depend on which of them
    // the session tries.
    character.protectedAddress = character.unprotectedAddress = "127.0.0.1";
    character.protectedPort = character.unprotectedPort = closedPort;
    m_pSession = std::make_shared<marok::test::TLiveSession>(m_services, std::make_shared<::shared::TClockService>());
    m_pSession->initialize(pMetaInfo);
    QSignalSpy connectionError(m_pSession.get(), &IGameSession::connectionError);
    QSignalSpy disconnected(m_pSession.get(), &IGameSession::disconnected);
    QSignalSpy connected(m_pSession.get(), &IGameSession::connected);
    m_pSession->connectToGameserver();
    marok::test::startNetworkTick(m_tick, *m_pSession);
    ASSERT_TRUE(disconnected.wait(waitLimitMilliseconds()));
    // An ASSERT, since the next line takes the first entry and needs the list to be filled.
    ASSERT_EQ(connectionError.count(), 1);
    EXPECT_FALSE(connectionError.first().at(0).toString().isEmpty());
    EXPECT_EQ(connected.count(), 0);
}

namespace gameserversession_replay_test {

// What a player sees of the map: every stored field with its stack, each instance as its type id
// and the data the server gave it.
QStringList worldMapListing(const marok::worldmap::TWorldMapStorage& storage)
{
    QStringList listing;
    // x and y reach up to the largest 16-bit value, so the listing does not depend on where the
    // player stands.
    const marok::worldmap::TWorldMapCuboid everything({0, 0, 0}, {0xFFFF, 0xFFFF, 16});
    for (const auto& entry : storage.getFieldsInVolume(everything)) {
        // A field with ground 101 and a stack of five of type 200 becomes "100,100,7: 101 200x5".
        QString line = QStringLiteral("%1,%2,%3:").arg(entry.first.x).arg(entry.first.y).arg(entry.first.z);
        for (const auto& pInstance : entry.second->getAppearanceInstances()) {
            // Only the creature's place in the stack is noted here; who it is and how it looks is
            // compared through creatureListing.
            if (pInstance->isCreature()) {
                line += QStringLiteral(" creature");
                continue;
            }
            line += QStringLiteral(" %1").arg(pInstance->getAppearanceType().m_id);
            using namespace marok::appearances;
            // The casts are tried independently of each other: one that does not fit gives null
            // and adds nothing, so a plain object shows its type id alone.
            if (const auto* pCumulative = dynamic_cast<const TCumulativeObjectAppearanceInstance*>(pInstance.get()))
                line += QStringLiteral("x%1").arg(pCumulative->getCount());
            if (const auto* pContainer = dynamic_cast<const TContainerObjectAppearanceInstance*>(pInstance.get()))
                line += QStringLiteral("x%1").arg(pContainer->getCount());
            if (const auto* pWearOut = dynamic_cast<const TWearoutObjectAppearanceInstance*>(pInstance.get()))
                line += QStringLiteral("c%1").arg(pWearOut->getCharges());
            if (const auto* pUpgradeable = dynamic_cast<const TUpgradeableObjectAppearanceInstance*>(pInstance.get()))
                line += QStringLiteral("t%1").arg(pUpgradeable->getTier());
        }
        listing << line;
    }
    // Lists are compared element by element, so the order in which the storage hands out its
    // fields is part of the result.
    return listing;
}

// Every creature the session knows, with what the map and the battle list show of it.
QStringList creatureListing(const marok::creatures::TCreatureStorage& storage)
{
    QStringList listing;
    for (const auto& entry : storage.getCreatures()) {
        const marok::creatures::TCreature& creature = *entry.second;
        const marok::worldmap::TWorldMapCoordinate position = creature.getPosition();
        QString outfit = QStringLiteral("none");
        // A creature without an outfit instance stays "none", which keeps it apart from one whose
        // outfit has a type id.
        if (const auto pOutfit = creature.getOutfitInstance()) {
            outfit = QString::number(pOutfit->getAppearanceType().m_id);
            if (const auto* pCustomizable =
                    dynamic_cast<const marok::appearances::TCustomizableOutfitAppearanceInstance*>(pOutfit.get())) {
                const marok::appearances::TOutfitConfiguration colours = pCustomizable->getOutfitConfiguration();
                outfit += QStringLiteral("/%1.%2.%3.%4/%5%6")
                              .arg(colours.headColor)
                              .arg(colours.torsoColor)
                              .arg(colours.legsColor)
                              .arg(colours.feetColor)
                              .arg(int(colours.firstAddon))
                              .arg(int(colours.secondAddon));
            }
        }
        // The last marker is empty for everyone but the player, whose line ends in " player"; the
        // replay test filters on that ending.
        listing << QStringLiteral("%1 %2 %3,%4,%5 outfit %6 health %7 direction %8%9")
                       .arg(entry.first)
                       .arg(creature.getName())
                       .arg(position.x)
                       .arg(position.y)
                       .arg(position.z)
                       .arg(outfit)
                       .arg(creature.getHealthPercent())
                       .arg(creature.getDirection())
                       .arg(entry.first == storage.getPlayerId() ? QStringLiteral(" player") : QString());
    }
    return listing;
}

}  // namespace gameserversession_replay_test

// Playing a session's dump leaves the map and the creatures as the live session left them, from
// the client's own recording (serialized envelopes) and from the server's bytes (binary).
TEST_F(GameserverGameSessionRoad, PlayingTheDumpOfASessionRebuildsTheMapAndTheCreaturesItLeft)
{
    using namespace gameserversession_replay_test;
    // With the kit's appearances the creatures wear their outfits and the objects keep their kinds.
    marok::test::appearances::loadKitAppearances(*m_services.pAppearancesManager);
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString serverDump = directory.filePath(QStringLiteral("server.sdump"));
    // kit_map picks the map to send, and dump_file makes the server write its own dump of the same
    // session, the second source for the replay.
    ASSERT_TRUE(startSession(QJsonObject{{"kit_map", true}}, false, QJsonObject{{"dump_file", serverDump}}));
    QSignalSpy rampUpFinished(m_pSession.get(), &IGameSession::loginRampUpFinished);
    ASSERT_TRUE(rampUpFinished.count() > 0 || rampUpFinished.wait(waitLimitMilliseconds()));
    // The client's PingBack answers the server's last message.
    ASSERT_TRUE(waitForFrame("1e"));
    // Stops the live session's network tick before its state is listed, so that the listings and
    // the recording made below describe the same moment.
    m_tick.stop();
    const QStringList liveMap = worldMapListing(*m_pSession->getWorldMapStorage());
    const QStringList liveCreatures = creatureListing(*m_pSession->getCreatureStorage());
    // Two empty lists would be equal and prove nothing, so the live side must hold something
    // first.
    ASSERT_FALSE(liveMap.isEmpty());
    ASSERT_FALSE(liveCreatures.isEmpty());
    ASSERT_TRUE(liveCreatures.filter(QStringLiteral(" player")).size() == 1) << liveCreatures.join('\n').toStdString();

    const QString clientDump = directory.filePath(QStringLiteral("client.sdump"));
    marok::test::writeBytes(clientDump, m_pSession->m_pClientSessiondumpRecorder->createSessiondump());

    for (const QString& dump : {clientDump, serverDump}) {
        SCOPED_TRACE(dump.toStdString());
        auto pMetaInfo = std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>();
        pMetaInfo->sessiondumpUrl = QUrl::fromLocalFile(dump);
        // The replay gets the same appearances and factory as the live session, so a type id
        // stands for the same kind of object in both.
        auto pReplay = std::make_shared<marok::game::TSessiondumpGameSession>(
            m_services.pFileSystemHelper, m_services.pAppearancesManager, m_services.pAppearanceInstanceFactory,
            m_services.pClientOptions, m_services.pClipboardHelper, m_services.pUrlTools, m_services.pClock,
            m_services.pItemPriceStorage, m_services.pSoundController, m_services.pKeyboardShortcutHandler,
            m_services.pSpellInfoStorage.get(), m_services.pPassiveAbilityInfoStorage.get());
        pReplay->initialize(pMetaInfo);
        // The player is fetched after initialize and watched before start, so even a very short
        // dump cannot finish unseen.
        QSignalSpy finished(pReplay->getSessiondumpPlayer().get(), &marok::sessiondump::TSessiondumpPlayer::finished);
        QSignalSpy connectionError(pReplay.get(), &IGameSession::connectionError);
        pReplay->start();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Playback time is moved by hand, 100 ms per poll: 50 polls play 5 seconds of dump
                // however long they really take.
                m_services.pClock->advanceMilliseconds(100);
                pReplay->processNetwork();
                // An error ends the wait as well, so a broken dump fails at the check below and
                // not by running into the time limit.
                return finished.count() > 0 || connectionError.count() > 0;
            },
            waitLimitMilliseconds()));
        EXPECT_EQ(connectionError.count(), 0);
        EXPECT_EQ(worldMapListing(*pReplay->getWorldMapStorage()), liveMap);
        EXPECT_EQ(creatureListing(*pReplay->getCreatureStorage()), liveCreatures);
    }
}
