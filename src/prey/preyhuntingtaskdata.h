#pragma once

#include "prey/preytypes.h"

#include <QObject>

#include <vector>

namespace marok::prey {

class TPreyHuntingTaskStorage;

// One hunting-task slot as the server last described it. Only the hunting-task storage
// changes it.
class TPreyHuntingTaskData : public QObject
{
    Q_OBJECT

public:
    explicit TPreyHuntingTaskData(TPreyHuntingTaskID slotId, QObject* pParent = nullptr);
    ~TPreyHuntingTaskData() override;

    TPreyHuntingTaskID getSlotId() const { return m_SlotId; }
    EPreyHuntingTaskState getState() const { return m_State; }
    // A running or finished task holds exactly the race it hunts.
    std::vector<TPreyHuntingTaskRaceInfo> getRaces() const { return m_Races; }
    EPreyUnlockOption getUnlockOption() const { return m_UnlockOption; }
    bool getBigAmountSelected() const { return m_BigAmountSelected; }
    quint16 getAmountToHunt() const { return m_AmountToHunt; }
    quint16 getAmountHunted() const { return m_AmountHunted; }
    quint8 getRewardRating() const { return m_RewardRating; }
    // Seconds since the epoch when the next free list reroll is due; 0 when it is due now.
    qint64 getFreeListRerollTime() const { return m_FreeListRerollTime; }
    // The tokens a running or finished task pays at its rating; 0 without a race.
    quint16 getRewardTokens() const;

Q_SIGNALS:
    void preyHuntingTaskChanged();

private:
    friend class TPreyHuntingTaskStorage;

    // Back to no races, unlock option NONE, the small amount, no counts and no rating; the
    // state and the free-reroll time stay.
    void reset();

    TPreyHuntingTaskID m_SlotId;
    EPreyHuntingTaskState m_State = EPreyHuntingTaskState::EXHAUSTED;
    std::vector<TPreyHuntingTaskRaceInfo> m_Races;
    EPreyUnlockOption m_UnlockOption = EPreyUnlockOption::NONE;
    bool m_BigAmountSelected = false;
    quint16 m_AmountToHunt = 0;
    quint16 m_AmountHunted = 0;
    quint8 m_RewardRating = 0;
    qint64 m_FreeListRerollTime = 0;
};

}  // namespace marok::prey
