#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <algorithm>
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
    // The smallest waypointCost of the width x height fields from `first` on its floor; 255 for
    // no field. Data that keep their costs in rows answer without a call per field.
    virtual int cheapestWaypointCost(const marok::worldmap::TWorldMapCoordinate& first, int width, int height) const
    {
        int cheapest = 255;
        for (int y = first.y; y < first.y + height; ++y)
            for (int x = first.x; x < first.x + width; ++x)
                cheapest = std::min(cheapest, waypointCost(marok::worldmap::TWorldMapCoordinate(x, y, first.z)));
        return cheapest;
    }
};

}  // namespace marok::input
