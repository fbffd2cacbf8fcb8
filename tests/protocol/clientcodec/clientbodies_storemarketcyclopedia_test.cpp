// Client bodies of the store, the market and the cyclopedia as the server reads them. The
// expected bytes are written out by hand, little-endian, grouped item by item.
#include "clientbodychecks.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace marok::protobuf::protocol;
using marok::test::envelope;

namespace clientbodies_storemarketcyclopedia_test {

using TBodyCase = marok::test::TClientBodyCase;

// One fixture serves the three tables below; the first macro argument of each instantiation
// (Store, Market, Cyclopedia) becomes the prefix that keeps their tests apart. It holds no state,
// so a case consists of its parameter alone.
class StoreMarketAndCyclopediaBodies : public ::testing::TestWithParam<TBodyCase>
{
};

// A message that is refused by mistake fails here too: encodeClientMessage then gives an empty
// optional, and expectPayload stops before it compares any hex.
TEST_P(StoreMarketAndCyclopediaBodies, AreWrittenItemByItem)
{
    // Each call builds a pipeline of its own, so no case depends on the one before it and a case
    // can be run alone.
    marok::test::expectPayload(marok::test::encodeClientMessage(GetParam().message), GetParam().hex);
}

// Gives the nested parameters for writing. The mutable accessor creates them on the first call and
// hands back the same object afterwards, so a case can call this once per field and the settings
// add up. A case that never calls it leaves the parameters absent.
StoreOpenParameters& openParameters(GameclientMessageRequestStoreOffers& m)
{
    return *m.mutable_open_parameters();
}

// Offer requests share one layout: opcode fb, a byte for the open type, the parameter that type
// needs, a byte for the sort order and a byte for the deeplink source. Texts go out as a 16-bit
// count followed by the characters, so "Ab" becomes 0200 4162.
INSTANTIATE_TEST_SUITE_P(
    Store, StoreMarketAndCyclopediaBodies,
    ::testing::Values(
        TBodyCase{"RequestStoreCategories", envelope<GameclientMessageRequestStoreCategories>(), "fa"},
        TBodyCase{"OffersOfTheMainPageIgnoreTheParameter", envelope<GameclientMessageRequestStoreOffers>([](auto& m) {
                      // Open type 00 takes no parameter, so the offer id 7 is missing from the
                      // bytes: 02 is the sort by name and 01 the source. The next case shows that
                      // absent parameters give the same shape filled with zeros.
                      openParameters(m).set_open_type(STORE_MAIN_PAGE);
                      openParameters(m).set_offer_id(7);
                      openParameters(m).set_sort_order(STORE_SORT_ORDER_NAME);
                      openParameters(m).set_deeplink_source(STORE_DEEPLINK_SOURCE_STORE);
                  }),
                  "fb 00 02 01"},
        TBodyCase{"OffersWithoutParameters", envelope<GameclientMessageRequestStoreOffers>(), "fb 00 00 00"},
        TBodyCase{"OffersOfACategoryDeeplink", envelope<GameclientMessageRequestStoreOffers>([](auto& m) {
                      // The category is a single byte after the open type: 01 for the type, 03 for
                      // potions, 01 for popularity, and 00 because the source is unset.
                      openParameters(m).set_open_type(STORE_CATEGORY_DEEPLINK);
                      openParameters(m).set_category_deeplink(STORE_CATEGORY_DEEPLINK_POTIONS);
                      openParameters(m).set_sort_order(STORE_SORT_ORDER_POPULARITY);
                  }),
                  "fb 01 03 01 00"},
        TBodyCase{"OffersOfACategoryAndFilter", envelope<GameclientMessageRequestStoreOffers>([](auto& m) {
                      openParameters(m).set_open_type(STORE_CATEGORY_NAME_DEEPLINK);
                      // The filter stays unset and still goes out as a zero count, 0000. Without
                      // it the server would take the sort order and source bytes for that count.
                      openParameters(m).mutable_store_category_and_filter()->set_category_name("Ab");
                  }),
                  "fb 02 0200 4162 0000 00 00"},
        TBodyCase{"OffersOfAnOfferDeeplink", envelope<GameclientMessageRequestStoreOffers>([](auto& m) {
                      openParameters(m).set_open_type(STORE_OFFER_DEEPLINK);
                      // The offer deeplink is one byte, 05. Sort order and source are both 03
                      // here, so their order is pinned by the main page case, which ends in 02 01.
                      openParameters(m).set_offer_deeplink(STORE_OFFER_DEEPLINK_BLESSING_SPARK_OF_PHOENIX);
                      openParameters(m).set_sort_order(STORE_SORT_ORDER_NEWEST);
                      openParameters(m).set_deeplink_source(STORE_DEEPLINK_SOURCE_STORE_BUTTON);
                  }),
                  "fb 03 05 03 03"},
        TBodyCase{"OffersOfAnOfferId", envelope<GameclientMessageRequestStoreOffers>([](auto& m) {
                      openParameters(m).set_open_type(STORE_OFFERID_DEEPLINK);
                      // Four different bytes make the byte order visible: 0x01020304 leaves as 04
                      // 03 02 01.
                      openParameters(m).set_offer_id(0x01020304);
                  }),
                  "fb 04 04030201 00 00"},
        TBodyCase{"OfferIdReadsZeroWhileTheOneofHoldsText", envelope<GameclientMessageRequestStoreOffers>([](auto& m) {
                      openParameters(m).set_open_type(STORE_OFFERID_DEEPLINK);
                      // Text and offer id share a oneof, so setting the text leaves the id unset
                      // and its getter returns 0. The open type alone decides what is written:
                      // four zero bytes for the id, and no text.
                      openParameters(m).set_search_text("x");
                  }),
                  "fb 04 00000000 00 00"},
        TBodyCase{"OffersOfASearchInLatin1", envelope<GameclientMessageRequestStoreOffers>([](auto& m) {
                      openParameters(m).set_open_type(STORE_OFFER_NAME_SEARCH_DEEPLINK);
                      // The message holds this character as UTF-8, two bytes c3 a9, while the wire
                      // carries the one byte e9. The count is that of the converted text, hence
                      // 0100 and not 0200.
                      openParameters(m).set_search_text("\u00e9");
                  }),
                  "fb 05 0100 e9 00 00"},
        TBodyCase{"BuyARegularOfferIgnoresTheNames", envelope<GameclientMessageBuyStoreOffer>([](auto& m) {
                      // 100000 is 0x000186a0, which gives a0 86 01 00.
                      m.set_offer_id(100000);
                      m.set_offer_type(REGULAR_OFFER);
                      // The offer type selects the items that follow it. A regular offer has none,
                      // so a name that is set does not reach the wire.
                      m.set_new_name("ignored");
                  }),
                  "fc a0860100 00"},
        TBodyCase{"BuyANameChange", envelope<GameclientMessageBuyStoreOffer>([](auto& m) {
                      m.set_offer_id(1);
                      m.set_offer_type(CHARACTER_NAME_CHANGE);
                      m.set_new_name("Kay");
                      // The world name belongs to type 02. With type 01 only the new name follows,
                      // even though both fields are set.
                      m.set_world_name("ignored");
                  }),
                  "fc 01000000 01 0300 4b6179"},
        TBodyCase{"BuyAWorldChange", envelope<GameclientMessageBuyStoreOffer>([](auto& m) {
                      m.set_offer_id(1);
                      m.set_offer_type(CHARACTER_WORLD_CHANGE);
                      // For type 02 the world name takes the place that the new name has for type
                      // 01.
                      m.set_world_name("Vo");
                  }),
                  "fc 01000000 02 0200 566f"},
        TBodyCase{"BuyAHirelingWithoutSexWritesMale", envelope<GameclientMessageBuyStoreOffer>([](auto& m) {
                      m.set_offer_id(1);
                      m.set_offer_type(HIRELING);
                      // With the sex unset the last byte is 01, not 00. A sex explicitly set to 0
                      // is a different matter: the HirelingSex case further down expects a
                      // refusal.
                      m.set_new_name("Hi");
                  }),
                  "fc 01000000 03 0200 4869 01"},
        TBodyCase{"BuyAFemaleHireling", envelope<GameclientMessageBuyStoreOffer>([](auto& m) {
                      m.set_offer_id(1);
                      m.set_offer_type(HIRELING);
                      m.set_new_name("Hi");
                      // Once the field is set, its own value is written, here 02.
                      m.set_hireling_sex(CREATURE_SEX_FEMALE);
                  }),
                  "fc 01000000 03 0200 4869 02"},
        TBodyCase{"BuyAMainCharacterChange", envelope<GameclientMessageBuyStoreOffer>([](auto& m) {
                      m.set_offer_id(1);
                      m.set_offer_type(MAIN_CHARACTER_CHANGE);
                      m.set_main_character_name("M");
                  }),
                  "fc 01000000 04 0100 4d"},
        TBodyCase{"BuyATournamentTicket", envelope<GameclientMessageBuyStoreOffer>([](auto& m) {
                      m.set_offer_id(1);
                      m.set_offer_type(TOURNAMENT_TICKET);
                      // A ticket has three items in a fixed order: region 0100 52, vocation 03,
                      // location 0100 53. The vocation byte sits between the two texts, so a
                      // change of order shows in the hex.
                      m.set_region_name("R");
                      m.set_vocation(VOCATION_SORCERER);
                      m.set_starting_location_name("S");
                  }),
                  "fc 01000000 05 0100 52 03 0100 53"},
        TBodyCase{"BuyAConfirmedOffer", envelope<GameclientMessageBuyStoreOffer>([](auto& m) {
                      m.set_offer_id(1);
                      // Type 06 ends the body at the type byte, as a regular offer does.
                      m.set_offer_type(CONFIRMATION_NEEDED);
                  }),
                  "fc 01000000 06"},
        TBodyCase{"OpenTransactionHistory",
                  envelope<GameclientMessageOpenTransactionHistory>([](auto& m) { m.set_entries_per_page(20); }),
                  "fd 14"},
        TBodyCase{"GetTransactionHistory", envelope<GameclientMessageGetTransactionHistory>([](auto& m) {
                      // The page takes four bytes but the entries per page only one, 20 being 14
                      // in hex. Opening the history, in the case above, sends the entries byte
                      // without a page.
                      m.set_page(2);
                      m.set_entries_per_page(20);
                  }),
                  "fe 02000000 14"},
        TBodyCase{"GetTransactionDetails",
                  envelope<GameclientMessageGetTransactionDetails>([](auto& m) { m.set_transaction_id(0xAABBCCDD); }),
                  "c9 ddccbbaa"},
        TBodyCase{"GetOfferDescription",
                  envelope<GameclientMessageGetOfferDescription>([](auto& m) { m.set_offer_id(300); }), "e8 2c010000"},
        TBodyCase{"StoreEventViewOffer", envelope<GameclientMessageStoreEvent>([](auto& m) {
                      // The event type selects a single item of its own kind: 00 an offer id of
                      // four bytes, 01 a counted text, 02 a sort order byte, 03 a number of four
                      // bytes.
                      m.set_event_type(STORE_EVENT_TYPE_VIEWOFFER);
                      m.set_offer_id(7);
                  }),
                  "e9 00 07000000"},
        TBodyCase{"StoreEventFilterUsed", envelope<GameclientMessageStoreEvent>([](auto& m) {
                      m.set_event_type(STORE_EVENT_TYPE_FILTER_USED);
                      m.set_filter_name("ab");
                  }),
                  "e9 01 0200 6162"},
        TBodyCase{"StoreEventSortUsed", envelope<GameclientMessageStoreEvent>([](auto& m) {
                      m.set_event_type(STORE_EVENT_TYPE_SORT_USED);
                      // The sort order is one byte with the same value as in an offer request, 03
                      // for newest.
                      m.set_sort_order(STORE_SORT_ORDER_NEWEST);
                  }),
                  "e9 02 03"},
        TBodyCase{"StoreEventStoreClosed", envelope<GameclientMessageStoreEvent>([](auto& m) {
                      m.set_event_type(STORE_EVENT_TYPE_STORECLOSED);
                      m.set_closed_value(16);
                  }),
                  "e9 03 10000000"},
        TBodyCase{"StoreEventNeverSendsItsText", envelope<GameclientMessageStoreEvent>([](auto& m) {
                      m.set_event_type(STORE_EVENT_TYPE_VIEWOFFER);
                      // The event text has no place in the body. The offer id is unset here and
                      // still goes out as four zero bytes, because event type 00 calls for it.
                      m.set_event_text("not sent");
                  }),
                  "e9 00 00000000"},
        TBodyCase{"TransferCurrency", envelope<GameclientMessageTransferCurrency>([](auto& m) {
                      // The recipient comes first, then the amount in four bytes: 250 is fa000000.
                      m.set_recipient_name("Al");
                      m.set_amount(250);
                  }),
                  "ef 0200 416c fa000000"},
        TBodyCase{"RequestResourceBalance", envelope<GameclientMessageRequestResourceBalance>([](auto& m) {
                      // The resource type is a single byte, 72 being 48 in hex.
                      m.set_resource_type(RESOURCE_EXALTED_CORES);
                  }),
                  "ed 48"},
        TBodyCase{"RequestResourceBalanceOfTheMisspelledValue",
                  envelope<GameclientMessageRequestResourceBalance>([](auto& m) {
                      // The constant is spelled this way in the generated header, so the test has
                      // to spell it likewise. Its byte is 3c, which is 60.
                      m.set_resource_type(RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT);
                  }),
                  "ed 3c"}),
    marok::test::TCaseNameMember());

// Browse and create write an object in the same way: the type id in 16 bits, so that 3300, or
// 0x0ce4, becomes e40c, and then a tier byte only if the tier field is set.
INSTANTIATE_TEST_SUITE_P(
    Market, StoreMarketAndCyclopediaBodies,
    ::testing::Values(
        TBodyCase{"Leave", envelope<GameclientMessageMarketLeave>(), "f4"},
        TBodyCase{"Statistics", envelope<GameclientMessageMarketStatistics>(), "d1"},
        TBodyCase{"BrowseOwnHistoryIgnoresTheObject", envelope<GameclientMessageMarketBrowse>([](auto& m) {
                      // Type 01 names no object, so the type id and the tier set below are
                      // dropped. Two cases further on, an unset browse type reads as this same 01.
                      m.set_browse_type(EXPIRED_OFFER);
                      m.mutable_object_type()->set_type_id(3300);
                      m.mutable_object_type()->set_tier(1);
                  }),
                  "f5 01"},
        TBodyCase{"BrowseOwnActiveOffers",
                  envelope<GameclientMessageMarketBrowse>([](auto& m) { m.set_browse_type(ACTIVE_OFFER); }), "f5 02"},
        TBodyCase{"BrowseWithoutTypeReadsOwnHistory", envelope<GameclientMessageMarketBrowse>(), "f5 01"},
        TBodyCase{"BrowseAnObjectWithoutTiers", envelope<GameclientMessageMarketBrowse>([](auto& m) {
                      // Type 03 is the one that is followed by an object. With the tier unset the
                      // body ends right after e40c.
                      m.set_browse_type(SINGLE_OBJECT);
                      m.mutable_object_type()->set_type_id(3300);
                  }),
                  "f5 03 e40c"},
        TBodyCase{"BrowseAnObjectOfATier", envelope<GameclientMessageMarketBrowse>([](auto& m) {
                      m.set_browse_type(SINGLE_OBJECT);
                      m.mutable_object_type()->set_type_id(3300);
                      m.mutable_object_type()->set_tier(2);
                  }),
                  "f5 03 e40c 02"},
        TBodyCase{"BrowseAnObjectOfTierZero", envelope<GameclientMessageMarketBrowse>([](auto& m) {
                      m.set_browse_type(SINGLE_OBJECT);
                      m.mutable_object_type()->set_type_id(3300);
                      // A tier set to 0 still counts as set and adds the byte 00. The writer goes
                      // by presence; going by the value would make this body equal to that of the
                      // object without tiers.
                      m.mutable_object_type()->set_tier(0);
                  }),
                  "f5 03 e40c 00"},
        TBodyCase{"CreateASellOfferWithoutTier", envelope<GameclientMessageMarketCreate>([](auto& m) {
                      // Sell is 01 on the wire and buy, in the next case, is 00.
                      m.set_offer_kind(OFFER_TYPE_SELL);
                      m.mutable_object_type()->set_type_id(3300);
                      m.set_amount(5);
                      // The price is 0xe8d4a51000, which needs more than 32 bits, so the case
                      // fails if the price is written in fewer than its eight bytes.
                      m.set_piece_price(1000000000000ULL);
                      // The flag closes the body as one byte. The next case leaves it unset and
                      // gets 00.
                      m.set_anonymous(true);
                  }),
                  "f6 01 e40c 0500 0010a5d4e8000000 01"},
        TBodyCase{"CreateABuyOfferOfATierCutsTheAmount", envelope<GameclientMessageMarketCreate>([](auto& m) {
                      m.set_offer_kind(OFFER_TYPE_BUY);
                      m.mutable_object_type()->set_type_id(3300);
                      m.mutable_object_type()->set_tier(1);
                      // The amount has 16 bits on the wire. 70000 is 0x11170, so 0x1170 remains,
                      // which is 4464 and is written 7011. An amount that is too large is cut,
                      // whereas a text that is too long is refused.
                      m.set_amount(70000);
                      m.set_piece_price(1);
                  }),
                  "f6 00 e40c 01 7011 0100000000000000 00"},
        TBodyCase{"Cancel", envelope<GameclientMessageMarketCancel>([](auto& m) {
                      // An offer is named by a timestamp of four bytes and a counter of two.
                      m.mutable_offer()->set_timestamp(0x5F5E1000);
                      m.mutable_offer()->set_counter(9);
                  }),
                  "f7 00105e5f 0900"},
        TBodyCase{"Accept", envelope<GameclientMessageMarketAccept>([](auto& m) {
                      // Accept writes the same timestamp and counter as cancel, then the amount in
                      // two bytes.
                      m.mutable_offer()->set_timestamp(1);
                      m.mutable_offer()->set_counter(2);
                      m.set_amount(3);
                  }),
                  "f8 01000000 0200 0300"}),
    marok::test::TCaseNameMember());

// Race ids come in two widths here: 16 bits in the monster messages and 32 bits in the two boss
// messages, where 1234 becomes d2040000.
INSTANTIATE_TEST_SUITE_P(
    Cyclopedia, StoreMarketAndCyclopediaBodies,
    ::testing::Values(
        TBodyCase{"OpenMonsterCyclopedia", envelope<GameclientMessageOpenMonsterCyclopedia>(), "e1"},
        TBodyCase{"MonstersOfAClassification", envelope<GameclientMessageOpenMonsterCyclopediaMonsters>([](auto& m) {
                      m.set_search_type(MONSTER_SEARCH_CLASSIFICATION);
                      m.set_classification_name("Birds");
                      // Search type 00 writes only the classification name, so this id is left
                      // out.
                      m.add_race_ids(1);
                  }),
                  "e2 00 0500 4269726473"},
        TBodyCase{"MonstersOfRaces", envelope<GameclientMessageOpenMonsterCyclopediaMonsters>([](auto& m) {
                      m.set_search_type(MONSTER_SEARCH_RACEID);
                      // Search type 01 is the reverse: the name is dropped, and the count 0200
                      // precedes the two ids, 0100 and 0201.
                      m.set_classification_name("ignored");
                      m.add_race_ids(1);
                      m.add_race_ids(0x0102);
                  }),
                  "e2 01 0200 0100 0201"},
        TBodyCase{"MonstersOfNoRaces", envelope<GameclientMessageOpenMonsterCyclopediaMonsters>([](auto& m) {
                      // An empty list still sends its count, 0000, so the server reads a list of
                      // length zero instead of running into the end of the body.
                      m.set_search_type(MONSTER_SEARCH_RACEID);
                  }),
                  "e2 01 0000"},
        TBodyCase{"Race", envelope<GameclientMessageOpenMonsterCyclopediaRace>([](auto& m) { m.set_race_id(0x1234); }),
                  "e3 3412"},
        TBodyCase{"UnlockABonusEffectKeepsItsLowByte", envelope<GameclientMessageMonsterBonusEffectAction>([](auto& m) {
                      // The effect id has one byte on the wire: 0x105 is cut to 05 and not
                      // refused.
                      m.set_bonus_effect_id(0x105);
                      m.set_action(BONUS_EFFECT_ACTION_UNLOCK);
                      // Unlock is action 00 and has no race after it, so the 7 does not appear.
                      m.set_race_id(7);
                  }),
                  "e4 05 00"},
        TBodyCase{"AssignABonusEffect", envelope<GameclientMessageMonsterBonusEffectAction>([](auto& m) {
                      m.set_bonus_effect_id(2);
                      m.set_action(BONUS_EFFECT_ACTION_ASSIGN);
                      // Assign is the only one of the three actions that sends the race: 0x0203
                      // goes out as 0302.
                      m.set_race_id(0x0203);
                  }),
                  "e4 02 01 0302"},
        TBodyCase{"UnassignABonusEffectWithoutTheRace",
                  envelope<GameclientMessageMonsterBonusEffectAction>([](auto& m) {
                      m.set_bonus_effect_id(2);
                      m.set_action(BONUS_EFFECT_ACTION_UNASSIGN);
                      // The race is set and still left out, as for unlock, so the body ends at
                      // action 02.
                      m.set_race_id(0x0203);
                  }),
                  "e4 02 02"},
        TBodyCase{"CharacterInfoPageOfDeaths", envelope<GameclientMessageOpenCyclopediaCharacterInfo>([](auto& m) {
                      // The character id takes four bytes and the data type one. Deaths and kills
                      // add the entries per page and then the page, two bytes each: 23 is 1700.
                      m.set_character_id(0x01020304);
                      m.set_data_type(CHARACTERINFO_DATA_DEATHS);
                      m.set_entries_per_page(23);
                      m.set_page(1);
                  }),
                  "e5 04030201 03 1700 0100"},
        TBodyCase{"CharacterInfoPageOfKills", envelope<GameclientMessageOpenCyclopediaCharacterInfo>([](auto& m) {
                      m.set_character_id(0x01020304);
                      // Kills, data type 04, are paged in the same way as deaths, 03.
                      m.set_data_type(CHARACTERINFO_DATA_KILLS);
                      m.set_entries_per_page(23);
                      m.set_page(2);
                  }),
                  "e5 04030201 04 1700 0200"},
        TBodyCase{"CharacterInfoWithoutPaging", envelope<GameclientMessageOpenCyclopediaCharacterInfo>([](auto& m) {
                      m.set_character_id(0x01020304);
                      m.set_data_type(CHARACTERINFO_DATA_CHARACTER);
                      // Data type 00 is not paged, so both paging fields are dropped and the body
                      // ends at the type byte.
                      m.set_entries_per_page(23);
                      m.set_page(1);
                  }),
                  "e5 04030201 00"},
        TBodyCase{"MapResetViewpoints",
                  envelope<GameclientMessageCyclopediaMapAction>([](auto& m) { m.set_reset_area_id(16); }),
                  "db 00 1000"},
        TBodyCase{"MapDonationKeepsTheLow32BitsOfTheAmount",
                  envelope<GameclientMessageCyclopediaMapAction>([](auto& m) {
                      m.set_donation_area_id(5);
                      // The amount has four bytes on the wire. 0x100000064 loses the bit above
                      // them and leaves 0x64, so the server reads 100.
                      m.set_donation_amount(0x100000064ULL);
                  }),
                  "db 01 0500 64000000"},
        TBodyCase{"MapResetWinsOverADonation", envelope<GameclientMessageCyclopediaMapAction>([](auto& m) {
                      // No field names the action; it follows from which area is set. The reset
                      // area takes precedence, so with both set the bytes are 00 and 1000 for area
                      // 16, and the donation is dropped. With neither set, as in the next case,
                      // the opcode goes out alone.
                      m.set_reset_area_id(16);
                      m.set_donation_area_id(5);
                      m.set_donation_amount(100);
                  }),
                  "db 00 1000"},
        TBodyCase{"MapActionWithoutArea", envelope<GameclientMessageCyclopediaMapAction>(), "db"},
        TBodyCase{"OpenBosstiary", envelope<GameclientMessageOpenBosstiary>(), "ae"},
        TBodyCase{"OpenBossSlots", envelope<GameclientMessageOpenBossSlots>(), "af"},
        TBodyCase{"EditBossSlot", envelope<GameclientMessageEditBossSlot>([](auto& m) {
                      // The slot is one byte and the race four.
                      m.set_slot(1);
                      m.set_boss_race_id(1234);
                  }),
                  "b0 01 d2040000"},
        TBodyCase{"SetBossConfiguration", envelope<GameclientMessageSetBossConfiguration>([](auto& m) {
                      m.set_boss_race_id(1234);
                      // The message owns the podium that this accessor creates; the pointer only
                      // serves to fill it in and must not be deleted. The last case of the table
                      // never calls it, and its body has the same length with zeros in place of
                      // the podium items.
                      ShowOffSocketConfiguration* pPodium = m.mutable_podium_configuration();
                      // 32000 is 0x7d00 and 31000 is 0x7918, two bytes each, while z takes a
                      // single byte.
                      pPodium->mutable_target()->mutable_coordinate()->set_x(32000);
                      pPodium->mutable_target()->mutable_coordinate()->set_y(31000);
                      pPodium->mutable_target()->mutable_coordinate()->set_z(7);
                      // 2465 is 0x09a1, written a109, with the stack position in one byte after
                      // it.
                      pPodium->mutable_target()->set_type_id(2465);
                      pPodium->mutable_target()->set_stack_position(2);
                      pPodium->set_direction(CREATURE_DIRECTION_EAST);
                      // The two flags have different values, so a swap of them would show: the
                      // body ends in 01 00.
                      pPodium->set_show_socket(true);
                      pPodium->set_show_outfit(false);
                  }),
                  "9f d2040000 007d 1879 07 a109 02 01 01 00"},
        TBodyCase{"SetBossConfigurationWithoutPodium",
                  envelope<GameclientMessageSetBossConfiguration>([](auto& m) { m.set_boss_race_id(1234); }),
                  "9f d2040000 0000 0000 00 0000 00 00 00 00"}),
    marok::test::TCaseNameMember());

using TRefusedCase = marok::test::TRefusedClientMessageCase;

// A second fixture is needed because the parameter type differs: these cases carry a function that
// builds the message, not a finished message with its hex.
class StoreMarketAndCyclopediaRefusals : public ::testing::TestWithParam<TRefusedCase>
{
};

TEST_P(StoreMarketAndCyclopediaRefusals, SendNothing)
{
    // Refused messages leave nothing in the buffer, and the next message goes out clean.
    marok::test::expectRefusedLeavingTheBufferClean(GetParam().build(), envelope<GameclientMessageOpenBosstiary>(),
                                                    "ae");
}

// One character more than a 16-bit count can express: the limit is 65535, and 65536 would be cut
// to 0000. It stands at namespace scope so that the lambdas below can use it without a capture;
// with one they would not convert to the function pointer in TRefusedCase.
const std::string TooLongText(0x10000, 'a');

// Each case exceeds one 16-bit count. A cut count would no longer match the bytes that follow it,
// and the server would misread the rest, so the whole message has to be refused.
INSTANTIATE_TEST_SUITE_P(
    OversizedItems, StoreMarketAndCyclopediaRefusals,
    ::testing::Values(TRefusedCase{"RecipientLongerThanItsCount",
                                   [] {
                                       return envelope<GameclientMessageTransferCurrency>(
                                           [](auto& m) { m.set_recipient_name(TooLongText); });
                                   }},
                      TRefusedCase{"SearchTextLongerThanItsCount",
                                   [] {
                                       return envelope<GameclientMessageRequestStoreOffers>([](auto& m) {
                                           // The search type is needed for the case to work: with
                                           // another open type the text is not sent, so its length
                                           // would not matter.
                                           openParameters(m).set_open_type(STORE_OFFER_NAME_SEARCH_DEEPLINK);
                                           openParameters(m).set_search_text(TooLongText);
                                       });
                                   }},
                      TRefusedCase{"TournamentLocationLongerThanItsCount",
                                   [] {
                                       return envelope<GameclientMessageBuyStoreOffer>([](auto& m) {
                                           m.set_offer_type(TOURNAMENT_TICKET);
                                           // This is the last of the three items of a ticket, so
                                           // the refusal comes with other items ahead of it, and
                                           // the buffer must be empty all the same.
                                           m.set_starting_location_name(TooLongText);
                                       });
                                   }},
                      TRefusedCase{"MoreRacesThanTheirCount",
                                   [] {
                                       return envelope<GameclientMessageOpenMonsterCyclopediaMonsters>([](auto& m) {
                                           m.set_search_type(MONSTER_SEARCH_RACEID);
                                           // The loop adds 65536 ids, one more than the count can
                                           // hold. They are all 1, so the case also relies on
                                           // duplicates being counted and not merged.
                                           for (int i = 0; i < 0x10000; ++i)
                                               m.add_race_ids(1);
                                       });
                                   }}),
    marok::test::TCaseNameMember());

// The generated setters assert on values outside the enumeration in debug builds, so such a
// message can only be built where assertions are off, which is how the client ships.
#ifdef NDEBUG
template <typename Enum>
Enum outsideEnumeration(int value)
{
    // Generated protobuf enumerations have int as their underlying type, so the cast keeps the
    // number unchanged.
    return static_cast<Enum>(value);
}

// All numbers here except 256 fit in a byte, so a writer that merely narrowed them would send
// them. These cases therefore demand a check against the enumeration itself.
INSTANTIATE_TEST_SUITE_P(
    EnumValuesWithoutWireByte, StoreMarketAndCyclopediaRefusals,
    ::testing::Values(TRefusedCase{"StoreOpenType",
                                   [] {
                                       return envelope<GameclientMessageRequestStoreOffers>([](auto& m) {
                                           // 6 is one past the search type, 05, the highest open
                                           // type in the store table.
                                           openParameters(m).set_open_type(outsideEnumeration<STORE_OPEN_TYPE>(6));
                                       });
                                   }},
                      TRefusedCase{"StoreSortOrder",
                                   [] {
                                       return envelope<GameclientMessageRequestStoreOffers>([](auto& m) {
                                           // Newest is 03, so 4 is the next number up. The open
                                           // type can stay unset, because the sort order is
                                           // written even then.
                                           openParameters(m).set_sort_order(outsideEnumeration<STORE_SORT_ORDER>(4));
                                       });
                                   }},
                      TRefusedCase{"PurchaseType",
                                   [] {
                                       // The store table uses the types 00 to 06, so 7 is the
                                       // first number after them.
                                       return envelope<GameclientMessageBuyStoreOffer>(
                                           [](auto& m) { m.set_offer_type(outsideEnumeration<PurchaseDataType>(7)); });
                                   }},
                      TRefusedCase{"HirelingSex",
                                   [] {
                                       return envelope<GameclientMessageBuyStoreOffer>([](auto& m) {
                                           // The sex is written only for a hireling, so without
                                           // this type the bad value would not be looked at.
                                           m.set_offer_type(HIRELING);
                                           // An unset sex is written as 01, but a sex set to 0
                                           // must be refused, so the writer has to tell the two
                                           // apart.
                                           m.set_hireling_sex(outsideEnumeration<CREATURE_SEX>(0));
                                       });
                                   }},
                      TRefusedCase{"StoreEventType",
                                   [] {
                                       // The store table covers the event types 00 to 03, so 4 is
                                       // one past them.
                                       return envelope<GameclientMessageStoreEvent>(
                                           [](auto& m) { m.set_event_type(outsideEnumeration<STORE_EVENT_TYPE>(4)); });
                                   }},
                      TRefusedCase{"ResourceTypeBetweenItsValues",
                                   [] {
                                       // 3 lies in a gap, below values that are accepted such as
                                       // 3c and 48, so a comparison with the highest value would
                                       // let it through.
                                       return envelope<GameclientMessageRequestResourceBalance>(
                                           [](auto& m) { m.set_resource_type(outsideEnumeration<ResourceType>(3)); });
                                   }},
                      TRefusedCase{"ResourceTypeBeyondAByte",
                                   [] {
                                       // Narrowed to a byte, 256 would become 00 and pass for
                                       // another value, so the check has to come before the
                                       // narrowing.
                                       return envelope<GameclientMessageRequestResourceBalance>(
                                           [](auto& m) { m.set_resource_type(outsideEnumeration<ResourceType>(256)); });
                                   }},
                      TRefusedCase{"MarketBrowseTypeZero",
                                   [] {
                                       // Browse types begin at 01 and an unset field reads as 01,
                                       // so a 0 arises only when it is set explicitly.
                                       return envelope<GameclientMessageMarketBrowse>(
                                           [](auto& m) { m.set_browse_type(outsideEnumeration<MarketBrowseType>(0)); });
                                   }},
                      TRefusedCase{"MarketOfferKind",
                                   [] {
                                       // Buy is 00 and sell is 01, which makes 2 the first number
                                       // without a meaning.
                                       return envelope<GameclientMessageMarketCreate>(
                                           [](auto& m) { m.set_offer_kind(outsideEnumeration<OFFER_TYPE>(2)); });
                                   }},
                      TRefusedCase{"BonusEffectAction",
                                   [] {
                                       // Unlock, assign and unassign are 00, 01 and 02.
                                       return envelope<GameclientMessageMonsterBonusEffectAction>(
                                           [](auto& m) { m.set_action(outsideEnumeration<BONUS_EFFECT_ACTION>(3)); });
                                   }},
                      TRefusedCase{"CharacterInfoDataType",
                                   [] {
                                       return envelope<GameclientMessageOpenCyclopediaCharacterInfo>(
                                           [](auto& m) { m.set_data_type(outsideEnumeration<CharacterInfoData>(13)); });
                                   }},
                      TRefusedCase{"PodiumDirection",
                                   [] {
                                       return envelope<GameclientMessageSetBossConfiguration>([](auto& m) {
                                           // The bad value sits in a nested message, and it still
                                           // has to refuse the whole message, not just leave the
                                           // podium out.
                                           m.mutable_podium_configuration()->set_direction(
                                               outsideEnumeration<CREATURE_DIRECTION>(4));
                                       });
                                   }}),
    marok::test::TCaseNameMember());
#else
// Says in every debug run what it leaves out, instead of compiling the cases out in silence.
TEST(StoreMarketAndCyclopediaRefusals, EnumValuesWithoutWireByteNeedABuildWithoutAssertions)
{
    // The 12 is typed by hand and matches the number of cases in the table above; a case added or
    // removed there needs this text changed as well.
    GTEST_SKIP() << "the 12 cases of enumeration values without a wire byte run only where assertions are off: "
                    "the generated setters assert on such values";
}
#endif

// Looks at types and not at bytes: each type listed must have a body writer or be known as
// opcode-only, so a message without either is caught even if no table has a case for it.
TEST(StoreMarketAndCyclopediaTypes, AreAllWritable)
{
    // These are the opcodes in decimal, for example 250 for fa and 159 for 9f. The list is kept by
    // hand, so a new message is checked only once its type is added here.
    const std::vector<int> types = {// Store and currency
                                    250, 251, 252, 253, 254, 201, 232, 233, 239, 237,
                                    // Market
                                    244, 209, 245, 246, 247, 248,
                                    // Cyclopedia, bestiary and bosstiary
                                    225, 226, 227, 228, 229, 219, 174, 175, 176, 159};
    marok::test::expectWrittenOrOpcodeOnly(types);
}

}  // namespace clientbodies_storemarketcyclopedia_test
