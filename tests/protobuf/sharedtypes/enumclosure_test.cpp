/*
 * Checks closed protobuf enumerations at the byte level: a value the schema lists is stored in its
 * field, and one it does not list is kept among the message's unknown bytes. A static table names
 * the message, field number and test values, and the first test feeds every row through parse and
 * serialize, reading acceptance from the order of the output bytes. The other two tests use
 * generated accessors to look at what a rejected value leaves behind, and at how its bytes behave
 * under copying and Clear(). The byte strings come from the helpers of schematable.h, and the
 * tests share no state except the constant table.
 */
#include "schematable.h"

#include "protobuf/protocol/shared_bestiary.pb.h"
#include "protobuf/protocol/shared_bosstiary.pb.h"
#include "protobuf/protocol/shared_character_info.pb.h"
#include "protobuf/protocol/shared_character_trade.pb.h"
#include "protobuf/protocol/shared_chat.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/shared_cyclopedia_map.pb.h"
#include "protobuf/protocol/shared_friends.pb.h"
#include "protobuf/protocol/shared_highscores.pb.h"
#include "protobuf/protocol/shared_houses_teams.pb.h"
#include "protobuf/protocol/shared_imbuing.pb.h"
#include "protobuf/protocol/shared_inspection.pb.h"
#include "protobuf/protocol/shared_market.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protobuf/protocol/shared_outfit_change.pb.h"
#include "protobuf/protocol/shared_rewards.pb.h"
#include "protobuf/protocol/shared_spell_imbuement_updates.pb.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"
#include "protobuf/protocol/shared_store_transactions.pb.h"
#include "protobuf/protocol/shared_tournament.pb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace marok::test;
namespace mpp = marok::protobuf::protocol;

// One row of the closure table. The generic MessageLite pointer lets a single loop drive unrelated
// message types, since parsing and writing need no generated accessors. A new field therefore
// needs only a new row and its header.
struct TEnumFieldCase
{
    // Only used for SCOPED_TRACE, so that a failure in the shared loop names the row it came from.
    const char* name;
    // Points at the message's default instance, which the protobuf library owns and keeps for the
    // life of the program. The row must neither delete it nor change it.
    const google::protobuf::MessageLite* prototype;
    // The field number on the wire, which has to agree with the schema. With a number the message
    // does not declare, the valid values would stay behind the sentinel and the first loop of the
    // test would fail.
    int field;
    std::vector<int64_t> valid;    // edges of the value set, all accepted
    std::vector<int64_t> invalid;  // the first values outside it
};

// The table is a function-local static, so it is built on the first call and then handed out by
// reference, after which the default instances can be used without depending on static
// initialization order across source files. The lists hold sample values, not whole sets: {0, 5}
// with {6, -1} probes both ends of a dense range. Sparse sets need more, as in
// LootContainerInfo.category, where 25 and 27 are accepted but 26 is not, a gap that the ends 1
// and 31 alone would not reveal. Where -1 is itself accepted, as in CharacterInfoSkill.skill_type,
// the value below the range is -2.
const std::vector<TEnumFieldCase>& enumFieldCases()
{
    // One row per enumeration field: the edges of its set, the values just outside it and the
    // first gap of a sparse set. Fields sharing an enumeration each have their row, so a
    // field declared with the wrong one shows.
    static const std::vector<TEnumFieldCase> cases = {
        {"InventoryObjectPosition.inventory_position",
         &mpp::InventoryObjectPosition::default_instance(),
         1,
         {0, 13},
         {14, -1}},
        {"AvailableOutfitData.outfit_type", &mpp::AvailableOutfitData::default_instance(), 3, {0, 3}, {4, -1}},
        {"AvailableOutfitData.source", &mpp::AvailableOutfitData::default_instance(), 5, {0, 2}, {3, -1}},
        {"ShowOffSocketConfiguration.direction",
         &mpp::ShowOffSocketConfiguration::default_instance(),
         4,
         {0, 3},
         {4, -1}},
        {"PreyHuntingTaskRaceAndDifficulty.difficulty",
         &mpp::PreyHuntingTaskRaceAndDifficulty::default_instance(),
         2,
         {0, 5},
         {6, -1}},
        {"BuddyInfo.status", &mpp::BuddyInfo::default_instance(), 6, {0, 5}, {6, -1}},
        {"MarketOffer.state", &mpp::MarketOffer::default_instance(), 5, {1, 3}, {4, 0}},
        {"BothGenderOutfits.gender_to_show", &mpp::BothGenderOutfits::default_instance(), 1, {1, 2}, {3, 0}},
        {"StoreVisualisation.visualisation_type", &mpp::StoreVisualisation::default_instance(), 1, {0, 4}, {5, -1}},
        {"StoreOpenParameters.open_type", &mpp::StoreOpenParameters::default_instance(), 1, {0, 5}, {6, -1}},
        {"StoreOpenParameters.category_deeplink", &mpp::StoreOpenParameters::default_instance(), 2, {0, 7}, {8, -1}},
        {"StoreOpenParameters.offer_deeplink", &mpp::StoreOpenParameters::default_instance(), 4, {0, 15}, {16, -1}},
        {"StoreOpenParameters.sort_order", &mpp::StoreOpenParameters::default_instance(), 7, {0, 3}, {4, -1}},
        {"StoreOpenParameters.deeplink_source", &mpp::StoreOpenParameters::default_instance(), 8, {0, 3}, {4, -1}},
        {"StoreCategory.state", &mpp::StoreCategory::default_instance(), 3, {0, 3}, {4, -1}},
        {"StoreOfferQuantityConfiguration.currency",
         &mpp::StoreOfferQuantityConfiguration::default_instance(),
         9,
         {0, 2},
         {3, -1}},
        {"StoreOffer.try_on", &mpp::StoreOffer::default_instance(), 4, {0, 2}, {3, -1}},
        {"StoreTransactionHistory.history_type", &mpp::StoreTransactionHistory::default_instance(), 3, {0, 2}, {3, -1}},
        {"BlessingCount.blessing", &mpp::BlessingCount::default_instance(), 1, {0, 1, 128, 256}, {257, -1, 3, 5}},
        {"BlessingHistoryEntry.usage", &mpp::BlessingHistoryEntry::default_instance(), 2, {0, 6}, {7, -1}},
        {"DailyReward.type", &mpp::DailyReward::default_instance(), 1, {1, 2}, {3, 0}},
        {"DailyRewardHistoryEntry.type", &mpp::DailyRewardHistoryEntry::default_instance(), 2, {0, 2}, {3, -1}},
        {"MonsterInClassification.unlock_state", &mpp::MonsterInClassification::default_instance(), 2, {0, 4}, {5, -1}},
        {"MonsterInClassification.rarity", &mpp::MonsterInClassification::default_instance(), 3, {0, 3}, {4, -1}},
        {"CreatureResistance.damage_type", &mpp::CreatureResistance::default_instance(), 1, {0, 11}, {12, -1}},
        {"MonsterLoot.drop_count", &mpp::MonsterLoot::default_instance(), 3, {0, 1}, {2, -1}},
        {"MonsterLoot.rarity", &mpp::MonsterLoot::default_instance(), 4, {0, 4}, {5, -1}},
        {"MonsterBonusEffectDetails.bonus_type",
         &mpp::MonsterBonusEffectDetails::default_instance(),
         4,
         {0, 2},
         {3, -1}},
        {"LootContainerInfo.category", &mpp::LootContainerInfo::default_instance(), 2, {1, 25, 27, 31}, {32, 0, 26}},
        {"WorldTransferTargetWorld.pvp_type", &mpp::WorldTransferTargetWorld::default_instance(), 4, {0, 4}, {5, -1}},
        {"StoreServiceTypeRestrictedTournamentTicket.vocations",
         &mpp::StoreServiceTypeRestrictedTournamentTicket::default_instance(),
         3,
         {0, 4},
         {5, -1}},
        {"FriendDataError.error", &mpp::FriendDataError::default_instance(), 1, {0, 2}, {3, -1}},
        {"FriendListEntry.friend_group", &mpp::FriendListEntry::default_instance(), 3, {0, 3}, {4, -1}},
        {"CyclopediaMapUnlockedArea.explore_grade",
         &mpp::CyclopediaMapUnlockedArea::default_instance(),
         2,
         {0, 3},
         {4, -1}},
        {"CyclopediaMapDataRaid.change", &mpp::CyclopediaMapDataRaid::default_instance(), 2, {0, 1}, {2, -1}},
        {"CyclopediaMapDataViewpointFound.viewpoint_type",
         &mpp::CyclopediaMapDataViewpointFound::default_instance(),
         2,
         {0, 1},
         {2, -1}},
        {"CyclopediaMapMonsterRace.occurrence", &mpp::CyclopediaMapMonsterRace::default_instance(), 3, {0, 2}, {3, -1}},
        {"ChildTransactionDetails.currency", &mpp::ChildTransactionDetails::default_instance(), 3, {0, 1}, {2, -1}},
        {"CharacterInfoSkill.skill_type",
         &mpp::CharacterInfoSkill::default_instance(),
         1,
         {-1, 1, 6, 11, 13},
         {14, -2, 0, 2, 12}},
        {"CharacterInfoStorePurchases.hireling_jobs",
         &mpp::CharacterInfoStorePurchases::default_instance(),
         9,
         {0, 3},
         {4, -1}},
        {"CharacterInfoKill.status", &mpp::CharacterInfoKill::default_instance(), 3, {0, 4}, {5, -1}},
        {"HighscoreVocationFilterInfo.vocation_filter",
         &mpp::HighscoreVocationFilterInfo::default_instance(),
         1,
         {-1, 4},
         {5, -2}},
        {"TournamentInfoPurchaseData.ticket_purchase_state",
         &mpp::TournamentInfoPurchaseData::default_instance(),
         1,
         {0, 3},
         {4, -1}},
        {"TournamentInfoPurchaseData.possible_ticket_action",
         &mpp::TournamentInfoPurchaseData::default_instance(),
         4,
         {0, 2},
         {3, -1}},
        {"TournamentInfoPhaseData.current_phase",
         &mpp::TournamentInfoPhaseData::default_instance(),
         4,
         {0, 2},
         {3, -1}},
        {"TournamentInfoServerConfigurationData.playtime_type",
         &mpp::TournamentInfoServerConfigurationData::default_instance(),
         3,
         {0, 2},
         {3, -1}},
        {"TournamentLeaderBoardEntry.rank_movement",
         &mpp::TournamentLeaderBoardEntry::default_instance(),
         7,
         {0, 2},
         {3, -1}},
        {"HouseData.state", &mpp::HouseData::default_instance(), 3, {0, 4}, {5, -1}},
        {"TeamFinderActivity.type", &mpp::TeamFinderActivity::default_instance(), 1, {0, 4}, {5, -1}},
        {"TeamFinderMember.status", &mpp::TeamFinderMember::default_instance(), 5, {0, 4}, {5, -1}},
        {"HighlightsCategoryTextual.category",
         &mpp::HighlightsCategoryTextual::default_instance(),
         1,
         {0, 13},
         {14, -1}},
        {"BosstiaryBossDetail.rarity", &mpp::BosstiaryBossDetail::default_instance(), 4, {0, 2}, {3, -1}},
        {"BosstiaryEntry.unlock_grade", &mpp::BosstiaryEntry::default_instance(), 3, {0, 3}, {4, -1}},
        {"SpellDataModification.kind", &mpp::SpellDataModification::default_instance(), 2, {0, 2}, {3, -1}},
        {"BossSlotData.unlock_grade", &mpp::BossSlotData::default_instance(), 6, {0, 3}, {4, -1}},
        {"CharacterInfoCombatStatistics.attack_damage_type",
         &mpp::CharacterInfoCombatStatistics::default_instance(),
         4,
         {0, 11},
         {12, -1}},
        {"CharacterInfoCombatStatistics.special_attack_damage_type",
         &mpp::CharacterInfoCombatStatistics::default_instance(),
         6,
         {0, 11},
         {12, -1}},
        {"CharacterInfoMagicSkillBoost.damage_type",
         &mpp::CharacterInfoMagicSkillBoost::default_instance(),
         1,
         {0, 11},
         {12, -1}},
        {"CharacterTradeBaseData.vocation", &mpp::CharacterTradeBaseData::default_instance(), 3, {0, 4}, {5, -1}},
        {"CharacterTradeBaseData.world_type", &mpp::CharacterTradeBaseData::default_instance(), 6, {0, 4}, {5, -1}},
        {"EquipmentDamageReduction.damage_type",
         &mpp::EquipmentDamageReduction::default_instance(),
         1,
         {0, 11},
         {12, -1}},
        {"FriendSettingsEntry.friend_group", &mpp::FriendSettingsEntry::default_instance(), 1, {0, 3}, {4, -1}},
        {"HighscoreEntry.vocation", &mpp::HighscoreEntry::default_instance(), 4, {0, 4}, {5, -1}},
        {"ImbueableItemInfo.inventory_position", &mpp::ImbueableItemInfo::default_instance(), 1, {0, 13}, {14, -1}},
        {"InspectObjectInformation.inventory_position",
         &mpp::InspectObjectInformation::default_instance(),
         5,
         {0, 13},
         {14, -1}},
        {"MonsterBonusEffect.bonus_type", &mpp::MonsterBonusEffect::default_instance(), 4, {0, 2}, {3, -1}},
        {"PreyHuntingTaskDifficultyRewardRating.difficulty",
         &mpp::PreyHuntingTaskDifficultyRewardRating::default_instance(),
         1,
         {0, 5},
         {6, -1}},
        {"ShowOffSocketData.direction", &mpp::ShowOffSocketData::default_instance(), 4, {0, 3}, {4, -1}},
        {"StoreOfferQuantityConfiguration.highlight_state",
         &mpp::StoreOfferQuantityConfiguration::default_instance(),
         7,
         {0, 3},
         {4, -1}},
        {"StoreTransactionHistory.currency", &mpp::StoreTransactionHistory::default_instance(), 6, {0, 2}, {3, -1}},
        {"TeamFinderMember.vocation", &mpp::TeamFinderMember::default_instance(), 4, {0, 4}, {5, -1}},
        {"TeamFinderTeam.status", &mpp::TeamFinderTeam::default_instance(), 4, {0, 4}, {5, -1}},
        {"TournamentInfoCurrentTicketConfiguration.vocation",
         &mpp::TournamentInfoCurrentTicketConfiguration::default_instance(),
         2,
         {0, 4},
         {5, -1}},
        {"TournamentInfoServerConfigurationData.pvp_type",
         &mpp::TournamentInfoServerConfigurationData::default_instance(),
         1,
         {0, 4},
         {5, -1}},
        {"TournamentInfoTicketConfigurationData.vocations",
         &mpp::TournamentInfoTicketConfigurationData::default_instance(),
         3,
         {0, 4},
         {5, -1}},
        {"TournamentLeaderBoardEntry.vocation",
         &mpp::TournamentLeaderBoardEntry::default_instance(),
         4,
         {0, 4},
         {5, -1}},
    };
    return cases;
}

// Parsed after an unknown sentinel field, an accepted value is written back in front of it
// (a known field); a rejected one keeps its place behind it (an unknown field), byte for
// byte as received, so negative values keep their ten-byte form.
TEST(SharedEnumClosure, ValuesOutsideTheSetAreKeptAsUnknownBytes)
{
    // Field 1000 with value 7 encodes as c0 3e 07, because the tag 1000 << 3 is 8000. The number
    // must stay undeclared in every message of the table. If a message declared it, the sentinel
    // would be parsed as a known field and the order of the output would no longer tell accepted
    // from rejected.
    const std::string sentinel = varintField(1000, 7);
    for (const TEnumFieldCase& c : enumFieldCases()) {
        SCOPED_TRACE(c.name);
        // These values also guard the loop below. A wrong field number or message type would make
        // any value unknown, so the rejected ones would pass for the wrong reason, but the
        // accepted ones would then fail here.
        for (int64_t value : c.valid) {
            SCOPED_TRACE(value);
            // The values are signed because some sets contain -1. An enumeration value goes on the
            // wire as a sign-extended 64-bit varint, so -1 takes nine ff bytes and a final 01,
            // while 5 takes a single byte.
            const std::string field = signedField(c.field, value);
            // For BuddyInfo.status and value 5 the input is c0 3e 07 30 05 and the expected output
            // is 30 05 c0 3e 07, since known fields are written before the stored unknown bytes.
            // Value 0 must come back as 30 00: the fields track presence, so a zero that was
            // received is written again. Rows for repeated fields work the same way, as a single
            // element is written with its own tag.
            EXPECT_EQ(toHex(reserialize(*c.prototype, sentinel + field)), toHex(field + sentinel));
        }
        for (int64_t value : c.invalid) {
            SCOPED_TRACE(value);
            const std::string input = sentinel + signedField(c.field, value);
            // Input and output must be equal here, because sentinel and value are both unknown and
            // unknown bytes are written in the order they arrived. BuddyInfo.status with 6 gives
            // c0 3e 07 30 06 on both sides. Were 6 accepted, 30 06 would move to the front and the
            // comparison would fail.
            EXPECT_EQ(toHex(reserialize(*c.prototype, input)), toHex(input));
        }
    }
}

// Looks at the same rule through the generated accessors, which the table cannot reach through
// MessageLite. A caller has to test has_...() first, because the getter of an unset field returns
// its default and gives no hint that a value was received and refused.
TEST(SharedEnumClosure, RejectedValueLeavesTheFieldUnsetAtItsDefault)
{
    mpp::LootContainerInfo loot;
    // The value 26 lies in the gap between 25 and 27. Parsing must still succeed, as an unlisted
    // enumeration value is no parse error, and ASSERT_TRUE ends the test if it does, since the
    // checks below would then mean nothing.
    ASSERT_TRUE(loot.ParseFromString(varintField(2, 26)));
    EXPECT_FALSE(loot.has_category());
    EXPECT_EQ(loot.category(), mpp::CATEGORY_ARMORS);
    // The tag of field 2 as a varint is 2 << 3 = 0x10 and 26 is 0x1a, so the refused value stays
    // readable as raw bytes even though category() does not show it.
    EXPECT_EQ(toHex(loot.unknown_fields()), "10 1a");

    mpp::BuddyInfo buddy;
    // A good field 1 precedes the refused field 6, to show that the rejection stays local:
    // character_id keeps 42 while status, whose highest accepted value is 5, remains unset.
    ASSERT_TRUE(buddy.ParseFromString(varintField(1, 42) + varintField(6, 6)));
    EXPECT_EQ(buddy.character_id(), 42u);
    EXPECT_FALSE(buddy.has_status());
    EXPECT_EQ(buddy.status(), mpp::BUDDY_STATUS_OFFLINE);

    mpp::HouseData house;
    ASSERT_TRUE(house.ParseFromString(varintField(3, 5)));
    EXPECT_FALSE(house.has_state());
    // No known field is set, so the whole output, 18 05, comes from the unknown bytes. A program
    // that parses and forwards such a message passes on the value it could not interpret.
    EXPECT_EQ(house.SerializeAsString(), varintField(3, 5));
}

// The unknown bytes survive a copy and go away with Clear().
TEST(SharedEnumClosure, UnknownBytesFollowCopiesAndClear)
{
    mpp::WorldTransferTargetWorld world;
    // Field 4 accepts 0 to 4, so 9 is refused and kept as 20 09. Field 1 is there so that the
    // message holds known and unknown content at once and the copy has to carry both.
    ASSERT_TRUE(world.ParseFromString(lengthField(1, "Ankh") + varintField(4, 9)));
    mpp::WorldTransferTargetWorld copy = world;
    EXPECT_EQ(copy.SerializeAsString(), world.SerializeAsString());
    // Clear() runs on the copy only. It must drop the unknown bytes as well as the fields, or a
    // reused message object would write out leftovers from an earlier parse.
    copy.Clear();
    EXPECT_TRUE(copy.SerializeAsString().empty());
    // Checked after the copy was cleared, so it also proves that the two messages do not share
    // their unknown bytes. Field 1 is absent from the result because it was parsed as a known
    // field.
    EXPECT_EQ(toHex(world.unknown_fields()), "20 09");
}

}  // namespace
