// The hunting-task half of the prey protocol handler: task and base-data messages and the
// player's task choices.
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preylogging.h"
#include "prey/preyprotocolmessagehandler.h"
#include "protobuf/protocol/gameclient_prey_rewards_forge.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/text/wordtext.h"

#include <unordered_map>

namespace marok::prey {

namespace protocol = marok::protobuf::protocol;

namespace {

// Ratings count from 1, so a race converted from a message carries reward entries under the keys 1
// to 5.
constexpr quint8 HUNTING_TASK_HIGHEST_RATING = 5;

// An empty list passes, so base data without races or without reward rows is still accepted and
// empties the matching part of the storage.
template <typename Entries>
bool everyHuntingTaskEntryHasDifficulty(const Entries& entries)
{
    for (const auto& entry : entries) {
        if (!entry.has_difficulty())
            return false;
    }
    return true;
}

// Both the race difficulties and the reward rows go through this one conversion. The storage
// compares the two as plain ints, so converting them differently would leave races without their
// rewards.
int huntingTaskDifficultyOf(const protocol::MONSTER_DIFFICULTY difficulty)
{
    return marok::protocol::convertMonsterDifficulty(difficulty);
}

// The small hunt fills the Normal fields and the big hunt the Big ones. A hunt absent from the
// entry reads as its protobuf defaults rather than failing.
TPreyHuntingTaskReward huntingTaskRewardRowFrom(const protocol::PreyHuntingTaskDifficultyRewardRating& entry)
{
    TPreyHuntingTaskReward row;
    row.Difficulty = huntingTaskDifficultyOf(entry.difficulty());
    row.RewardRating = static_cast<quint8>(entry.reward_rating());
    row.NormalKillAmount = static_cast<quint16>(entry.small_hunt().amount());
    row.NormalRewardTokens = static_cast<quint16>(entry.small_hunt().reward());
    row.BigKillAmount = static_cast<quint16>(entry.big_hunt().amount());
    row.BigRewardTokens = static_cast<quint16>(entry.big_hunt().reward());
    return row;
}

}  // namespace

// Serves the five requests that need nothing but a slot and an action. It only emits the message
// and leaves the stored task alone; the task changes when the server's task data is handled.
void TPreyProtocolMessageHandler::sendSimpleHuntingTaskAction(TPreyHuntingTaskID slotId, int action)
{
    protocol::GameclientMessagePreyHuntingTaskAction message;
    message.set_slot(slotId);
    // Present even for the list reroll, whose value is the field's default.
    message.set_action(static_cast<protocol::PreyHuntingTaskActionType>(action));
    Q_EMIT sendPreyHuntingTaskAction(message);
}

void TPreyProtocolMessageHandler::huntingTaskListReroll(TPreyHuntingTaskID slotId)
{
    sendSimpleHuntingTaskAction(slotId, protocol::PREY_HUNTING_TASK_LIST_REROLL);
}

void TPreyProtocolMessageHandler::huntingTaskEnableRaceSelection(TPreyHuntingTaskID slotId)
{
    sendSimpleHuntingTaskAction(slotId, protocol::PREY_HUNTING_TASK_ENABLE_RACE_SELECTION);
}

// Starting is the one request that also names a race and an amount, so it builds its own message.
// The amount flag is set even when false, which keeps the field present.
void TPreyProtocolMessageHandler::huntingTaskStart(TPreyHuntingTaskID slotId, TMonsterRaceID raceId,
                                                   bool bigAmountSelected)
{
    protocol::GameclientMessagePreyHuntingTaskAction message;
    message.set_slot(slotId);
    message.set_action(protocol::PREY_HUNTING_TASK_START_TASK);
    message.set_big_hunt_amount(bigAmountSelected);
    message.set_race_id(raceId);
    Q_EMIT sendPreyHuntingTaskAction(message);
}

void TPreyProtocolMessageHandler::huntingTaskCancel(TPreyHuntingTaskID slotId)
{
    sendSimpleHuntingTaskAction(slotId, protocol::PREY_HUNTING_TASK_CANCEL_TASK);
}

void TPreyProtocolMessageHandler::huntingTaskRewardReroll(TPreyHuntingTaskID slotId)
{
    sendSimpleHuntingTaskAction(slotId, protocol::PREY_HUNTING_TASK_REWARD_REROLL);
}

void TPreyProtocolMessageHandler::huntingTaskClaimReward(TPreyHuntingTaskID slotId)
{
    sendSimpleHuntingTaskAction(slotId, protocol::PREY_HUNTING_TASK_CLAIM_REWARD);
}

// Builds the stored form of each race in message order. The rewards are copied from the base data
// held at this moment, so that data has to be in the storage first; base data arriving later does
// not alter races already built. IsActivePrey keeps its default here, as the storage's
// markActivePreyRaces sets it.
std::vector<TPreyHuntingTaskRaceInfo> TPreyProtocolMessageHandler::toHuntingTaskRaces(
    const protocol::GameserverMessagePreyHuntingTaskData& Message) const
{
    std::vector<TPreyHuntingTaskRaceInfo> races;
    races.reserve(static_cast<std::size_t>(Message.prey_hunting_task_race_and_unlock_states_size()));
    for (const auto& entry : Message.prey_hunting_task_race_and_unlock_states()) {
        TPreyHuntingTaskRaceInfo race;
        race.RaceId = static_cast<TMonsterRaceID>(entry.race_id());
        race.RaceName = marok::uihelpers::capitalizeWords(m_monsterLookup.findName(race.RaceId));
        race.IsUnlocked = entry.big_hunt_unlocked();
        const int difficulty = m_pPreyHuntingTaskStorage->getRaceDifficulty(race.RaceId);
        // All five keys are filled even when the table has no matching row, because getReward then
        // returns a default row. With difficulty 2, the loop asks for the pairs 2/1 to 2/5, and
        // getRewardTokens later picks one of them by the task's rating.
        for (quint8 rating = 1; rating <= HUNTING_TASK_HIGHEST_RATING; ++rating)
            race.Rewards[rating] = m_pPreyHuntingTaskStorage->getReward(difficulty, rating);
        races.push_back(std::move(race));
    }
    return races;
}

// Applies the state, then runs the cross update on the new races, then stores the reroll time. A
// message without a state skips only the first step, so its reroll time still counts. The reroll
// time survives the reset inside a state change, which is why it can be stored separately.
void TPreyProtocolMessageHandler::handlePreyHuntingTaskDataMessage(
    const protocol::GameserverMessagePreyHuntingTaskData& Message)
{
    const auto slotId = static_cast<TPreyHuntingTaskID>(Message.slot_id());
    // Presence is tested explicitly because protobuf getters return a default for an absent field,
    // which would look like a real unlock option. This exit also leaves the reroll time as it was.
    if (Message.has_state() && Message.state() == protocol::PREY_HUNTING_TASK_STATE_LOCKED
        && !Message.has_unlock_option()) {
        qCWarning(lcPreyMessages) << "Locked hunting task" << slotId << "without a valid unlock option changes no task";
        crossUpdatePreyAndHuntingTasks();
        return;
    }
    if (Message.has_state())
        applyHuntingTaskState(Message);
    else
        qCWarning(lcPreyMessages) << "Hunting task" << slotId << "without a valid state keeps its state";
    crossUpdatePreyAndHuntingTasks();
    m_pPreyHuntingTaskStorage->setTimeUntilFreeListReroll(slotId, Message.time_until_free_list_reroll());
}

// Expects a message whose state is present. Every storage call below resets the task first, so
// what a state does not pass is cleared: a running task that becomes exhausted loses its race, its
// counts and its rating.
void TPreyProtocolMessageHandler::applyHuntingTaskState(const protocol::GameserverMessagePreyHuntingTaskData& Message)
{
    const auto slotId = static_cast<TPreyHuntingTaskID>(Message.slot_id());
    switch (Message.state()) {
    case protocol::PREY_HUNTING_TASK_STATE_LOCKED:
        m_pPreyHuntingTaskStorage->setLocked(slotId, static_cast<EPreyUnlockOption>(Message.unlock_option()));
        break;
    case protocol::PREY_HUNTING_TASK_STATE_EXHAUSTED:
        m_pPreyHuntingTaskStorage->setExhausted(slotId);
        break;
    case protocol::PREY_HUNTING_TASK_STATE_SELECTION_GRID:
    // Both selection states carry the same race list and differ only in the grid flag.
    case protocol::PREY_HUNTING_TASK_STATE_SELECTION_ALL:
        m_pPreyHuntingTaskStorage->setSelection(slotId, toHuntingTaskRaces(Message),
                                                Message.state() == protocol::PREY_HUNTING_TASK_STATE_SELECTION_GRID);
        break;
    case protocol::PREY_HUNTING_TASK_STATE_RUNNING:
    case protocol::PREY_HUNTING_TASK_STATE_FINISHED: {
        std::vector<TPreyHuntingTaskRaceInfo> races = toHuntingTaskRaces(Message);
        // The task takes the first race and drops further ones. With no race in the message a
        // default one is stored, so a running or finished task still holds exactly one entry.
        TPreyHuntingTaskRaceInfo hunted = races.empty() ? TPreyHuntingTaskRaceInfo() : std::move(races.front());
        m_pPreyHuntingTaskStorage->setRunning(slotId, std::move(hunted), Message.big_hunt_amount_selected(),
                                              static_cast<quint16>(Message.amount_to_hunt()),
                                              static_cast<quint16>(Message.amount_hunted()),
                                              static_cast<quint8>(Message.reward_rating()),
                                              Message.state() == protocol::PREY_HUNTING_TASK_STATE_FINISHED);
        break;
    }
    }
}

void TPreyProtocolMessageHandler::handlePreyHuntingTaskBaseDataMessage(
    const protocol::GameserverMessagePreyHuntingTaskBaseData& Message)
{
    // Checked whole first, so that a bad entry leaves the difficulties and the table as they were.
    if (!everyHuntingTaskEntryHasDifficulty(Message.prey_hunting_task_race_and_difficulties())
        || !everyHuntingTaskEntryHasDifficulty(Message.prey_hunting_task_difficulty_reward_ratings())) {
        qCWarning(lcPreyMessages) << "Hunting-task base data with an invalid difficulty changes nothing";
        return;
    }
    std::unordered_map<TMonsterRaceID, int> difficulties;
    // emplace keeps the first entry for a repeated race: difficulty 2 followed by 4 for the same
    // race stays 2. Repeated reward rows go the other way, as getReward takes the last.
    for (const auto& entry : Message.prey_hunting_task_race_and_difficulties())
        difficulties.emplace(static_cast<TMonsterRaceID>(entry.race_id()), huntingTaskDifficultyOf(entry.difficulty()));
    std::vector<TPreyHuntingTaskReward> table;
    table.reserve(static_cast<std::size_t>(Message.prey_hunting_task_difficulty_reward_ratings_size()));
    for (const auto& entry : Message.prey_hunting_task_difficulty_reward_ratings())
        table.push_back(huntingTaskRewardRowFrom(entry));
    // Both parts are replaced whole, not merged, so a race missing from this message becomes
    // unknown.
    m_pPreyHuntingTaskStorage->setRaceDifficulties(std::move(difficulties));
    m_pPreyHuntingTaskStorage->setRewardTable(std::move(table));
}

}  // namespace marok::prey
