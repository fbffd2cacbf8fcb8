/*
 * Compares boss slots and their details by tying references to the members, so nothing is copied;
 * a new field counts only after it joins both tie lists of its struct.
 */
#include "bossbestiary/bossslot.h"

#include <tuple>

namespace marok::bossbestiary {

bool TBossSlotBossDetail::operator==(const TBossSlotBossDetail& other) const
{
    return std::tie(rarity, kills, lootBonus, killBonus, unlockGrade, resetPrice, isBoosted)
        == std::tie(other.rarity, other.kills, other.lootBonus, other.killBonus, other.unlockGrade, other.resetPrice,
                    other.isBoosted);
}

// The header's operator== is the negation of this one.
bool TBossSlot::operator!=(const TBossSlot& other) const
{
    // std::optional compares an absent value equal only to another absent one.
    return std::tie(unlocked, raceId, lookType, name, bossDetail, unlockBossPoints)
        != std::tie(other.unlocked, other.raceId, other.lookType, other.name, other.bossDetail, other.unlockBossPoints);
}

}  // namespace marok::bossbestiary
