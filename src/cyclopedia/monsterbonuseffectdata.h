#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::cyclopedia {

// One charm of the bestiary: what it costs, whether the player unlocked it and which race it is
// assigned to.
struct TMonsterBonusEffectData
{
    quint8 id = 0;
    QString name;
    QString description;
    // 0 offensive, 1 defensive, 2 passive.
    int kind = 1;
    quint16 cost = 0;
    bool unlocked = false;
    // 0 when the charm is not assigned.
    int assignedRaceId = 0;
    // What removing the charm from its race costs.
    int value = 0;

    bool operator==(const TMonsterBonusEffectData& other) const
    {
        return id == other.id && name == other.name && description == other.description && kind == other.kind
            && cost == other.cost && unlocked == other.unlocked && assignedRaceId == other.assignedRaceId
            && value == other.value;
    }
    bool operator!=(const TMonsterBonusEffectData& other) const { return !(*this == other); }
};

}  // namespace marok::cyclopedia
