#pragma once

#include "shared/geometry/worldmapcuboid.h"

namespace marok::worldmap {

// The box of fields that one piece of map information covers. Unlike a plain cuboid, the
// empty area is one floor thick, (0, 0, 0) to (0, 0, 1), so it keeps a floor for the index's
// floor filter.
class TWorldMapArea : public TWorldMapCuboid
{
public:
    TWorldMapArea()
        : TWorldMapCuboid(TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(0, 0, 1))
    {
    }
    TWorldMapArea(const TWorldMapCoordinate& firstCorner, const TWorldMapExtent& size)
        : TWorldMapCuboid(firstCorner, size)
    {
    }
    // The area of that one field.
    explicit TWorldMapArea(const TWorldMapCoordinate& field)
        : TWorldMapCuboid(field)
    {
    }
    explicit TWorldMapArea(const TWorldMapCuboid& cuboid)
        : TWorldMapCuboid(cuboid)
    {
    }
};

}  // namespace marok::worldmap
