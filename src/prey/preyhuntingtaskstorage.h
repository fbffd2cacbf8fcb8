#pragma once

#include "prey/preytypes.h"

#include <QObject>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace shared {
class IClockService;
}

namespace marok::prey {

class TPreyHuntingTaskData;

// The three hunting-task slots, the prices of the task actions, the player's tokens and the
// base data that turns a race into its rewards. An operation on a slot number of 3 or more
// does nothing. The state operations signal on every call.
class TPreyHuntingTaskStorage : public QObject
{
    Q_OBJECT

public:
    // Without a clock the real one is used.
    explicit TPreyHuntingTaskStorage(std::shared_ptr<::shared::IClockService> pClock = nullptr,
                                     QObject* pParent = nullptr);
    ~TPreyHuntingTaskStorage() override;

    virtual std::vector<std::shared_ptr<TPreyHuntingTaskData>> getHuntingTasks() const;
    // SELECTION_GRID when `grid`, else SELECTION_ALL.
    virtual void setSelection(TPreyHuntingTaskID slotId, std::vector<TPreyHuntingTaskRaceInfo> races, bool grid);
    // FINISHED when `finished`, else RUNNING.
    virtual void setRunning(TPreyHuntingTaskID slotId, TPreyHuntingTaskRaceInfo race, bool bigAmountSelected,
                            quint16 amountToHunt, quint16 amountHunted, quint8 rewardRating, bool finished);
    virtual void setLocked(TPreyHuntingTaskID slotId, EPreyUnlockOption option);
    virtual void setExhausted(TPreyHuntingTaskID slotId);
    // A due time of now plus the seconds, or 0 for no wait; signals on change.
    virtual void setTimeUntilFreeListReroll(TPreyHuntingTaskID slotId, qint64 seconds);
    // Signals on every call.
    virtual void setPrices(int goldReroll, int raceSelection, int cancelHuntingTask, int rerollReward);
    virtual int getGoldRerollPrice() const;
    virtual int getRaceSelectionPrice() const;
    virtual int getCancelHuntingTaskPrice() const;
    virtual int getRerollRewardPrice() const;
    virtual void setTokenAmount(int amount);
    virtual int getTokenAmount() const;
    virtual void setRaceDifficulties(std::unordered_map<TMonsterRaceID, int> difficulties);
    // 6 for a race the base data does not name.
    virtual int getRaceDifficulty(TMonsterRaceID raceId) const;
    virtual void setRewardTable(std::vector<TPreyHuntingTaskReward> table);
    // The last matching row in table order, or the default row.
    virtual TPreyHuntingTaskReward getReward(int difficulty, quint8 rating) const;
    virtual void markActivePreyRaces(const std::unordered_set<TMonsterRaceID>& raceIds);
    // The hunted race of every RUNNING task; finished ones do not count.
    virtual std::unordered_set<TMonsterRaceID> getRunningTaskRaceIds() const;

Q_SIGNALS:
    void preyHuntingTaskTokensAmountChanged();
    void pricesChanged();

private:
    TPreyHuntingTaskData* findTask(TPreyHuntingTaskID slotId) const;
    // Resets the task, lets `store` fill it, and signals.
    template <typename Store>
    void changeTaskState(TPreyHuntingTaskID slotId, Store store);

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::vector<std::shared_ptr<TPreyHuntingTaskData>> m_Tasks;
    int m_GoldRerollPrice = 0;
    int m_RaceSelectionPrice = 0;
    int m_CancelHuntingTaskPrice = 0;
    int m_RerollRewardPrice = 0;
    std::unordered_map<TMonsterRaceID, int> m_RaceDifficulties;
    std::vector<TPreyHuntingTaskReward> m_RewardTable;
    int m_TokenAmount = 0;
};

}  // namespace marok::prey
