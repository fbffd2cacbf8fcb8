// Both roads of a live session against the fake game server: client envelopes from the queue
// leave as numbered, ciphered packets (the login plain, with header 0), and a server packet
// becomes a tagged message on the queue.
#include "clientpipeline.h"
#include "fakegameserver.h"
#include "main/fakeclock.h"

#include "main/testwaits.h"
#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clock/clockservice.h"
#include "shared/crypto/xteahelper.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

using namespace marok::network;
using namespace marok::protobuf::protocol;
using marok::test::TFakeGameServer;

namespace {

const QByteArray KEY = QByteArray::fromHex("00112233445566778899aabbccddeeff");

TEST(LiveSessionRoads, ClientMessagesAreNumberedAfterThePlainLoginAndServerMessagesReachTheQueue)
{
    const marok::test::TTestRsaKey rsaKey;
    ASSERT_TRUE(rsaKey.isValid());

    // After the login the server sends packet 1 with a ping and a login advice.
    const QByteArray serverBody = QByteArray::fromHex("1d15") + QByteArray::fromHex("0200") + "hi";
    const QJsonObject route{
        {"after_login", QJsonArray{QJsonObject{{"seq", 1}, {"body", QString(serverBody.toHex())}}}}};
    TFakeGameServer server({{"key", QString::fromLatin1(KEY.toHex())}, {"routes", QJsonObject{{"protected", route}}}});
    ASSERT_TRUE(server.waitUntilListening());

    auto pXtea = std::make_shared<shared::TXteaHelper>(QDataStream::LittleEndian);
    pXtea->setKey(KEY);
    TGameserverNetworkPacketRawDataProcessor rawData(pXtea, nullptr);  // outgoing only
    TDualConnectionInfo::TConnections links;
    for (int i = 0; i < 2; ++i)
        links.push_back(std::make_unique<TGameserverNetworkPacketConnection>(
            std::make_unique<TGameserverTCPConnection>(std::make_unique<QTcpSocket>())));
    auto pDual = std::make_unique<TGameserverDualConnection>(std::make_unique<TDualConnectionInfo>(std::move(links)),
                                                             std::make_shared<marok::test::TFakeClock>(1000000));

    auto pQueue = std::make_unique<marok::protocol::TProtocolMessageQueue>();
    marok::test::TClientPipeline client(rsaKey.modulus());
    marok::protocol::TGameserverReceiveRoad road(*pQueue, pXtea);
    road.attach(*pDual);
    QObject::connect(pQueue.get(), &marok::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
                     [&](const marok::protobuf::TGameclientMessagePointer& pMessage) {
                         if (pDual->connectionsUsed() == EConnectionsUsed::None)
                             return;
                         std::optional<TGameserverNetworkPacket> packet = client.pProcessor->createPacket(pMessage);
                         if (!packet)
                             return;
                         rawData.prepareOutgoingPacket(*packet);
                         pDual->preparePacket(*packet);
                         pDual->sendPacket(*packet);
                     });
    std::vector<marok::protobuf::TGameserverMessagePointer> received;
    QObject::connect(pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedMessage,
                     [&received](const marok::protobuf::TGameserverMessagePointer& p) { received.push_back(p); });
    // The session answers the server's ping and then takes a step.
    QObject::connect(pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedPingMessage,
                     [&](const GameserverMessagePing&) {
                         pQueue->sendPingBack(GameclientMessagePingBack());
                         pQueue->sendGoNorth(GameclientMessageGoNorth());
                     });

    QSignalSpy connected(pDual.get(), &TGameserverDualConnection::connected);
    pDual->requestConnection(
        std::make_shared<TDualConnectionUrlInfo>(QUrl(server.url("protected")), QUrl(server.url("unprotected"))),
        QStringLiteral("Mirelda"));
    ASSERT_TRUE(connected.wait(marok::test::waitLimitMilliseconds()));

    GameclientMessageLogin login;
    login.set_client_type(CLIENT_TYPE_LINUX);
    login.mutable_encrypted_block()->set_xtea_key(KEY.toStdString());
    pQueue->sendLogin(login);

    ASSERT_TRUE(server.waitForEvents("frame", 3, "protected"));
    const QJsonArray frames = server.events("frame", "protected");
    EXPECT_EQ(frames[0].toObject()["word"].toInt(), 0);
    EXPECT_TRUE(frames[0].toObject()["body"].toString().startsWith("0a0700"));
    EXPECT_EQ(frames[1].toObject()["word"].toInt(), 1);
    EXPECT_EQ(frames[1].toObject()["body"].toString(), "1e");
    EXPECT_EQ(frames[2].toObject()["word"].toInt(), 2);
    EXPECT_EQ(frames[2].toObject()["body"].toString(), "65");

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1]->GetExtension(GameserverMessageLoginAdvice::extension).message(), "hi");
    EXPECT_EQ(received[1]->meta_data().sequence_number(), 1u);
    EXPECT_EQ(received[1]->meta_data().connection_type(), CONNECTION_TYPE_PROTECTED);
    pDual->disconnectAll();
}

}  // namespace
