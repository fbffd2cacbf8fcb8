/*
 * Holds one number and announces its changes.
 */
#include "skillwheel/skillwheelstorage.h"

namespace marok::skillwheel {

TSkillWheelStorage::TSkillWheelStorage(QObject* pParent)
    : QObject(pParent)
{
}

TSkillWheelStorage::~TSkillWheelStorage() = default;

void TSkillWheelStorage::setUnspentSkillPoints(int points)
{
    if (points == m_unspentSkillPoints)
        return;
    // Stored before the signal, so that a slot reading the getter sees the new value.
    m_unspentSkillPoints = points;
    Q_EMIT unspentSkillPointsChanged();
}

}  // namespace marok::skillwheel
