// Character trade configuration, outfit memorial, exiva options and the store button's deep link.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/shared_character_trade.pb.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace charactertrade_test {

using TTradeCase = marok::test::TServerMessageCase;

// Object type that tradeSets() lists as upgradeable. In highlightedItems() its entry carries an
// extra tier byte between the type id and the amount, while 3079, which is not in the set, goes
// straight from id to amount.
constexpr unsigned TIERED_TYPE = 3100;

// Type sets handed to both tests of this suite. The bytes of an item entry do not announce a tier
// themselves, so the reader depends on this set. Were 3100 left out, its tier byte would count as
// the beginning of the amount and everything behind it would shift by one byte.
marok::appearances::TAppearanceTypeSets tradeSets()
{
    marok::appearances::TAppearanceTypeSets sets;
    sets.upgradeable = {TIERED_TYPE};
    return sets;
}

// Runs each case through two checks: decoding the whole message up to the opcode behind it, and
// decoding it cut short. A case holds a name, the wire bytes beginning with the opcode, and a
// function that inspects the decoded message. The byte builders and their expectations belong
// together: a value changed in one has to change in the other.
class ServerCharacterTradeMessages : public marok::test::TServerMessageTest
{
};

// A layout that reads too few or too many bytes is noticed here even when the inspected fields
// happen to come out right, since the position after the message counts as well.
TEST_P(ServerCharacterTradeMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam(), tradeSets());
}

// Uses the same type sets as the full read, so that a shortened message is still judged by the
// layout its bytes were built for.
TEST_P(ServerCharacterTradeMessages, LoseOnlyTheirPacketWhenCut)
{
    expectEveryCutToLoseOnlyItsPacket(GetParam(), tradeSets());
}

// Shared accessor for the opcode 128 cases. For a message without this extension protobuf returns
// the default instance, so the has_ methods give false and sizes give 0 instead of a failure. The
// reference points into the message and must not outlive it.
const GameserverMessageCharacterTradeConfiguration& trade(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageCharacterTradeConfiguration::extension);
}

// Highlighted items of the given kind: a tiered and a plain one.
TWireBytes highlightedItems(unsigned kind)
{
    // After the opcode and the kind byte comes a two-byte count of 2. The entries are 3100 with
    // tier 3 and amount 1, then 3079 with amount 250 and no tier byte.
    return TWireBytes().u8(128).u8(kind).u16(2).u16(TIERED_TYPE).u8(3).u32(1).u16(3079).u32(250);
}

// Serves kinds 1 and 2 alike, because both are expected in highlights_items_data. It is passed by
// address as the check of two cases.
void expectHighlightedItems(const GameserverMessage& m)
{
    const auto& items = trade(m).highlights_items_data();
    // The size is asserted, not just expected, because indexing a repeated field beyond its end is
    // not allowed. A failure leaves this function at once.
    ASSERT_EQ(items.items_size(), 2);
    EXPECT_EQ(items.items(0).tier(), 3u);
    EXPECT_EQ(items.items(0).amount(), 1u);
    // Presence is tested instead of the value, so a tier that was not sent stays distinct from a
    // tier of 0.
    EXPECT_FALSE(items.items(1).has_tier());
    EXPECT_EQ(items.items(1).amount(), 250u);
}

// Three string lists of one name each.
TWireBytes nameLists(TWireBytes bytes, const char* first, const char* second, const char* third)
{
    // Takes the builder by value and returns the extended bytes, so calls can be nested. Each list
    // is a two-byte count of 1 and then the name. The outfit memorial needs this twice: after its
    // three costs and again after its six token values.
    return bytes.u16(1).text(first).u16(1).text(second).u16(1).text(third);
}

// The first six cases share opcode 128 and differ in the kind byte, 0 to 5, which selects the
// payload. Opcodes 176, 202 and 168 follow with layouts of their own.
INSTANTIATE_TEST_SUITE_P(
    Messages, ServerCharacterTradeMessages,
    ::testing::Values(
        TTradeCase{"BaseData",
                   TWireBytes()
                       .u8(128)
                       .u8(0)
                       .text("Ann")
                       .u16(300)
                       .u8(13)
                       .u16(128)
                       .u32(0x04030201)
                       .u8(1)
                       .u8(2)
                       .u32(0x6C000000)
                       .u32(0x6D000000)
                       .u16(50)
                       .u8(1)
                       .text("No house")
                       .u8(1),
                   [](const GameserverMessage& m) {
                       const auto& base = trade(m).base_data();
                       EXPECT_EQ(trade(m).data_type(), 0);
                       EXPECT_EQ(base.character_name(), "Ann");
                       EXPECT_EQ(base.level(), 300u);
                       // One wire byte fills two fields: 13 gives vocation 3 here and sets the
                       // promoted flag checked next.
                       EXPECT_EQ(base.vocation(), 3);
                       EXPECT_TRUE(base.promoted());
                       // The four colours are written as one little-endian u32, so 0x04030201 goes
                       // out as 1, 2, 3, 4 and the third byte, legs, is 3.
                       EXPECT_EQ(base.outfit().colors().legs(), 3u);
                       EXPECT_EQ(base.world_type(), 2);
                       // The two neighbouring times differ only in their top byte, 0x6C and 0x6D,
                       // which shows that the second one landed in this field.
                       EXPECT_EQ(base.latest_auction_end(), 0x6D000000u);
                       EXPECT_EQ(base.lowest_minimum_bid(), 50u);
                       EXPECT_EQ(base.sell_conditions(0).text(), "No house");
                       EXPECT_TRUE(base.sell_conditions(0).fulfilled());
                   }},
        TTradeCase{"ItemHighlights", highlightedItems(1), &expectHighlightedItems},
        TTradeCase{"StoreItemHighlightsFillTheSameField", highlightedItems(2), &expectHighlightedItems},
        TTradeCase{"TextualHighlights",
                   TWireBytes().u8(128).u8(3).u8(1).u8(2).text("Skills").u16(1).u16(110).text("Magic level"),
                   [](const GameserverMessage& m) {
                       // The number of categories is one byte, but the number of highlights inside
                       // a category is two bytes, as is each highlight's id.
                       const auto& category = trade(m).highlights_textual_data().categories(0);
                       EXPECT_EQ(category.category(), 2);
                       EXPECT_EQ(category.caption(), "Skills");
                       EXPECT_EQ(category.highlights(0).id(), 110u);
                       EXPECT_EQ(category.highlights(0).text(), "Magic level");
                   }},
        TTradeCase{"Summary", TWireBytes().u8(128).u8(4).u16(75).u8(2).text("One").text("Two"),
                   [](const GameserverMessage& m) {
                       EXPECT_EQ(trade(m).summary_data().auction_fee(), 75u);
                       // Guards the access to the second note below.
                       ASSERT_EQ(trade(m).summary_data().notes_size(), 2);
                       EXPECT_EQ(trade(m).summary_data().notes(1), "Two");
                   }},
        TTradeCase{"AnUnknownKindIsOneByte", TWireBytes().u8(128).u8(5),
                   [](const GameserverMessage& m) {
                       // Kind 5 has no payload. The reader consumes the kind byte, leaves
                       // data_type unset and goes on with the next opcode.
                       EXPECT_FALSE(trade(m).has_data_type());
                       EXPECT_FALSE(trade(m).has_base_data());
                   }},
        TTradeCase{"OutfitMemorial",
                   nameLists(nameLists(TWireBytes().u8(176).u32(1).u32(2).u32(3), "A", "B", "C")
                                 .u16(7)
                                 .u16(8)
                                 .u16(9)
                                 .u16(10)
                                 .u16(11)
                                 .u16(12),
                             "D", "E", "F"),
                   [](const GameserverMessage& m) {
                       // Costs 1 to 3, token values 7 to 12 and names A to F are all distinct, so
                       // two swapped neighbours cannot pass unnoticed in the fields checked here.
                       const auto& memorial = m.GetExtension(GameserverMessageOutfitMemorial::extension);
                       EXPECT_EQ(memorial.full_golden_outfit_cost(), 3u);
                       // B is the second list of the first group, which places the owner lists in
                       // the same order as the costs.
                       EXPECT_EQ(memorial.one_addon_golden_outfit_owners(0), "B");
                       EXPECT_EQ(memorial.base_token_outfit_silver_tokens(), 7u);
                       EXPECT_EQ(memorial.full_token_outfit_gold_tokens(), 12u);
                       EXPECT_EQ(memorial.full_token_outfit_owners(0), "F");
                   }},
        TTradeCase{"EmptyOutfitMemorialIsThirtySixBytes", TWireBytes().u8(176).raw(QByteArray(36, '\0')),
                   [](const GameserverMessage& m) {
                       const auto& memorial = m.GetExtension(GameserverMessageOutfitMemorial::extension);
                       // The 36 zero bytes are three u32 costs (12), three u16 counts (6), six u16
                       // token values (12) and three more u16 counts (6).
                       EXPECT_EQ(memorial.base_golden_outfit_owners_size(), 0);
                       // A value of 0 that was sent still counts as present.
                       EXPECT_TRUE(memorial.has_full_token_outfit_gold_tokens());
                   }},
        TTradeCase{"ExivaOptions",
                   TWireBytes()
                       .u8(202)
                       .u8(1)
                       .u8(0)
                       .u8(1)
                       .u8(0)
                       .u8(1)
                       .u8(0)
                       .u16(1)
                       .text("Ann")
                       .u16(0)
                       .u16(2)
                       .text("G1")
                       .text("G2")
                       .u16(1)
                       .text("G3"),
                   [](const GameserverMessage& m) {
                       // The six flags alternate between 1 and 0, so a shift by one flips the
                       // expectations. Four name lists follow, with 1, 0, 2 and 1 entries.
                       const auto& options = m.GetExtension(GameserverMessageUpdateExivaOptions::extension).options();
                       EXPECT_TRUE(options.allow_everyone());
                       EXPECT_FALSE(options.allow_guild());
                       EXPECT_TRUE(options.allow_character_whitelist());
                       EXPECT_EQ(options.character_whitelist_added(0), "Ann");
                       // An empty list still sends its two-byte count. Skipping it would make the
                       // guild lists begin two bytes early.
                       EXPECT_EQ(options.character_whitelist_removed_size(), 0);
                       EXPECT_EQ(options.guild_whitelist_added(1), "G2");
                       EXPECT_EQ(options.guild_whitelist_removed(0), "G3");
                   }},
        TTradeCase{"StoreButtonDeeplink", TWireBytes().u8(168).u8(4).u32(0x0E0E0E0E).u8(2).u8(3),
                   [](const GameserverMessage& m) {
                       const auto& deeplink =
                           m.GetExtension(GameserverMessageSetStoreButtonDeeplink::extension).deeplink();
                       // The id takes four bytes after the leading 4. The two single bytes behind
                       // it also belong to the message and have to be consumed before the next
                       // opcode.
                       EXPECT_EQ(deeplink.offer_id(), 0x0E0E0E0Eu);
                       EXPECT_EQ(deeplink.deeplink_source(), STORE_DEEPLINK_SOURCE_STORE_BUTTON);
                   }}),
    marok::test::TCaseNameMember());

}  // namespace charactertrade_test
