#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"

#include <cstdint>

namespace marok::worldmap {

// Direction codes, shared with the creature model: the eight steps clockwise from north, then
// the same field and the four far directions.
enum EWorldMapDirection : std::uint8_t {
    DIRECTION_NORTH = 0,
    DIRECTION_NORTH_EAST = 1,
    DIRECTION_EAST = 2,
    DIRECTION_SOUTH_EAST = 3,
    DIRECTION_SOUTH = 4,
    DIRECTION_SOUTH_WEST = 5,
    DIRECTION_WEST = 6,
    DIRECTION_NORTH_WEST = 7,
    DIRECTION_NONE = 8,
    DIRECTION_FAR_NORTH = 9,
    DIRECTION_FAR_EAST = 10,
    DIRECTION_FAR_SOUTH = 11,
    DIRECTION_FAR_WEST = 12,
};

// The one-step extent of a step code 0..7; (0, 0, 0) for any other code.
TWorldMapExtent fromDirection(int direction);
// The step code of a one-step extent in the plane; any other extent throws
// std::invalid_argument "<dx>,<dy>,<dz> cannot be mapped to a single step!".
int toDirection(const TWorldMapExtent& extent);
// A step code 0..7 for a neighbour on the same floor, 8 for the same field, else a far code
// (east and west win over north and south; another floor counts as far).
int getDirectionTo(const TWorldMapCoordinate& from, const TWorldMapCoordinate& to);

}  // namespace marok::worldmap
