/*
 * Compares two boss slots tabs through a single field list applied to both sides; a new member
 * must be added to it to count.
 */
#include "bossbestiary/bossslotsdata.h"

#include <tuple>

namespace marok::bossbestiary {

bool TBossSlotsData::operator==(const TBossSlotsData& other) const
{
    const auto fields = [](const TBossSlotsData& data) {
        return std::tie(data.currentBossPoints, data.maximumBossPoints, data.currentLootBonus, data.nextLootBonus,
                        data.hasBossList, data.bossList, data.firstSlot, data.secondSlot, data.boostedSlot);
    };
    return fields(*this) == fields(other);
}

}  // namespace marok::bossbestiary
