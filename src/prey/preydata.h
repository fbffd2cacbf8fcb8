#pragma once

#include "prey/preytypes.h"

#include <QObject>

#include <unordered_set>
#include <vector>

namespace marok::prey {

class TPreyStorage;

// One prey slot as the server last described it. Only the prey storage changes it; every
// signal tells of a real change.
class TPreyData : public QObject
{
    Q_OBJECT

public:
    explicit TPreyData(int preyId, QObject* pParent = nullptr);
    ~TPreyData() override;

    int getPreyId() const { return m_PreyId; }
    EPreyState getState() const { return m_State; }
    EPreyUnlockOption getUnlockOption() const { return m_UnlockOption; }
    qint64 getTimeLeft() const { return m_TimeLeft; }
    // Seconds since the epoch when the next free list reroll is due; 0 when it is due now.
    qint64 getFreeListRerollTime() const { return m_FreeListRerollTime; }
    EPreyBonusType getBonusType() const { return m_BonusType; }
    quint16 getBonusValue() const { return m_BonusValue; }
    quint8 getBonusGrade() const { return m_BonusGrade; }
    TPreyMonsterInfo getMonsterInformation() const { return m_MonsterInformation; }
    std::vector<TPreyMonsterInfo> getMonsterList() const { return m_MonsterList; }
    std::vector<TMonsterRaceID> getMonsterRaceList() const { return m_MonsterRaceList; }
    EPreyAutomaticExtendType getAutomaticExtendType() const { return m_AutomaticExtendType; }
    std::unordered_set<TMonsterRaceID> getHuntingTaskRaces() const { return m_HuntingTaskRaces; }

Q_SIGNALS:
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    void timeUntilFreeListRerollChanged();
    void automaticExtendTypeChanged();
    void bonusChanged();
    void monsterInformationChanged();
    void monsterListChanged();
    void monsterRaceListChanged();
    void huntingTaskRacesChanged();

private:
    friend class TPreyStorage;

    void setState(EPreyState state);
    void setUnlockOption(EPreyUnlockOption option);
    void setTimeLeft(qint64 seconds);
    void setFreeListRerollTime(qint64 epochSeconds);
    void setAutomaticExtendType(EPreyAutomaticExtendType type);
    void setBonus(EPreyBonusType type, quint16 value, quint8 grade);
    void setMonsterInformation(const TPreyMonsterInfo& information);
    void setMonsterList(const std::vector<TPreyMonsterInfo>& list);
    void setMonsterRaceList(const std::vector<TMonsterRaceID>& list);
    void setHuntingTaskRaces(const std::unordered_set<TMonsterRaceID>& races);
    // Everything a new state brings afresh, in this order: unlock option, bonus, monster,
    // monster list, race list, time left. The state itself stays.
    void resetForNewState();

    int m_PreyId;
    EPreyState m_State = EPreyState::INACTIVE;
    EPreyUnlockOption m_UnlockOption = EPreyUnlockOption::NONE;
    qint64 m_TimeLeft = 0;
    EPreyBonusType m_BonusType = EPreyBonusType::NONE;
    quint16 m_BonusValue = 0;
    quint8 m_BonusGrade = 0;
    TPreyMonsterInfo m_MonsterInformation;
    qint64 m_FreeListRerollTime = 0;
    std::vector<TPreyMonsterInfo> m_MonsterList;
    std::vector<TMonsterRaceID> m_MonsterRaceList;
    EPreyAutomaticExtendType m_AutomaticExtendType = EPreyAutomaticExtendType::NOT_EXTENDING;
    std::unordered_set<TMonsterRaceID> m_HuntingTaskRaces;
};

}  // namespace marok::prey
