// Daily reward, imbuing and exaltation forge messages.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_daily_reward.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_npctrade.pb.h"
#include "protobuf/protocol/shared_forge.pb.h"
#include "protobuf/protocol/shared_imbuing.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protobuf/protocol/shared_rewards.pb.h"
#include "protobuf/protocol/shared_spell_imbuement_updates.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace rewards_test {

using TRewardCase = marok::test::TServerMessageCase;

// The ids differ in what the decoder reads behind them: a tier byte for the first, a count byte
// for the second, nothing for the third.
constexpr unsigned TIERED_TYPE = 3100;
constexpr unsigned STACKED_TYPE = 3031;
constexpr unsigned PLAIN_TYPE = 3079;

// Both tests pass these sets to the fixture, since the bytes alone do not tell whether an object
// id has a tier or a count behind it. PLAIN_TYPE is left out of both sets on purpose for the
// cases. Moving an id to another set changes the wire layout its cases have to write.
marok::appearances::TAppearanceTypeSets rewardSets()
{
    marok::appearances::TAppearanceTypeSets sets;
    sets.upgradeable = {TIERED_TYPE};
    sets.cumulative = {STACKED_TYPE};
    return sets;
}

// The three instantiations further down share this suite, and with it the object sets, which is
// why each TEST_P body passes rewardSets() along with its case.
class ServerRewardMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerRewardMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam(), rewardSets());
}

TEST_P(ServerRewardMessages, LoseOnlyTheirPacketWhenCut)
{
    expectEveryCutToLoseOnlyItsPacket(GetParam(), rewardSets());
}

// The three accessors here return references into m, which has to stay alive while they are used.
// For an unset extension they give the default instance, whose has_ checks are all false.
const GameserverMessageOpenRewardWall& wall(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageOpenRewardWall::extension);
}

const GameserverMessageExaltationResult& result(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageExaltationResult::extension);
}

const GameserverMessageImbuingDialogRefresh& imbuing(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageImbuingDialogRefresh::extension);
}

// An exaltation result up to its fusion bonus: fuse, success, a tiered input and a plain result.
TWireBytes exaltationResult(unsigned fusionBonus)
{
    // The tiered input takes one byte, 2, for its tier, while the plain result takes none, so the
    // bonus byte follows its id directly. What comes after the bonus depends on its value and is
    // appended by each case.
    return TWireBytes().u8(138).u8(0).u8(1).u16(TIERED_TYPE).u8(2).u16(PLAIN_TYPE).u8(fusionBonus);
}

// One imbuement with one astral source.
TWireBytes imbuementData()
{
    // In wire order: id, name, description, category, icon, duration, premium flag, then the
    // counted sources, gold cost, success rate and protection cost. A source puts its name between
    // its type and its u16 count. Used for an imbuement in a slot as well as for one on offer,
    // because both have this same layout.
    return TWireBytes()
        .u32(0x0A0B0C0D)
        .text("Vampirism")
        .text("Life leech")
        .text("Support")
        .u16(12)
        .u32(72000)
        .u8(1)
        .u8(1)
        .u16(0x0E0E)
        .text("Vampire teeth")
        .u16(25)
        .u32(15000)
        .u8(90)
        .u32(0x00100000);
}

// Counterpart of imbuementData(); the two have to be changed together.
void expectImbuementData(const ImbuementData& imbuement)
{
    EXPECT_EQ(imbuement.imbuement_id(), 0x0A0B0C0Du);
    EXPECT_EQ(imbuement.name(), "Vampirism");
    EXPECT_EQ(imbuement.description(), "Life leech");
    EXPECT_EQ(imbuement.category(), "Support");
    EXPECT_EQ(imbuement.icon_id(), 12u);
    EXPECT_EQ(imbuement.duration(), 72000u);
    EXPECT_TRUE(imbuement.premium_only());
    // Ends only this helper on failure, not the calling check. It keeps the reads of source 0
    // below from going out of range.
    ASSERT_EQ(imbuement.imbuement_astral_sources_size(), 1);
    EXPECT_EQ(imbuement.imbuement_astral_sources(0).object().type_id(), 0x0E0Eu);
    EXPECT_EQ(imbuement.imbuement_astral_sources(0).name(), "Vampire teeth");
    EXPECT_EQ(imbuement.imbuement_astral_sources(0).object().count(), 25u);
    EXPECT_EQ(imbuement.gold_cost(), 15000u);
    EXPECT_EQ(imbuement.success_rate(), 90u);
    EXPECT_EQ(imbuement.protection_gold_cost(), 0x00100000u);
}

INSTANTIATE_TEST_SUITE_P(
    DailyReward, ServerRewardMessages,
    ::testing::Values(
        TRewardCase{"CollectionState", TWireBytes().u8(222).u8(1),
                    [](const GameserverMessage& m) {
                        // The message is a single flag byte after its opcode.
                        EXPECT_TRUE(m.GetExtension(GameserverMessageDailyRewardCollectionState::extension)
                                        .daily_reward_ready_to_pick_up());
                    }},
        TRewardCase{"WallFullyCollectableWithoutStreakValues",
                    TWireBytes().u8(226).u8(1).u32(0x61000000).u8(3).u8(0).u8(0).u16(12),
                    [](const GameserverMessage& m) {
                        EXPECT_TRUE(wall(m).using_reward_shrine());
                        EXPECT_EQ(wall(m).next_reward_unlock_time(), 0x61000000u);
                        EXPECT_EQ(wall(m).next_reward_position(), 3u);
                        EXPECT_EQ(wall(m).collectable_state(), DAILY_REWARD_FULLY_COLLECTABLE);
                        // The collectable state 0 is the one that sends no text; the next byte is
                        // already the streak state.
                        EXPECT_FALSE(wall(m).has_collectable_state_text());
                        EXPECT_EQ(wall(m).streak_state(), DAILY_REWARD_STREAK_ALREADY_COLLECTED);
                        // Streak state 0 skips both the expiry time and the jokers. The streak
                        // length, a u16, still follows and closes the message, as it does for each
                        // streak state.
                        EXPECT_FALSE(wall(m).has_streak_expiry_time());
                        EXPECT_FALSE(wall(m).has_jokers_needed());
                        EXPECT_EQ(wall(m).streak_length(), 12u);
                    }},
        TRewardCase{"WallWithAnExpiredStreak",
                    TWireBytes().u8(226).u8(0).u32(1).u8(0).u8(2).text("Come back later").u8(1).u16(2).u16(0),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(wall(m).collectable_state_text(), "Come back later");
                        // Streak state 1 sends the jokers, 2, but no expiry time, and then the
                        // length, here 0.
                        EXPECT_FALSE(wall(m).has_streak_expiry_time());
                        EXPECT_EQ(wall(m).jokers_needed(), 2u);
                    }},
        TRewardCase{"WallWithARunningStreak",
                    TWireBytes().u8(226).u8(0).u32(1).u8(0).u8(1).text("Partly").u8(2).u32(0x62000000).u16(1).u16(5),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(wall(m).streak_state(), DAILY_REWARD_STREAK_RUNNING);
                        // Streak state 2 is the fullest form: a u32 expiry time, the jokers as u16
                        // and then the length.
                        EXPECT_EQ(wall(m).streak_expiry_time(), 0x62000000u);
                        EXPECT_EQ(wall(m).jokers_needed(), 1u);
                        EXPECT_EQ(wall(m).streak_length(), 5u);
                    }},
        TRewardCase{"WallOfUnknownStatesStillReadsTheText",
                    TWireBytes().u8(226).u8(0).u32(1).u8(0).u8(9).text("?").u8(9).u16(5),
                    [](const GameserverMessage& m) {
                        // State 9 is unknown, so the field stays unset, but the text is read all
                        // the same: only state 0 goes without it. An unknown streak state reads
                        // neither expiry nor jokers, just the length 5.
                        EXPECT_FALSE(wall(m).has_collectable_state());
                        EXPECT_EQ(wall(m).collectable_state_text(), "?");
                        EXPECT_FALSE(wall(m).has_streak_state());
                    }},
        TRewardCase{"BasicWithPickedAndFixedRewards",
                    TWireBytes()
                        .u8(228)
                        .u8(1)
                        // Free reward: pick two of one object, its data not on the wire.
                        .u8(1)
                        .u8(2)
                        .u8(1)
                        .u16(STACKED_TYPE)
                        .text("Coins")
                        .u32(0x00010001)
                        // Premium reward: an object, wildcards 1 and 2, a boost, an unknown kind.
                        .u8(2)
                        .u8(5)
                        .u8(1)
                        .u16(TIERED_TYPE)
                        .text("Ring")
                        .u8(3)
                        .u8(2)
                        .u8(1)
                        .u8(2)
                        .u8(2)
                        .u8(3)
                        .u16(30)
                        .u8(9)
                        .u8(1)
                        .text("Regeneration")
                        .u8(2)
                        .u8(7),
                    [](const GameserverMessage& m) {
                        const auto& basic = m.GetExtension(GameserverMessageDailyRewardBasic::extension);
                        ASSERT_EQ(basic.daily_reward_sets_size(), 1);
                        const DailyReward& free = basic.daily_reward_sets(0).free_reward();
                        EXPECT_EQ(free.type(), DAILY_REWARD_PICK_ITEMS);
                        // For a pick reward, type 1, the pick count 2 is followed by the object
                        // count 1. They differ here, so mixing them up would show.
                        EXPECT_EQ(free.pick_count(), 2u);
                        ASSERT_EQ(free.objects_size(), 1);
                        EXPECT_EQ(free.objects(0).object().type_id(), STACKED_TYPE);
                        // STACKED_TYPE is in the cumulative set, yet reward objects send no count
                        // behind their id. The name follows at once, and the count extension must
                        // remain unset.
                        EXPECT_FALSE(free.objects(0).object().HasExtension(CumulativeObject::cumulative_object));
                        EXPECT_EQ(free.objects(0).name(), "Coins");
                        EXPECT_EQ(free.objects(0).weight(), 0x00010001u);
                        // The sums belong to fixed rewards only; a pick reward does not even have
                        // them at zero.
                        EXPECT_FALSE(free.has_prey_wildcards());
                        const DailyReward& premium = basic.daily_reward_sets(0).premium_reward();
                        EXPECT_EQ(premium.type(), DAILY_REWARD_FIXED_ITEMS);
                        ASSERT_EQ(premium.objects_size(), 1);
                        // The tiered ring shows the same for upgradeable types: its name comes
                        // right after the id, with no tier byte, and the byte 3 after the name is
                        // the count.
                        EXPECT_EQ(premium.objects(0).object().type_id(), TIERED_TYPE);
                        EXPECT_EQ(premium.objects(0).count(), 3u);
                        // Wildcard entries are added up, not overwritten: the entries with 1 and 2
                        // give 3.
                        EXPECT_EQ(premium.prey_wildcards(), 3u);
                        EXPECT_EQ(premium.xp_boost(), 30u);
                        // The fifth entry has the unknown kind 9 and nothing but its kind byte.
                        // These fields lie behind it, so they come out right only if that entry
                        // consumed no further bytes.
                        ASSERT_EQ(basic.resting_area_bonus_entries_size(), 1);
                        EXPECT_EQ(basic.resting_area_bonus_entries(0).bonus_name(), "Regeneration");
                        EXPECT_EQ(basic.resting_area_bonus_entries(0).needed_reward_streak_length(), 2u);
                        EXPECT_EQ(basic.resting_area_bonus_day_limit(), 7u);
                    }},
        TRewardCase{
            "BasicFixedRewardWithoutSumsHasThemAtZero", TWireBytes().u8(228).u8(1).u8(2).u8(0).u8(7).u8(0).u8(0),
            [](const GameserverMessage& m) {
                const auto& set = m.GetExtension(GameserverMessageDailyRewardBasic::extension).daily_reward_sets(0);
                // A fixed reward with no entries still has both sums present, with the value 0. A
                // reader can thus tell it from a reward without sums.
                EXPECT_TRUE(set.free_reward().has_prey_wildcards());
                EXPECT_EQ(set.free_reward().prey_wildcards(), 0u);
                EXPECT_TRUE(set.free_reward().has_xp_boost());
                EXPECT_FALSE(set.premium_reward().has_type()) << "type 7 is no reward type and reads nothing";
            }},
        TRewardCase{"History", TWireBytes().u8(229).u8(1).u32(0x60000000).u8(2).text("Joker").u16(14),
                    [](const GameserverMessage& m) {
                        const auto& history = m.GetExtension(GameserverMessageDailyRewardHistory::extension);
                        ASSERT_EQ(history.daily_reward_history_entries_size(), 1);
                        const auto& entry = history.daily_reward_history_entries(0);
                        EXPECT_EQ(entry.timestamp(), 0x60000000u);
                        // The type byte 2 is a gained joker. After the text comes the new streak
                        // length as u16.
                        EXPECT_EQ(entry.type(), DAILY_REWARD_HISTORY_GAINJOKER);
                        EXPECT_EQ(entry.description(), "Joker");
                        EXPECT_EQ(entry.new_reward_streak_length(), 14u);
                    }}),
    marok::test::TCaseNameMember());

// A further prefix for the same suite. The prefixes keep the test names apart, so that the daily
// reward and forge lists can each have a case called History.
INSTANTIATE_TEST_SUITE_P(
    Imbuing, ServerRewardMessages,
    ::testing::Values(
        TRewardCase{"DialogOfATieredItemWithAFreeAndAnImbuedSlot",
                    TWireBytes(TWireBytes().u8(235).u16(TIERED_TYPE).u8(3).u8(2).u8(0).u8(1))
                        .raw(imbuementData())
                        .u32(3600)
                        .u32(500)
                        .u16(1)
                        .raw(imbuementData())
                        .u32(2)
                        .u16(0x0E0E)
                        .u16(40)
                        .u16(0x0F0F)
                        .u16(0),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(imbuing(m).object_type_id(), TIERED_TYPE);
                        // The id is in the upgradeable set, so the byte 3 after it is the tier,
                        // and only the next byte, 2, counts the slots.
                        EXPECT_EQ(imbuing(m).tier(), 3u);
                        ASSERT_EQ(imbuing(m).imbuement_slots_size(), 2);
                        EXPECT_TRUE(imbuing(m).imbuement_slots(0).has_imbued());
                        // A free slot is one byte, 0. The flag is expected to be present and
                        // false, while the imbuement itself stays unset.
                        EXPECT_FALSE(imbuing(m).imbuement_slots(0).imbued());
                        EXPECT_FALSE(imbuing(m).imbuement_slots(0).has_imbuement());
                        const auto& imbued = imbuing(m).imbuement_slots(1);
                        expectImbuementData(imbued.imbuement());
                        // An imbued slot continues after its flag with the whole imbuement, then
                        // the remaining time and the price for clearing it, both u32.
                        EXPECT_EQ(imbued.remaining_time(), 3600u);
                        EXPECT_EQ(imbued.clear_price(), 500u);
                        ASSERT_EQ(imbuing(m).imbuements_size(), 1);
                        expectImbuementData(imbuing(m).imbuements(0));
                        // Two lists close the dialog, with counts of different width: u16 for the
                        // imbuements on offer, u32 for the astral sources.
                        ASSERT_EQ(imbuing(m).astral_sources_size(), 2);
                        EXPECT_EQ(imbuing(m).astral_sources(0).count(), 40u);
                        // The second source has a count of 0 and is still listed.
                        EXPECT_EQ(imbuing(m).astral_sources(1).type_id(), 0x0F0Fu);
                    }},
        TRewardCase{"DialogOfAPlainItemHasNoTier", TWireBytes().u8(235).u16(PLAIN_TYPE).u8(0).u16(0).u32(0),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(imbuing(m).object_type_id(), PLAIN_TYPE);
                        // No tier byte is read for a type outside the upgradeable set. The 0 after
                        // the id is the slot count, followed by the two empty lists; taking it for
                        // a tier would shift them by one byte.
                        EXPECT_FALSE(imbuing(m).has_tier());
                    }},
        TRewardCase{"Durations",
                    TWireBytes()
                        .u8(93)
                        .u8(2)
                        .u8(1)
                        .u16(STACKED_TYPE)
                        .u8(4)
                        .u8(2)
                        .u8(0)
                        .u8(1)
                        .text("Void")
                        .u16(8)
                        .u32(1800)
                        .u8(1)
                        .u8(55)
                        .u16(PLAIN_TYPE)
                        .u8(0),
                    [](const GameserverMessage& m) {
                        const auto& durations = m.GetExtension(GameserverMessageImbuementDurations::extension);
                        ASSERT_EQ(durations.imbueable_items_size(), 2);
                        const auto& head = durations.imbueable_items(0);
                        // The position byte comes before the object; 1 is the head.
                        EXPECT_EQ(head.inventory_position(), INVENTORY_POSITION_HEAD);
                        // The cumulative type sends its count, 4, between the id and the slot
                        // count. The imbuement slots can be found only when that byte is read.
                        EXPECT_EQ(head.object().GetExtension(CumulativeObject::cumulative_object).count(), 4u);
                        ASSERT_EQ(head.imbuements_size(), 2);
                        // An unused slot consists of its 0 flag alone. The used one behind it adds
                        // name, icon, remaining seconds and the running flag.
                        EXPECT_FALSE(head.imbuements(0).slot_used());
                        EXPECT_FALSE(head.imbuements(0).has_name());
                        EXPECT_EQ(head.imbuements(1).name(), "Void");
                        EXPECT_EQ(head.imbuements(1).icon_id(), 8u);
                        EXPECT_EQ(head.imbuements(1).remaining_seconds(), 1800u);
                        EXPECT_TRUE(head.imbuements(1).is_running());
                        // Position 55 is unknown and stays unset, but the item is kept together
                        // with its object. As a plain type it has no byte between its id and the
                        // slot count 0.
                        EXPECT_FALSE(durations.imbueable_items(1).has_inventory_position());
                        EXPECT_EQ(durations.imbueable_items(1).object().type_id(), PLAIN_TYPE);
                    }}),
    marok::test::TCaseNameMember());

INSTANTIATE_TEST_SUITE_P(
    Forge, ServerRewardMessages,
    ::testing::Values(
        TRewardCase{"BaseDataGivesEachCostItsGroupsClassification",
                    TWireBytes()
                        .u8(134)
                        .u8(2)
                        .u8(1)
                        .u8(1)
                        .u8(0)
                        .u64(0x200000000ULL)
                        .u8(4)
                        .u8(2)
                        .u8(1)
                        .u64(10)
                        .u8(2)
                        .u64(20)
                        .u8(2)
                        .u8(3)
                        .u8(4)
                        .u8(5)
                        .u8(6)
                        .u8(7)
                        .u8(8)
                        .u8(9)
                        .u8(10)
                        .u8(11)
                        .u8(12),
                    [](const GameserverMessage& m) {
                        const auto& base = m.GetExtension(GameserverMessageExaltationBaseData::extension);
                        // The groups are flattened into one list: one cost from the first group
                        // and two from the second make 3.
                        ASSERT_EQ(base.gold_costs_size(), 3);
                        EXPECT_EQ(base.gold_costs(0).classification(), 1u);
                        // 0x200000000 does not fit in 32 bits and would read as 0 if its upper
                        // half were dropped.
                        EXPECT_EQ(base.gold_costs(0).gold_cost(), 0x200000000ULL);
                        // The classification 4 is sent once for its group and must be repeated in
                        // each of its costs; the tier is sent for each cost.
                        EXPECT_EQ(base.gold_costs(2).classification(), 4u);
                        EXPECT_EQ(base.gold_costs(2).tier(), 2u);
                        EXPECT_EQ(base.gold_costs(2).gold_cost(), 20u);
                        // Eleven single bytes with the values 2 to 12 close the message. The
                        // numbers rise by one, so the first, the fifth and the last are enough to
                        // show a byte that was left out or read twice.
                        EXPECT_EQ(base.dust_per_sliver(), 2u);
                        EXPECT_EQ(base.current_dust_limit(), 6u);
                        EXPECT_EQ(base.improved_tier_loss_percent(), 12u);
                    }},
        TRewardCase{"DialogRefresh",
                    TWireBytes()
                        .u8(135)
                        .u16(1)
                        .u8(2)
                        .u16(TIERED_TYPE)
                        .u8(1)
                        .u16(2)
                        .u16(PLAIN_TYPE)
                        .u16(3)
                        .u8(1)
                        .u16(1)
                        .u16(TIERED_TYPE)
                        .u8(4)
                        .u16(1)
                        .u16(1)
                        .u16(0x0777)
                        .u16(9)
                        .u8(100),
                    [](const GameserverMessage& m) {
                        const auto& refresh = m.GetExtension(GameserverMessageExaltationDialogRefresh::extension);
                        // The fusion groups are counted by a u16 and the objects in a group by a
                        // u8. For transfers it is the other way round: a u8 for the groups, a u16
                        // for the sources and targets.
                        ASSERT_EQ(refresh.fusion_groups_size(), 1);
                        ASSERT_EQ(refresh.fusion_groups(0).objects_size(), 2);
                        // Object counts follow the object data: the tiered type has its tier 1 and
                        // then the u16 count 2, the plain type just the count 3.
                        EXPECT_EQ(refresh.fusion_groups(0).objects(0).object().tier(), 1u);
                        EXPECT_EQ(refresh.fusion_groups(0).objects(1).count(), 3u);
                        ASSERT_EQ(refresh.transfer_groups_size(), 1);
                        EXPECT_EQ(refresh.transfer_groups(0).sources(0).object().tier(), 4u);
                        // A target keeps type and count side by side in one message, while sources
                        // and fusion entries wrap the object separately from its count.
                        EXPECT_EQ(refresh.transfer_groups(0).targets(0).type_id(), 0x0777u);
                        EXPECT_EQ(refresh.transfer_groups(0).targets(0).count(), 9u);
                        EXPECT_EQ(refresh.current_dust_limit(), 100u);
                    }},
        TRewardCase{"History", TWireBytes().u8(136).u16(2).u16(5).u8(1).u32(0x60000001).u8(3).text("Fused").u8(1),
                    [](const GameserverMessage& m) {
                        const auto& history = m.GetExtension(GameserverMessageExaltationHistory::extension);
                        // The current page comes before the number of pages, both u16; the u8
                        // behind them counts the entries on this page.
                        EXPECT_EQ(history.current_page(), 2u);
                        EXPECT_EQ(history.page_count(), 5u);
                        ASSERT_EQ(history.entries_size(), 1);
                        EXPECT_EQ(history.entries(0).timestamp(), 0x60000001u);
                        // The action is kept as the plain number from the wire. The highlight flag
                        // comes last, behind the text.
                        EXPECT_EQ(history.entries(0).action(), 3u);
                        EXPECT_EQ(history.entries(0).details(), "Fused");
                        EXPECT_TRUE(history.entries(0).highlighted());
                    }},
        TRewardCase{"ResultWithNoCoreCostReadsTheCores", exaltationResult(2).u8(6),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(result(m).action(), EXALTATION_ACTION_FUSE);
                        EXPECT_TRUE(result(m).success());
                        EXPECT_EQ(result(m).input_object().tier(), 2u);
                        // The plain result type has no tier, so the field is unset instead of
                        // zero.
                        EXPECT_FALSE(result(m).result_object().has_tier());
                        EXPECT_EQ(result(m).fusion_bonus(), 2);
                        // Bonus 2 is the value that is followed by the core count, one byte
                        // holding 6 here.
                        EXPECT_EQ(result(m).core_count(), 6u);
                        EXPECT_FALSE(result(m).has_bonus_object());
                    }},
        TRewardCase{"ResultWithNoGoldCostEndsAfterTheBonus", exaltationResult(3),
                    [](const GameserverMessage& m) {
                        // Nothing follows a bonus of 3. Neither optional field may be set, and the
                        // next opcode starts directly after the bonus byte.
                        EXPECT_FALSE(result(m).has_core_count());
                        EXPECT_FALSE(result(m).has_bonus_object());
                    }},
        TRewardCase{"ResultWithAnObjectBonusReadsItsType", exaltationResult(5).u16(TIERED_TYPE).u8(7),
                    [](const GameserverMessage& m) {
                        // With bonus 5, an object id and a tier byte follow the bonus in place of
                        // a core count.
                        EXPECT_EQ(result(m).bonus_object().type_id(), TIERED_TYPE);
                        EXPECT_EQ(result(m).bonus_object().tier(), 7u);
                    }},
        TRewardCase{"ResultWithAnUnknownBonusEndsAfterIt", exaltationResult(9),
                    [](const GameserverMessage& m) { EXPECT_FALSE(result(m).has_fusion_bonus()); }}),
    marok::test::TCaseNameMember());

}  // namespace rewards_test
