// Cyclopedia map data by kind, and the house pages with their state-dependent items.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/shared_cyclopedia_map.pb.h"
#include "protobuf/protocol/shared_houses_teams.pb.h"
#include "protobuf/protocol/world_coordinates.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

using TMapCase = marok::test::TServerMessageCase;

class ServerCyclopediaMapMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerCyclopediaMapMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

TEST_P(ServerCyclopediaMapMessages, LoseOnlyTheirPacketWhenCut)
{
    expectEveryCutToLoseOnlyItsPacket(GetParam());
}

const GameserverMessageCyclopediaMapData& mapData(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageCyclopediaMapData::extension);
}

const HouseData& house(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageCyclopediaCurrentHouseData::extension).houses(0);
}

const GameserverMessageCyclopediaHouseActionResult& action(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageCyclopediaHouseActionResult::extension);
}

// One house up to its state.
TWireBytes houseHead(unsigned state)
{
    return TWireBytes().u8(199).u16(1).u32(0x01010101).u8(1).u8(state);
}

// The renter part of the states 2 to 4, with the own-house reasons.
TWireBytes rented(unsigned state)
{
    return houseHead(state).text("Ann").u32(0x61000000).u8(1).u8(3).u8(4);
}

INSTANTIATE_TEST_SUITE_P(MapData, ServerCyclopediaMapMessages,
                         ::testing::Values(
                             TMapCase{"StaticMarker",
                                      TWireBytes().u8(221).u8(0).coordinate(1000, 2000, 7).u8(5).text("Temple"),
                                      [](const GameserverMessage& m) {
                                          const auto& marker = mapData(m).cyclopedia_map_data_static_marker();
                                          EXPECT_EQ(marker.position().x(), 1000u);
                                          EXPECT_EQ(marker.position().y(), 2000u);
                                          EXPECT_EQ(marker.icon(), 5u);
                                          EXPECT_EQ(marker.description(), "Temple");
                                      }},
                             TMapCase{"AreaUnlock",
                                      TWireBytes()
                                          .u8(221)
                                          .u8(1)
                                          .u16(1)
                                          .u16(0x0202)
                                          .u8(2)
                                          .u8(75)
                                          .u16(2)
                                          .u16(3)
                                          .u16(4)
                                          .u16(1)
                                          .u16(5),
                                      [](const GameserverMessage& m) {
                                          const auto& unlock = mapData(m).cyclopedia_map_data_area_unlock();
                                          EXPECT_EQ(unlock.cyclopedia_map_unlocked_areas(0).area_id(), 0x0202u);
                                          EXPECT_EQ(unlock.cyclopedia_map_unlocked_areas(0).explore_grade(), 2);
                                          EXPECT_FLOAT_EQ(unlock.cyclopedia_map_unlocked_areas(0).explored_fraction(),
                                                          0.75f);
                                          ASSERT_EQ(unlock.explored_subarea_ids_size(), 2);
                                          EXPECT_EQ(unlock.explored_subarea_ids(1), 4u);
                                          EXPECT_EQ(unlock.unlockable_subarea_ids(0), 5u);
                                      }},
                             TMapCase{"Raid", TWireBytes().u8(221).u8(2).coordinate(10, 20, 8).u8(1),
                                      [](const GameserverMessage& m) {
                                          EXPECT_EQ(mapData(m).cyclopedia_map_data_raid().position().z(), 8u);
                                          EXPECT_EQ(mapData(m).cyclopedia_map_data_raid().change(), 1);
                                      }},
                             TMapCase{"ImminentRaidOfAnArea", TWireBytes().u8(221).u8(3).u16(0x0303).u8(2),
                                      [](const GameserverMessage& m) {
                                          const auto& raid = mapData(m).cyclopedia_map_data_imminent_raid();
                                          EXPECT_EQ(raid.area_id(), 0x0303u);
                                          EXPECT_FALSE(raid.has_subarea_id());
                                          EXPECT_EQ(raid.imminent_raid_count(), 2u);
                                      }},
                             TMapCase{"ImminentRaidOfASubarea", TWireBytes().u8(221).u8(4).u16(0x0404).u8(3),
                                      [](const GameserverMessage& m) {
                                          const auto& raid = mapData(m).cyclopedia_map_data_imminent_raid();
                                          EXPECT_FALSE(raid.has_area_id());
                                          EXPECT_EQ(raid.subarea_id(), 0x0404u);
                                      }},
                             TMapCase{"Viewpoints",
                                      TWireBytes().u8(221).u8(5).u16(0x0505).u8(4).u8(1).coordinate(1, 2, 3).u8(1),
                                      [](const GameserverMessage& m) {
                                          const auto& viewpoints = mapData(m).cyclopedia_map_data_viewpoints();
                                          EXPECT_EQ(viewpoints.subarea_id(), 0x0505u);
                                          EXPECT_EQ(viewpoints.viewpoint_count(), 4u);
                                          EXPECT_EQ(viewpoints.cyclopedia_map_data_viewpoint_founds(0).position().y(),
                                                    2u);
                                          EXPECT_EQ(viewpoints.cyclopedia_map_data_viewpoint_founds(0).viewpoint_type(),
                                                    1);
                                      }},
                             TMapCase{"Passage", TWireBytes().u8(221).u8(6).coordinate(5, 6, 7).u8(2).u16(8).u16(9),
                                      [](const GameserverMessage& m) {
                                          ASSERT_EQ(mapData(m).cyclopedia_map_data_passages_size(), 1);
                                          EXPECT_EQ(mapData(m).cyclopedia_map_data_passages(0).reachable_subarea_ids(1),
                                                    9u);
                                      }},
                             TMapCase{"SubareaMonsters",
                                      TWireBytes().u8(221).u8(7).u8(1).u16(0x0606).u8(1).u16(0x0707).u8(1).u8(2),
                                      [](const GameserverMessage& m) {
                                          const auto& subarea = mapData(m).cyclopedia_map_data_sub_area_monsters(0);
                                          EXPECT_EQ(subarea.subarea_id(), 0x0606u);
                                          EXPECT_EQ(subarea.cyclopedia_map_monster_races(0).race_id(), 0x0707u);
                                          EXPECT_TRUE(subarea.cyclopedia_map_monster_races(0).is_known());
                                          EXPECT_EQ(subarea.cyclopedia_map_monster_races(0).occurrence(), 2);
                                      }},
                             TMapCase{"MonsterKnowledge", TWireBytes().u8(221).u8(8).u16(0x0808).u8(1),
                                      [](const GameserverMessage& m) {
                                          EXPECT_EQ(mapData(m).cyclopedia_monster_knowledge().race_id(), 0x0808u);
                                          EXPECT_TRUE(mapData(m).cyclopedia_monster_knowledge().is_known());
                                      }},
                             TMapCase{"AreaDonations",
                                      TWireBytes().u8(221).u8(9).u64(0x100000000ULL).u8(1).u16(0x0909).u8(1).u64(0x200000000ULL),
                                      [](const GameserverMessage& m) {
                                          const auto& donations = mapData(m).cyclopedia_map_data_area_donations();
                                          EXPECT_EQ(donations.donation_threshold(), 0x100000000ULL);
                                          EXPECT_TRUE(
                                              donations.cyclopedia_map_area_donations(0).improved_respawn_active());
                                          EXPECT_EQ(donations.cyclopedia_map_area_donations(0).donated_gold(),
                                                    0x200000000ULL);
                                      }},
                             TMapCase{"PlayerArea", TWireBytes().u8(221).u8(10).u16(0x0A0A),
                                      [](const GameserverMessage& m) {
                                          EXPECT_EQ(mapData(m).cyclopedia_map_player_area().area_id(), 0x0A0Au);
                                      }},
                             TMapCase{"AnUnknownKindIsOneByte", TWireBytes().u8(221).u8(11),
                                      [](const GameserverMessage& m) {
                                          EXPECT_FALSE(mapData(m).has_cyclopedia_map_data_static_marker());
                                          EXPECT_FALSE(mapData(m).has_cyclopedia_map_player_area());
                                      }}),
                         marok::test::TCaseNameMember());

INSTANTIATE_TEST_SUITE_P(
    Houses, ServerCyclopediaMapMessages,
    ::testing::Values(
        TMapCase{"AuctionWithBidderAndOwnLimit",
                 houseHead(0).text("Bo").u8(1).u8(2).u32(0x62000000).u64(0x300000000ULL).u64(0x400000000ULL),
                 [](const GameserverMessage& m) {
                     EXPECT_EQ(house(m).house_id(), 0x01010101u);
                     EXPECT_TRUE(house(m).is_rentable());
                     EXPECT_EQ(house(m).highest_bidder_name(), "Bo");
                     EXPECT_EQ(house(m).bid_disabled_reason(), 2u);
                     EXPECT_EQ(house(m).auction_end(), 0x62000000u);
                     EXPECT_EQ(house(m).highest_bid(), 0x300000000ULL);
                     EXPECT_EQ(house(m).own_bid_limit(), 0x400000000ULL);
                 }},
        TMapCase{"AuctionWithoutBidderOrOwnLimit", houseHead(0).text("").u8(0).u8(0),
                 [](const GameserverMessage& m) {
                     EXPECT_FALSE(house(m).has_auction_end());
                     EXPECT_FALSE(house(m).has_highest_bid());
                     EXPECT_FALSE(house(m).has_own_bid_limit());
                 }},
        TMapCase{"Unoccupied", houseHead(1),
                 [](const GameserverMessage& m) {
                     EXPECT_EQ(house(m).state(), 1);
                     EXPECT_FALSE(house(m).has_renter_name());
                 }},
        TMapCase{"RentedByAnother", houseHead(2).text("Cy").u32(5).u8(0),
                 [](const GameserverMessage& m) {
                     EXPECT_EQ(house(m).renter_name(), "Cy");
                     EXPECT_FALSE(house(m).is_own_house());
                     EXPECT_FALSE(house(m).has_move_out_disabled_reason());
                 }},
        TMapCase{"TransferPending", rented(3).u32(0x63000000).text("Di").u8(1).u64(5000).u8(1).u8(5).u8(6).u8(7),
                 [](const GameserverMessage& m) {
                     EXPECT_EQ(house(m).move_out_disabled_reason(), 3u);
                     EXPECT_EQ(house(m).transfer_disabled_reason(), 4u);
                     EXPECT_EQ(house(m).transfer_time(), 0x63000000u);
                     EXPECT_EQ(house(m).new_owner_name(), "Di");
                     EXPECT_TRUE(house(m).new_owner_accepted());
                     EXPECT_EQ(house(m).transfer_price(), 5000u);
                     EXPECT_EQ(house(m).accept_transfer_disabled_reason(), 5u);
                     EXPECT_EQ(house(m).reject_transfer_disabled_reason(), 6u);
                     EXPECT_EQ(house(m).cancel_transfer_disabled_reason(), 7u);
                 }},
        TMapCase{"MoveOutPending", rented(4).u32(0x64000000).u8(8),
                 [](const GameserverMessage& m) {
                     EXPECT_EQ(house(m).move_out_time(), 0x64000000u);
                     EXPECT_EQ(house(m).cancel_move_out_disabled_reason(), 8u);
                 }},
        TMapCase{
            "StaticData",
            TWireBytes().u8(198).u32(0x65000000).u8(1).u8(2).u8(3).u8(4).u8(5).u8(6).u8(1).u32(7).u16(2).u32(8).u32(9),
            [](const GameserverMessage& m) {
                const auto& data = m.GetExtension(GameserverMessageCyclopediaStaticHouseData::extension);
                EXPECT_EQ(data.bid_reference_time(), 0x65000000u);
                EXPECT_EQ(data.guildhall_limit(), 6u);
                EXPECT_EQ(data.primary_house_ids(0), 7u);
                ASSERT_EQ(data.secondary_house_ids_size(), 2);
                EXPECT_EQ(data.secondary_house_ids(1), 9u);
            }},
        TMapCase{"ASucceededBidReadsTheOutbidFlag", TWireBytes().u8(195).u32(0x0B0B0B0B).u8(1).u8(0).u8(1),
                 [](const GameserverMessage& m) {
                     EXPECT_EQ(action(m).house_id(), 0x0B0B0B0Bu);
                     EXPECT_EQ(action(m).action(), 1);
                     EXPECT_EQ(action(m).error_code(), 0u);
                     EXPECT_TRUE(action(m).has_been_outbidden());
                 }},
        TMapCase{"AFailedBidEndsAfterItsResult", TWireBytes().u8(195).u32(1).u8(1).u8(2),
                 [](const GameserverMessage& m) { EXPECT_FALSE(action(m).has_has_been_outbidden()); }},
        TMapCase{"AMoveOutEndsAfterItsResult", TWireBytes().u8(195).u32(1).u8(2).u8(0),
                 [](const GameserverMessage& m) { EXPECT_FALSE(action(m).has_has_been_outbidden()); }}),
    marok::test::TCaseNameMember());

}  // namespace
