// The playback pass: a dump's messages decoded by the client's own translator into a message
// queue, in either encoding, and the decoding errors that end a playback.
#include "sessiondumpfixtures.h"

#include "main/casenames.h"
#include "main/testfiles.h"
#include "network/gameservernetworkpacket.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/sessiondumpplaybackchain.h"

#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <limits>

using namespace marok::protobuf::protocol;
using marok::test::TDeliveredMessages;

namespace {

constexpr qint64 THE_END = std::numeric_limits<qint64>::max();

// Plays a whole fixture into `queue`.
void playFixture(const QString& name, marok::protocol::TProtocolMessageQueue& queue)
{
    QFile file(marok::test::sessiondumpFixturePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    marok::sessiondump::TSessiondumpPlaybackChain chain(file, queue);
    chain.playUntil(THE_END);
}

TEST(SessiondumpPlayback, EnvelopesTakeThePacketTimeSequenceZeroAndTheUnprotectedRoute)
{
    marok::protocol::TProtocolMessageQueue queue;
    TDeliveredMessages delivered(queue);
    playFixture(QStringLiteral("envelopes"), queue);

    ASSERT_EQ(delivered.server.size(), 4u);
    const std::vector<std::pair<int, qint64>> typesAndTimes{{23, 0}, {180, 0}, {180, 250}, {1, 260}};
    for (std::size_t index = 0; index < typesAndTimes.size(); ++index) {
        const GameserverMessage& message = *delivered.server.at(index);
        EXPECT_EQ(message.type(), typesAndTimes.at(index).first) << index;
        EXPECT_EQ(message.meta_data().timestamp(), typesAndTimes.at(index).second) << index;
        EXPECT_EQ(message.meta_data().sequence_number(), 0u) << index;
        EXPECT_EQ(message.meta_data().connection_type(), CONNECTION_TYPE_UNPROTECTED) << index;
    }
    EXPECT_EQ(delivered.server.at(0)->GetExtension(GameserverMessageLoginSuccess::extension).player_creature_id(),
              0x10000001u);
    EXPECT_EQ(delivered.server.at(2)->GetExtension(GameserverMessageMessage::extension).text(),
              "after a client message");
    EXPECT_TRUE(delivered.client.empty());
}

constexpr quint8 OPCODE_WITHOUT_READER = 0;

// The fixture's server bodies, one network packet per dump packet, through the live road. On
// the wire a message has no length of its own, so the body of an opcode without reader is left
// out: there its bytes would be read as the next messages.
std::vector<QByteArray> decodedOnTheLiveRoad(const QJsonObject& fixture)
{
    marok::protocol::TProtocolMessageQueue queue;
    TDeliveredMessages delivered(queue);
    marok::protocol::TGameserverReceiveRoad road(queue, nullptr);
    const marok::network::TGameserverNetworkPacketRawDataProcessor payloads(nullptr, nullptr);
    for (const QJsonValue& packetValue : fixture.value("packets").toArray()) {
        QByteArray bodies;
        for (const QJsonValue& message : packetValue.toObject().value("messages").toArray()) {
            const QByteArray body = QByteArray::fromHex(message.toObject().value("body").toString().toLatin1());
            if (message.toObject().value("kind") == QStringLiteral("server") && !body.startsWith(OPCODE_WITHOUT_READER))
                bodies += body;
        }
        marok::network::TGameserverNetworkPacket packet;
        packet.payload = payloads.addInnerLength(bodies);
        road.handleNetworkPacket(packet);
    }
    std::vector<QByteArray> envelopes;
    for (const auto& pMessage : delivered.server)
        envelopes.push_back(marok::test::withoutMetadata(*pMessage));
    return envelopes;
}

TEST(SessiondumpPlayback, BinaryBodiesDecodeAsOnTheLiveRoad)
{
    const QJsonObject fixture = marok::test::sessiondumpFixture(QStringLiteral("world_entry"));
    marok::protocol::TProtocolMessageQueue queue;
    TDeliveredMessages delivered(queue);
    playFixture(QStringLiteral("world_entry"), queue);

    std::vector<QByteArray> played;
    std::vector<int> types;
    for (const auto& pMessage : delivered.server) {
        types.push_back(pMessage->type());
        if (!pMessage->HasExtension(GameserverMessageUnknown::extension))
            played.push_back(marok::test::withoutMetadata(*pMessage));
    }
    // The unknown opcode 0 consumed only its byte; the player data after it were read; the
    // empty message made nothing.
    EXPECT_EQ(types, (std::vector<int>{23, 10, 15, 100, 159, 0, 160, 29}));
    EXPECT_TRUE(played == decodedOnTheLiveRoad(fixture));
    EXPECT_EQ(delivered.server.at(6)->meta_data().timestamp(), 120);

    ASSERT_EQ(delivered.client.size(), 1u);
    EXPECT_EQ(delivered.client.front()->meta_data().timestamp(), 300);
}

struct TDecodingError
{
    std::string name;
    std::string text;
};

class SessiondumpDecodingError : public ::testing::TestWithParam<TDecodingError>
{
};

TEST_P(SessiondumpDecodingError, EndsThePlayback)
{
    marok::protocol::TProtocolMessageQueue queue;
    const std::string text = marok::test::thrownText<std::runtime_error>(
        [&] { playFixture(QString::fromStdString(GetParam().name), queue); });
    EXPECT_EQ(text.substr(0, GetParam().text.size()), GetParam().text);
}

// A body the translator read only in part, an encoding nobody knows, and a body cut short,
// which ends in the translator's own short read.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SessiondumpDecodingError,
    ::testing::Values(TDecodingError{"body_longer_than_message", "Sessiondump message was not consumed completely"},
                      TDecodingError{"unknown_encoding", "Sessiondump message was not consumed completely"},
                      TDecodingError{"body_cut_short", "not enough bytes ("}),
    marok::test::TCaseNameMember());

}  // namespace
