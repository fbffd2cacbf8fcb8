// The receive road's one error path: the first packet a stage cannot trust ends the road with
// one error, closes the attached connection, and nothing behind it is read.
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "network/dualconnectioninfo.h"
#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketconnection.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "network/gameservertcpconnection.h"
#include "network/unencryptedrawmessagestream.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clock/clockservice.h"
#include "shared/crypto/xteahelper.h"

#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace marok::network;
using marok::protocol::TGameserverReceiveRoad;

namespace {

const QByteArray KEY = QByteArray::fromHex("00112233445566778899aabbccddeeff");
constexpr char PING = 0x1d;
constexpr char PING_BACK = 0x1e;
constexpr char HIGHSCORES = char(177);
constexpr quint32 Gap = TGameserverNetworkPacketSequenceFlowProcessor::MaximumSequenceGap;

// A road attached to a dual connection whose one link never connects.
struct TAttachedRoad
{
    TAttachedRoad()
    {
        pXtea->setKey(KEY);
        TDualConnectionInfo::TConnections links;
        links.push_back(std::make_unique<TGameserverNetworkPacketConnection>(
            std::make_unique<TGameserverTCPConnection>(std::make_unique<QTcpSocket>())));
        pDual = std::make_unique<TGameserverDualConnection>(std::make_unique<TDualConnectionInfo>(std::move(links)),
                                                            std::make_shared<::shared::TClockService>());
        road.attach(*pDual);
        QObject::connect(pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const marok::protobuf::TGameserverMessagePointer& pMessage) {
                             received.push_back(pMessage->meta_data().sequence_number());
                         });
        QObject::connect(&road, &TGameserverReceiveRoad::protocolError,
                         [this](const QString& text) { errors << text; });
    }

    // A packet as the server sends it after the login: inner length, XTEA-ciphered.
    static TGameserverNetworkPacket ciphered(quint32 sequenceNumber, const QByteArray& body,
                                             ECompression compression = ECompression::None)
    {
        TGameserverNetworkPacket packet;
        packet.cipherMode = ECipherMode::Ciphered;
        packet.payload = body;
        auto pServerXtea = std::make_shared<::shared::TXteaHelper>(QDataStream::LittleEndian);
        pServerXtea->setKey(KEY);
        TGameserverNetworkPacketRawDataProcessor(pServerXtea, nullptr).prepareOutgoingPacket(packet);
        packet.origin = EPacketOrigin::Server;
        packet.sequenceNumber = sequenceNumber;
        packet.compression = compression;
        packet.connectionType = EConnectionType::Protected;
        return packet;
    }

    std::shared_ptr<::shared::TXteaHelper> pXtea = std::make_shared<::shared::TXteaHelper>(QDataStream::LittleEndian);
    // Declared before the road, which uses it, so that it outlives the road.
    std::unique_ptr<marok::protocol::TProtocolMessageQueue> pQueue =
        std::make_unique<marok::protocol::TProtocolMessageQueue>();
    TGameserverReceiveRoad road{*pQueue, pXtea};
    std::unique_ptr<TGameserverDualConnection> pDual;
    std::vector<quint32> received;
    QStringList errors;
};

}  // namespace

TEST(ReceiveRoad, TheFirstUntrustworthyPacketEndsTheRoadOnceAndClosesTheConnection)
{
    TGameserverNetworkPacket undecipherable = TAttachedRoad::ciphered(2, "x");
    undecipherable.payload = QByteArray(12, 'x');
    struct TCase
    {
        const char* name;
        TGameserverNetworkPacket broken;
        QString errorStart;
        std::vector<quint32> received;  // messages of packets 1 and 2
    };
    const TCase cases[] = {
        {"a payload that does not decipher",
         undecipherable,
         QStringLiteral("Packet 2 (12 bytes): Wrong size of data to decrypt"),
         {1}},
        {"a body that does not inflate",
         TAttachedRoad::ciphered(2, QByteArray::fromHex("fffe0000fdfc"), ECompression::Packet),
         QStringLiteral("Packet 2 (8 bytes): Error during inflating"),
         {1}},
        {"a message that cannot be read",
         TAttachedRoad::ciphered(2, QByteArray(1, PING_BACK) + char(0)),
         QStringLiteral("Unknown Gameserver Message: 0 (opcode 0 at offset 1 of 2 bytes, packet 2)"),
         {1, 2}},
        {"a sequence number far ahead",
         TAttachedRoad::ciphered(3 + Gap, QByteArray(1, PING_BACK)),
         QStringLiteral("Packet %1 (8 bytes) is too far ahead of the expected packet 2").arg(3 + Gap),
         {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAttachedRoad session;
        session.road.handleNetworkPacket(TAttachedRoad::ciphered(1, QByteArray(1, PING)));
        ASSERT_TRUE(session.errors.isEmpty());

        session.road.handleNetworkPacket(c.broken);
        ASSERT_EQ(session.errors.size(), 1);
        EXPECT_TRUE(session.errors[0].startsWith(c.errorStart)) << session.errors[0].toStdString();
        EXPECT_TRUE(session.road.isStopped());
        EXPECT_TRUE(session.pDual->isStopped()) << "the connection is closed";

        // Neither good nor broken packets behind it are read, and the error is not repeated.
        session.road.handleNetworkPacket(TAttachedRoad::ciphered(2, QByteArray(1, PING_BACK)));
        session.road.handleNetworkPacket(TAttachedRoad::ciphered(3, QByteArray(1, char(0))));
        EXPECT_EQ(session.received, c.received);
        EXPECT_EQ(session.errors.size(), 1);
        EXPECT_EQ(session.road.messageStream().size(), 0) << "nothing of the broken stream is kept";
    }
}

TEST(ReceiveRoad, AFailingHandlerLosesOnlyItsOwnMessage)
{
    TAttachedRoad session;
    int pings = 0;
    QObject::connect(session.pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedPingMessage,
                     [&pings](const marok::protobuf::protocol::GameserverMessagePing&) {
                         if (++pings == 1)
                             throw std::runtime_error("handler failed");
                     });
    session.road.handleNetworkPacket(TAttachedRoad::ciphered(1, QByteArray(1, PING) + PING + PING_BACK));
    session.road.handleNetworkPacket(TAttachedRoad::ciphered(2, QByteArray(1, PING)));
    EXPECT_EQ(pings, 3);
    EXPECT_EQ(session.received, (std::vector<quint32>{1, 1, 1, 2}));
    EXPECT_TRUE(session.errors.isEmpty());
    EXPECT_FALSE(session.road.isStopped());
    EXPECT_FALSE(session.pDual->isStopped());
}

// A value outside its enumeration does not break the stream, whose length it does not change, but
// its message must not reach a handler that would read the field as its default.
TEST(ReceiveRoad, AMessageWithAValueOutsideItsEnumerationIsDroppedAndTheStreamGoesOn)
{
    TAttachedRoad session;
    int highscores = 0;
    QObject::connect(session.pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedHighscoresMessage,
                     [&highscores](const marok::protobuf::protocol::GameserverMessageHighscores&) { ++highscores; });
    const QByteArray unknownError = QByteArray(1, HIGHSCORES) + char(9);
    const QByteArray knownError = QByteArray(1, HIGHSCORES) + char(1);
    session.road.handleNetworkPacket(TAttachedRoad::ciphered(1, unknownError + PING));
    session.road.handleNetworkPacket(TAttachedRoad::ciphered(2, knownError));
    EXPECT_EQ(highscores, 1) << "only the message whose error code is known";
    EXPECT_EQ(session.received, (std::vector<quint32>{1, 2}));
    EXPECT_TRUE(session.errors.isEmpty());
    EXPECT_FALSE(session.road.isStopped());
}

// A dropped message is one warning line however many of its values lie outside their
// enumerations: the first one's text, and a count of the rest.
TEST(ReceiveRoad, TheDropLineOfAMessageNamesItsFirstValueOutsideAnEnumerationAndCountsTheRest)
{
    constexpr char MARKET_BROWSE = char(249);
    constexpr char EXPIRED_OFFERS = 1;
    // An expired offer: id (u32, u16), type (u16), amount (u16), price (u64), then its state.
    const auto expiredOffer = [](char state) {
        return QByteArray::fromHex("0100000002000b0c0300") + QByteArray(8, char(0)) + state;
    };
    const auto browse = [](const QByteArray& offers, char count) {
        return QByteArray(1, MARKET_BROWSE) + EXPIRED_OFFERS + count + QByteArray(3, char(0)) + offers
            + QByteArray(4, char(0));
    };
    const struct
    {
        const char* name;
        QByteArray body;
        QString line;
    } cases[] = {
        {"one bad value", QByteArray(1, HIGHSCORES) + char(9),
         "Dropping server message 177 of packet 1: value 9 of Highscores.error outside its enumeration"},
        {"three bad states", browse(expiredOffer(9) + expiredOffer(1) + expiredOffer(7) + expiredOffer(8), 4),
         "Dropping server message 249 of packet 1: value 9 of MarketOffer.state outside its enumeration (and 2 more)"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TAttachedRoad session;
        marok::test::TMessageCapture capture;
        session.road.handleNetworkPacket(TAttachedRoad::ciphered(1, testCase.body + PING));
        const QStringList dropped = capture.warnings().filter("Dropping server message");
        ASSERT_EQ(dropped.size(), 1) << capture.warnings().join('\n').toStdString();
        EXPECT_EQ(dropped[0], testCase.line);
        EXPECT_EQ(session.received, (std::vector<quint32>{1})) << "the ping behind it is read";
        EXPECT_FALSE(session.road.isStopped());
    }
}

// The road starts over as a new stream after a reset, even one an error ended, and nothing of the
// bytes before the reset is read behind the new ones.
TEST(ReceiveRoad, AResetRoadReadsANewStreamFromItsFirstPacket)
{
    TAttachedRoad session;
    session.road.handleNetworkPacket(TAttachedRoad::ciphered(1, QByteArray(1, PING)));
    session.road.handleNetworkPacket(TAttachedRoad::ciphered(2, QByteArray(1, char(0))));
    ASSERT_TRUE(session.road.isStopped());

    session.road.reset();
    session.road.handleNetworkPacket(TAttachedRoad::ciphered(1, QByteArray(1, PING_BACK)));
    session.road.handleNetworkPacket(TAttachedRoad::ciphered(2, QByteArray(1, PING)));
    EXPECT_FALSE(session.road.isStopped());
    EXPECT_EQ(session.received, (std::vector<quint32>{1, 1, 2})) << "packet 1 of the new stream is not a repeat";
    EXPECT_EQ(session.errors.size(), 1) << "only the error before the reset";
    EXPECT_EQ(session.road.messageStream().size(), 0);
}

// A slot that runs an event loop may have the next packet decoded before the one it was told of
// is read: each packet's messages are still read once, from its own body.
TEST(ReceiveRoad, APacketDecodedWhileAnotherIsBeingReadKeepsItsOwnBody)
{
    TAttachedRoad session;
    std::vector<QByteArray> decoded;
    QObject::connect(&session.road, &TGameserverReceiveRoad::packetDecoded,
                     [&session, &decoded](const TGameserverNetworkPacket& packet) {
                         decoded.push_back(packet.payload);
                         if (packet.sequenceNumber == 1)
                             session.road.handleNetworkPacket(
                                 TAttachedRoad::ciphered(2, QByteArray(1, PING_BACK) + PING_BACK));
                     });
    session.road.handleNetworkPacket(TAttachedRoad::ciphered(1, QByteArray(1, PING)));
    session.road.handleNetworkPacket(TAttachedRoad::ciphered(3, QByteArray(1, PING)));

    EXPECT_EQ(
        decoded,
        (std::vector<QByteArray>{QByteArray(1, PING), QByteArray(1, PING_BACK) + PING_BACK, QByteArray(1, PING)}));
    std::sort(session.received.begin(), session.received.end());
    EXPECT_EQ(session.received, (std::vector<quint32>{1, 2, 2, 3}));
    EXPECT_TRUE(session.errors.isEmpty());
}

// A flood read a budget of messages a turn: what the delivering call reads is bounded, a timer
// of the event loop runs between turns, and every message is still read once and in order.
TEST(ReceiveRoad, ABudgetedRoadReadsAFloodAFewMessagesATurnWhileTheEventLoopGoesOn)
{
    constexpr int BUDGET = 10;
    constexpr int PACKETS = 6;
    constexpr int MESSAGES_PER_PACKET = 7;
    TAttachedRoad session;
    session.road.setTurnBudget({BUDGET, 0});
    // What a timer of the event loop saw each time it ran.
    std::vector<std::size_t> seenByTimer;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] { seenByTimer.push_back(session.received.size()); });
    timer.start();

    for (quint32 sequence = 1; sequence <= PACKETS; ++sequence)
        session.road.handleNetworkPacket(TAttachedRoad::ciphered(sequence, QByteArray(MESSAGES_PER_PACKET, PING)));
    EXPECT_EQ(session.received.size(), std::size_t(BUDGET)) << "the delivering turn reads its budget only";
    EXPECT_GT(session.road.backlogBytes(), 0);

    constexpr std::size_t ALL = PACKETS * MESSAGES_PER_PACKET;
    static_cast<void>(
        QTest::qWaitFor([&] { return session.received.size() == ALL; }, marok::test::waitLimitMilliseconds()));
    ASSERT_EQ(session.received.size(), ALL);
    EXPECT_TRUE(std::is_sorted(session.received.begin(), session.received.end()));
    EXPECT_EQ(session.road.backlogBytes(), 0);
    ASSERT_FALSE(seenByTimer.empty());
    EXPECT_LT(seenByTimer.front(), ALL) << "the timer ran while the flood was still read";
    for (std::size_t i = 1; i < seenByTimer.size(); ++i)
        EXPECT_LE(seenByTimer[i] - seenByTimer[i - 1], std::size_t(BUDGET)) << "turn " << i;
    EXPECT_TRUE(session.errors.isEmpty());
}

// A turn's time is looked at after every message: with handlers slower than a few of them fit
// into the budget, a turn ends at the first message that spends it, not some messages later.
TEST(ReceiveRoad, ATurnEndsAtTheMessageThatSpendsItsTime)
{
    constexpr int BUDGET_MILLISECONDS = 8;
    constexpr unsigned long HANDLER_MILLISECONDS = 2;
    TAttachedRoad session;
    session.road.setTurnBudget({500, BUDGET_MILLISECONDS});
    QObject::connect(session.pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedMessage,
                     [] { QThread::msleep(HANDLER_MILLISECONDS); });

    session.road.handleNetworkPacket(TAttachedRoad::ciphered(1, QByteArray(30, PING)));
    // Four handlers take at least the budget; a slower machine reads fewer.
    EXPECT_GE(session.received.size(), 1u);
    EXPECT_LE(session.received.size(), std::size_t(BUDGET_MILLISECONDS / HANDLER_MILLISECONDS))
        << "the delivering turn read on past its time";
    EXPECT_GT(session.road.backlogBytes(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.received.size() == 30u; }, marok::test::waitLimitMilliseconds()));
    EXPECT_TRUE(session.errors.isEmpty());
}

// A backlog that grows beyond its limit ends the road with a reason of its own, the connection
// is closed, and nothing that waited is read.
TEST(ReceiveRoad, ABacklogBeyondItsLimitEndsTheRoadWithItsOwnReason)
{
    TAttachedRoad session;
    session.road.setTurnBudget({1, 0});
    session.road.setBacklogLimit(64);
    marok::test::TMessageCapture capture;
    quint32 sequence = 1;
    while (session.errors.isEmpty() && sequence < 20)
        session.road.handleNetworkPacket(TAttachedRoad::ciphered(sequence++, QByteArray(20, PING)));
    ASSERT_EQ(session.errors.size(), 1);
    EXPECT_EQ(session.errors[0], qtTrId("gameserver_receive_backlog_full"));
    EXPECT_EQ(sequence, 4u) << "the 19 bytes left of the first packet and two packets of 24 pass 64";
    EXPECT_TRUE(session.pDual->isStopped()) << "the connection is closed";
    EXPECT_FALSE(capture.messages(QtCriticalMsg).filter("beyond the limit of 64 bytes").isEmpty());
    EXPECT_EQ(session.road.backlogBytes(), 0) << "what waited is dropped";
    QTest::qWait(10);
    EXPECT_EQ(session.received, (std::vector<quint32>{1})) << "the one message of the first turn";
}
