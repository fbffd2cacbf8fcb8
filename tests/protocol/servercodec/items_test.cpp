// Item messages: stash, depot search, loot containers, object names and inventory counts.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "protobuf/protocol/gameserver_depot_search.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/shared_bestiary.pb.h"
#include "protobuf/protocol/shared_forge.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace items_test {

// The one type id that the test's type sets list as upgradeable, so a tier byte follows it on the
// wire; other ids used here, such as 400, carry none.
constexpr unsigned UPGRADEABLE_TYPE = 303;

using TItemCase = marok::test::TServerMessageCase;

// Each case pairs a message's bytes with a check of the decoded result. The fixture's shared
// routine does the decoding, so a new message needs a new case and no new test body.
class ServerItemMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerItemMessages, AreReadUpToTheNextOpcode)
{
    marok::appearances::TAppearanceTypeSets sets;
    // The other sets stay empty, so no type id but 303 is marked as carrying extra bytes.
    sets.upgradeable = {UPGRADEABLE_TYPE};
    expectReadUpToTheNextOpcode(GetParam(), sets);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ServerItemMessages,
    ::testing::Values(
        TItemCase{"NoObjectInfos", TWireBytes().u8(244).u8(0),
                  [](const GameserverMessage& m) {
                      // The zero after the opcode is the number of entries, and an empty list is a
                      // valid message.
                      EXPECT_EQ(m.GetExtension(GameserverMessageObjectInfo::extension).object_names_size(), 0);
                  }},
        TItemCase{"DepotSearchResultsCarryTiersOfUpgradeableTypesOnly",
                  TWireBytes().u8(148).u16(2).u16(UPGRADEABLE_TYPE).u8(2).u16(10).u16(400).u16(11),
                  [](const GameserverMessage& m) {
                      // Two entries follow: 303 with tier 2 and count 10, then 400 with count 11.
                      // Reading a tier for 400 as well would shift the bytes of its count.
                      const auto& counts =
                          m.GetExtension(GameserverMessageDepotSearchResult::extension).object_counts();
                      EXPECT_EQ(counts[0].object().tier(), 2u);
                      EXPECT_EQ(counts[0].count(), 10u);
                      // Presence is tested, not the value: a tier of 0 would read the same as a
                      // missing one.
                      EXPECT_FALSE(counts[1].object().has_tier());
                      EXPECT_EQ(counts[1].count(), 11u);
                  }},
        TItemCase{
            "EmptyDepotSearchDetails", TWireBytes().u8(153).u16(UPGRADEABLE_TYPE).u8(1).u32(0).u8(0).u32(0).u8(0).u8(0),
            [](const GameserverMessage& m) {
                EXPECT_EQ(m.GetExtension(GameserverMessageDepotSearchDetailList::extension).object_type().tier(), 1u);
            }},
        TItemCase{"LootContainersCategoryFirst", TWireBytes().u8(192).u8(1).u8(2).u8(1).u16(2854).u8(2).u16(2869),
                  [](const GameserverMessage& m) {
                      const auto& update = m.GetExtension(GameserverMessageUpdateLootContainers::extension);
                      // The second entry is 2, 2869: category byte before type id. Reading them
                      // the other way round would give neither this id nor the category below.
                      EXPECT_EQ(update.containers(1).container_type_id(), 2869u);
                      EXPECT_EQ(static_cast<int>(update.containers(0).category()), 1);
                  }},
        TItemCase{"Stash", TWireBytes().u8(41).u16(1).u16(3031).u32(100000).u16(7),
                  [](const GameserverMessage& m) {
                      const auto& stash = m.GetExtension(GameserverMessageStash::extension);
                      // 100000 does not fit in 16 bits, so this holds only if the count is read as
                      // 32 bits.
                      EXPECT_EQ(stash.items(0).count(), 100000u);
                      EXPECT_EQ(stash.remaining_depot_stash_slots(), 7u);
                  }}),
    marok::test::TCaseNameMember());

}  // namespace items_test
