// The dual connection against the fake game server: route fall-back, back-off on a fake
// clock, a second link, copies over both links passed on once and pings answered per link.
#include "fakegameserver.h"
#include "main/fakeclock.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protocolmessagequeue.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

using namespace marok::network;
using marok::test::TFakeClock;
using marok::test::TFakeGameServer;
using marok::test::waitLimitMilliseconds;

namespace {

// The client's cipher helper gets these bytes, and the scenarios hand the same key to the server
// as hex digits. The two must match for either side to read the other's packets.
const QByteArray KEY = QByteArray::fromHex("00112233445566778899aabbccddeeff");
// The body of the client's answer to a Ping; the server records it as the hex text 1c.
constexpr char CLIENT_PING_BACK_OPCODE = 0x1C;

// Describes one server packet for a scenario. Packets are ciphered unless stated otherwise; the
// challenge before the login passes false.
QJsonObject packet(int sequenceNumber, const QString& bodyHex, bool ciphered = true)
{
    return {{"seq", sequenceNumber}, {"body", bodyHex}, {"ciphered", ciphered}};
}

// The session's network side as the live session wires it: two links under the dual
// connection and the receive road behind it. Server packets carry bodiless messages (Ping 0x1d,
// PingBack 0x1e).
struct TSessionPipeline
{
    // Builds the chain from the sockets up to the receive road, then adds two listeners: one
    // records the numbers of forwarded packets, the other answers pings.
    TSessionPipeline()
    {
        // The helper is shared by the outgoing processor and the receive road, so setting the key
        // once serves both directions.
        pXtea->setKey(KEY);
        TDualConnectionInfo::TConnections links;
        for (int i = 0; i < 2; ++i) {
            links.push_back(std::make_unique<TGameserverNetworkPacketConnection>(
                std::make_unique<TGameserverTCPConnection>(std::make_unique<QTcpSocket>())));
            // The plain pointer is taken before the list is moved into the dual connection. The
            // move transfers ownership but leaves the link objects where they are, so the pointer
            // stays valid as long as pDual keeps them.
            m_links.push_back(links.back().get());
        }
        pDual = std::make_unique<TGameserverDualConnection>(std::make_unique<TDualConnectionInfo>(std::move(links)),
                                                            pClock);
        road.attach(*pDual);
        // Connected after the road's own slot: a packet counts once the road has read it whole.
        QObject::connect(&road.sequenceFlow(), &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                         [this](const TGameserverNetworkPacket& packet) {
                             // A packet the road fails to read stops it, and its number is then
                             // left out. With a broken packet 2 after a good packet 1, the list
                             // stays {1}.
                             if (!road.isStopped())
                                 forwarded.push_back(packet.sequenceNumber);
                         });
        // Emitted per Ping message and not per packet, with the type of the link it came in on, so
        // a packet with two pings leads to two answers.
        QObject::connect(&road.sequenceFlow(), &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
                         [this](EConnectionType type) { sendPingBack(type); });
    }

    // Takes a message the whole way out. The cipher mode and target are set first because the
    // preparing steps work from the packet's fields, and both of those steps must be done before
    // it is written.
    void send(const QByteArray& message, ECipherMode cipherMode, ETargetConnections target)
    {
        TGameserverNetworkPacket packet;
        packet.origin = EPacketOrigin::Client;
        packet.payload = message;
        packet.cipherMode = cipherMode;
        packet.targetConnections = target;
        rawData.prepareOutgoingPacket(packet);
        pDual->preparePacket(packet);
        pDual->sendPacket(packet);
    }

    // The target is left Undecided, and the dual connection picks the link. With two links up, a
    // second call reaches the one still waiting for its login: in the two-link test each route
    // records a single login frame.
    void sendLogin() { send("login", ECipherMode::Plain, ETargetConnections::Undecided); }

    // Answers on the link that was pinged and on no other, since the answer tells the server that
    // this one link is alive.
    void sendPingBack(EConnectionType type)
    {
        send(QByteArray(1, CLIENT_PING_BACK_OPCODE), ECipherMode::Ciphered,
             type == EConnectionType::Protected ? ETargetConnections::ProtectedOnly
                                                : ETargetConnections::UnprotectedOnly);
    }

    // One pass of the session's 50 ms network tick.
    void tick()
    {
        // Errors and ended links are handled here and not inside the socket's read, so the tests
        // see error() and disconnected() after a tick.
        pDual->processPendingData();
        pDual->processDisconnectEvents();
        // Asked after the disconnect events, because handling them can stop the connection, and a
        // stopped one must not be opened again.
        if (!pDual->isStopped())
            pDual->requestConnectionIfNeeded();
    }

    // A failed ASSERT leaves only this function, which also has to return void for it; the test
    // that called start() carries on.
    void start(TFakeGameServer& server)
    {
        ASSERT_TRUE(server.waitUntilListening());
        pDual->requestConnection(
            std::make_shared<TDualConnectionUrlInfo>(QUrl(server.url("protected")), QUrl(server.url("unprotected"))),
            QStringLiteral("Mirelda"));
    }

    // Spins the event loop until every link has settled (connected or unconnected).
    bool settle()
    {
        // The sockets make progress only while the event loop runs. The result is false when the
        // time limit passes first.
        return QTest::qWaitFor(
            [this] {
                // A link that was not yet asked to connect counts as unconnected, so an unused
                // second link does not hold this up.
                for (const auto& pLink : links())
                    if (!pLink->isConnected() && !pLink->isUnconnected())
                        return false;
                return true;
            },
            waitLimitMilliseconds());
    }

    // Index 0 is the link for the protected route, index 1 the one for the unprotected route.
    const std::vector<TGameserverNetworkPacketConnection*>& links() const { return m_links; }

    // Tests move this clock by hand, so waits of many seconds take no real time. QTest::qWait()
    // passes real time and leaves it alone.
    std::shared_ptr<TFakeClock> pClock = std::make_shared<TFakeClock>(1000000);
    // Declared ahead of rawData and road, whose initializers use it; members are constructed in
    // the order of their declaration.
    std::shared_ptr<shared::TXteaHelper> pXtea = std::make_shared<shared::TXteaHelper>(QDataStream::LittleEndian);
    TGameserverNetworkPacketRawDataProcessor rawData{pXtea, nullptr};  // outgoing only
    marok::protocol::TProtocolMessageQueue queue;
    // Declared after queue, which it is built with, and before pDual. Members are destroyed in
    // reverse order, so the road outlives the connection that feeds it.
    marok::protocol::TGameserverReceiveRoad road{queue, pXtea};
    std::unique_ptr<TGameserverDualConnection> pDual;
    // The sequence numbers in the order in which packets were passed on. Unnumbered packets appear
    // as 0 and can occur more than once.
    std::vector<quint32> forwarded;
    // The dual connection's links, which it owns.
    std::vector<TGameserverNetworkPacketConnection*> m_links;
};

// Gives a test one ready pipeline whose members it can use directly. Tests that loop over cases
// build a separate TSessionPipeline per case instead.
class DualConnection
    : public ::testing::Test
    , public TSessionPipeline
{
};

// A scenario far larger than one command-line argument may be still starts the server, and a
// greeting whose body its 16-bit length cannot carry is refused with an error event, not a
// silent close.
TEST_F(DualConnection, TheFakeServerTakesAnyScenarioAndRefusesABodyTooLargeForItsFrame)
{
    // 70000 bytes make 140000 hex digits in the scenario and exceed the 65535 that a 16-bit length
    // can express.
    const QString body = QString::fromLatin1(QByteArray(70000, 'a').toHex());
    TFakeGameServer server(
        {{"routes", QJsonObject{{"protected", QJsonObject{{"greeting", QJsonArray{packet(1, body)}}}}}}});
    start(server);
    ASSERT_TRUE(server.waitForEvents("error", 1, "protected"));
    EXPECT_EQ(server.events("error", "protected").at(0).toObject().value("message").toString(),
              QStringLiteral("a body of 70000 bytes does not fit its 16-bit length (at most 65535 bytes)"));
    EXPECT_TRUE(server.waitForEvents("closed", 1, "protected"));
}

// A link's end is logged with its reason: the client's close (after a silent server's ping
// timeout) has no error text of its own, the server's close has one.
struct TQuietEndCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Chooses who ends the link: the server after the login, or the client through
    // disconnectAll().
    bool serverCloses;
    // The text expected in parentheses at the end of the log line.
    const char* reason;
};

class DualConnectionQuietEnd
    : public ::testing::TestWithParam<TQuietEndCase>
    , public TSessionPipeline
{
};

TEST_P(DualConnectionQuietEnd, IsLoggedWithWhoClosedTheLink)
{
    const TQuietEndCase& testCase = GetParam();
    const QJsonObject route{{"close_after_login", testCase.serverCloses}};
    // The unprotected port is closed so that the other route cannot take over and keep the session
    // going.
    TFakeGameServer server({{"closed", QJsonArray{"unprotected"}}, {"routes", QJsonObject{{"protected", route}}}});
    QSignalSpy connected(pDual.get(), &TGameserverDualConnection::connected);
    QSignalSpy disconnected(pDual.get(), &TGameserverDualConnection::disconnected);
    start(server);
    ASSERT_TRUE(connected.wait(waitLimitMilliseconds()));
    // Starts after the link is up, so the captured messages begin with the login.
    marok::test::TMessageCapture capture;
    sendLogin();
    if (!testCase.serverCloses) {
        // The login must have reached the server before the client closes, so that a logged-in
        // link is what ends.
        ASSERT_TRUE(server.waitForEvents("frame", 1, "protected"));
        pDual->disconnectAll();
    }
    // The end of the link is reported from the tick, so the condition itself has to tick; waiting
    // on the spy alone would run into the limit.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            tick();
            return !disconnected.isEmpty();
        },
        waitLimitMilliseconds()));
    // The two-argument arg() fills both places in one pass, so a percent sign in the address
    // cannot be taken for a place marker.
    const QString line = QStringLiteral("Connection to gameserver %1 Mirelda was disconnected (%2)")
                             .arg(server.url("protected"), QString::fromLatin1(testCase.reason));
    EXPECT_TRUE(capture.messages(QtInfoMsg).contains(line)) << capture.messages(QtInfoMsg).join('\n').toStdString();
}

// The last argument names the instances Client and Server in place of bare indexes.
INSTANTIATE_TEST_SUITE_P(Closers, DualConnectionQuietEnd,
                         ::testing::Values(TQuietEndCase{"Client", false, "closed by the client"},
                                           TQuietEndCase{"Server", true, "The remote host closed the connection"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_F(DualConnection, FallsBackToTheUnprotectedRouteWhenTheProtectedPortIsClosed)
{
    TFakeGameServer server({{"closed", QJsonArray{"protected"}}});
    QSignalSpy connected(pDual.get(), &TGameserverDualConnection::connected);
    QSignalSpy disconnected(pDual.get(), &TGameserverDualConnection::disconnected);
    start(server);
    // start() has put the first link to work, so its return to Idle means that the refusal was
    // reported.
    ASSERT_TRUE(QTest::qWaitFor([this] { return links()[0]->getState() == TGameserverNetworkPacketConnection::Idle; },
                                waitLimitMilliseconds()));

    tick();  // the failure is processed; the unprotected route is not due for another millisecond
    EXPECT_EQ(links()[0]->getState(), TGameserverNetworkPacketConnection::Idle);
    // This single millisecond makes the unprotected route due, and the next tick opens it.
    pClock->advanceMilliseconds(1);
    tick();
    ASSERT_TRUE(connected.wait(waitLimitMilliseconds()));
    EXPECT_EQ(connected[0][0].toUrl(), QUrl(server.url("unprotected")));
    EXPECT_EQ(pDual->connectionsUsed(), EConnectionsUsed::UnprotectedOnly);
    EXPECT_TRUE(server.waitForEvents("name", 1, "unprotected"));
    // Changing routes before any link was up is not the end of a session, so nothing is reported
    // to the listener.
    EXPECT_TRUE(disconnected.isEmpty());
    EXPECT_FALSE(pDual->isStopped());
}

TEST_F(DualConnection, FallsBackToTheUnprotectedRouteWhenTheProtectedAddressIsUnusable)
{
    // An empty address, one without a host and one with port 0. They fail without any network
    // traffic, unlike a closed port.
    const QString unusable[] = {QString(), QStringLiteral("tcp://:7171"), QStringLiteral("tcp://127.0.0.1:0")};
    for (const QString& protectedUrl : unusable) {
        SCOPED_TRACE(protectedUrl.toStdString());
        // The state of one case must not reach the next, so the fixture's own pipeline stays
        // unused here.
        TSessionPipeline pipeline;
        TFakeGameServer server{QJsonObject{}};
        ASSERT_TRUE(server.waitUntilListening());
        QSignalSpy connected(pipeline.pDual.get(), &TGameserverDualConnection::connected);
        QSignalSpy disconnected(pipeline.pDual.get(), &TGameserverDualConnection::disconnected);
        // Called directly because start() would take the protected address from the server.
        pipeline.pDual->requestConnection(
            std::make_shared<TDualConnectionUrlInfo>(QUrl(protectedUrl), QUrl(server.url("unprotected"))),
            QStringLiteral("Mirelda"));
        // Booking the failure and opening the other route may fall into different ticks, so a few
        // are allowed. The clock moves ahead of each because the fall-back becomes due a
        // millisecond after the failure.
        for (int tick = 0; tick < 3 && connected.isEmpty(); ++tick) {
            pipeline.pClock->advanceMilliseconds(1);
            pipeline.tick();
            ASSERT_TRUE(pipeline.settle());
        }
        // The signal may already have come while settle() ran the event loop. Waiting without
        // looking first would then wait for a second one and fail.
        ASSERT_TRUE(connected.size() == 1 || connected.wait(waitLimitMilliseconds()));
        EXPECT_EQ(connected[0][0].toUrl(), QUrl(server.url("unprotected")));
        EXPECT_TRUE(server.waitForEvents("name", 1, "unprotected"));
        EXPECT_TRUE(disconnected.isEmpty());
        EXPECT_FALSE(pipeline.pDual->isStopped());
    }
}

TEST_F(DualConnection, GivesUpWhenBothRoutesFail)
{
    TFakeGameServer server({{"closed", QJsonArray{"protected", "unprotected"}}});
    QSignalSpy errors(pDual.get(), &TGameserverDualConnection::error);
    QSignalSpy disconnected(pDual.get(), &TGameserverDualConnection::disconnected);
    start(server);
    // Here this waits for the first link's refusal; the second link has not been started and
    // counts as settled.
    ASSERT_TRUE(settle());
    tick();  // a first failure before any link was up: the other route gets its chance
    EXPECT_FALSE(pDual->isStopped());
    EXPECT_TRUE(errors.isEmpty());
    // Makes the unprotected route due, whose refusal is the second and final failure.
    pClock->advanceMilliseconds(1);
    tick();
    ASSERT_TRUE(settle());
    // A link turns Idle when its refusal is reported, which books the failure with the dual
    // connection; the socket's state alone does not show that.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            for (const auto& pLink : links())
                if (pLink->getState() != TGameserverNetworkPacketConnection::Idle)
                    return false;
            return true;
        },
        waitLimitMilliseconds()));
    tick();
    EXPECT_TRUE(pDual->isStopped());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(disconnected.size(), 1);
    // A minute later there is no further attempt and no second disconnected(), because the
    // connection has stopped for good.
    pClock->advanceMilliseconds(60000);
    tick();
    EXPECT_EQ(disconnected.size(), 1);
}

TEST_F(DualConnection, WithoutTheStabilityOptionAnInvitationOpensNoSecondLink)
{
    TFakeGameServer server(
        {{"key", QString::fromLatin1(KEY.toHex())},
         {"routes", QJsonObject{{"protected", QJsonObject{{"after_login", QJsonArray{packet(1, "1e")}}}}}}});
    QSignalSpy connected(pDual.get(), &TGameserverDualConnection::connected);
    start(server);
    ASSERT_TRUE(connected.wait(waitLimitMilliseconds()));
    sendLogin();
    // Packet 1 follows the login, so its arrival shows that the first link is logged in before the
    // second is asked for.
    ASSERT_TRUE(QTest::qWaitFor([this] { return forwarded.size() == 1; }, waitLimitMilliseconds()));

    // Stands for the server's invitation to open a second link.
    pDual->requestSecondaryConnection();
    // Three steps of 20000 ms each exceed the longest retry wait of 16000 ms, so a scheduled
    // second link would have come due.
    for (int i = 0; i < 3; ++i) {
        pClock->advanceMilliseconds(20000);
        tick();
    }
    QTest::qWait(100);  // room for a second link that must not open
    EXPECT_TRUE(links()[1]->isUnconnected());
    EXPECT_TRUE(server.events("name", "unprotected").isEmpty());
    EXPECT_EQ(pDual->connectionsUsed(), EConnectionsUsed::ProtectedOnly);
}

TEST_F(DualConnection, PacketsOverBothLinksArePassedOnOnceAndPingsAnsweredPerLink)
{
    // Set before the session starts; without it the request for a second link below would have no
    // effect.
    pDual->setConnectionStabilityOptimizationEnabled(true);
    // Both links deliver 1 and 2 after their login; once a link has seen the client's first
    // numbered packet (its second frame) it sends packet 3, which carries two Ping messages.
    const QJsonObject route{{"greeting", QJsonArray{packet(0, "1e", false)}},
                            {"after_login", QJsonArray{packet(1, "1e"), packet(2, "1e1e")}},
                            {"on_frame", QJsonObject{{"2", QJsonArray{packet(3, "1d1e1d")}}}}};
    // Both routes play the same script, so the second link delivers copies of packets the first
    // has already brought.
    TFakeGameServer server({{"key", QString::fromLatin1(KEY.toHex())},
                            {"routes", QJsonObject{{"protected", route}, {"unprotected", route}}}});
    QSignalSpy connected(pDual.get(), &TGameserverDualConnection::connected);
    QSignalSpy secondaryConnected(pDual.get(), &TGameserverDualConnection::secondaryConnected);
    start(server);
    ASSERT_TRUE(connected.wait(waitLimitMilliseconds()));
    EXPECT_EQ(connected[0][0].toUrl(), QUrl(server.url("protected")));

    // A ciphered packet finds no logged-in link and is written nowhere (it still uses number 1).
    send("early", ECipherMode::Ciphered, ETargetConnections::AllLoggedIn);
    // The login answers the server's challenge.
    ASSERT_TRUE(QTest::qWaitFor([this] { return forwarded.size() == 1; }, waitLimitMilliseconds()));
    sendLogin();
    ASSERT_TRUE(QTest::qWaitFor([this] { return forwarded.size() == 3; }, waitLimitMilliseconds()));  // 0, 1, 2

    pDual->requestSecondaryConnection();
    // The second link becomes due one millisecond after the request, and the tick opens it.
    pClock->advanceMilliseconds(1);
    tick();
    ASSERT_TRUE(secondaryConnected.wait(waitLimitMilliseconds()));
    EXPECT_EQ(secondaryConnected[0][0].toUrl(), QUrl(server.url("unprotected")));
    EXPECT_EQ(pDual->connectionsUsed(), EConnectionsUsed::Both);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return forwarded.size() == 4; }, waitLimitMilliseconds()));  // the second challenge
    // The second link expects a login of its own; the first is already logged in and gets no
    // further copy.
    sendLogin();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return links()[1]->getState() == TGameserverNetworkPacketConnection::Ciphered; },
                        waitLimitMilliseconds()));

    // Sent only when both links have reached Ciphered, because AllLoggedIn leaves out a link that
    // is not there yet.
    send("all", ECipherMode::Ciphered, ETargetConnections::AllLoggedIn);
    ASSERT_TRUE(server.waitForEvents("frame", 3, "protected"));
    ASSERT_TRUE(server.waitForEvents("frame", 3, "unprotected"));
    QTest::qWait(200);  // room for any further, unexpected frame

    // The second link's copies of 1 and 2 and the later copy of 3 are dropped. The second 0 is
    // that link's challenge: unnumbered packets are not compared with earlier ones.
    EXPECT_EQ(forwarded, (std::vector<quint32>{0, 1, 2, 0, 3}));
    for (const char* route : {"protected", "unprotected"}) {
        SCOPED_TRACE(route);
        const QJsonArray frames = server.events("frame", route);
        // Login, numbered packet and two ping-backs. The copy of packet 3 is not forwarded again,
        // yet its two pings are answered on the link that brought it.
        ASSERT_EQ(frames.size(), 4);
        EXPECT_EQ(frames[0].toObject().value("word").toInt(), 0);  // the login
        // The hex digits spell login, those of the next frame all. The text early appears nowhere,
        // although it used up number 1, which is why the next numbered packet carries 2.
        EXPECT_EQ(frames[0].toObject().value("body").toString(), QStringLiteral("6c6f67696e"));
        EXPECT_EQ(frames[1].toObject().value("word").toInt(), 2);  // numbered for all links
        EXPECT_EQ(frames[1].toObject().value("body").toString(), QStringLiteral("616c6c"));
        for (int i = 2; i < 4; ++i) {  // one ping-back per Ping, on this link only, unnumbered
            EXPECT_EQ(frames[i].toObject().value("word").toInt(), 0);
            EXPECT_EQ(frames[i].toObject().value("body").toString(), QStringLiteral("1c"));
        }
    }

    // Turning the stability option off closes the unprotected link and keeps the session.
    QSignalSpy disconnected(pDual.get(), &TGameserverDualConnection::disconnected);
    pDual->setConnectionStabilityOptimizationEnabled(false);
    ASSERT_TRUE(server.waitForEvents("closed", 1, "unprotected"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return links()[1]->isUnconnected(); }, waitLimitMilliseconds()));
    // Again a minute on the fake clock, well past any retry wait, so a reconnection still planned
    // would show up as a second name event.
    for (int i = 0; i < 3; ++i) {
        pClock->advanceMilliseconds(20000);
        tick();
    }
    QTest::qWait(100);  // room for a reconnection of the unprotected link that must not happen
    EXPECT_EQ(pDual->connectionsUsed(), EConnectionsUsed::ProtectedOnly);
    EXPECT_EQ(server.events("name", "unprotected").size(), 1);
    EXPECT_TRUE(disconnected.isEmpty());
}

TEST_F(DualConnection, ALostSecondLinkIsRetriedWithGrowingWaits)
{
    pDual->setConnectionStabilityOptimizationEnabled(true);
    // The unprotected route accepts the connection, reads the name and closes. Each attempt
    // therefore gets through at first and is then lost.
    TFakeGameServer server({{"key", QString::fromLatin1(KEY.toHex())},
                            {"routes",
                             QJsonObject{{"protected", QJsonObject{{"after_login", QJsonArray{packet(1, "1e")}}}},
                                         {"unprotected", QJsonObject{{"close_after_name", true}}}}}});
    QSignalSpy connected(pDual.get(), &TGameserverDualConnection::connected);
    QSignalSpy disconnected(pDual.get(), &TGameserverDualConnection::disconnected);
    start(server);
    ASSERT_TRUE(connected.wait(waitLimitMilliseconds()));
    sendLogin();
    // The second link is asked for only after the first is fully logged in and can carry the
    // session alone.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return links()[0]->getState() == TGameserverNetworkPacketConnection::Ciphered; },
                        waitLimitMilliseconds()));

    pDual->requestSecondaryConnection();
    pClock->advanceMilliseconds(1);
    tick();
    // The wait doubles from one second and stays at 16 seconds. It keeps growing although each
    // attempt gets as far as sending its name, so a short-lived connection does not reset it.
    const qint64 expectedWaits[] = {1000, 2000, 4000, 8000, 16000, 16000};
    for (int failure = 0; failure < int(std::size(expectedWaits)); ++failure) {
        SCOPED_TRACE(failure + 1);
        ASSERT_TRUE(server.waitForEvents("name", failure + 1, "unprotected"));
        ASSERT_TRUE(server.waitForEvents("closed", failure + 1, "unprotected"));
        // The client has to notice the close before the next tick, or that tick would find no
        // failure to book.
        ASSERT_TRUE(QTest::qWaitFor([this] { return links()[1]->isUnconnected(); }, waitLimitMilliseconds()));
        tick();  // the failure is processed at this moment of the fake clock
        // Stops one millisecond short of the wait. After the first failure that is 999 ms, when
        // the server must still have seen one name; the last millisecond below brings the second.
        pClock->advanceMilliseconds(expectedWaits[failure] - 1);
        tick();
        // Real time for a premature connection to reach the server and be recorded.
        QTest::qWait(50);
        EXPECT_EQ(server.events("name", "unprotected").size(), failure + 1) << "retried too early";
        pClock->advanceMilliseconds(1);
        tick();
    }
    // Six failures make seven attempts, counting the one the loop started with.
    ASSERT_TRUE(server.waitForEvents("name", int(std::size(expectedWaits)) + 1, "unprotected"));
    EXPECT_TRUE(disconnected.isEmpty());
    EXPECT_TRUE(links()[0]->isConnected());
}

TEST_F(DualConnection, ProtocolErrorsEndTheSessionInOrder)
{
    struct TCase
    {
        const char* name;
        QJsonObject brokenPacket;
        QString errorStart;
    };
    // The first two bytes of the raw frame give size 3 and the next four the number 11. The third
    // number is 2 + 1 + MaximumSequenceGap; the literal 4099 in its text holds for a gap of 4096,
    // so a change to the constant needs a change to the text.
    const TCase cases[] = {
        {"a frame below its header", QJsonObject{{"raw", "03000b000000"}},
         QStringLiteral("Packet 11 has a size of 3, below its header")},
        {"a body that does not inflate", QJsonObject{{"seq", 2}, {"body", "ffff0000ffff"}, {"flags", 1 << 30}},
         QStringLiteral("Packet 2 (8 bytes): Error during inflating")},
        {"a sequence number far ahead",
         packet(2 + 1 + int(TGameserverNetworkPacketSequenceFlowProcessor::MaximumSequenceGap), "1e"),
         QStringLiteral("Packet 4099 (8 bytes) is too far ahead of the expected packet 2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A protocol error stops a session for good, so each case needs a new one.
        TSessionPipeline session;
        const QJsonObject route{{"after_login", QJsonArray{packet(1, "1e"), c.brokenPacket}}};
        TFakeGameServer server(
            {{"key", QString::fromLatin1(KEY.toHex())}, {"routes", QJsonObject{{"protected", route}}}});
        QSignalSpy connected(session.pDual.get(), &TGameserverDualConnection::connected);
        QSignalSpy errors(session.pDual.get(), &TGameserverDualConnection::error);
        QSignalSpy disconnected(session.pDual.get(), &TGameserverDualConnection::disconnected);
        session.start(server);
        ASSERT_TRUE(connected.wait(waitLimitMilliseconds()));
        session.sendLogin();
        // The stop takes effect during the read itself, so running the event loop is enough and no
        // tick is needed to see it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return session.pDual->isStopped(); }, waitLimitMilliseconds()));
        EXPECT_TRUE(errors.isEmpty());  // reported from the next tick, not from inside the read
        session.tick();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0][0].toString().startsWith(c.errorStart)) << errors[0][0].toString().toStdString();
        EXPECT_EQ(disconnected.size(), 1);
        // Packet 1 came through before the error, and the broken packet after it must not count as
        // passed on.
        EXPECT_EQ(session.forwarded, std::vector<quint32>{1});
        // Even a minute later the tick must not reconnect: unlike a lost link, a protocol error is
        // not retried and does not fall back to the other route.
        session.pClock->advanceMilliseconds(60000);
        session.tick();
        EXPECT_TRUE(session.links()[0]->isUnconnected());
        EXPECT_EQ(server.events("name").size(), 1);  // never retried
    }
}
