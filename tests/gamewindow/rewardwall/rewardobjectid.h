#pragma once

#include "dailyreward/dailyrewardtypes.h"

namespace marok::test {

// A plain object of that type, as the daily rewards list their objects.
inline marok::dailyreward::TObjectAppearanceInstanceTypeID rewardObjectId(quint16 typeId)
{
    marok::dailyreward::TObjectAppearanceInstanceTypeID id;
    id.typeId = typeId;
    return id;
}

}  // namespace marok::test
