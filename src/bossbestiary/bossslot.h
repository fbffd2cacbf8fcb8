#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace marok::bossbestiary {

// The boss in an unlocked slot with the slot's numbers.
struct TBossSlotBossDetail
{
    quint32 rarity = 0;
    quint32 kills = 0;
    quint32 lootBonus = 0;
    quint32 killBonus = 0;
    quint32 unlockGrade = 0;
    quint32 resetPrice = 0;
    quint8 isBoosted = 0;

    bool operator==(const TBossSlotBossDetail& other) const;
    bool operator!=(const TBossSlotBossDetail& other) const { return !(*this == other); }
};

// One of the boss slots as the bosstiary storage keeps it.
struct TBossSlot
{
    bool unlocked = false;
    // 0 for an empty slot.
    quint16 raceId = 0;
    quint16 lookType = 0;
    QString name;
    // Absent for a locked or empty slot.
    std::optional<TBossSlotBossDetail> bossDetail;
    // The boss points that unlock a locked slot.
    quint32 unlockBossPoints = 0;

    // True when any field differs; a boss detail present on one side only differs.
    bool operator!=(const TBossSlot& other) const;
    bool operator==(const TBossSlot& other) const { return !(*this != other); }
};

}  // namespace marok::bossbestiary
