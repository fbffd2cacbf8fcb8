#pragma once

#include "appearances/appearancetype.h"

namespace marok::bench {

// A plain walkable ground (bank, waypoint cost 150) without sprites, for benchmarks that fill
// world-map windows without the asset kit.
inline const marok::appearances::TAppearanceType& groundType()
{
    static const marok::appearances::TAppearanceType type = [] {
        marok::appearances::TAppearanceType ground;
        ground.m_id = 1;
        ground.m_bank = true;
        ground.m_waypoints = 150;
        ground.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, {});
        return ground;
    }();
    return type;
}

}  // namespace marok::bench
