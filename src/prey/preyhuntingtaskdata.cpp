/*
 * Keeps one hunting-task slot's values, looks up the tokens it pays, and clears it without
 * emitting the change signal, which is left to the storage.
 */
#include "prey/preyhuntingtaskdata.h"

namespace marok::prey {

TPreyHuntingTaskData::TPreyHuntingTaskData(TPreyHuntingTaskID slotId, QObject* pParent)
    : QObject(pParent)
    , m_SlotId(slotId)
{
}

TPreyHuntingTaskData::~TPreyHuntingTaskData() = default;

quint16 TPreyHuntingTaskData::getRewardTokens() const
{
    if (m_Races.empty())
        return 0;
    const auto& rewards = m_Races.front().Rewards;
    // Rating 3 reads the entry under key 3; rating 0, left by a reset, normally has none and pays
    // 0.
    const auto found = rewards.find(m_RewardRating);
    if (found == rewards.end())
        return 0;
    return m_BigAmountSelected ? found->second.BigRewardTokens : found->second.NormalRewardTokens;
}

void TPreyHuntingTaskData::reset()
{
    m_Races.clear();
    m_UnlockOption = EPreyUnlockOption::NONE;
    m_BigAmountSelected = false;
    m_AmountToHunt = 0;
    m_AmountHunted = 0;
    m_RewardRating = 0;
}

}  // namespace marok::prey
