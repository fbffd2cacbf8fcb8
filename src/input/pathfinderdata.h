#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <set>

namespace marok::input {

// What the click-to-walk path finder reads of the map. The minimap keeps these data but
// itself depends on input, so its owner hands them in through this interface.
class IPathFinderData
{
public:
    virtual ~IPathFinderData() = default;
    // 0-255, 255 not walkable, 254 for a field of no loaded waypoint tile.
    virtual int waypointCost(const marok::worldmap::TWorldMapCoordinate& field) const = 0;
    // Fields to walk around right now, for example those creatures stand on.
    virtual const std::set<marok::worldmap::TWorldMapCoordinate>& blockedFields() const = 0;
};

}  // namespace marok::input
