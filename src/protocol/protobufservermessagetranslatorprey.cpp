// Bodies of the prey slots and the prey hunting tasks; the slot's state byte shapes the rest.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// Wire values of the state byte that parsePreyData switches on. A value without a constant here,
// such as 1, matches neither of its switches, so only the fields common to all states are read for
// it. A new state with a body of its own needs a constant and a case, or its first bytes would be
// taken for the reroll time.
constexpr quint8 PREY_LOCKED = 0;
constexpr quint8 PREY_ACTIVE = 2;
constexpr quint8 PREY_GRID_SELECTION = 3;
constexpr quint8 PREY_GRID_SELECTION_CHANGE_MONSTER = 4;
constexpr quint8 PREY_BESTIARY_SELECTION = 5;
constexpr quint8 PREY_BESTIARY_SELECTION_CHANGE_MONSTER = 6;

// Numbered separately from the prey states: 3 is a grid selection for a prey slot but
// HUNTING_TASK_SELECTION_ALL here, so the two sets are not interchangeable.
constexpr quint8 HUNTING_TASK_LOCKED = 0;
constexpr quint8 HUNTING_TASK_SELECTION_GRID = 2;
constexpr quint8 HUNTING_TASK_SELECTION_ALL = 3;
constexpr quint8 HUNTING_TASK_RUNNING = 4;
constexpr quint8 HUNTING_TASK_FINISHED = 5;

// Smallest wire sizes of the listed elements, for checking counts against the bytes left.
// A name and outfit is at least a name, a zero look type and an object type id.
constexpr quint64 MIN_NAME_AND_OUTFIT_BYTES = 2 + 2 + 2;
constexpr quint64 MIN_RACE_AND_DIFFICULTY_BYTES = 2 + 1;
// Difficulty and rating take one byte each, then the small and the big hunt take an amount and a
// reward of two bytes each. That makes 10 bytes, so a count of 3 needs at least 30 bytes left.
constexpr quint64 MIN_REWARD_RATING_BYTES = 1 + 1 + 4 + 4;
constexpr quint64 MIN_RACE_AND_UNLOCK_STATE_BYTES = 2 + 1;

}  // namespace

// Fills one entry in place, for the single monster of an active prey as well as for each monster
// of a grid list. The name has to be read before the outfit, as both vary in length and nothing on
// the wire marks where the outfit begins.
void TProtobufServerMessageTranslator::readNameAndOutfit(NameAndOutfit& nameAndOutfit)
{
    nameAndOutfit.set_name(m_cursor.readStringAsUtf8());
    readOutfit(*nameAndOutfit.mutable_outfit(), true, true, true);
}

void TProtobufServerMessageTranslator::parsePreyTimeLeft(GameserverMessagePreyTimeLeft& message)
{
    message.set_prey_id(m_cursor.readUInt8());
    message.set_time_left(m_cursor.readUInt16());
}

// The widths differ from price to price: the list reroll, gold reroll and cancel prices take four
// bytes, the other four take one, 16 bytes in all. A wrong width would shift every price after it.
void TProtobufServerMessageTranslator::parsePreyPrices(GameserverMessagePreyPrices& message)
{
    message.set_list_reroll_price(m_cursor.readUInt32());
    message.set_bonus_reroll_price(m_cursor.readUInt8());
    message.set_choose_prey_price(m_cursor.readUInt8());
    message.set_hunting_task_gold_reroll_price(m_cursor.readUInt32());
    message.set_hunting_task_cancel_price(m_cursor.readUInt32());
    message.set_hunting_task_race_selection_price(m_cursor.readUInt8());
    message.set_hunting_task_reward_reroll_price(m_cursor.readUInt8());
}

// Works in three steps: slot and state, then a body chosen by the state, then a trailer that is
// read for every state. The switches use the raw state byte rather than the enum stored in the
// message. A locked slot takes 1 + 1 + 1 + 4 + 1 = 8 bytes.
void TProtobufServerMessageTranslator::parsePreyData(GameserverMessagePreyData& message)
{
    message.set_prey_id(m_cursor.readUInt8());
    const quint8 state = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessagePreyData::set_state, &PreyState_IsValid, state, "PreyData.state");

    // Shared by the active state and both change-monster states, which carry the same four bytes:
    // type, 16-bit value and grade. It advances the cursor, so it must be called exactly where the
    // bonus stands on the wire.
    auto readBonus = [&] {
        setCheckedEnum(message, &GameserverMessagePreyData::set_bonus_type, &PreyBonus_IsValid, m_cursor.readUInt8(),
                       "PreyData.bonus_type");
        message.set_bonus_value(m_cursor.readUInt16());
        message.set_bonus_grade(m_cursor.readUInt8());
    };
    // This switch reads what precedes a selection list. The change-monster states pass through
    // both switches, so their bonus is consumed here before the list below; swapping the switches
    // would read the bonus bytes as a count.
    switch (state) {
    case PREY_LOCKED:
        setCheckedEnum(message, &GameserverMessagePreyData::set_unlock_option, &PreyOnlockOption_IsValid,
                       m_cursor.readUInt8(), "PreyData.unlock_option");
        break;
    // An active prey has exactly one monster, sent without a count, and it goes into the same
    // repeated field that the grid states fill with several.
    case PREY_ACTIVE:
        readNameAndOutfit(*message.add_name_and_outfits());
        readBonus();
        message.set_time_left(m_cursor.readUInt16());
        break;
    case PREY_GRID_SELECTION_CHANGE_MONSTER:
    case PREY_BESTIARY_SELECTION_CHANGE_MONSTER:
        readBonus();
        break;
    default:
        break;
    }

    // With the bonus out of the way, a selection state and its change-monster variant have the
    // same list layout and can share a case. Locked and active slots have no list and fall to the
    // default.
    switch (state) {
    case PREY_GRID_SELECTION:
    case PREY_GRID_SELECTION_CHANGE_MONSTER: {
        const quint8 count = m_cursor.readUInt8();
        ensureCountFits(count, MIN_NAME_AND_OUTFIT_BYTES);
        for (quint8 i = 0; i < count; ++i)
            readNameAndOutfit(*message.add_name_and_outfits());
        break;
    }
    // Unlike the grid, this list has a 16-bit count and bare race ids of two bytes each, without
    // name or outfit. A count of 300 therefore needs 600 bytes left.
    case PREY_BESTIARY_SELECTION:
    case PREY_BESTIARY_SELECTION_CHANGE_MONSTER: {
        const quint16 count = m_cursor.readUInt16();
        ensureCountFits(count, 2);
        for (quint16 i = 0; i < count; ++i)
            message.add_race_ids(m_cursor.readUInt16());
        break;
    }
    default:
        break;
    }

    // The trailer follows every body, including that of locked slots and of states that match no
    // case.
    message.set_time_until_free_list_reroll(m_cursor.readUInt32());
    setCheckedEnum(message, &GameserverMessagePreyData::set_auto_extend_type, &PreyAutoExtendType_IsValid,
                   m_cursor.readUInt8(), "PreyData.auto_extend_type");
}

// Reads two independent lists: the difficulty of each race, counted in 16 bits, and the rewards
// for each pair of difficulty and rating, counted in 8 bits.
void TProtobufServerMessageTranslator::parsePreyHuntingTaskBaseData(GameserverMessagePreyHuntingTaskBaseData& message)
{
    const quint16 raceCount = m_cursor.readUInt16();
    ensureCountFits(raceCount, MIN_RACE_AND_DIFFICULTY_BYTES);
    for (quint16 i = 0; i < raceCount; ++i) {
        PreyHuntingTaskRaceAndDifficulty* pRace = message.add_prey_hunting_task_race_and_difficulties();
        pRace->set_race_id(m_cursor.readUInt16());
        setCheckedEnum(*pRace, &PreyHuntingTaskRaceAndDifficulty::set_difficulty, &MONSTER_DIFFICULTY_IsValid,
                       m_cursor.readUInt8(), "PreyHuntingTaskRaceAndDifficulty.difficulty");
    }
    const quint8 ratingCount = m_cursor.readUInt8();
    ensureCountFits(ratingCount, MIN_REWARD_RATING_BYTES);
    for (quint8 i = 0; i < ratingCount; ++i) {
        PreyHuntingTaskDifficultyRewardRating* pRating = message.add_prey_hunting_task_difficulty_reward_ratings();
        setCheckedEnum(*pRating, &PreyHuntingTaskDifficultyRewardRating::set_difficulty, &MONSTER_DIFFICULTY_IsValid,
                       m_cursor.readUInt8(), "PreyHuntingTaskDifficultyRewardRating.difficulty");
        pRating->set_reward_rating(m_cursor.readUInt8());
        // A braced list is evaluated left to right, so the small hunt is read before the big one,
        // as on the wire. Taking the mutable pointers also creates both submessages.
        for (PreyHuntingTaskAmountReward* pReward : {pRating->mutable_small_hunt(), pRating->mutable_big_hunt()}) {
            pReward->set_amount(m_cursor.readUInt16());
            pReward->set_reward(m_cursor.readUInt16());
        }
    }
}

// Same plan as parsePreyData, but one switch is enough because no two states share part of a body.
// Only the reroll time follows the body; there is no auto extend byte.
void TProtobufServerMessageTranslator::parsePreyHuntingTaskData(GameserverMessagePreyHuntingTaskData& message)
{
    message.set_slot_id(m_cursor.readUInt8());
    const quint8 state = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessagePreyHuntingTaskData::set_state, &PreyHuntingTaskState_IsValid, state,
                   "PreyHuntingTaskData.state");
    switch (state) {
    case HUNTING_TASK_LOCKED:
        setCheckedEnum(message, &GameserverMessagePreyHuntingTaskData::set_unlock_option, &PreyOnlockOption_IsValid,
                       m_cursor.readUInt8(), "PreyHuntingTaskData.unlock_option");
        break;
    case HUNTING_TASK_SELECTION_GRID:
    case HUNTING_TASK_SELECTION_ALL: {
        const quint16 count = m_cursor.readUInt16();
        ensureCountFits(count, MIN_RACE_AND_UNLOCK_STATE_BYTES);
        for (quint16 i = 0; i < count; ++i) {
            PreyHuntingTaskRaceAndUnlockState* pRace = message.add_prey_hunting_task_race_and_unlock_states();
            pRace->set_race_id(m_cursor.readUInt16());
            pRace->set_big_hunt_unlocked(m_cursor.readBool());
        }
        break;
    }
    // Running and finished tasks have one race and no count. Their body is 2 + 1 + 2 + 2 + 1 = 8
    // bytes.
    case HUNTING_TASK_RUNNING:
    case HUNTING_TASK_FINISHED: {
        PreyHuntingTaskRaceAndUnlockState* pRace = message.add_prey_hunting_task_race_and_unlock_states();
        pRace->set_race_id(m_cursor.readUInt16());
        // The wire has no unlock flag in these states, so the field is set to a fixed false. The
        // bool that follows is the chosen amount and belongs to the message, not to the race.
        pRace->set_big_hunt_unlocked(false);
        message.set_big_hunt_amount_selected(m_cursor.readBool());
        // The amount to hunt comes before the amount hunted on the wire.
        message.set_amount_to_hunt(m_cursor.readUInt16());
        message.set_amount_hunted(m_cursor.readUInt16());
        message.set_reward_rating(m_cursor.readUInt8());
        break;
    }
    default:
        break;
    }
    message.set_time_until_free_list_reroll(m_cursor.readUInt32());
}

}  // namespace marok::protocol
