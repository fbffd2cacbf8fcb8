// Store messages: balances, categories, offer pages with their trailing items per page,
// purchase data by offer type and the transaction history.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_store_purchase.pb.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

using TStoreCase = marok::test::TServerMessageCase;

class ServerStoreMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerStoreMessages, AreReadUpToTheNextOpcode)
{
    // Catches a body read too short or too long: either way the count of unread bytes is no longer
    // 1.
    expectReadUpToTheNextOpcode(GetParam());
}

TEST_P(ServerStoreMessages, LoseOnlyTheirPacketWhenCut)
{
    // Each case of this suite is also cut at every length, so a new case must be a message that no
    // shorter prefix completes. A body whose tail is optional and recognised only by running out
    // of bytes would fail here.
    expectEveryCutToLoseOnlyItsPacket(GetParam());
}

const GameserverMessageStoreOffers& offers(const GameserverMessage& m)
{
    // The reference points into the message, so it is valid only while the message lives. When the
    // extension is absent it is the default instance, with empty lists and unset fields.
    return m.GetExtension(GameserverMessageStoreOffers::extension);
}

const GameserverMessageRequestPurchaseData& purchase(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageRequestPurchaseData::extension);
}

const GameserverMessageResourceBalance& resource(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageResourceBalance::extension);
}

// An offers page up to its offers: the page name, preselected id, sort order, one filter tag,
// the active tag, one disabled reason and the offer count.
TWireBytes pageHead(const QByteArray& category, unsigned preselected, unsigned offerCount)
{
    // The counts for tags and reasons are fixed at one, but the offer count comes from the caller,
    // who must append exactly that many offers. After them come the trailing items that the page
    // name calls for, if it calls for any.
    return TWireBytes()
        .u8(252)
        .text(category)
        .u32(preselected)
        .u8(1)
        .u8(1)
        .text("Sale")
        .text("Sale")
        .u16(1)
        .text("Too low level")
        .u16(offerCount);
}

// One offer with three quantity configurations: disabled with two reasons, on sale, new.
TWireBytes offerWithConfigurations()
{
    // The 3 is the count of configurations that follow. They differ in length, so one misread
    // condition shifts everything behind it, and the later checks on the visualisation and product
    // fail as well.
    TWireBytes offer;
    offer.text("Magic Boots").u8(3);
    // Id 101, quantity 1, price 250, currency 1 and disabled flag 1. The set flag brings a reason
    // count of 2 and the u16 reasons 0 and 7, and the highlight byte 0 closes the configuration.
    offer.u32(101).u16(1).u32(250).u8(1).u8(1).u8(2).u16(0).u16(7).u8(0);
    // Disabled flag 0 means that no reason count is sent, so the highlight comes next. Highlight 2
    // is a sale, which adds two u32 values: the end of the sale and the base price.
    offer.u32(102).u16(5).u32(1000).u8(0).u8(0).u8(2).u32(0x60000001).u32(1200);
    // Highlight 1 is the new state and adds nothing. Reading the sale values here as well would
    // swallow the visualisation bytes below.
    offer.u32(103).u16(10).u32(1900).u8(2).u8(0).u8(1);
    offer.u8(3).u16(3079);  // visualisation: an object
    // In order: the try-on kind, the offer text, the popularity, the date and the flag for user
    // configuration.
    offer.u8(1).text("Fast boots").u16(77).u32(0x5F000000).u8(1);
    // The product has its own visualisation, whose kind byte selects the field to fill: 1 gives a
    // mount id here, where 3 gave an object id for the offer itself.
    offer.u16(1).text("Boots").u8(1).u16(368);  // one product, shown as a mount
    return offer;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ServerStoreMessages,
    ::testing::Values(
        TStoreCase{"CreditBalanceWithBalances", TWireBytes().u8(223).u8(1).u32(100).u32(90).u32(0xFFFFFFFF).u32(3),
                   [](const GameserverMessage& m) {
                       const auto& credit = m.GetExtension(GameserverMessageCreditBalance::extension);
                       EXPECT_TRUE(credit.balance_valid());
                       EXPECT_EQ(credit.shop_credit_balance().total_balance(), 100);
                       EXPECT_EQ(credit.shop_credit_balance().confirmed_balance(), 90);
                       // The balances are signed 32-bit values, so 0xFFFFFFFF is -1 and not
                       // 4294967295.
                       EXPECT_EQ(credit.shop_credit_balance().reserved_coins(), -1);
                       EXPECT_EQ(credit.shop_credit_balance().tournament_coin_balance(), 3);
                   }},
        TStoreCase{"CreditBalanceWithoutBalances", TWireBytes().u8(223).u8(0),
                   [](const GameserverMessage& m) {
                       const auto& credit = m.GetExtension(GameserverMessageCreditBalance::extension);
                       // A validity byte of 0 ends the body after two bytes. The flag must still
                       // be set, as false, while the balance submessage must not be created at
                       // all.
                       EXPECT_TRUE(credit.has_balance_valid());
                       EXPECT_FALSE(credit.has_shop_credit_balance());
                   }},
        TStoreCase{"UpdatingShopBalanceIsTheOppositeByte", TWireBytes().u8(242).u8(1),
                   [](const GameserverMessage& m) {
                       const auto& updating = m.GetExtension(GameserverMessageUpdatingShopBalance::extension);
                       // The wire byte is inverted: 1 gives false. An unset bool also reads as
                       // false, so the presence check is what proves that the byte was translated.
                       EXPECT_TRUE(updating.has_updating());
                       EXPECT_FALSE(updating.updating());
                   }},
        TStoreCase{"OfferDescription", TWireBytes().u8(234).u32(0x01020304).text("Shiny \xe9"),
                   [](const GameserverMessage& m) {
                       const auto& description = m.GetExtension(GameserverMessageOfferDescription::extension);
                       EXPECT_EQ(description.offer_id(), 0x01020304u);
                       // Text arrives with one byte per character and is stored as UTF-8, so the
                       // single byte E9 becomes the two bytes C3 A9.
                       EXPECT_EQ(description.description(), "Shiny \xc3\xa9");
                   }},
        TStoreCase{"ResourceBalanceOfSkillPointsIsSigned32Bit", TWireBytes().u8(238).u8(80).u32(0xFFFFFFFE),
                   [](const GameserverMessage& m) {
                       EXPECT_EQ(resource(m).resource_type(), 80);
                       // Type 80 selects a signed 32-bit value: 0xFFFFFFFE is -2. It goes to
                       // points, and balance stays unset, so a reader can tell the two kinds apart
                       // by presence.
                       EXPECT_EQ(resource(m).points(), -2);
                       EXPECT_FALSE(resource(m).has_balance());
                   }},
        TStoreCase{"ResourceBalanceOfBankGoldIs64Bit", TWireBytes().u8(238).u8(0).u64(0x1122334455667788ULL),
                   [](const GameserverMessage& m) {
                       // Eight different byte values would expose a swapped byte order or a value
                       // narrowed to 32 bits.
                       EXPECT_EQ(resource(m).balance(), 0x1122334455667788ULL);
                       EXPECT_FALSE(resource(m).has_points());
                   }},
        TStoreCase{"ResourceBalanceOfAnUnknownTypeIs64BitAndUntyped", TWireBytes().u8(238).u8(99).u64(5),
                   [](const GameserverMessage& m) {
                       // The type decides the width of the value, so an unknown type needs a
                       // default: 99 is left unset, but eight bytes are still read. Taking only
                       // four would leave the rest to be read as the next opcode.
                       EXPECT_FALSE(resource(m).has_resource_type());
                       EXPECT_EQ(resource(m).balance(), 5u);
                   }},
        TStoreCase{"StoreCategories",
                   TWireBytes()
                       .u8(251)
                       .u16(2)
                       .text("Mounts")
                       .u8(2)
                       .u8(2)
                       .text("a.png")
                       .text("b.png")
                       .text("")
                       .text("Rare")
                       .u8(9)
                       .u8(0)
                       .text("Mounts"),
                   [](const GameserverMessage& m) {
                       const auto& categories = m.GetExtension(GameserverMessageStoreCategories::extension);
                       // The ASSERT guards the indexed reads below, which are not valid beyond the
                       // end of a repeated field. It leaves only this lambda, so the fixture still
                       // checks the unread bytes afterwards.
                       ASSERT_EQ(categories.categories_size(), 2);
                       EXPECT_EQ(categories.categories(0).state(), STORE_OFFER_STATE_SALE);
                       ASSERT_EQ(categories.categories(0).image_identifiers_size(), 2);
                       EXPECT_EQ(categories.categories(0).image_identifiers(1), "b.png");
                       // The first category sends an empty parent name, and the field is set all
                       // the same.
                       EXPECT_TRUE(categories.categories(0).has_parent_category());
                       // State 9 is outside the enumeration, so it is consumed and left unset. The
                       // 0 behind it is the image count, so the parent name follows at once.
                       EXPECT_FALSE(categories.categories(1).has_state());
                       EXPECT_EQ(categories.categories(1).parent_category(), "Mounts");
                   }},
        TStoreCase{"HomePageReadsFeaturedOffersAndTheirDisplayTime",
                   TWireBytes(pageHead("Home", 0, 0)).u8(1).text("banner.png").u8(4).u32(77).u8(0).u8(1).u8(9),
                   [](const GameserverMessage& m) {
                       // A preselected id of 0 means that there is none and leaves the field
                       // unset, while the search page below sends 5 and gets it back.
                       EXPECT_FALSE(offers(m).has_preselected_offer_id());
                       EXPECT_EQ(offers(m).sort_order(), STORE_SORT_ORDER_POPULARITY);
                       ASSERT_EQ(offers(m).featured_offers_size(), 1);
                       EXPECT_EQ(offers(m).featured_offers(0).image_identifier(), "banner.png");
                       // The id 77 is the u32 behind the byte 4 and ends up in the open parameters
                       // of the featured offer, not in the offer list, whose count is 0 here.
                       EXPECT_EQ(offers(m).featured_offers(0).open_parameters().offer_id(), 77u);
                       // The display time is a single byte after the last featured offer, so it is
                       // found only if every item before it was read at its right length.
                       EXPECT_EQ(offers(m).display_time_per_feature(), 9u);
                       EXPECT_FALSE(offers(m).has_more_results_available());
                   }},
        TStoreCase{"SearchPageReadsOneFlag", TWireBytes(pageHead("Search", 5, 0)).u8(1),
                   [](const GameserverMessage& m) {
                       EXPECT_EQ(offers(m).preselected_offer_id(), 5u);
                       // After the offers this page has one flag byte and no featured offers, so
                       // the 1 must not be taken for their count.
                       EXPECT_TRUE(offers(m).more_results_available());
                       EXPECT_EQ(offers(m).featured_offers_size(), 0);
                   }},
        TStoreCase{"CategoryNamesCompareCaseSensitively", TWireBytes(pageHead("home", 0, 0)),
                   [](const GameserverMessage& m) {
                       // In lower case the name is an ordinary category, and the body ends with
                       // the offer count. If it matched the home page, the translator would go on
                       // to read a featured offer count from the next opcode.
                       EXPECT_EQ(offers(m).category_name(), "home");
                       EXPECT_EQ(offers(m).filter_tags(0), "Sale");
                       EXPECT_EQ(offers(m).disabled_reasons(0), "Too low level");
                       EXPECT_FALSE(offers(m).has_display_time_per_feature());
                       EXPECT_FALSE(offers(m).has_more_results_available());
                   }},
        TStoreCase{"OfferWithItsQuantityConfigurations",
                   TWireBytes(pageHead("Boots", 0, 1)).raw(offerWithConfigurations()),
                   [](const GameserverMessage& m) {
                       ASSERT_EQ(offers(m).offers_size(), 1);
                       const StoreOffer& offer = offers(m).offers(0);
                       ASSERT_EQ(offer.store_offer_quantity_configurations_size(), 3);
                       const auto& disabled = offer.store_offer_quantity_configurations(0);
                       EXPECT_EQ(disabled.offer_id(), 101u);
                       EXPECT_EQ(disabled.currency(), STORE_CURRENCY_TRUSTED_MAROK_COINS);
                       // The wire carries a disabled flag and the message its opposite: 1 gives
                       // false here, and 0 gives true for the sale configuration.
                       EXPECT_FALSE(disabled.can_be_bought());
                       ASSERT_EQ(disabled.disabled_reasons_size(), 2);
                       // The second reason is 7. Like the 0 before it, it is kept as a number and
                       // not replaced by the page's reason text.
                       EXPECT_EQ(disabled.disabled_reasons(1), 7u);
                       EXPECT_EQ(disabled.highlight_state(), STORE_OFFER_STATE_NONE);
                       const auto& sale = offer.store_offer_quantity_configurations(1);
                       EXPECT_TRUE(sale.can_be_bought());
                       EXPECT_EQ(sale.disabled_reasons_size(), 0);
                       EXPECT_EQ(sale.highlight_state(), STORE_OFFER_STATE_SALE);
                       EXPECT_EQ(sale.sale_valid_until(), 0x60000001u);
                       // The base price 1200 is the last item of the configuration and exceeds the
                       // sale price of 1000 sent before it.
                       EXPECT_EQ(sale.base_price(), 1200u);
                       const auto& fresh = offer.store_offer_quantity_configurations(2);
                       EXPECT_EQ(fresh.quantity(), 10u);
                       EXPECT_EQ(fresh.highlight_state(), STORE_OFFER_STATE_NEW);
                       // The sale fields belong to the sale state alone, so presence shows that
                       // none were carried over from the configuration before.
                       EXPECT_FALSE(fresh.has_sale_valid_until());
                       EXPECT_FALSE(fresh.has_base_price());
                       EXPECT_EQ(offer.visualisation().object_type_id(), 3079u);
                       EXPECT_EQ(offer.try_on(), STORE_TRY_ON_PLAYER_OUTFIT);
                       EXPECT_EQ(offer.offer_text(), "Fast boots");
                       EXPECT_EQ(offer.popularity(), 77u);
                       EXPECT_EQ(offer.date(), 0x5F000000u);
                       EXPECT_TRUE(offer.needs_user_configuration());
                       ASSERT_EQ(offer.store_products_size(), 1);
                       // The id 368 is the last value of the whole offer. Reaching it correctly
                       // means that the three configurations, the visualisation and the texts
                       // before it were all measured right.
                       EXPECT_EQ(offer.store_products(0).visualisation().mount_type_id(), 368u);
                   }},
        TStoreCase{"PurchaseDataOfARegularOfferIsFiveBytes", TWireBytes().u8(225).u32(9).u8(0),
                   [](const GameserverMessage& m) {
                       EXPECT_EQ(purchase(m).offer_id(), 9u);
                       // Type 0 has no data of its own: the five bytes after the opcode are the
                       // u32 offer id and the type.
                       EXPECT_EQ(purchase(m).purchase_data_type(), REGULAR_OFFER);
                       EXPECT_FALSE(purchase(m).has_confirmation_text());
                   }},
        TStoreCase{"PurchaseDataOfAWorldTransfer",
                   TWireBytes()
                       .u8(225)
                       .u32(9)
                       .u8(2)
                       .u8(1)
                       .u8(2)
                       .text("Brava")
                       .u8(1)
                       .u8(0)
                       .u8(2)
                       .text("Zuna")
                       .u8(0)
                       .u8(1)
                       .u8(7)
                       .u8(1)
                       .u8(0)
                       .u8(0)
                       .u8(1)
                       .u8(0),
                   [](const GameserverMessage& m) {
                       const auto& transfer = purchase(m).store_service_type_character_world_transfer();
                       EXPECT_TRUE(transfer.express_transfer());
                       // Each target world is a name, a premium flag, a locked flag and a PvP
                       // type. Two worlds with opposite flags show that the flags are not swapped:
                       // Brava sends 1 and 0, Zuna 0 and 1.
                       ASSERT_EQ(transfer.world_transfer_target_worlds_size(), 2);
                       EXPECT_EQ(transfer.world_transfer_target_worlds(0).world_name(), "Brava");
                       EXPECT_TRUE(transfer.world_transfer_target_worlds(0).premium_world());
                       EXPECT_EQ(transfer.world_transfer_target_worlds(0).pvp_type(), HARDCORE_PVP);
                       EXPECT_TRUE(transfer.world_transfer_target_worlds(1).locked_for_transfer());
                       // PvP type 7 is outside the enumeration. The world stays in the list
                       // without a type, and the conditions start at the byte after it.
                       EXPECT_FALSE(transfer.world_transfer_target_worlds(1).has_pvp_type());
                       // Five condition bytes, 1 0 0 1 0, close the body. The two that are set
                       // must come back as the red skull and the house owner.
                       EXPECT_TRUE(transfer.conditions().has_red_skull());
                       EXPECT_FALSE(transfer.conditions().has_black_skull());
                       EXPECT_TRUE(transfer.conditions().is_house_owner());
                       EXPECT_FALSE(transfer.conditions().has_coin_offers());
                   }},
        TStoreCase{"PurchaseDataOfAMainCharacterChange",
                   TWireBytes().u8(225).u32(9).u8(4).u8(1).text("Ann").text("Brava").text("Druid").u16(300),
                   [](const GameserverMessage& m) {
                       // Type 4 sends a count and then three texts and a level for each character.
                       ASSERT_EQ(purchase(m).possible_main_char_data_size(), 1);
                       const auto& character = purchase(m).possible_main_char_data(0);
                       EXPECT_EQ(character.character_name(), "Ann");
                       EXPECT_EQ(character.world_name(), "Brava");
                       EXPECT_EQ(character.vocation(), "Druid");
                       // The level is a u16; 300 does not fit in one byte, so a narrower read
                       // would show up here.
                       EXPECT_EQ(character.level(), 300u);
                   }},
        TStoreCase{"PurchaseDataOfATournamentTicket",
                   TWireBytes()
                       .u8(225)
                       .u32(9)
                       .u8(5)
                       .text("Ann")
                       .u8(1)
                       .text("North")
                       .u8(3)
                       .u8(1)
                       .u8(9)
                       .u8(4)
                       .u8(1)
                       .text("Harbour")
                       .u8(1),
                   [](const GameserverMessage& m) {
                       const auto& ticket = purchase(m).store_service_type_restricted_tournament_ticket();
                       EXPECT_EQ(ticket.character_name(), "Ann");
                       EXPECT_EQ(ticket.regions(0), "North");
                       // Three vocations are sent: 1, 9 and 4. The 9 is dropped instead of stored
                       // as a gap, so the 4 moves up to index 1.
                       ASSERT_EQ(ticket.vocations_size(), 2) << "the vocation outside its enumeration is left out";
                       EXPECT_EQ(ticket.vocations(1), 4);
                       EXPECT_EQ(ticket.starting_locations(0), "Harbour");
                       EXPECT_TRUE(ticket.late_registration());
                   }},
        TStoreCase{"PurchaseDataNeedingConfirmation", TWireBytes().u8(225).u32(9).u8(6).text("Sure?"),
                   [](const GameserverMessage& m) { EXPECT_EQ(purchase(m).confirmation_text(), "Sure?"); }},
        TStoreCase{"TransactionHistoryReadsTheCurrencyBeforeTheDescription",
                   TWireBytes()
                       .u8(253)
                       .u32(1)
                       .u32(4)
                       .u8(1)
                       .u32(11)
                       .u32(0x5F000000)
                       .u8(2)
                       .u32(0xFFFFFF9C)
                       .u8(1)
                       .text("Refund")
                       .u8(1),
                   [](const GameserverMessage& m) {
                       const auto& history = m.GetExtension(GameserverMessageTransactionHistory::extension);
                       // The page number and page count are u32 values, but the entry count behind
                       // them is a single byte.
                       EXPECT_EQ(history.current_page(), 1u);
                       EXPECT_EQ(history.page_count(), 4u);
                       ASSERT_EQ(history.entries_size(), 1);
                       const auto& entry = history.entries(0);
                       EXPECT_EQ(entry.transaction_id(), 11u);
                       EXPECT_EQ(entry.history_type(), HISTORY_TYPE_REFUND);
                       // The amount is signed: 0xFFFFFF9C is 2^32 - 100 and comes back as -100.
                       EXPECT_EQ(entry.amount(), -100);
                       // The currency byte stands before the description. Read the other way
                       // round, the 1 would be taken as part of the text's length.
                       EXPECT_EQ(entry.currency(), STORE_CURRENCY_TRUSTED_MAROK_COINS);
                       EXPECT_EQ(entry.description(), "Refund");
                       EXPECT_TRUE(entry.details_available());
                   }}),
    marok::test::TCaseNameMember());

}  // namespace
