/*
 * Holds the charm records in a map sorted by id, next to two counters. A list of effects is merged
 * in and announced with one signal each time, while the counters signal only on a real change.
 */
#include "cyclopedia/monsterbonuseffectstorage.h"

namespace marok::cyclopedia {

TMonsterBonusEffectStorage::TMonsterBonusEffectStorage(QObject* pParent)
    : QObject(pParent)
{
}

TMonsterBonusEffectStorage::~TMonsterBonusEffectStorage() = default;

void TMonsterBonusEffectStorage::setBonusEffects(const std::vector<TMonsterBonusEffectData>& effects)
{
    for (const TMonsterBonusEffectData& effect : effects)
        m_bonusEffects[effect.id] = effect;
    Q_EMIT bonusEffectsChanged();
}

TMonsterBonusEffectData TMonsterBonusEffectStorage::getBonusEffect(quint8 id) const
{
    const auto found = m_bonusEffects.find(id);
    // Hands out a copy, so later updates do not reach the caller.
    return found == m_bonusEffects.end() ? TMonsterBonusEffectData{} : found->second;
}

std::vector<TMonsterBonusEffectData> TMonsterBonusEffectStorage::getUnlockedBonusEffects() const
{
    std::vector<TMonsterBonusEffectData> unlocked;
    for (const auto& [id, effect] : m_bonusEffects) {
        // Race 0 means unassigned: an unlocked charm assigned to race 35 is left out.
        if (effect.unlocked && effect.assignedRaceId == 0)
            unlocked.push_back(effect);
    }
    return unlocked;
}

bool TMonsterBonusEffectStorage::setBonusPoints(int bonusPoints)
{
    if (bonusPoints == m_bonusPoints)
        return false;
    // Stored before the signal, so slots read the new value.
    m_bonusPoints = bonusPoints;
    Q_EMIT bonusPointsChanged();
    return true;
}

bool TMonsterBonusEffectStorage::setRemainingNumberOfAssignableBonusEffects(quint8 remaining)
{
    if (remaining == m_remainingAssignable)
        return false;
    m_remainingAssignable = remaining;
    Q_EMIT remainingNumberOfAssignableBonusEffectsChanged();
    return true;
}

void TMonsterBonusEffectStorage::reset()
{
    m_bonusEffects.clear();
    // After this silent reset, setBonusPoints(0) returns false and emits nothing.
    m_bonusPoints = 0;
}

}  // namespace marok::cyclopedia
