/*
 * Holds the values of one prey slot and turns writes into Qt change signals. A write of the value
 * already held stays silent. Values are stored before the signal goes out, so a directly connected
 * listener that calls the getter sees the new value. The reset runs through the same setters and
 * so signals only for what really changes.
 */
#include "prey/preydata.h"

namespace marok::prey {

namespace {

// Stores the value and emits the signal only when it differs.
template <typename Value>
void assignPreyDataField(TPreyData& data, Value& field, const Value& value, void (TPreyData::*changed)())
{
    // For the vectors equality depends on order, so the same monsters in another order count as a
    // change; for the unordered set they do not.
    if (field == value)
        return;
    field = value;
    Q_EMIT(data.*changed)();
}

}  // namespace

TPreyData::TPreyData(int preyId, QObject* pParent)
    : QObject(pParent)
    , m_PreyId(preyId)
{
}

TPreyData::~TPreyData() = default;

void TPreyData::setState(EPreyState state)
{
    assignPreyDataField(*this, m_State, state, &TPreyData::stateChanged);
}

void TPreyData::setUnlockOption(EPreyUnlockOption option)
{
    assignPreyDataField(*this, m_UnlockOption, option, &TPreyData::unlockOptionChanged);
}

void TPreyData::setTimeLeft(qint64 seconds)
{
    assignPreyDataField(*this, m_TimeLeft, seconds, &TPreyData::timeLeftChanged);
}

void TPreyData::setFreeListRerollTime(qint64 epochSeconds)
{
    assignPreyDataField(*this, m_FreeListRerollTime, epochSeconds, &TPreyData::timeUntilFreeListRerollChanged);
}

void TPreyData::setAutomaticExtendType(EPreyAutomaticExtendType type)
{
    assignPreyDataField(*this, m_AutomaticExtendType, type, &TPreyData::automaticExtendTypeChanged);
}

void TPreyData::setBonus(EPreyBonusType type, quint16 value, quint8 grade)
{
    // The three parts form one value with one signal: grade 3 to 4 with type and value unchanged
    // still emits once.
    if (m_BonusType == type && m_BonusValue == value && m_BonusGrade == grade)
        return;
    m_BonusType = type;
    m_BonusValue = value;
    m_BonusGrade = grade;
    Q_EMIT bonusChanged();
}

void TPreyData::setMonsterInformation(const TPreyMonsterInfo& information)
{
    assignPreyDataField(*this, m_MonsterInformation, information, &TPreyData::monsterInformationChanged);
}

void TPreyData::setMonsterList(const std::vector<TPreyMonsterInfo>& list)
{
    assignPreyDataField(*this, m_MonsterList, list, &TPreyData::monsterListChanged);
}

void TPreyData::setMonsterRaceList(const std::vector<TMonsterRaceID>& list)
{
    assignPreyDataField(*this, m_MonsterRaceList, list, &TPreyData::monsterRaceListChanged);
}

void TPreyData::setHuntingTaskRaces(const std::unordered_set<TMonsterRaceID>& races)
{
    assignPreyDataField(*this, m_HuntingTaskRaces, races, &TPreyData::huntingTaskRacesChanged);
}

void TPreyData::resetForNewState()
{
    // Directly connected listeners run between these steps, so during unlockOptionChanged the old
    // bonus and monster are still readable. The free-reroll time, extend type and hunting-task
    // races are kept.
    setUnlockOption(EPreyUnlockOption::NONE);
    setBonus(EPreyBonusType::NONE, 0, 0);
    setMonsterInformation(TPreyMonsterInfo());
    setMonsterList({});
    setMonsterRaceList({});
    setTimeLeft(0);
}

}  // namespace marok::prey
