/*
 * Verifies for a selection of enumeration fields that listed values are parsed into the field and
 * unlisted ones are preserved as unknown bytes. The table supplies message, field number and
 * sample values to the first test, which tells the two outcomes apart by where the value lands
 * relative to an unknown sentinel field. Two further tests use concrete messages to check
 * presence, defaults, copying and clearing after a rejection.
 */
#include "schematable.h"

#include "protocol/shared_bestiary.pb.h"
#include "protocol/shared_chat.pb.h"
#include "protocol/shared_highscores.pb.h"
#include "protocol/shared_houses_teams.pb.h"
#include "protocol/shared_store_services.pb.h"
#include "protocol/shared_store_transactions.pb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace marok::test;
namespace mpp = marok::protobuf::protocol;

// Binds sample values to a field of any message type. The prototype is a borrowed default
// instance, and the field number must match the schema for the accepted values to be recognised.
struct TEnumFieldCase
{
    const char* name;
    const google::protobuf::MessageLite* prototype;
    int field;
    std::vector<int64_t> valid;    // edges of the value set, all accepted
    std::vector<int64_t> invalid;  // the first values outside it
};

const std::vector<TEnumFieldCase>& enumFieldCases()
{
    // Most rows probe only the first value above the range, and just BuddyInfo.status adds -1
    // below a range that starts at 0. For vocation_filter -1 is an accepted value, so the lower
    // probe is -2. LootContainerInfo.category is sparse: 0, 26 and 32 are refused around the
    // accepted 1, 25, 27 and 31.
    static const std::vector<TEnumFieldCase> cases = {
        {"BuddyInfo.status", &mpp::BuddyInfo::default_instance(), 6, {0, 5}, {6, -1}},
        {"MonsterInClassification.unlock_state", &mpp::MonsterInClassification::default_instance(), 2, {0, 4}, {5}},
        {"MonsterInClassification.rarity", &mpp::MonsterInClassification::default_instance(), 3, {0, 3}, {4}},
        {"CreatureResistance.damage_type", &mpp::CreatureResistance::default_instance(), 1, {0, 11}, {12}},
        {"MonsterLoot.drop_count", &mpp::MonsterLoot::default_instance(), 3, {0, 1}, {2}},
        {"MonsterLoot.rarity", &mpp::MonsterLoot::default_instance(), 4, {0, 4}, {5}},
        {"MonsterBonusEffectDetails.bonus_type", &mpp::MonsterBonusEffectDetails::default_instance(), 4, {0, 2}, {3}},
        {"LootContainerInfo.category", &mpp::LootContainerInfo::default_instance(), 2, {1, 25, 27, 31}, {0, 26, 32}},
        {"WorldTransferTargetWorld.pvp_type", &mpp::WorldTransferTargetWorld::default_instance(), 4, {0, 4}, {5}},
        {"StoreServiceTypeRestrictedTournamentTicket.vocations", &mpp::StoreServiceTypeRestrictedTournamentTicket::default_instance(), 3, {0, 4}, {5}},
        {"ChildTransactionDetails.currency", &mpp::ChildTransactionDetails::default_instance(), 3, {0, 1}, {2}},
        {"HighscoreVocationFilterInfo.vocation_filter", &mpp::HighscoreVocationFilterInfo::default_instance(), 1, {-1, 4}, {-2, 5}},
        {"HighscoreEntry.vocation", &mpp::HighscoreEntry::default_instance(), 4, {0, 4}, {5}},
        {"HouseData.state", &mpp::HouseData::default_instance(), 3, {0, 4}, {5}},
        {"TeamFinderActivity.type", &mpp::TeamFinderActivity::default_instance(), 1, {0, 4}, {5}},
        {"TeamFinderMember.vocation", &mpp::TeamFinderMember::default_instance(), 4, {0, 4}, {5}},
        {"TeamFinderMember.status", &mpp::TeamFinderMember::default_instance(), 5, {0, 4}, {5}},
    };
    return cases;
}

// Parsed after an unknown sentinel field, an accepted value is written back in front of it
// (a known field); a rejected one keeps its place behind it (an unknown field), byte for
// byte as received, so negative values keep their ten-byte form.
TEST(SharedEnumClosure, ValuesOutsideTheSetAreKeptAsUnknownBytes)
{
    // The sentinel must use a number that none of the listed messages declares, because the test
    // depends on it staying among the unknown bytes.
    const std::string sentinel = varintField(1000, 7);
    for (const TEnumFieldCase& c : enumFieldCases()) {
        SCOPED_TRACE(c.name);
        for (int64_t value : c.valid) {
            SCOPED_TRACE(value);
            const std::string field = signedField(c.field, value);
            // HouseData.state with 4 arrives as sentinel, 18 04 and must leave as 18 04, sentinel.
            EXPECT_EQ(toHex(reserialize(*c.prototype, sentinel + field)), toHex(field + sentinel));
        }
        for (int64_t value : c.invalid) {
            SCOPED_TRACE(value);
            const std::string input = sentinel + signedField(c.field, value);
            // HouseData.state with 5 must leave exactly as it came, sentinel first, then 18 05.
            EXPECT_EQ(toHex(reserialize(*c.prototype, input)), toHex(input));
        }
    }
}

TEST(SharedEnumClosure, RejectedValueLeavesTheFieldUnsetAtItsDefault)
{
    mpp::LootContainerInfo loot;
    ASSERT_TRUE(loot.ParseFromString(varintField(2, 26)));
    // Presence is what separates a refused value from a received default, as the getter returns
    // CATEGORY_ARMORS in both cases.
    EXPECT_FALSE(loot.has_category());
    EXPECT_EQ(loot.category(), mpp::CATEGORY_ARMORS);
    EXPECT_EQ(toHex(loot.unknown_fields()), "10 1a");

    mpp::BuddyInfo buddy;
    ASSERT_TRUE(buddy.ParseFromString(varintField(1, 42) + varintField(6, 6)));
    EXPECT_EQ(buddy.character_id(), 42u);
    EXPECT_FALSE(buddy.has_status());
    EXPECT_EQ(buddy.status(), mpp::BUDDY_STATUS_OFFLINE);

    mpp::HouseData house;
    ASSERT_TRUE(house.ParseFromString(varintField(3, 5)));
    EXPECT_FALSE(house.has_state());
    // The message has no known content left, so these bytes can only come from the unknown fields.
    EXPECT_EQ(house.SerializeAsString(), varintField(3, 5));
}

// The unknown bytes survive a copy and go away with Clear().
TEST(SharedEnumClosure, UnknownBytesFollowCopiesAndClear)
{
    mpp::WorldTransferTargetWorld world;
    ASSERT_TRUE(world.ParseFromString(lengthField(1, "Ankh") + varintField(4, 9)));
    mpp::WorldTransferTargetWorld copy = world;
    EXPECT_EQ(copy.SerializeAsString(), world.SerializeAsString());
    copy.Clear();
    EXPECT_TRUE(copy.SerializeAsString().empty());
    // Reading the original after clearing the copy shows that each message owns its unknown bytes:
    // 20 is the tag of field 4, 09 the refused value.
    EXPECT_EQ(toHex(world.unknown_fields()), "20 09");
}

}  // namespace
