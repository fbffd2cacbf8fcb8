// NPC trade and player trade messages.
#include "serverpipeline.h"
#include "wirebytes.h"

#include "protobuf/protocol/gameserver_npctrade.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/shared_bestiary.pb.h"
#include "protobuf/protocol/shared_market.pb.h"
#include "protobuf/protocol/shared_store_transactions.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TServerPipeline;
using marok::test::TWireBytes;

namespace {

// Translates complete trade and market messages and compares the resulting protobuf extensions
// with the bytes that went in. The appearance type sets given to a pipeline decide how an object's
// extra byte is treated, so a test that needs them fills them before building its pipeline. Each
// translate() call takes one message off the front of the appended bytes. The final unread count
// shows where reading stopped: 1 where an opcode 29 was put behind the message, otherwise 0.
TEST(ServerTrade, NpcOffersKeepTheirDataByteOnlyForCountsAndLiquids)
{
    marok::appearances::TAppearanceTypeSets sets;
    sets.cumulative = {300};
    sets.liquid = {301};
    TServerPipeline pipeline(sets);
    TWireBytes bytes;
    bytes.u8(122).text("Trader").u16(3031).text("gold coin").u16(3);
    bytes.u16(300).u8(5).text("arrows").u32(1).u32(2).u32(3);
    bytes.u16(301).u8(7).text("vial").u32(4).u32(5).u32(6);
    // Type 400 is in neither set. Its data byte 9 is still on the wire and must be consumed, or
    // the name's length would be read one byte too early.
    bytes.u16(400).u8(9).text("sword").u32(7).u32(8).u32(9);
    // The opcode goes onto a temporary copy, so bytes itself stays unchanged.
    pipeline.append(QByteArray(bytes).append(char(29)));

    const auto pMessage = pipeline.pTranslator->translate();
    // The list is a reference into the message, so pMessage has to stay alive while the offers are
    // examined.
    const auto& offers = pMessage->GetExtension(GameserverMessageNPCOffer::extension).offers();
    ASSERT_EQ(offers.size(), 3);
    EXPECT_EQ(offers[0].object().GetExtension(CumulativeObject::cumulative_object).count(), 5u);
    EXPECT_EQ(offers[0].weight(), 1u);
    EXPECT_EQ(offers[0].buy_price(), 2u);
    EXPECT_EQ(offers[0].sell_price(), 3u);
    EXPECT_EQ(offers[1].object().GetExtension(LiquidObject::liquid_object).liquid_type(), 7u);
    EXPECT_FALSE(offers[2].object().HasExtension(CumulativeObject::cumulative_object));
    EXPECT_EQ(offers[2].name(), "sword");
    EXPECT_EQ(pipeline.unreadBytes(), 1);
}

TEST(ServerTrade, OffersOfBothSidesShareTheirLayout)
{
    TServerPipeline pipeline;
    // Two messages in one buffer: opcode 125 with two objects, then 126 with none. An object here
    // is only its 16-bit type id, as this pipeline has no type sets.
    pipeline.append(TWireBytes().u8(125).text("Ann").u8(2).u16(400).u16(401).u8(126).text("Bo").u8(0));
    const auto pOwn = pipeline.pTranslator->translate();
    EXPECT_EQ(pOwn->GetExtension(GameserverMessageOwnOffer::extension).objects(1).type_id(), 401u);
    const auto pCounter = pipeline.pTranslator->translate();
    EXPECT_EQ(pCounter->GetExtension(GameserverMessageCounterOffer::extension).player_name(), "Bo");
    EXPECT_EQ(pipeline.unreadBytes(), 0);
}

}  // namespace

namespace {

TEST(ServerTrade, TransactionDetailsOfAnUnknownTypeAreOnlyTheIdAndType)
{
    TServerPipeline pipeline;
    // Type 2 is neither of the known kinds, so the message ends after it and the 29 stays unread.
    pipeline.append(TWireBytes().u8(203).u32(9).u8(2).u8(29));
    const auto pMessage = pipeline.pTranslator->translate();
    const auto& details = pMessage->GetExtension(GameserverMessageTransactionDetails::extension);
    EXPECT_EQ(details.transaction_id(), 9u);
    EXPECT_FALSE(details.has_single_transaction());
    EXPECT_FALSE(details.has_multi_transaction());
    EXPECT_EQ(pipeline.unreadBytes(), 1);
}

TEST(ServerTrade, MultiTransactionWithoutChildrenHasAllItsValues)
{
    TServerPipeline pipeline;
    TWireBytes bytes;
    // After the name come seven 32-bit values and a 16-bit child count of 0. The 1 to 4 make a
    // shifted field visible, and 0xFFFFFFFF must stay unsigned.
    bytes.u8(203).u32(9).u8(1).text("Ann").u32(1).u32(2).u32(3).u32(4).u32(0).u32(0xFFFFFFFF).u32(0).u16(0);
    pipeline.append(bytes);
    const auto pMessage = pipeline.pTranslator->translate();
    const auto& multi = pMessage->GetExtension(GameserverMessageTransactionDetails::extension).multi_transaction();
    EXPECT_EQ(multi.coins_remaining_in_market(), 3u);
    EXPECT_EQ(multi.piece_price(), 4u);
    EXPECT_EQ(multi.received_gold(), 0xFFFFFFFFu);
    EXPECT_EQ(pipeline.unreadBytes(), 0);
}

TEST(ServerTrade, MarketStatisticsCarryTiersOfUpgradeableTypes)
{
    marok::appearances::TAppearanceTypeSets sets;
    sets.upgradeable = {303};
    TServerPipeline pipeline(sets);
    // Only 303 is upgradeable and has a tier byte before its price. If one were read for 400 too,
    // the 60 would become its tier and its price would be 0.
    pipeline.append(TWireBytes().u8(205).u16(2).u16(303).u8(1).u32(50).u32(0).u16(400).u32(60).u32(0));
    const auto pMessage = pipeline.pTranslator->translate();
    const auto& prices = pMessage->GetExtension(GameserverMessageMarketStatistics::extension).average_prices();
    EXPECT_EQ(prices[0].tier(), 1u);
    EXPECT_EQ(prices[0].average_price(), 50u);
    EXPECT_FALSE(prices[1].has_tier());
    EXPECT_EQ(prices[1].average_price(), 60u);
    EXPECT_EQ(pipeline.unreadBytes(), 0);
}

}  // namespace
