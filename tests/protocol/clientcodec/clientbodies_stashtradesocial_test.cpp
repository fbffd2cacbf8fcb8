// Bodies of the stash, depot-search and quick-loot messages, the NPC and player trade, and the
// friends, analysers, team finder, skill wheel, house and report messages, byte for byte.
#include "clientbodychecks.h"

#include "main/casenames.h"
#include "main/testsupport.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameclient_stash_loot.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protocol/protobufobjectpositionhelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace marok::protobuf::protocol;
using marok::test::encodeClientMessage;
using marok::test::envelope;

namespace {

void containerSlot(ObjectPosition& position, quint32 containerId, quint32 slot)
{
    position.mutable_container()->set_container_id(containerId);
    position.mutable_container()->set_slot_index(slot);
}

void mapField(ObjectPosition& position, const marok::worldmap::TWorldMapCoordinate& coordinate, quint32 stackPosition)
{
    marok::protocol::setWorldmapPositionCoordinate(position, coordinate);
    position.mutable_worldmap()->set_stack_position(stackPosition);
}

void highlightsItem(google::protobuf::RepeatedPtrField<HighlightsItemType>& items, quint32 typeId,
                    std::optional<quint32> tier)
{
    HighlightsItemType* pItem = items.Add();
    pItem->set_type_id(typeId);
    if (tier)
        pItem->set_tier(*tier);
}

using TBodyCase = marok::test::TClientBodyCase;

class ClientBodies : public ::testing::TestWithParam<TBodyCase>
{
};

TEST_P(ClientBodies, AreWrittenItemByItem)
{
    marok::test::expectPayload(encodeClientMessage(GetParam().message), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(
    StashDepotSearchAndQuickLoot, ClientBodies,
    ::testing::Values(
        TBodyCase{"StowFromAContainerSlot", envelope<GameclientMessageStashAction>([](auto& m) {
                      m.set_action(STASH_ACTION_STOW);
                      containerSlot(*m.mutable_position(), 3, 7);
                      m.mutable_object()->set_type_id(0x0BB8);
                      m.set_amount(5);
                  }),
                  "28 00 ffff 4300 07 b80b 07 05"},
        TBodyCase{"StowAllOfTypeFromTheMapHasNoAmount", envelope<GameclientMessageStashAction>([](auto& m) {
                      m.set_action(STASH_ACTION_STOWALLOFTYPE);
                      mapField(*m.mutable_position(), {1000, 2000, 7}, 2);
                      m.mutable_object()->set_type_id(0x0102);
                      m.set_amount(5);
                  }),
                  "28 02 e803 d007 07 0201 02"},
        TBodyCase{"StowContainerContent", envelope<GameclientMessageStashAction>([](auto& m) {
                      m.set_action(STASH_ACTION_STOWCONTAINERCONTENT);
                      containerSlot(*m.mutable_position(), 0, 1);
                      m.mutable_object()->set_type_id(0x0AAA);
                  }),
                  "28 01 ffff 4000 01 aa0a 01"},
        TBodyCase{"RetrieveIgnoresThePlace", envelope<GameclientMessageStashAction>([](auto& m) {
                      m.set_action(STASH_ACTION_RETRIEVE);
                      containerSlot(*m.mutable_position(), 3, 7);
                      m.mutable_object()->set_type_id(3031);
                      m.set_amount(70000);
                      m.set_retrieve_source(STASH_RETRIEVE_SOURCE_DEPOT_SEARCH);
                  }),
                  "28 03 d70b 70110100 01"},
        TBodyCase{
            "DepotRetrievalWithoutTierDefaultsToTheDepot",
            envelope<GameclientMessageDepotSearchRetrieve>([](auto& m) { m.mutable_object_type()->set_type_id(3031); }),
            "29 d70b 01"},
        TBodyCase{"DepotRetrievalWithTierFromTheInbox", envelope<GameclientMessageDepotSearchRetrieve>([](auto& m) {
                      m.mutable_object_type()->set_type_id(3031);
                      m.mutable_object_type()->set_tier(2);
                      m.set_source(DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX);
                  }),
                  "29 d70b 02 02"},
        TBodyCase{"DepotSearchTypeWithTierZero", envelope<GameclientMessageDepotSearchType>([](auto& m) {
                      m.mutable_object_type()->set_type_id(3031);
                      m.mutable_object_type()->set_tier(0);
                  }),
                  "94 d70b 00"},
        TBodyCase{"DepotSearchTypeWithoutTier", envelope<GameclientMessageDepotSearchType>([](auto& m) {
                      m.mutable_object_type()->set_type_id(3031);
                  }),
                  "94 d70b"},
        TBodyCase{"QuickLootEveryCorpseOnAField", envelope<GameclientMessageQuickLoot>([](auto& m) {
                      mapField(*m.mutable_position(), {100, 200, 7}, 1);
                      m.mutable_object()->set_type_id(0x0FA0);
                      m.set_all_corpses_on_coordinate(true);
                  }),
                  "8f 6400 c800 07 a00f 01 01"},
        TBodyCase{"LootContainerFallbackIsOnlyTheSwitch", envelope<GameclientMessageLootContainer>([](auto& m) {
                      m.set_action(LOOT_CONTAINER_FALLBACK);
                      m.set_category(CATEGORY_DECORATION);
                      m.set_use_main_backpack_as_fallback(true);
                  }),
                  "90 03 01"},
        TBodyCase{"LootContainerSelectNamesTheContainer", envelope<GameclientMessageLootContainer>([](auto& m) {
                      m.set_action(LOOT_CONTAINER_SELECT);
                      m.set_category(CATEGORY_GOLD);
                      containerSlot(*m.mutable_position(), 1, 2);
                      m.mutable_object()->set_type_id(0x0B00);
                  }),
                  "90 00 1e ffff 4100 02 000b 02"},
        TBodyCase{"LootContainerClearWithTheDefaultCategory", envelope<GameclientMessageLootContainer>([](auto& m) {
                      m.set_action(LOOT_CONTAINER_CLEAR);
                      m.mutable_object()->set_type_id(0x0B00);
                  }),
                  "90 01 01"},
        TBodyCase{"EmptyWhitelist", envelope<GameclientMessageQuickLootBlackWhitelist>([](auto& m) {
                      m.set_loot_list_type(LOOT_LIST_TYPE_WHITELIST);
                  }),
                  "91 01 0000"},
        TBodyCase{"BlacklistInOrder", envelope<GameclientMessageQuickLootBlackWhitelist>([](auto& m) {
                      m.set_loot_list_type(LOOT_LIST_TYPE_BLACKLIST);
                      m.add_type_ids(3031);
                      m.add_type_ids(0x0102);
                  }),
                  "91 00 0200 d70b 0201"}),
    marok::test::TCaseNameMember());

INSTANTIATE_TEST_SUITE_P(
    NpcAndPlayerTrade, ClientBodies,
    ::testing::Values(TBodyCase{"LookAtALiquidGood", envelope<GameclientMessageLookNPCTrade>([](auto& m) {
                                    m.mutable_object()->set_type_id(0x0B2A);
                                    m.mutable_object()->set_data(7);
                                }),
                                "79 2a0b 07"},
                      TBodyCase{"BuyTenThousand", envelope<GameclientMessageBuyObject>([](auto& m) {
                                    m.mutable_object()->set_type_id(3031);
                                    m.set_amount(10000);
                                    m.set_ignore_capacity(true);
                                }),
                                "7a d70b 00 1027 01 00"},
                      TBodyCase{"BuyPackedInBackpacks", envelope<GameclientMessageBuyObject>([](auto& m) {
                                    m.mutable_object()->set_type_id(0x0100);
                                    m.mutable_object()->set_data(1);
                                    m.set_amount(1);
                                    m.set_buy_with_backpacks(true);
                                }),
                                "7a 0001 01 0100 00 01"},
                      TBodyCase{"SellLeavingEquippedObjects", envelope<GameclientMessageSellObject>([](auto& m) {
                                    m.mutable_object()->set_type_id(3031);
                                    m.mutable_object()->set_data(0);
                                    m.set_amount(3);
                                    m.set_ignore_equipped(true);
                                }),
                                "7b d70b 00 0300 01"},
                      TBodyCase{"OfferAnObject", envelope<GameclientMessageTradeObject>([](auto& m) {
                                    containerSlot(*m.mutable_position(), 0, 1);
                                    m.mutable_object()->set_type_id(0x0C00);
                                    m.set_partner_id(0x10000005);
                                }),
                                "7d ffff 4000 01 000c 01 05000010"},
                      TBodyCase{"LookAtTheThirdCounterOfferObject", envelope<GameclientMessageLookTrade>([](auto& m) {
                                    m.set_side(TRADE_SIDE_COUNTER_OFFER);
                                    m.set_index(2);
                                }),
                                "7e 01 02"},
                      TBodyCase{"CloseNpcTrade", envelope<GameclientMessageCloseNPCTrade>(), "7c"},
                      TBodyCase{"AcceptTrade", envelope<GameclientMessageAcceptTrade>(), "7f"},
                      TBodyCase{"RejectTrade", envelope<GameclientMessageRejectTrade>(), "80"}),
    marok::test::TCaseNameMember());

INSTANTIATE_TEST_SUITE_P(
    FriendsAnalysersTeamsHousesAndReports, ClientBodies,
    ::testing::Values(
        TBodyCase{"FriendListRequestIgnoresOtherFields", envelope<GameclientMessageFriendSystemAction>([](auto& m) {
                      m.set_action(FRIENDSYSTEM_ACTION_LOADFRIENDLIST);
                      m.set_character_id(5);
                      m.set_search_text("x");
                  }),
                  "81 00"},
        TBodyCase{"RemoveFriend", envelope<GameclientMessageFriendSystemAction>([](auto& m) {
                      m.set_action(FRIENDSYSTEM_ACTION_REMOVEFRIEND);
                      m.set_character_id(5);
                      m.set_friend_group(FRIENDSYSTEM_GROUP_FRIEND);
                  }),
                  "81 09 05000000"},
        TBodyCase{"AcceptInviteAsContact", envelope<GameclientMessageFriendSystemAction>([](auto& m) {
                      m.set_action(FRIENDSYSTEM_ACTION_ACCEPTINVITE);
                      m.set_character_id(0x01020304);
                      m.set_friend_group(FRIENDSYSTEM_GROUP_CONTACT);
                  }),
                  "81 04 04030201 01"},
        TBodyCase{"MoveIntoCloseFriends", envelope<GameclientMessageFriendSystemAction>([](auto& m) {
                      m.set_action(FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP);
                      m.set_character_id(258);
                      m.set_friend_group(FRIENDSYSTEM_GROUP_CLOSEFRIEND);
                  }),
                  "81 0a 02010000 03"},
        TBodyCase{"SearchAccount", envelope<GameclientMessageFriendSystemAction>([](auto& m) {
                      m.set_action(FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
                      m.set_search_text("Bo");
                  }),
                  "81 0b 0200 426f"},
        TBodyCase{"ShowABadge", envelope<GameclientMessageFriendSystemAction>([](auto& m) {
                      m.set_action(FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
                      m.set_badge_id(7);
                      m.set_badge_visible(true);
                  }),
                  "81 0d 07000000 01"},
        TBodyCase{"SetCharacterTitle", envelope<GameclientMessageFriendSystemAction>([](auto& m) {
                      m.set_action(FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
                      m.set_title_value(9);
                  }),
                  "81 0e 09"},
        TBodyCase{"ChangeAGroupSetting", envelope<GameclientMessageFriendSystemAction>([](auto& m) {
                      m.set_action(FRIENDSYSTEM_ACTION_CHANGESETTING);
                      m.mutable_setting()->set_friend_group(FRIENDSYSTEM_GROUP_FRIEND);
                      m.mutable_setting()->set_show_character_info(true);
                      m.mutable_setting()->set_allow_inspect(true);
                  }),
                  "81 10 02 01 00 01"},
        TBodyCase{"TrackABestiaryRace", envelope<GameclientMessageTrackBestiaryRace>([](auto& m) {
                      m.set_race_id(0x0123);
                      m.set_track(true);
                  }),
                  "2a 2301 01"},
        TBodyCase{"CloseTheImbuementTracker", envelope<GameclientMessageTrackImbuements>(), "60 00"},
        TBodyCase{"PartyHuntResetIgnoresPrices", envelope<GameclientMessagePartyHuntAnalyser>([](auto& m) {
                      m.set_action(PARTY_HUNT_ACTION_RESET);
                      m.add_prices()->set_type_id(1);
                  }),
                  "2b 00"},
        TBodyCase{"PartyHuntLeaderPrices", envelope<GameclientMessagePartyHuntAnalyser>([](auto& m) {
                      m.set_action(PARTY_HUNT_ACTION_SET_PRICE_MODE);
                      m.set_price_mode(PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
                  }),
                  "2b 01 01"},
        TBodyCase{"PartyHuntUpdateWithoutPrices", envelope<GameclientMessagePartyHuntAnalyser>([](auto& m) {
                      m.set_action(PARTY_HUNT_ACTION_UPDATE_PRICES);
                  }),
                  "2b 02 0000"},
        TBodyCase{"PartyHuntUpdateWithA64BitPrice", envelope<GameclientMessagePartyHuntAnalyser>([](auto& m) {
                      m.set_action(PARTY_HUNT_ACTION_UPDATE_PRICES);
                      PartyLootPrice* pPrice = m.add_prices();
                      pPrice->set_type_id(3031);
                      pPrice->set_price(0x0000000100000002ULL);
                  }),
                  "2b 02 0100 d70b 0200000001000000"},
        TBodyCase{"ChangeATeamMembersStatus", envelope<GameclientMessageTeamFinderAssembleTeam>([](auto& m) {
                      m.set_action(ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
                      m.set_character_id(0x0A0B0C0D);
                      m.set_member_status(TEAM_FINDER_STATUS_ACCEPTED);
                  }),
                  "2c 02 0d0c0b0a 03"},
        TBodyCase{"CreateAHuntingTeam", envelope<GameclientMessageTeamFinderAssembleTeam>([](auto& m) {
                      m.set_action(ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
                      TeamFinderSettings* pSettings = m.mutable_settings();
                      pSettings->set_min_level(8);
                      pSettings->set_max_level(400);
                      pSettings->set_vocations(0x1E);
                      pSettings->set_team_size(5);
                      pSettings->set_free_slots(3);
                      pSettings->set_include_party(7);
                      pSettings->set_start_time(0x5F5E1000);
                      pSettings->mutable_activity()->set_type(TEAM_FINDER_ACTIVTY_HUNT);
                      pSettings->mutable_activity()->set_hunt_area_id(12);
                      pSettings->mutable_activity()->set_hunt_sub_area_id(34);
                      pSettings->mutable_activity()->set_boss_race_id(99);
                  }),
                  "2c 03 0800 9001 1e 0500 0300 01 00105e5f 02 0c00 2200"},
        TBodyCase{"CreateABossTeam", envelope<GameclientMessageTeamFinderAssembleTeam>([](auto& m) {
                      m.set_action(ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
                      m.mutable_settings()->mutable_activity()->set_type(TEAM_FINDER_ACTIVTY_BOSS);
                      m.mutable_settings()->mutable_activity()->set_boss_race_id(0x0456);
                  }),
                  "2c 03 0000 0000 00 0000 0000 00 00000000 01 5604"},
        TBodyCase{"CreateAQuestTeam", envelope<GameclientMessageTeamFinderAssembleTeam>([](auto& m) {
                      m.set_action(ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
                      m.mutable_settings()->mutable_activity()->set_type(TEAM_FINDER_ACTIVTY_QUEST);
                      m.mutable_settings()->mutable_activity()->set_quest_id(0x11);
                  }),
                  "2c 03 0000 0000 00 0000 0000 00 00000000 03 1100"},
        TBodyCase{"CreateATeamForSomethingElse", envelope<GameclientMessageTeamFinderAssembleTeam>([](auto& m) {
                      m.set_action(ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
                      m.mutable_settings()->mutable_activity()->set_type(TEAM_FINDER_ACTIVTY_OTHER);
                      m.mutable_settings()->mutable_activity()->set_quest_id(0x11);
                  }),
                  "2c 03 0000 0000 00 0000 0000 00 00000000 04"},
        TBodyCase{"UnlistATeam", envelope<GameclientMessageTeamFinderAssembleTeam>([](auto& m) {
                      m.set_action(ASSEMBLE_TEAM_ACTION_UNLISTTEAM);
                      m.set_character_id(1);
                  }),
                  "2c 01"},
        TBodyCase{"AskForTheTeamList", envelope<GameclientMessageTeamFinderJoinTeam>([](auto& m) {
                      m.set_action(JOIN_TEAM_ACTION_REQUESTTEAMLIST);
                      m.set_team_id(9);
                  }),
                  "2d 00"},
        TBodyCase{"LeaveAJoinedTeam", envelope<GameclientMessageTeamFinderJoinTeam>([](auto& m) {
                      m.set_action(JOIN_TEAM_ACTION_REQUESTLEAVETEAM);
                      m.set_team_id(0x11223344);
                  }),
                  "2d 02 44332211"},
        TBodyCase{"RequestASkillGrid",
                  envelope<GameclientMessageRequestSkillGrid>([](auto& m) { m.set_creature_id(0x10000001); }),
                  "61 01000010"},
        TBodyCase{"AskForTheAuctionBaseData", envelope<GameclientMessageCharacterTradeConfigurationAction>([](auto& m) {
                      m.set_action(REQUEST_BASE_DATA);
                  }),
                  "76 00"},
        TBodyCase{"AskForTheAuctionHighlightsIgnoresTheRequest",
                  envelope<GameclientMessageCharacterTradeConfigurationAction>([](auto& m) {
                      m.set_action(REQUEST_HIGHLIGHTS);
                      m.mutable_request()->set_minimum_bid(1);
                  }),
                  "76 01"},
        TBodyCase{"BidOnAHouse", envelope<GameclientMessageCyclopediaHouseAction>([](auto& m) {
                      m.set_action(HOUSE_ACTION_BID);
                      m.set_house_id(100);
                      m.set_gold_amount(1000000);
                  }),
                  "ad 01 64000000 40420f0000000000"},
        TBodyCase{"RequestTheOwnHouses", envelope<GameclientMessageCyclopediaHouseAction>([](auto& m) {
                      m.set_action(HOUSE_ACTION_REQUESTHOUSEDATA);
                  }),
                  "ad 00 0000"},
        TBodyCase{"RequestTheHousesOfATownHasNoHouseId", envelope<GameclientMessageCyclopediaHouseAction>([](auto& m) {
                      m.set_action(HOUSE_ACTION_REQUESTHOUSEDATA);
                      m.set_town_name("Ab");
                      m.set_house_id(5);
                  }),
                  "ad 00 0200 4162"},
        TBodyCase{"MoveOutOfAHouse", envelope<GameclientMessageCyclopediaHouseAction>([](auto& m) {
                      m.set_action(HOUSE_ACTION_MOVEOUT);
                      m.set_house_id(1);
                      m.set_date(2);
                      m.set_gold_amount(3);
                  }),
                  "ad 02 01000000 02000000"},
        TBodyCase{"TransferAHouse", envelope<GameclientMessageCyclopediaHouseAction>([](auto& m) {
                      m.set_action(HOUSE_ACTION_TRANSFER);
                      m.set_house_id(0x0102);
                      m.set_date(0x11223344);
                      m.set_new_owner_name("Bo");
                      m.set_gold_amount(5);
                  }),
                  "ad 03 02010000 44332211 0200 426f 0500000000000000"},
        TBodyCase{"CancelATransfer", envelope<GameclientMessageCyclopediaHouseAction>([](auto& m) {
                      m.set_action(HOUSE_ACTION_CANCELTRANSFER);
                      m.set_house_id(9);
                      m.set_date(2);
                  }),
                  "ad 05 09000000"},
        TBodyCase{"TextOfAWrittenObjectOnTheMap", envelope<GameclientMessageGetTextForReport>([](auto& m) {
                      mapField(*m.mutable_position(), {0x0100, 0x0200, 7}, 3);
                      m.mutable_object()->set_type_id(0x0ABC);
                  }),
                  "9d 0001 0002 07 bc0a 03"}),
    marok::test::TCaseNameMember());

TEST(ClientBodiesSkillGrid, AreThe36TilePointsWithoutACount)
{
    const auto expected = marok::test::runPython(
        "import struct, sys\n"
        "sys.stdout.write((bytes([98]) + struct.pack('<36H', *[i * 1000 + 7 for i in range(36)])).hex())");
    ASSERT_EQ(expected.exitCode, 0) << expected.standardError.toStdString();
    const auto payload = encodeClientMessage(envelope<GameclientMessageApplySkillGrid>([](auto& m) {
        // A 37th entry is not part of the wheel.
        for (int tile = 0; tile < 37; ++tile)
            m.add_tile_points(static_cast<quint32>(tile * 1000 + 7));
    }));
    ASSERT_TRUE(payload.has_value());
    EXPECT_EQ(payload->size(), 1 + 72);
    EXPECT_EQ(payload->toHex().toStdString(), expected.standardOutput.toStdString());
}

TEST(ClientBodiesCharacterTrade, GiveATierOnlyToUpgradeableTypes)
{
    marok::appearances::TAppearanceTypeSets sets;
    sets.upgradeable = {3031};
    sets.cumulative = {0x0102};
    const auto payload = encodeClientMessage(envelope<GameclientMessageCharacterTradeConfigurationAction>([](auto& m) {
                                                 m.set_action(CHECK_CONFIGURATION);
                                                 CharacterTradeConfigurationRequest* pRequest = m.mutable_request();
                                                 pRequest->set_minimum_bid(0x01020304);
                                                 pRequest->set_auction_end(0x0A0B0C0D);
                                                 highlightsItem(*pRequest->mutable_selected_items(), 3031, 2);
                                                 highlightsItem(*pRequest->mutable_selected_items(), 0x0102, 5);
                                                 highlightsItem(*pRequest->mutable_selected_store_items(), 3031,
                                                                std::nullopt);
                                                 pRequest->add_selected_highlight_ids(3);
                                                 pRequest->add_selected_highlight_ids(0x0100);
                                             }),
                                             sets);
    ASSERT_TRUE(payload.has_value());
    EXPECT_EQ(payload->toHex().toStdString(),
              "76"
              "02"
              "0d0c0b0a"
              "04030201"
              "02"
              "d70b02"
              "0201"
              "01"
              "d70b00"
              "02"
              "0300"
              "0001");
}

TEST(ClientBodiesCharacterTrade, ConfirmAnEmptyConfiguration)
{
    const auto payload = encodeClientMessage(envelope<GameclientMessageCharacterTradeConfigurationAction>(
        [](auto& m) { m.set_action(CONFIRM_CONFIGURATION); }));
    ASSERT_TRUE(payload.has_value());
    // Both u32 values, then three empty lists.
    EXPECT_EQ(payload->toHex().toStdString(),
              "7603"
              "00000000"
              "00000000"
              "00"
              "00"
              "00");
}

struct TRefusedCase
{
    const char* name;
    marok::protobuf::TGameclientMessagePointer message;
};
MAROK_PRINT_CASE_AS(TRefusedCase, testCase.name)

class ClientBodiesRefused : public ::testing::TestWithParam<TRefusedCase>
{
};

TEST_P(ClientBodiesRefused, SendNothing)
{
    EXPECT_FALSE(encodeClientMessage(GetParam().message).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    ListsAndTextsBeyondTheirCounts, ClientBodiesRefused,
    ::testing::Values(
        TRefusedCase{"WhitelistBeyond16Bits", envelope<GameclientMessageQuickLootBlackWhitelist>([](auto& m) {
                         m.set_loot_list_type(LOOT_LIST_TYPE_WHITELIST);
                         for (int i = 0; i < 0x10000; ++i)
                             m.add_type_ids(1);
                     })},
        TRefusedCase{"PartyHuntPricesBeyond16Bits", envelope<GameclientMessagePartyHuntAnalyser>([](auto& m) {
                         m.set_action(PARTY_HUNT_ACTION_UPDATE_PRICES);
                         for (int i = 0; i < 0x10000; ++i)
                             m.add_prices();
                     })},
        TRefusedCase{"AuctionItemsBeyond8Bits",
                     envelope<GameclientMessageCharacterTradeConfigurationAction>([](auto& m) {
                         m.set_action(CONFIRM_CONFIGURATION);
                         for (int i = 0; i < 256; ++i)
                             highlightsItem(*m.mutable_request()->mutable_selected_store_items(), 1, std::nullopt);
                     })},
        TRefusedCase{"AuctionHighlightsBeyond8Bits",
                     envelope<GameclientMessageCharacterTradeConfigurationAction>([](auto& m) {
                         m.set_action(CHECK_CONFIGURATION);
                         for (int i = 0; i < 256; ++i)
                             m.mutable_request()->add_selected_highlight_ids(1);
                     })},
        TRefusedCase{"AccountSearchTextBeyond16Bits", envelope<GameclientMessageFriendSystemAction>([](auto& m) {
                         m.set_action(FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
                         m.set_search_text(std::string(0x10000, 'a'));
                     })},
        TRefusedCase{"HouseNewOwnerBeyond16Bits", envelope<GameclientMessageCyclopediaHouseAction>([](auto& m) {
                         m.set_action(HOUSE_ACTION_TRANSFER);
                         m.set_new_owner_name(std::string(0x10000, 'a'));
                     })},
        TRefusedCase{"SkillGridShortOfOneTile", envelope<GameclientMessageApplySkillGrid>([](auto& m) {
                         for (int tile = 0; tile < 35; ++tile)
                             m.add_tile_points(1);
                     })}),
    marok::test::TCaseNameMember());

// An enumeration value outside its range can only be stored when the generated setters do
// not assert, as in release builds; such a value has no wire byte.
using TInvalidEnumCase = marok::test::TRefusedClientMessageCase;

class ClientBodiesWithInvalidEnums : public ::testing::TestWithParam<TInvalidEnumCase>
{
};

TEST_P(ClientBodiesWithInvalidEnums, SendNothing)
{
#ifndef NDEBUG
    GTEST_SKIP() << "the generated setters assert on invalid values in debug builds";
#else
    EXPECT_FALSE(encodeClientMessage(GetParam().build()).has_value());
#endif
}

INSTANTIATE_TEST_SUITE_P(
    OutOfRange, ClientBodiesWithInvalidEnums,
    ::testing::Values(TInvalidEnumCase{"StashAction",
                                       [] {
                                           return envelope<GameclientMessageStashAction>(
                                               [](auto& m) { m.set_action(static_cast<STASH_ACTION>(9)); });
                                       }},
                      TInvalidEnumCase{"LootCategoryWithoutValue",
                                       [] {
                                           return envelope<GameclientMessageLootContainer>([](auto& m) {
                                               m.set_action(LOOT_CONTAINER_CLEAR);
                                               m.set_category(static_cast<OBJECT_CATEGORY>(26));
                                           });
                                       }},
                      TInvalidEnumCase{"TradeSide",
                                       [] {
                                           return envelope<GameclientMessageLookTrade>(
                                               [](auto& m) { m.set_side(static_cast<TRADE_SIDE>(2)); });
                                       }},
                      TInvalidEnumCase{"FriendGroup",
                                       [] {
                                           return envelope<GameclientMessageFriendSystemAction>([](auto& m) {
                                               m.set_action(FRIENDSYSTEM_ACTION_ACCEPTINVITE);
                                               m.set_friend_group(static_cast<FRIENDSYSTEM_GROUP>(4));
                                           });
                                       }},
                      TInvalidEnumCase{"DepotSearchSource",
                                       [] {
                                           return envelope<GameclientMessageDepotSearchRetrieve>([](auto& m) {
                                               m.set_source(static_cast<DEPOT_SEARCH_RETRIEVE_SOURCE>(0));
                                           });
                                       }},
                      TInvalidEnumCase{"TeamActivity",
                                       [] {
                                           return envelope<GameclientMessageTeamFinderAssembleTeam>([](auto& m) {
                                               m.set_action(ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
                                               m.mutable_settings()->mutable_activity()->set_type(
                                                   static_cast<TEAM_FINDER_ACTIVTY>(300));
                                           });
                                       }}),
    marok::test::TCaseNameMember());

TEST(ClientBodiesStashTradeAndSocial, EveryTypeIsWrittenOrOpcodeOnly)
{
    const std::vector<int> groupTypes = marok::test::clientMessageTypes<
        GameclientMessageStashAction, GameclientMessageDepotSearchRetrieve, GameclientMessageDepotSearchType,
        GameclientMessageOpenDepotSearch, GameclientMessageCloseDepotSearch, GameclientMessageQuickLoot,
        GameclientMessageLootContainer, GameclientMessageQuickLootBlackWhitelist, GameclientMessageLookNPCTrade,
        GameclientMessageBuyObject, GameclientMessageSellObject, GameclientMessageCloseNPCTrade,
        GameclientMessageTradeObject, GameclientMessageLookTrade, GameclientMessageAcceptTrade,
        GameclientMessageRejectTrade, GameclientMessageFriendSystemAction, GameclientMessageTrackBestiaryRace,
        GameclientMessageTrackImbuements, GameclientMessagePartyHuntAnalyser, GameclientMessageTeamFinderAssembleTeam,
        GameclientMessageTeamFinderJoinTeam, GameclientMessageRequestSkillGrid, GameclientMessageApplySkillGrid,
        GameclientMessageCharacterTradeConfigurationAction, GameclientMessageCyclopediaHouseAction,
        GameclientMessageGetTextForReport>();
    marok::test::expectWrittenOrOpcodeOnly(groupTypes);
}

}  // namespace
