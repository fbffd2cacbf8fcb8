/*
 * Owns the hunting-task slots together with the action prices, the token count and the base data
 * for rewards. State changes share one path that finds the slot, resets it, fills it and emits the
 * task's own signal once; an unknown slot ends that path early. Difficulties and reward rows are
 * only looked up here, and the results are copied into races before those reach a task, so the
 * base data must be set beforehand. Races are also exchanged with the prey side: active preys are
 * marked on the tasks, and running races are reported back.
 */
#include "prey/preyhuntingtaskstorage.h"

#include "prey/preyhuntingtaskdata.h"
#include "prey/preyrerolltime.h"
#include "shared/clock/clockservice.h"

#include <algorithm>

namespace marok::prey {

namespace {

constexpr TPreyHuntingTaskID HUNTING_TASK_SLOT_COUNT = 3;

}  // namespace

TPreyHuntingTaskStorage::TPreyHuntingTaskStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
{
    // The position in the vector equals the slot id, which findTask relies on. The tasks get no Qt
    // parent because shared pointers own them, and a parent would delete them a second time.
    for (TPreyHuntingTaskID slotId = 0; slotId < HUNTING_TASK_SLOT_COUNT; ++slotId)
        m_Tasks.push_back(std::make_shared<TPreyHuntingTaskData>(slotId));
}

TPreyHuntingTaskStorage::~TPreyHuntingTaskStorage() = default;

TPreyHuntingTaskData* TPreyHuntingTaskStorage::findTask(TPreyHuntingTaskID slotId) const
{
    // With three tasks, slot 2 is the last valid one; slot 3 fails the comparison and gives null.
    // The pointer is borrowed, and the storage keeps ownership.
    return slotId < m_Tasks.size() ? m_Tasks[slotId].get() : nullptr;
}

template <typename Store>
void TPreyHuntingTaskStorage::changeTaskState(TPreyHuntingTaskID slotId, Store store)
{
    TPreyHuntingTaskData* pTask = findTask(slotId);
    if (!pTask)
        return;
    // Resetting first keeps values of the previous state from leaking into the new one. The signal
    // waits until `store` is done, so listeners see a complete task.
    pTask->reset();
    store(*pTask);
    Q_EMIT pTask->preyHuntingTaskChanged();
}

std::vector<std::shared_ptr<TPreyHuntingTaskData>> TPreyHuntingTaskStorage::getHuntingTasks() const
{
    return m_Tasks;
}

void TPreyHuntingTaskStorage::setSelection(TPreyHuntingTaskID slotId, std::vector<TPreyHuntingTaskRaceInfo> races,
                                           bool grid)
{
    // Capturing by reference and moving out of `races` works because changeTaskState runs the
    // lambda before it returns. For an unknown slot the lambda does not run at all.
    changeTaskState(slotId, [&](TPreyHuntingTaskData& task) {
        task.m_State = grid ? EPreyHuntingTaskState::SELECTION_GRID : EPreyHuntingTaskState::SELECTION_ALL;
        task.m_Races = std::move(races);
    });
}

void TPreyHuntingTaskStorage::setRunning(TPreyHuntingTaskID slotId, TPreyHuntingTaskRaceInfo race,
                                         bool bigAmountSelected, quint16 amountToHunt, quint16 amountHunted,
                                         quint8 rewardRating, bool finished)
{
    changeTaskState(slotId, [&](TPreyHuntingTaskData& task) {
        task.m_State = finished ? EPreyHuntingTaskState::FINISHED : EPreyHuntingTaskState::RUNNING;
        // Appending gives exactly one race only because the reset has just emptied the list.
        task.m_Races.push_back(std::move(race));
        task.m_BigAmountSelected = bigAmountSelected;
        task.m_AmountToHunt = amountToHunt;
        task.m_AmountHunted = amountHunted;
        task.m_RewardRating = rewardRating;
    });
}

void TPreyHuntingTaskStorage::setLocked(TPreyHuntingTaskID slotId, EPreyUnlockOption option)
{
    changeTaskState(slotId, [option](TPreyHuntingTaskData& task) {
        task.m_State = EPreyHuntingTaskState::LOCKED;
        task.m_UnlockOption = option;
    });
}

void TPreyHuntingTaskStorage::setExhausted(TPreyHuntingTaskID slotId)
{
    changeTaskState(slotId, [](TPreyHuntingTaskData& task) { task.m_State = EPreyHuntingTaskState::EXHAUSTED; });
}

void TPreyHuntingTaskStorage::setTimeUntilFreeListReroll(TPreyHuntingTaskID slotId, qint64 seconds)
{
    TPreyHuntingTaskData* pTask = findTask(slotId);
    if (!pTask)
        return;
    // The due time is compared, not the remaining seconds. At second 1000 a wait of 60 is due at
    // 1060; a message at second 1020 with a wait of 40 gives 1060 again and stays silent.
    const qint64 dueTime = freeListRerollEpochSeconds(*m_pClock, seconds);
    if (pTask->m_FreeListRerollTime == dueTime)
        return;
    pTask->m_FreeListRerollTime = dueTime;
    Q_EMIT pTask->preyHuntingTaskChanged();
}

// All four prices are stored before the single signal. They are plain ints, so the compiler does
// not notice swapped arguments.
void TPreyHuntingTaskStorage::setPrices(int goldReroll, int raceSelection, int cancelHuntingTask, int rerollReward)
{
    m_GoldRerollPrice = goldReroll;
    m_RaceSelectionPrice = raceSelection;
    m_CancelHuntingTaskPrice = cancelHuntingTask;
    m_RerollRewardPrice = rerollReward;
    Q_EMIT pricesChanged();
}

int TPreyHuntingTaskStorage::getGoldRerollPrice() const
{
    return m_GoldRerollPrice;
}

int TPreyHuntingTaskStorage::getRaceSelectionPrice() const
{
    return m_RaceSelectionPrice;
}

int TPreyHuntingTaskStorage::getCancelHuntingTaskPrice() const
{
    return m_CancelHuntingTaskPrice;
}

int TPreyHuntingTaskStorage::getRerollRewardPrice() const
{
    return m_RerollRewardPrice;
}

void TPreyHuntingTaskStorage::setTokenAmount(int amount)
{
    if (m_TokenAmount == amount)
        return;
    m_TokenAmount = amount;
    Q_EMIT preyHuntingTaskTokensAmountChanged();
}

int TPreyHuntingTaskStorage::getTokenAmount() const
{
    return m_TokenAmount;
}

// Replaces the whole map without a signal. Races already held by tasks keep the rewards copied
// into them earlier.
void TPreyHuntingTaskStorage::setRaceDifficulties(std::unordered_map<TMonsterRaceID, int> difficulties)
{
    m_RaceDifficulties = std::move(difficulties);
}

int TPreyHuntingTaskStorage::getRaceDifficulty(TMonsterRaceID raceId) const
{
    const auto found = m_RaceDifficulties.find(raceId);
    return found == m_RaceDifficulties.end() ? PREY_UNKNOWN_DIFFICULTY : found->second;
}

void TPreyHuntingTaskStorage::setRewardTable(std::vector<TPreyHuntingTaskReward> table)
{
    m_RewardTable = std::move(table);
}

TPreyHuntingTaskReward TPreyHuntingTaskStorage::getReward(int difficulty, quint8 rating) const
{
    // Searching from the back lets a later row override an earlier one: if two rows have
    // difficulty 2 and rating 3, with 10 and then 15 normal tokens, the result pays 15.
    const auto found = std::find_if(
        m_RewardTable.rbegin(), m_RewardTable.rend(),
        [&](const TPreyHuntingTaskReward& row) { return row.Difficulty == difficulty && row.RewardRating == rating; });
    return found == m_RewardTable.rend() ? TPreyHuntingTaskReward() : *found;
}

// The flag is written both ways, so a race that has left the set loses its mark. New races from a
// state change need marking again. Each task signals, even one without races or without a changed
// flag.
void TPreyHuntingTaskStorage::markActivePreyRaces(const std::unordered_set<TMonsterRaceID>& raceIds)
{
    for (const auto& pTask : m_Tasks) {
        for (TPreyHuntingTaskRaceInfo& race : pTask->m_Races)
            race.IsActivePrey = raceIds.count(race.RaceId) != 0;
        Q_EMIT pTask->preyHuntingTaskChanged();
    }
}

std::unordered_set<TMonsterRaceID> TPreyHuntingTaskStorage::getRunningTaskRaceIds() const
{
    std::unordered_set<TMonsterRaceID> raceIds;
    for (const auto& pTask : m_Tasks) {
        // setRunning stores a single race, so the front one is the hunted one. Two tasks on the
        // same race yield one entry in the set.
        if (pTask->m_State == EPreyHuntingTaskState::RUNNING && !pTask->m_Races.empty())
            raceIds.insert(pTask->m_Races.front().RaceId);
    }
    return raceIds;
}

}  // namespace marok::prey
