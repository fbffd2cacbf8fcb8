// One game-server link against the fake game server on 127.0.0.1.
#include "fakegameserver.h"
#include "main/testwaits.h"
#include "network/gameservernetworkpacketconnection.h"
#include "network/gameserverurl.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

using namespace marok::network;
using marok::test::TFakeGameServer;
using marok::test::waitLimitMilliseconds;

namespace {

// Only the fake server gets this key. The link has no cipher helper, so the tests look at the
// mode, number and size of a ciphered packet and not at its text.
const QString KEY_HEX = QStringLiteral("00112233445566778899aabbccddeeff");

// Describes one server packet for the scenario: its number, its body as hex digits and whether it
// is sent ciphered.
QJsonObject packet(int sequenceNumber, const QString& bodyHex, bool ciphered)
{
    return {{"seq", sequenceNumber}, {"body", bodyHex}, {"ciphered", ciphered}};
}

// A link together with the packets it has delivered. The slot captures this, so an instance has to
// stay where it was constructed.
struct TLink
{
    TLink()
    {
        // The default member initializers have run by now, so pConnection exists before the
        // constructor body connects to it.
        QObject::connect(pConnection.get(), &TGameserverNetworkPacketConnection::packetReceived,
                         [this](const TGameserverNetworkPacket& p) { received.push_back(p); });
    }
    // Ownership is nested: the packet connection takes over the TCP connection, which takes over
    // the socket.
    std::unique_ptr<TGameserverNetworkPacketConnection> pConnection =
        std::make_unique<TGameserverNetworkPacketConnection>(
            std::make_unique<TGameserverTCPConnection>(std::make_unique<QTcpSocket>()));
    std::vector<TGameserverNetworkPacket> received;
};

}  // namespace

TEST(PacketConnection, WorldNameLineComesFirstAndTheLoginSwitchesToCipheredPackets)
{
    // The server's packets arrive in 3-byte pieces, so frames are cut out of split reads.
    const QJsonObject route{{"greeting", QJsonArray{packet(0, "1f0102", false)}},
                            {"after_login", QJsonArray{packet(1, "aa", true), packet(2, "bbcc", true)}},
                            {"chunk", 3}};
    TFakeGameServer server({{"key", KEY_HEX}, {"routes", QJsonObject{{"protected", route}}}});
    ASSERT_TRUE(server.waitUntilListening());

    TLink link;
    // The spy is set up before connectToUrl() so that it cannot miss the signal.
    QSignalSpy connected(link.pConnection.get(), &TGameserverNetworkPacketConnection::connected);
    link.pConnection->connectToUrl(QUrl(server.url("protected")), QStringLiteral("Mirelda"));
    // Connecting covers more than the TCP handshake: the state stays the same after connected()
    // and after the challenge, until a plain packet is sent.
    EXPECT_EQ(link.pConnection->getState(), TGameserverNetworkPacketConnection::Connecting);
    ASSERT_TRUE(connected.wait(waitLimitMilliseconds()));
    EXPECT_TRUE(link.pConnection->isConnected());

    ASSERT_TRUE(server.waitForEvents("name", 1));
    EXPECT_EQ(server.events("name")[0].toObject().value("line").toString(), QStringLiteral("Mirelda"));

    // The challenge before the login stays plain, and so does the link.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.received.size() == 1; }, waitLimitMilliseconds()));
    // Before the login the link does not settle how a packet is to be read; it passes the
    // challenge on as Undecided.
    EXPECT_EQ(link.received[0].cipherMode, ECipherMode::Undecided);
    EXPECT_EQ(link.pConnection->getState(), TGameserverNetworkPacketConnection::Connecting);

    // A ciphered packet does not count as the login.
    TGameserverNetworkPacket ciphered;
    ciphered.cipherMode = ECipherMode::Ciphered;
    // Eight bytes are one cipher block, so the payload has a valid ciphered length.
    ciphered.payload = QByteArray(8, 'c');
    link.pConnection->sendPacket(ciphered);
    EXPECT_EQ(link.pConnection->getState(), TGameserverNetworkPacketConnection::Connecting);

    TGameserverNetworkPacket login;
    // Sending a plain packet is what marks the login. The state changes inside sendPacket(),
    // without waiting for an answer.
    login.cipherMode = ECipherMode::Plain;
    login.payload = "login";
    link.pConnection->sendPacket(login);
    EXPECT_EQ(link.pConnection->getState(), TGameserverNetworkPacketConnection::LoginSent);

    // One challenge plus the two packets after the login. From the login on, received packets are
    // marked Ciphered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.received.size() == 3; }, waitLimitMilliseconds()));
    EXPECT_EQ(link.received[1].cipherMode, ECipherMode::Ciphered);
    EXPECT_EQ(link.received[1].sequenceNumber, 1u);
    EXPECT_EQ(link.received[2].sequenceNumber, 2u);
    EXPECT_EQ(link.received[2].payload.size(), 8);  // ciphered: one block
    // The link has moved on from LoginSent by the time the server's answers are in.
    EXPECT_EQ(link.pConnection->getState(), TGameserverNetworkPacketConnection::Ciphered);

    // Both frames left before the server answered; the first one carries header word 0.
    ASSERT_TRUE(server.waitForEvents("frame", 1));
    // The first frame is the ciphered packet, sent ahead of the login; it was given no sequence
    // number, hence the word 0.
    const auto frame = server.events("frame")[0].toObject();
    EXPECT_EQ(frame.value("word").toInt(), 0);
}

TEST(PacketConnection, FailuresLeaveTheLinkIdleWithAnError)
{
    // The protected port refuses connections, so this failure comes from the network and arrives
    // through the event loop.
    TFakeGameServer server({{"closed", QJsonArray{"protected"}}});
    ASSERT_TRUE(server.waitUntilListening());

    TLink link;
    QSignalSpy errors(link.pConnection.get(), &TGameserverNetworkPacketConnection::error);
    link.pConnection->connectToUrl(QUrl(server.url("protected")), QStringLiteral("Mirelda"));
    ASSERT_TRUE(errors.wait(waitLimitMilliseconds()));
    EXPECT_EQ(link.pConnection->getState(), TGameserverNetworkPacketConnection::Idle);
    EXPECT_TRUE(link.pConnection->isUnconnected());

    struct TCase
    {
        QString url;
        QString name;
        QString problem;
    };
    // These are refused before a connection is tried. The name travels as one line, so a line feed
    // or carriage return inside it would cut that line short. A port of 0 is reported like a
    // missing one.
    const TCase refused[] = {
        {server.url("unprotected"), QStringLiteral("Mire\nlda"), QStringLiteral("control character")},
        {server.url("unprotected"), QStringLiteral("Mire\rlda"), QStringLiteral("control character")},
        {QStringLiteral("tcp://127.0.0.1"), QStringLiteral("Mirelda"), QStringLiteral("no port")},
        {QStringLiteral("tcp://127.0.0.1:0"), QStringLiteral("Mirelda"), QStringLiteral("no port")},
        {QStringLiteral("tcp://:7171"), QStringLiteral("Mirelda"), QStringLiteral("no host")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.url.toStdString() + " " + c.name.toStdString());
        TLink other;
        QSignalSpy otherErrors(other.pConnection.get(), &TGameserverNetworkPacketConnection::error);
        other.pConnection->connectToUrl(QUrl(c.url), c.name);
        // No event loop has run since connectToUrl(), so the error must be emitted from inside the
        // call. The assertion also guards the index 0 on the next line.
        ASSERT_EQ(otherErrors.size(), 1);
        EXPECT_TRUE(otherErrors[0][0].toString().contains(c.problem));
        EXPECT_EQ(other.pConnection->getState(), TGameserverNetworkPacketConnection::Idle);
        EXPECT_TRUE(other.pConnection->isUnconnected());
        EXPECT_EQ(other.pConnection->getUrl(), QUrl(c.url));  // the failure is booked on this route
    }
    // The two names with a control character were aimed at the listening unprotected port, where a
    // name sent by mistake would be recorded.
    EXPECT_TRUE(server.events("name").isEmpty());
}

TEST(PacketConnection, AFrameBelowItsHeaderDropsTheLink)
{
    // Size field 2: too small for the header word that follows it.
    const QJsonObject route{{"greeting", QJsonArray{packet(0, "", false), QJsonObject{{"raw", "02000a000000ffff"}}}}};
    TFakeGameServer server({{"routes", QJsonObject{{"unprotected", route}}}});
    ASSERT_TRUE(server.waitUntilListening());

    TLink link;
    QSignalSpy errors(link.pConnection.get(), &TGameserverNetworkPacketConnection::error);
    QSignalSpy protocolErrors(link.pConnection.get(), &TGameserverNetworkPacketConnection::protocolError);
    QSignalSpy disconnected(link.pConnection.get(), &TGameserverNetworkPacketConnection::disconnected);
    link.pConnection->connectToUrl(QUrl(server.url("unprotected")), QStringLiteral("Mirelda"));
    // A malformed frame raises protocolError() as well as error(). Both have been emitted when the
    // wait returns, since they belong to the same read.
    ASSERT_TRUE(protocolErrors.wait(waitLimitMilliseconds()));

    EXPECT_EQ(link.received.size(), 1u);  // the good frame before it
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][0].toString(), QStringLiteral("Packet 10 has a size of 2, below its header"));
    EXPECT_EQ(disconnected.size(), 1);
    EXPECT_EQ(link.pConnection->getState(), TGameserverNetworkPacketConnection::Idle);
    EXPECT_TRUE(link.pConnection->isUnconnected());
    // The server notices the close later than the client makes it, so this has to wait for the
    // event.
    EXPECT_TRUE(server.waitForEvents("closed", 1, "unprotected"));
}

TEST(GameserverUrl, HostsAndPortsAreCheckedAndIPv6IsBracketed)
{
    struct TCase
    {
        QString host;
        int port;
        QString expected;  // empty: refused
    };
    // Accepted ports run from 1 to 65535, and both ends are tried from outside with 0 and 65536.
    // An IPv6 host needs brackets because its own colons would blend with the one before the port.
    const TCase cases[] = {
        {QStringLiteral("127.0.0.1"), 7171, QStringLiteral("tcp://127.0.0.1:7171")},
        {QStringLiteral("::1"), 7172, QStringLiteral("tcp://[::1]:7172")},
        {QStringLiteral("game.example.org"), 65535, QStringLiteral("tcp://game.example.org:65535")},
        {QStringLiteral("127.0.0.1"), 0, {}},
        {QStringLiteral("127.0.0.1"), 65536, {}},
        {QStringLiteral("127.0.0.1"), -1, {}},
        {QString(), 7171, {}},
        {QStringLiteral("bad host/x"), 7171, {}},
    };
    for (const auto& c : cases) {
        const QUrl url = gameserverUrl(c.host, c.port);
        // A refused host or port yields an empty QUrl, whose text equals the empty expectation.
        EXPECT_EQ(url.toString(), c.expected) << c.host.toStdString() << ":" << c.port;
        if (!c.expected.isEmpty()) {
            EXPECT_TRUE(gameserverUrlProblem(url).isEmpty());
            // QUrl returns an IPv6 host without its brackets, so the original ::1 comes back
            // unchanged.
            EXPECT_EQ(url.host(QUrl::FullyDecoded), c.host);
        }
    }
}
