/*
 * Converts reward items one for one, in order, into the collect action's objects; an empty list
 * gives an empty result.
 */
#include "dailyreward/dailyrewardtypes.h"

#include "gameactions/dialogactions.h"

namespace marok::dailyreward {

std::vector<marok::gameactions::TDailyRewardPickedObject> toPickedObjects(const TDailyRewardItemWithCountList& items)
{
    std::vector<marok::gameactions::TDailyRewardPickedObject> picked;
    picked.reserve(items.size());
    for (const TDailyRewardItemWithCount& item : items)
        picked.push_back({item.Item.typeId, item.Count});
    return picked;
}

}  // namespace marok::dailyreward
