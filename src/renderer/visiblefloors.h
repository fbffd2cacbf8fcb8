#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <cstdint>

namespace marok::worldmap {
class TWorldMapStorage;
}

namespace marok::renderer {

// The highest floor (smallest number) still drawn for a player at that field: floors above it
// are cut away where a ground covers the player's field or one of its four orthogonal
// neighbours, directly or in perspective (one field south-east per floor up), or where a bottom
// object covers them in perspective. A ground carrying a don't-hide object covers nothing, and
// a neighbour that blocks sight is no look-through point. Above ground the answer lies in
// 0 .. z, below it in max(z - 2, 8) .. z.
std::int32_t computeFirstVisibleFloor(const marok::worldmap::TWorldMapStorage& storage,
                                      const marok::worldmap::TWorldMapCoordinate& player);

// Whether no ground on the floors from z - 1 up to lowestFloor lies over the coordinate in
// perspective, so that what stands there can be seen from above.
bool isFreeAboveInPerspective(const marok::worldmap::TWorldMapStorage& storage,
                              const marok::worldmap::TWorldMapCoordinate& coordinate, std::int32_t lowestFloor);

}  // namespace marok::renderer
