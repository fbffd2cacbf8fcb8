// Opcode dispatch and the receive road from packet bodies to queued, tagged envelopes.
#include "serverpipeline.h"
#include "wirebytes.h"

#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protobuf/protocol/shared_character_info.pb.h"
#include "protobuf/protocol/shared_cyclopedia_map.pb.h"
#include "protobuf/protocol/shared_friends.pb.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace marok::protobuf::protocol;
using marok::test::TServerPipeline;
using marok::test::TWireBytes;

namespace {

struct TUnreadOpcode
{
    unsigned opcode;
    int expectedType;
};
MAROK_PRINT_CASE_AS(TUnreadOpcode, testCase.opcode)

class ServerOpcodesWithoutBody : public ::testing::TestWithParam<TUnreadOpcode>
{
};

TEST_P(ServerOpcodesWithoutBody, YieldTheUnknownBodyAndConsumeOnlyTheOpcode)
{
    TServerPipeline pipeline;
    pipeline.append(TWireBytes().u8(GetParam().opcode).u8(0x55));
    const auto pMessage = pipeline.pTranslator->translate();
    EXPECT_EQ(static_cast<int>(pMessage->type()), GetParam().expectedType);
    ASSERT_TRUE(pMessage->HasExtension(GameserverMessageUnknown::extension));
    EXPECT_EQ(pMessage->GetExtension(GameserverMessageUnknown::extension).opcode(), GetParam().opcode);
    EXPECT_EQ(pipeline.unreadBytes(), 1);
}

// 0 and 255 name nothing; 1 and 2 are the keyframe markers; 5 names no message of the schema.
INSTANTIATE_TEST_SUITE_P(Opcodes, ServerOpcodesWithoutBody,
                         ::testing::Values(TUnreadOpcode{0, 0}, TUnreadOpcode{255, 0}, TUnreadOpcode{1, 1},
                                           TUnreadOpcode{2, 2}, TUnreadOpcode{5, 0}),
                         [](const ::testing::TestParamInfo<TUnreadOpcode>& info) {
                             return "opcode" + std::to_string(info.param.opcode);
                         });

TEST(ServerFrame, EveryMessageOfTheSchemaHasItsReader)
{
    // 0 is the unknown type and 1 and 2 are the keyframe markers; every other type is a message.
    for (unsigned opcode = 3; opcode <= 255; ++opcode) {
        const bool isMessage = GAMESERVER_MESSAGE_TYPE_IsValid(int(opcode));
        EXPECT_EQ(marok::protocol::TProtobufServerMessageTranslator::hasReader(quint8(opcode)), isMessage)
            << "opcode " << opcode;
    }
    for (const unsigned opcode : {0u, 1u, 2u})
        EXPECT_FALSE(marok::protocol::TProtobufServerMessageTranslator::hasReader(quint8(opcode)));
}

TEST(ServerFrame, BodilessMessagesAreOneByte)
{
    TServerPipeline pipeline;
    pipeline.append(TWireBytes().u8(29).u8(30));
    const auto pPing = pipeline.pTranslator->translate();
    EXPECT_EQ(pPing->type(), GAMESERVER_MESSAGE_TYPE_PING);
    EXPECT_TRUE(pPing->HasExtension(GameserverMessagePing::extension));
    EXPECT_TRUE(pipeline.pTranslator->translate()->HasExtension(GameserverMessagePingBack::extension));
    EXPECT_EQ(pipeline.unreadBytes(), 0);
}

TEST(ServerFrame, SeveralMessagesInOnePacketAreDispatchedInOrderWithThePacketsMetadata)
{
    TServerPipeline pipeline;
    int moves = 0;
    QObject::connect(pipeline.pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedMoveCreatureMessage,
                     [&moves](const GameserverMessageMoveCreature&) { ++moves; });
    TWireBytes body;
    body.u8(20).text("Nope");
    body.u8(109).u16(0xFFFF).u32(77).coordinate(11, 12, 7);
    body.u8(109).coordinate(11, 12, 7).u8(2).coordinate(12, 12, 7);
    body.u8(29);

    ASSERT_TRUE(pipeline.feed(body, 42, marok::network::EConnectionType::Protected));

    ASSERT_EQ(pipeline.received.size(), 4u);
    const int expectedTypes[] = {20, 109, 109, 29};
    for (size_t i = 0; i < pipeline.received.size(); ++i) {
        EXPECT_EQ(static_cast<int>(pipeline.received[i]->type()), expectedTypes[i]);
        EXPECT_EQ(pipeline.received[i]->meta_data().sequence_number(), 42u);
        EXPECT_EQ(pipeline.received[i]->meta_data().connection_type(), CONNECTION_TYPE_PROTECTED);
    }
    EXPECT_EQ(pipeline.received[0]->GetExtension(GameserverMessageLoginError::extension).message(), "Nope");
    const auto& byId = pipeline.received[1]->GetExtension(GameserverMessageMoveCreature::extension);
    EXPECT_EQ(byId.creature_id(), 77u);
    EXPECT_FALSE(byId.has_from_position());
    const auto& byPlace = pipeline.received[2]->GetExtension(GameserverMessageMoveCreature::extension);
    EXPECT_EQ(byPlace.from_position().x(), 11u);
    EXPECT_EQ(byPlace.from_stack_position(), 2u);
    EXPECT_EQ(byPlace.to_position().x(), 12u);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(pipeline.pStream->size(), 0) << "consumed bytes are discarded after the packet";
}

TEST(ServerFrame, StorePreyAndMarketMessagesReachTheirTypedSignalsInOrder)
{
    TServerPipeline pipeline;
    std::vector<std::string> order;
    QObject::connect(
        pipeline.pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedStoreOffersMessage,
        [&order](const GameserverMessageStoreOffers& m) { order.push_back("store " + m.category_name()); });
    QObject::connect(pipeline.pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedPreyDataMessage,
                     [&order](const GameserverMessagePreyData& m) {
                         order.push_back("prey " + std::to_string(m.time_until_free_list_reroll()));
                     });
    QObject::connect(pipeline.pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedMarketBrowseMessage,
                     [&order](const GameserverMessageMarketBrowse& m) {
                         order.push_back("market " + m.sell_offers(0).character_name());
                     });
    TWireBytes body;
    body.u8(252).text("Boots").u32(0).u8(0).u8(0).text("").u16(0).u16(0);
    body.u8(232).u8(0).u8(1).u32(77).u8(0);
    body.u8(249).u8(3).u16(3079).u32(0).u32(1).u32(5).u16(1).u16(2).u32(30).u32(0).text("Ann");

    ASSERT_TRUE(pipeline.feed(body));
    EXPECT_EQ(order, (std::vector<std::string>{"store Boots", "prey 77", "market Ann"}));
}

TEST(ServerFrame, CharacterInfoFriendsAndMapMarkerReachTheirTypedSignalsInOrder)
{
    TServerPipeline pipeline;
    std::vector<std::string> order;
    QObject::connect(pipeline.pQueue.get(),
                     &marok::protocol::TProtocolMessageQueue::receivedCyclopediaCharacterInfoMessage,
                     [&order](const GameserverMessageCyclopediaCharacterInfo& m) {
                         order.push_back("character " + m.base_information().name());
                     });
    QObject::connect(pipeline.pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedFriendSystemDataMessage,
                     [&order](const GameserverMessageFriendSystemData& m) {
                         order.push_back("friend " + m.blacklist(0).character().character_name());
                     });
    QObject::connect(pipeline.pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedCyclopediaMapDataMessage,
                     [&order](const GameserverMessageCyclopediaMapData& m) {
                         order.push_back("marker " + m.cyclopedia_map_data_static_marker().description());
                     });
    TWireBytes body;
    body.u8(218).u8(0).u8(0).text("Ann").text("Knight").u16(80).u16(0).u16(3031).u8(0).u8(1).text("");
    body.u8(116).u8(4).u16(1).u32(8).text("Bo").u32(1);
    body.u8(221).u8(0).coordinate(100, 100, 7).u8(1).text("Depot");

    ASSERT_TRUE(pipeline.feed(body));
    EXPECT_EQ(order, (std::vector<std::string>{"character Ann", "friend Bo", "marker Depot"}));
}

TEST(ServerFrame, AnEmptyBodyDeliversNothing)
{
    TServerPipeline pipeline;
    EXPECT_TRUE(pipeline.feed({}));
    EXPECT_TRUE(pipeline.received.empty());
}

TEST(ServerFrame, AnUnreadableMessageEndsALiveStreamButIsDeliveredInPlayback)
{
    const QByteArray body = TWireBytes().u8(29).u8(0).u8(29);

    TServerPipeline live;
    QSignalSpy corrupted(live.pPacketProcessor, &marok::protocol::TProtocolServerPacketProcessor::streamCorrupted);
    EXPECT_FALSE(live.feed(body));
    ASSERT_EQ(corrupted.count(), 1);
    EXPECT_TRUE(corrupted.at(0).at(0).toString().contains("Unknown Gameserver Message: 0"));
    EXPECT_TRUE(corrupted.at(0).at(0).toString().contains("offset 1 of 3 bytes"));
    EXPECT_EQ(live.received.size(), 1u) << "messages before the failure are delivered";
    EXPECT_TRUE(live.pPacketProcessor->isStopped());
    EXPECT_EQ(live.pStream->size(), 0) << "nothing of the broken stream is kept";
    EXPECT_TRUE(live.feed(TWireBytes().u8(29)));
    EXPECT_EQ(live.received.size(), 1u) << "a stopped processor ignores later packets";

    TServerPipeline playback({}, false);
    EXPECT_TRUE(playback.feed(body));
    ASSERT_EQ(playback.received.size(), 3u);
    EXPECT_TRUE(playback.received[1]->HasExtension(GameserverMessageUnknown::extension));
}

TEST(ServerFrame, AFailingHandlerLosesOnlyItsOwnMessage)
{
    TServerPipeline pipeline;
    int pings = 0;
    QObject::connect(pipeline.pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedPingMessage,
                     [&pings](const GameserverMessagePing&) {
                         if (++pings == 1)
                             throw std::runtime_error("handler failed");
                     });
    EXPECT_TRUE(pipeline.feed(TWireBytes().u8(29).u8(29)));
    EXPECT_EQ(pings, 2);
    EXPECT_FALSE(pipeline.pPacketProcessor->isStopped());
}

TEST(ServerFrame, StoppingDuringAMessageLeavesTheRestUnread)
{
    TServerPipeline pipeline;
    QObject::connect(pipeline.pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedPingBackMessage,
                     [&pipeline](const GameserverMessagePingBack&) { pipeline.pPacketProcessor->setStopped(true); });
    EXPECT_TRUE(pipeline.feed(TWireBytes().u8(29).u8(30).u8(29)));
    EXPECT_EQ(pipeline.received.size(), 2u);
    EXPECT_EQ(pipeline.unreadBytes(), 1);
}

// Cuts a valid packet every few bytes and mutates it at random: every packet of the corpus is
// either read or refused with a stream error; none may crash, hang or leave the processor
// half-running.
void expectTruncatedAndMutatedPacketsNeverCrash(const QByteArray& valid,
                                                const marok::appearances::TAppearanceTypeSets& sets, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<QByteArray> corpus;
    for (int length = 0; length < valid.size(); length += 3)
        corpus.push_back(valid.left(length));
    for (int i = 0; i < 400; ++i) {
        QByteArray mutated = valid;
        const int flips = 1 + int(random() % 4);
        for (int flip = 0; flip < flips; ++flip)
            mutated[int(random() % unsigned(mutated.size()))] = char(random() & 0xFF);
        corpus.push_back(mutated);
    }

    int refused = 0;
    for (const QByteArray& packet : corpus) {
        TServerPipeline pipeline(sets);
        if (!pipeline.feed(packet)) {
            ++refused;
            EXPECT_TRUE(pipeline.pPacketProcessor->isStopped());
            EXPECT_EQ(pipeline.pStream->size(), 0);
        }
    }
    EXPECT_GT(refused, 0);
}

// A corpus of truncated and mutated packets: every one is either read or refused with a
// stream error; none may crash, hang or leave the processor half-running.
TEST(ServerFrame, TruncatedAndMutatedPacketsNeverCrash)
{
    marok::appearances::TAppearanceTypeSets sets;
    sets.cumulative = {300};
    sets.container = {302};
    sets.wearout = {304};
    TWireBytes valid;
    valid.u8(100).coordinate(100, 100, 7);
    valid.u16(300).u8(9).u16(302).u8(1).u32(3).u8(1).u32(4).u16(304).u32(5).u8(0);
    valid.u16(97).u32(0).u32(9).u8(0).text("Ann").u8(100).u8(2).u16(128).u8(1).u8(2).u8(3).u8(4).u8(3);
    valid.u16(0).u8(0).u8(0).u16(200).u8(0).u8(0).u8(0).u8(0).u8(0).u8(13).u8(0).u8(0).u8(0).u8(0);
    valid.emptyField(255);
    for (int rest = 18 * 14 * 8 - 256; rest > 0; rest -= 256)
        valid.emptyField(unsigned(std::min(rest - 1, 255)));
    valid.u8(104).emptyField(111).u8(109).u16(0xFFFF).u32(9).coordinate(99, 100, 7).u8(20).text("x");

    {
        TServerPipeline pipeline(sets);
        ASSERT_TRUE(pipeline.feed(valid)) << "the corpus seed must be valid";
        ASSERT_EQ(pipeline.received.size(), 4u);
    }

    expectTruncatedAndMutatedPacketsNeverCrash(valid, sets, 20261213);
}

// The same for the store, market, prey, reward, imbuing, forge and bosstiary messages, whose
// counts and kind bytes shape their bodies.
TEST(ServerFrame, TruncatedAndMutatedFeatureMessagesNeverCrash)
{
    marok::appearances::TAppearanceTypeSets sets;
    sets.upgradeable = {3100};
    sets.cumulative = {3031};
    TWireBytes valid;
    valid.u8(252).text("Home").u32(7).u8(1).u8(1).text("New").text("New").u16(1).text("Level").u16(1);
    valid.text("Boots").u8(2).u32(1).u16(1).u32(250).u8(0).u8(1).u8(1).u16(0).u8(2).u32(9).u32(300);
    valid.u32(2).u16(5).u32(900).u8(1).u8(0).u8(1).u8(4).u8(1).u16(128).u16(136).u8(1).u8(2).u8(3).u8(4);
    valid.u8(1).text("Try").u16(3).u32(4).u8(0).u16(1).text("Item").u8(3).u16(3079);
    valid.u8(1).text("Banner").u8(2).text("Boots").text("").u8(0).u8(2).u8(5);
    valid.u8(249).u8(1).u32(1).u32(5).u16(1).u16(3100).u8(2).u16(3).u64(99).u8(1).u32(0);
    valid.u8(249).u8(3).u16(3100).u8(1).u32(0).u32(1).u32(6).u16(2).u16(1).u64(70).text("Bo");
    valid.u8(232).u8(1).u8(4).u8(1).u16(20).u8(5).u8(1).text("Rat").u16(21).u32(0x01020304).u8(0).u32(3).u8(2);
    valid.u8(187).u8(0).u8(4).u16(10).u8(1).u16(400).u16(20).u8(3).u32(5);
    valid.u8(228).u8(1).u8(1).u8(1).u8(1).u16(3031).text("Coins").u32(1).u8(2).u8(2).u8(2).u8(3).u8(3).u16(50);
    valid.u8(0).u8(3);
    valid.u8(235).u16(3100).u8(1).u8(1).u8(1).u32(1).text("Void").text("").text("").u16(1).u32(2).u8(0).u8(1);
    valid.u16(3031).text("Dust").u16(5).u32(3).u8(50).u32(4).u32(60).u32(70).u16(0).u32(1).u16(3031).u16(2);
    valid.u8(93).u8(1).u8(1).u16(3031).u8(3).u8(1).u8(1).text("Void").u16(1).u32(2).u8(1);
    valid.u8(138).u8(0).u8(1).u16(3100).u8(1).u16(3100).u8(2).u8(5).u16(3100).u8(3);
    valid.u8(98).u32(1).u32(2).u16(3).u16(4).u8(0).u32(5).u8(1).u32(0).u8(1).u32(9).u8(1).u32(1).u16(2);
    valid.u8(3).u8(0).u32(7).u8(0).u8(1).u16(1).u32(11).u8(2);
    valid.u8(95).u32(1).u8(1).u8(0).u8(1).u16(36);
    for (unsigned tile = 0; tile < 36; ++tile)
        valid.u16(tile);

    {
        TServerPipeline pipeline(sets);
        ASSERT_TRUE(pipeline.feed(valid)) << "the corpus seed must be valid";
        ASSERT_EQ(pipeline.received.size(), 11u);
    }
    expectTruncatedAndMutatedPacketsNeverCrash(valid, sets, 20261214);
}

// The same for the cyclopedia, social, highscore, outfit and character messages.
TEST(ServerFrame, TruncatedAndMutatedCharacterAndSocialMessagesNeverCrash)
{
    marok::appearances::TAppearanceTypeSets sets;
    sets.upgradeable = {3100};
    sets.cumulative = {3031};
    TWireBytes valid;
    valid.u8(215).u16(1).text("Birds").u8(4).u32(2).u16(3).u16(4).u16(5).u8(1).u8(1).u8(2).u16(0).u8(1).u8(0);
    valid.u16(3031).u8(2).u8(1).text("Feather").u8(0).u16(5).u8(1).u8(0).u32(100).u32(50).u16(120).u16(3);
    valid.u8(2).u32(2147483700u).u8(1).u8(1).u16(10).u16(1).text("Cave").u8(1).u8(4).u32(9);
    valid.u8(218).u8(6).u8(0).u16(1).u16(3100).u8(2).u32(1).u16(0).u16(0).u16(1).u16(3031).u32(4).u16(0);
    valid.u8(218).u8(7).u8(0).u16(1).u16(130).text("Mage").u8(3).u8(1).u32(0).u8(1).u8(2).u8(3).u8(4).u16(0);
    valid.u16(0);
    valid.u8(199).u16(2).u32(1).u8(1).u8(0).text("Bo").u8(1).u8(0).u32(5).u64(6).u64(7);
    valid.u32(2).u8(0).u8(3).text("Cy").u32(8).u8(1).u8(1).u8(2).u32(9).text("Di").u8(0).u64(10).u8(1).u8(3).u8(4);
    valid.u8(5);
    valid.u8(116).u8(5).u32(1).u8(0).u8(0).u8(1).u8(1).u32(2).u8(0).text("Old").u8(1).u32(3).text("Badge");
    valid.u8(1).u8(1).u32(4).text("Ed").u8(1).text("").text("Zuna").text("Druid").u16(9).u8(1).u16(0).u16(3031);
    valid.u8(177).u8(0).u8(1).text("Brava").text("Brava").u8(1).u8(0).u8(0xFF).u8(1).u32(0xFFFFFFFF).text("All");
    valid.u32(0xFFFFFFFF).u8(1).u8(0).text("Level").u8(0).u16(1).u16(1).u8(1).u32(1).text("Ann").text("");
    valid.u8(13).text("Brava").u16(300).u8(0).u32(5).u32(0).u8(0).u8(0).u8(0).u32(0);
    valid.u8(200).u16(128).u8(1).u8(2).u8(3).u8(4).u8(0).u16(0).u8(0).u8(0).u8(0).u8(0).u16(0).u16(1);
    valid.u16(130).text("Mage").u8(1).u8(1).u32(7).u16(0).u16(0).u8(5).u8(0).u16(1).u16(136).u16(137);
    valid.coordinate(100, 100, 7).u16(3031).u8(1).u8(1).u8(1).u8(2);
    valid.u8(128).u8(1).u16(1).u16(3100).u8(1).u32(2);
    valid.u8(196).u8(4).u8(1).u32(1).text("Ann").u16(1).u32(2).u32(3).text("").u32(4).u32(5).u16(6).u8(0).u8(0);
    valid.u16(0).u16(3031).u32(7).u32(8).u8(0);

    {
        TServerPipeline pipeline(sets);
        ASSERT_TRUE(pipeline.feed(valid)) << "the corpus seed must be valid";
        ASSERT_EQ(pipeline.received.size(), 9u);
    }
    expectTruncatedAndMutatedPacketsNeverCrash(valid, sets, 20261215);
}

}  // namespace
