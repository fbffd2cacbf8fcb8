// Prey and hunting-task messages: the slot's state byte decides the items that follow, also
// when it names no known state.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

using TPreyCase = marok::test::TServerMessageCase;

// Holds no state of its own. Its single instantiation feeds each case to both TEST_P bodies, so
// the byte layouts below are tested whole as well as cut short.
class ServerPreyMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerPreyMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

TEST_P(ServerPreyMessages, LoseOnlyTheirPacketWhenCut)
{
    expectEveryCutToLoseOnlyItsPacket(GetParam());
}

// The reference points into m and must not be kept longer than m. An unset extension reads as the
// default instance, so its has_ checks give false.
const GameserverMessagePreyData& prey(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessagePreyData::extension);
}

const GameserverMessagePreyHuntingTaskData& task(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessagePreyHuntingTaskData::extension);
}

// A prey slot up to its state; the rest is the state's.
TWireBytes preySlot(unsigned state)
{
    // Opcode 232, slot id 1, then the state byte. Cases append what their state needs and wrap the
    // whole in preyTail, which keeps the wire order head, state items, tail.
    return TWireBytes().u8(232).u8(1).u8(state);
}

// The two items every prey slot ends with: the free reroll time and the extension option.
TWireBytes preyTail(TWireBytes bytes)
{
    // The bytes arrive by value as the outermost call, so the tail lands after everything the
    // state has written. The numbers here and in expectPreyTail have to change together.
    return bytes.u32(3600).u8(1);
}

// A hunting task up to its state.
TWireBytes taskSlot(unsigned state)
{
    // Opcode 187 and slot id 2. There is no tail helper for tasks: each case writes the closing
    // u32 reroll time itself, and no option byte comes after it.
    return TWireBytes().u8(187).u8(2).u8(state);
}

// Run last by each prey slot case. The tail sits behind the state's items, so a state that reads
// too many or too few bytes shifts these values and fails here, even when its own fields look
// right.
void expectPreyTail(const GameserverMessage& m)
{
    EXPECT_EQ(prey(m).prey_id(), 1u);
    EXPECT_EQ(prey(m).time_until_free_list_reroll(), 3600u);
    EXPECT_EQ(prey(m).auto_extend_type(), PREY_AUTO_BONUS_REROLL);
}

// Expects the bytes u8(2), u16(0x0123), u8(7), which the states 2, 4 and 6 write in their cases.
// The two halves of 0x0123 differ, so a wrong byte order would be noticed.
void expectBonus(const GameserverMessage& m)
{
    EXPECT_EQ(prey(m).bonus_type(), PREY_BONUS_XP_BONUS);
    EXPECT_EQ(prey(m).bonus_value(), 0x0123u);
    EXPECT_EQ(prey(m).bonus_grade(), 7u);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ServerPreyMessages,
    ::testing::Values(
        TPreyCase{"TimeLeft", TWireBytes().u8(231).u8(2).u16(7100),
                  [](const GameserverMessage& m) {
                      // This message has no state byte: the slot id is followed directly by the
                      // time as u16.
                      const auto& left = m.GetExtension(GameserverMessagePreyTimeLeft::extension);
                      EXPECT_EQ(left.prey_id(), 2u);
                      EXPECT_EQ(left.time_left(), 7100u);
                  }},
        TPreyCase{"PricesInWireOrder", TWireBytes().u8(233).u32(0x10001).u8(2).u8(3).u32(0x40004).u32(0x50005).u8(6).u8(7),
                  [](const GameserverMessage& m) {
                      // The low digits run from 1 to 7 in wire order, so two swapped prices cannot
                      // go unnoticed. The u32 values also have a high part, as in 0x10001, which a
                      // 16-bit read would drop.
                      const auto& prices = m.GetExtension(GameserverMessagePreyPrices::extension);
                      EXPECT_EQ(prices.list_reroll_price(), 0x10001u);
                      EXPECT_EQ(prices.bonus_reroll_price(), 2u);
                      EXPECT_EQ(prices.choose_prey_price(), 3u);
                      EXPECT_EQ(prices.hunting_task_gold_reroll_price(), 0x40004u);
                      EXPECT_EQ(prices.hunting_task_cancel_price(), 0x50005u);
                      EXPECT_EQ(prices.hunting_task_race_selection_price(), 6u);
                      EXPECT_EQ(prices.hunting_task_reward_reroll_price(), 7u);
                  }},
        TPreyCase{"SlotLocked", preyTail(preySlot(0).u8(1)),
                  [](const GameserverMessage& m) {
                      EXPECT_EQ(prey(m).state(), PREY_STATE_LOCKED);
                      // Only the locked state has this byte between the state and the tail. Here 1
                      // means the store; the locked hunting task below covers the value 0.
                      EXPECT_EQ(prey(m).unlock_option(), PREY_ONLOCK_OPTION_STORE);
                      expectPreyTail(m);
                  }},
        TPreyCase{"SlotInactiveIsSevenBytes", preyTail(preySlot(1)),
                  [](const GameserverMessage& m) {
                      // The seven bytes are those after the opcode: slot id, state, four for the
                      // reroll time and one for the option. Nothing belongs to the state itself.
                      EXPECT_EQ(prey(m).state(), PREY_STATE_INACTIVE);
                      EXPECT_FALSE(prey(m).has_unlock_option());
                      EXPECT_FALSE(prey(m).has_bonus_type());
                      expectPreyTail(m);
                  }},
        TPreyCase{"SlotActiveWithOneMonster",
                  preyTail(preySlot(2).text("Rat").u16(21).u8(1).u8(2).u8(3).u8(4).u8(5).u8(2).u16(0x0123).u8(7).u16(900)),
                  [](const GameserverMessage& m) {
                      // The active state holds exactly one monster and therefore sends no count;
                      // the name starts right after the state byte.
                      ASSERT_EQ(prey(m).name_and_outfits_size(), 1);
                      EXPECT_EQ(prey(m).name_and_outfits(0).name(), "Rat");
                      EXPECT_EQ(prey(m).name_and_outfits(0).outfit().outfit_id(), 21u);
                      // The outfit id 21 is followed by four colour bytes, 1 to 4, and then the
                      // addons byte 5. Detail is the fourth colour.
                      EXPECT_EQ(prey(m).name_and_outfits(0).outfit().colors().detail(), 4u);
                      EXPECT_EQ(prey(m).name_and_outfits(0).outfit().addons(), 5u);
                      expectBonus(m);
                      EXPECT_EQ(prey(m).time_left(), 900u);
                      expectPreyTail(m);
                  }},
        TPreyCase{"SlotGridSelection",
                  preyTail(preySlot(3).u8(2).text("Rat").u16(21).u32(0).u8(0).text("Bat").u16(0).u16(3031)),
                  [](const GameserverMessage& m) {
                      ASSERT_EQ(prey(m).name_and_outfits_size(), 2);
                      // Four colour bytes of zero, written as one u32, leave the colours unset
                      // although the outfit id is 21.
                      EXPECT_FALSE(prey(m).name_and_outfits(0).outfit().has_colors());
                      // An outfit id of 0 changes the layout: a u16 object type follows in place
                      // of the colours and addons. Reading five bytes here would run into the
                      // tail.
                      EXPECT_EQ(prey(m).name_and_outfits(1).outfit().object_type_id(), 3031u);
                      EXPECT_FALSE(prey(m).has_bonus_type());
                      expectPreyTail(m);
                  }},
        TPreyCase{"SlotGridSelectionWithMonsterChangeReadsTheBonusFirst",
                  preyTail(preySlot(4).u8(2).u16(0x0123).u8(7).u8(1).text("Wolf").u16(27).u32(0).u8(0)),
                  [](const GameserverMessage& m) {
                      // States 4 and 6 put the bonus before their list, while the active state
                      // puts it after the monster. The count byte of the grid comes only after the
                      // grade.
                      expectBonus(m);
                      ASSERT_EQ(prey(m).name_and_outfits_size(), 1);
                      EXPECT_EQ(prey(m).name_and_outfits(0).name(), "Wolf");
                      // The bonus comes without a remaining time here; only the active state
                      // writes one, 900 in its case.
                      EXPECT_FALSE(prey(m).has_time_left());
                      expectPreyTail(m);
                  }},
        TPreyCase{"SlotBestiarySelection", preyTail(preySlot(5).u16(2).u16(0x0101).u16(0x0202)),
                  [](const GameserverMessage& m) {
                      // The race list is counted by a u16, where the monster grids use a u8, and
                      // its entries are bare u16 ids without names or outfits.
                      ASSERT_EQ(prey(m).race_ids_size(), 2);
                      EXPECT_EQ(prey(m).race_ids(1), 0x0202u);
                      expectPreyTail(m);
                  }},
        TPreyCase{"SlotBestiarySelectionWithMonsterChange",
                  preyTail(preySlot(6).u8(2).u16(0x0123).u8(7).u16(1).u16(0x0303)),
                  [](const GameserverMessage& m) {
                      // Same bonus block as in state 4, then the u16 count and the ids of state 5.
                      expectBonus(m);
                      EXPECT_EQ(prey(m).race_ids(0), 0x0303u);
                      expectPreyTail(m);
                  }},
        TPreyCase{"SlotOfAnUnknownStateReadsOnlyTheTail", preyTail(preySlot(7)),
                  [](const GameserverMessage& m) {
                      // State 7 names nothing known. The field stays unset, no state items are
                      // read, and the tail is expected directly after the state byte.
                      EXPECT_FALSE(prey(m).has_state());
                      expectPreyTail(m);
                  }},
        TPreyCase{"HuntingTaskBaseData",
                  TWireBytes().u8(186).u16(2).u16(0x0111).u8(1).u16(0x0222).u8(9).u8(1).u8(3).u8(4).u16(100).u16(5)
                      .u16(400).u16(15),
                  [](const GameserverMessage& m) {
                      const auto& base = m.GetExtension(GameserverMessagePreyHuntingTaskBaseData::extension);
                      ASSERT_EQ(base.prey_hunting_task_race_and_difficulties_size(), 2);
                      EXPECT_EQ(base.prey_hunting_task_race_and_difficulties(0).race_id(), 0x0111u);
                      EXPECT_EQ(base.prey_hunting_task_race_and_difficulties(0).difficulty(), 1);
                      // Difficulty 9 is unknown and stays unset, but the race entry is kept.
                      // Decoding must stay aligned, because the ratings follow right behind it.
                      EXPECT_FALSE(base.prey_hunting_task_race_and_difficulties(1).has_difficulty());
                      ASSERT_EQ(base.prey_hunting_task_difficulty_reward_ratings_size(), 1);
                      const auto& rating = base.prey_hunting_task_difficulty_reward_ratings(0);
                      EXPECT_EQ(rating.difficulty(), 3);
                      EXPECT_EQ(rating.reward_rating(), 4u);
                      // A rating sends its small hunt before its big one, and each hunt as amount,
                      // then reward: 100 and 5, then 400 and 15.
                      EXPECT_EQ(rating.small_hunt().amount(), 100u);
                      EXPECT_EQ(rating.small_hunt().reward(), 5u);
                      EXPECT_EQ(rating.big_hunt().amount(), 400u);
                      EXPECT_EQ(rating.big_hunt().reward(), 15u);
                  }},
        TPreyCase{"HuntingTaskLocked", taskSlot(0).u8(0).u32(60),
                  [](const GameserverMessage& m) {
                      EXPECT_EQ(task(m).slot_id(), 2u);
                      // The option byte 0 means premium or store, in contrast to the 1 in the
                      // locked prey slot.
                      EXPECT_EQ(task(m).unlock_option(), PREY_ONLOCK_OPTION_PREMIUM_OR_STORE);
                      EXPECT_EQ(task(m).time_until_free_list_reroll(), 60u);
                  }},
        TPreyCase{"HuntingTaskExhausted", taskSlot(1).u32(60),
                  [](const GameserverMessage& m) {
                      EXPECT_EQ(task(m).state(), PREY_HUNTING_TASK_STATE_EXHAUSTED);
                      // An exhausted task sends nothing but the reroll time after its state, so
                      // the list must be empty.
                      EXPECT_EQ(task(m).prey_hunting_task_race_and_unlock_states_size(), 0);
                  }},
        TPreyCase{"HuntingTaskSelectionGrid", taskSlot(2).u16(2).u16(0x0101).u8(1).u16(0x0202).u8(0).u32(60),
                  [](const GameserverMessage& m) {
                      ASSERT_EQ(task(m).prey_hunting_task_race_and_unlock_states_size(), 2);
                      // Each entry is a u16 race id and one flag byte, after a u16 count. The
                      // first flag is 1, the second 0.
                      EXPECT_TRUE(task(m).prey_hunting_task_race_and_unlock_states(0).big_hunt_unlocked());
                      EXPECT_EQ(task(m).prey_hunting_task_race_and_unlock_states(1).race_id(), 0x0202u);
                  }},
        TPreyCase{"HuntingTaskSelectionAll", taskSlot(3).u16(1).u16(0x0303).u8(1).u32(60),
                  [](const GameserverMessage& m) {
                      // State 3 uses the same counted layout as state 2.
                      EXPECT_EQ(task(m).prey_hunting_task_race_and_unlock_states(0).race_id(), 0x0303u);
                  }},
        TPreyCase{"HuntingTaskRunningReadsTheAmountToHuntFirst",
                  taskSlot(4).u16(0x0404).u8(1).u16(1000).u16(250).u8(3).u32(60),
                  [](const GameserverMessage& m) {
                      // A running task has a single race and sends no count for it, yet it is
                      // stored in the same list as the selectable races.
                      ASSERT_EQ(task(m).prey_hunting_task_race_and_unlock_states_size(), 1);
                      const auto& race = task(m).prey_hunting_task_race_and_unlock_states(0);
                      EXPECT_EQ(race.race_id(), 0x0404u);
                      // No unlock flag is on the wire in this state. The field is nevertheless
                      // expected to be set, with the value false; the byte 1 after the race id is
                      // the selected hunt size instead.
                      EXPECT_TRUE(race.has_big_hunt_unlocked());
                      EXPECT_FALSE(race.big_hunt_unlocked());
                      EXPECT_TRUE(task(m).big_hunt_amount_selected());
                      // The target of 1000 precedes the progress of 250. The two differ, so this
                      // case settles their order, which the finished task with 400 twice cannot
                      // do.
                      EXPECT_EQ(task(m).amount_to_hunt(), 1000u);
                      EXPECT_EQ(task(m).amount_hunted(), 250u);
                      EXPECT_EQ(task(m).reward_rating(), 3u);
                      EXPECT_EQ(task(m).time_until_free_list_reroll(), 60u);
                  }},
        TPreyCase{"HuntingTaskFinished", taskSlot(5).u16(0x0505).u8(0).u16(400).u16(400).u8(5).u32(60),
                  [](const GameserverMessage& m) {
                      EXPECT_EQ(task(m).state(), PREY_HUNTING_TASK_STATE_FINISHED);
                      EXPECT_EQ(task(m).amount_hunted(), 400u);
                  }},
        TPreyCase{"HuntingTaskOfAnUnknownState", taskSlot(6).u32(60),
                  [](const GameserverMessage& m) {
                      // As with prey slots, an unknown state byte leaves the field unset, and only
                      // the common part, here the reroll time, is read after it.
                      EXPECT_FALSE(task(m).has_state());
                      EXPECT_EQ(task(m).time_until_free_list_reroll(), 60u);
                  }},
        TPreyCase{"KillTrackingReadsItsNameAndFullOutfit",
                  TWireBytes().u8(209).text("Orc").u16(5).u8(1).u8(2).u8(3).u8(4).u8(1).u8(0),
                  [](const GameserverMessage& m) {
                      const auto& kill = m.GetExtension(GameserverMessageKillTracking::extension);
                      EXPECT_EQ(kill.name_and_outfit().name(), "Orc");
                      // The colours are 1 to 4, so torso is the second. One more byte, 0, follows
                      // the addons in this case: the message does not end with the outfit.
                      EXPECT_EQ(kill.name_and_outfit().outfit().colors().torso(), 2u);
                      EXPECT_EQ(kill.name_and_outfit().outfit().addons(), 1u);
                  }}),
    marok::test::TCaseNameMember());

}  // namespace
