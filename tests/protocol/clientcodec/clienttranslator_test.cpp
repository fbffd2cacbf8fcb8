// Client envelopes as packets: opcode bytes, bodies, cipher mode and route, and refusal of
// anything that cannot be sent whole.
#include "clientpipeline.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_creatures_party.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocolmetatypes.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolmessagequeue.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::network::ECipherMode;
using marok::network::ETargetConnections;
using marok::test::TClientPipeline;

namespace clienttranslator_test {

template <typename Body, typename Fill>
marok::protobuf::TGameclientMessagePointer envelope(int type, Fill fill)
{
    auto pMessage = std::make_shared<GameclientMessage>();
    pMessage->set_type(static_cast<GAMECLIENT_MESSAGE_TYPE>(type));
    fill(*pMessage->MutableExtension(Body::extension));
    return pMessage;
}

template <typename Body>
marok::protobuf::TGameclientMessagePointer envelope(int type)
{
    return envelope<Body>(type, [](Body&) {});
}

struct TPacketCase
{
    const char* name;
    marok::protobuf::TGameclientMessagePointer message;
    QByteArray payload;
    ECipherMode cipherMode;
    ETargetConnections target;
};
MAROK_PRINT_CASE_AS(TPacketCase, testCase.name)

class ClientPackets : public ::testing::TestWithParam<TPacketCase>
{
};

TEST_P(ClientPackets, CarryTheOpcodeAndBodyOnTheirRoute)
{
    TClientPipeline pipeline;
    const auto packet = pipeline.pProcessor->createPacket(GetParam().message);
    ASSERT_TRUE(packet.has_value());
    EXPECT_EQ(packet->payload.toHex(), GetParam().payload.toHex());
    EXPECT_EQ(packet->origin, marok::network::EPacketOrigin::Client);
    EXPECT_EQ(packet->cipherMode, GetParam().cipherMode);
    EXPECT_EQ(packet->targetConnections, GetParam().target);
    EXPECT_EQ(pipeline.pStream->size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ClientPackets,
    ::testing::Values(
        TPacketCase{"QuitGame", envelope<GameclientMessageQuitGame>(20), QByteArray::fromHex("14"),
                    ECipherMode::Ciphered, ETargetConnections::AllLoggedIn},
        TPacketCase{"GoNorth", envelope<GameclientMessageGoNorth>(101), QByteArray::fromHex("65"),
                    ECipherMode::Ciphered, ETargetConnections::AllLoggedIn},
        TPacketCase{"PingBackForTheUnprotectedLink",
                    envelope<GameclientMessageConnectionPingBack>(
                        28, [](auto& m) { m.set_connection_type(CONNECTION_TYPE_UNPROTECTED); }),
                    QByteArray::fromHex("1c"), ECipherMode::Ciphered, ETargetConnections::UnprotectedOnly},
        TPacketCase{"PingBackForTheProtectedLink",
                    envelope<GameclientMessageConnectionPingBack>(
                        28, [](auto& m) { m.set_connection_type(CONNECTION_TYPE_PROTECTED); }),
                    QByteArray::fromHex("1c"), ECipherMode::Ciphered, ETargetConnections::ProtectedOnly},
        TPacketCase{"GoPath",
                    envelope<GameclientMessageGoPath>(100,
                                                      [](auto& m) {
                                                          m.add_directions(STEP_DIRECTION_EAST);
                                                          m.add_directions(STEP_DIRECTION_NORTH);
                                                          m.add_directions(STEP_DIRECTION_SOUTHEAST);
                                                      }),
                    QByteArray::fromHex("6403010308"), ECipherMode::Ciphered, ETargetConnections::AllLoggedIn},
        TPacketCase{"MoveObjectFromAContainerToTheMap",
                    envelope<GameclientMessageMoveObject>(
                        120,
                        [](auto& m) {
                            m.mutable_from_position()->mutable_container()->set_container_id(3);
                            m.mutable_from_position()->mutable_container()->set_slot_index(7);
                            m.mutable_object()->set_type_id(0x0BB8);
                            marok::protocol::setWorldmapPositionCoordinate(*m.mutable_to_position(), {1000, 2000, 7});
                            m.set_amount(20);
                        }),
                    QByteArray::fromHex("78"
                                        "ffff4300"
                                        "07"
                                        "b80b"
                                        "07"
                                        "e803d007"
                                        "07"
                                        "14"),
                    ECipherMode::Ciphered, ETargetConnections::AllLoggedIn},
        TPacketCase{"UseObjectWithoutAPlace",
                    envelope<GameclientMessageUseObject>(130, [](auto& m) { m.mutable_object()->set_type_id(1); }),
                    QByteArray::fromHex("82"
                                        "00000000"
                                        "00"
                                        "0100"
                                        "00"
                                        "00"),
                    ECipherMode::Ciphered, ETargetConnections::AllLoggedIn},
        TPacketCase{"TalkInAChannel",
                    envelope<GameclientMessageTalk>(150,
                                                    [](auto& m) {
                                                        m.set_mode(CHATMESSAGE_MODE_CHANNEL);
                                                        m.set_channel_id(5);
                                                        m.set_receiver("unused");
                                                        m.set_text("h\u00e9");
                                                    }),
                    QByteArray::fromHex("96"
                                        "07"
                                        "0500"
                                        "0200"
                                        "68e9"),
                    ECipherMode::Ciphered, ETargetConnections::AllLoggedIn},
        TPacketCase{"TalkPrivately",
                    envelope<GameclientMessageTalk>(150,
                                                    [](auto& m) {
                                                        m.set_mode(CHATMESSAGE_MODE_PRIVATE_TO);
                                                        m.set_receiver("Bo");
                                                        m.set_text("\u4e16");
                                                    }),
                    QByteArray::fromHex("96"
                                        "05"
                                        "0200"
                                        "426f"
                                        "0100"
                                        "3f"),
                    ECipherMode::Ciphered, ETargetConnections::AllLoggedIn},
        TPacketCase{"Attack",
                    envelope<GameclientMessageAttack>(161,
                                                      [](auto& m) {
                                                          m.set_creature_id(0x10000001);
                                                          m.set_second_creature_id(0x10000001);
                                                      }),
                    QByteArray::fromHex("a1"
                                        "01000010"
                                        "01000010"),
                    ECipherMode::Ciphered, ETargetConnections::AllLoggedIn}),
    marok::test::TCaseNameMember());

struct TRefusedCase
{
    const char* name;
    marok::protobuf::TGameclientMessagePointer message;
};
MAROK_PRINT_CASE_AS(TRefusedCase, testCase.name)

class ClientMessagesRefused : public ::testing::TestWithParam<TRefusedCase>
{
};

TEST_P(ClientMessagesRefused, LeaveNothingToSend)
{
    TClientPipeline pipeline;
    EXPECT_FALSE(pipeline.pProcessor->createPacket(GetParam().message).has_value());
    EXPECT_EQ(pipeline.pStream->size(), 0);
    // The buffer is clean for the next message.
    const auto next = pipeline.pProcessor->createPacket(envelope<GameclientMessagePing>(29));
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->payload, QByteArray::fromHex("1d"));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ClientMessagesRefused,
    ::testing::Values(TRefusedCase{"BodyOfAnotherType", envelope<GameclientMessageGoPath>(101)},
                      TRefusedCase{"NoBodyAtAll", envelope<GameclientMessageUnknown>(0)},
                      TRefusedCase{"BodyWithoutWriter", envelope<GameclientMessageDisbandParty>(169)},
                      TRefusedCase{"PathLongerThanItsCount",
                                   envelope<GameclientMessageGoPath>(100,
                                                                     [](auto& m) {
                                                                         for (int i = 0; i < 256; ++i)
                                                                             m.add_directions(STEP_DIRECTION_WEST);
                                                                     })},
                      TRefusedCase{"LoginWithoutACipherKey", envelope<GameclientMessageLogin>(10)}),
    marok::test::TCaseNameMember());

TEST(ClientLogin, LeavesPlainWithItsSecretBlockEncrypted)
{
    const marok::test::TTestRsaKey key;
    ASSERT_TRUE(key.isValid());
    TClientPipeline pipeline(key.modulus());
    const QByteArray xteaKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const auto packet = pipeline.pProcessor->createPacket(envelope<GameclientMessageLogin>(10, [&](auto& m) {
        m.set_client_type(CLIENT_TYPE_LINUX);
        m.set_protocol_version(1320);
        m.set_client_version(13200);
        m.set_client_version_text("13.20");
        m.set_assets_version(8000);
        m.set_connection_type(CONNECTION_TYPE_UNPROTECTED);
        LoginRSAEncryptedBlock* pSecret = m.mutable_encrypted_block();
        pSecret->set_xtea_key(xteaKey.toStdString());
        pSecret->set_session_key("sk");
        pSecret->set_character_name("Mirelda");
        pSecret->set_challenge_value_1(0x01020304);
        pSecret->set_challenge_value_2(9);
    }));
    ASSERT_TRUE(packet.has_value());
    EXPECT_EQ(packet->cipherMode, ECipherMode::Plain);
    EXPECT_EQ(packet->targetConnections, ETargetConnections::Undecided);

    const QByteArray plainPart = QByteArray::fromHex("0a"
                                                     "0700"
                                                     "2805"
                                                     "90330000"
                                                     "0500")
        + "13.20"
        + QByteArray::fromHex("401f"
                              "01");
    ASSERT_EQ(packet->payload.size(), plainPart.size() + 128);
    EXPECT_EQ(packet->payload.left(plainPart.size()).toHex(), plainPart.toHex());
    const QByteArray block = key.decrypt(packet->payload.mid(plainPart.size()));
    const QByteArray expectedBlock = QByteArray(1, '\0') + xteaKey
        + QByteArray::fromHex("00"
                              "0200")
        + "sk" + QByteArray::fromHex("0700") + "Mirelda" + QByteArray::fromHex("0403020109");
    EXPECT_EQ(block.left(expectedBlock.size()).toHex(), expectedBlock.toHex());
}

TEST(ClientSendSlots, WrapACopyOfTheirArgumentUnderItsOwnType)
{
    marok::protocol::TProtocolMessageQueue queue;
    QSignalSpy ready(&queue, &marok::protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    GameclientMessageGoPath path;
    path.add_directions(STEP_DIRECTION_WEST);
    queue.sendGoPath(path);
    path.add_directions(STEP_DIRECTION_EAST);
    ASSERT_EQ(ready.count(), 1);
    const auto pMessage = ready.at(0).at(0).value<marok::protobuf::TGameclientMessagePointer>();
    EXPECT_EQ(pMessage->type(), 100);
    EXPECT_EQ(pMessage->GetExtension(GameclientMessageGoPath::extension).directions_size(), 1);
    EXPECT_FALSE(pMessage->has_meta_data());
}

}  // namespace clienttranslator_test
