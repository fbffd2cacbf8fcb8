#pragma once

#include "bossbestiary/bossslot.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::bossbestiary {

// A boss that may be put into a slot. Category: 0 bane, 1 archfoe, 2 nemesis.
struct TAssignableBoss
{
    quint16 raceId = 0;
    int category = 0;
    QString name;

    bool operator==(const TAssignableBoss& other) const
    {
        return raceId == other.raceId && category == other.category && name == other.name;
    }
};

// The boss slots tab: the player's boss points, the loot bonuses, the bosses to choose from and
// the three slots.
struct TBossSlotsData
{
    quint32 currentBossPoints = 0;
    quint32 maximumBossPoints = 0;
    quint32 currentLootBonus = 0;
    quint32 nextLootBonus = 0;
    bool hasBossList = false;
    std::vector<TAssignableBoss> bossList;
    TBossSlot firstSlot;
    TBossSlot secondSlot;
    TBossSlot boostedSlot;

    bool operator==(const TBossSlotsData& other) const;
    bool operator!=(const TBossSlotsData& other) const { return !(*this == other); }
};

}  // namespace marok::bossbestiary
