#pragma once

#include "shared/geometry/coordinate.h"

#include <QString>

namespace marok::minimap {

// "Minimap_Color_%1_%2_%3.png" with the coordinate's x, y and z in decimal, without padding.
QString makeMinimapColorTileFileName(const ::shared::TCoordinate& coordinate);
// "Minimap_WaypointCost_%1_%2_%3.png", the same way.
QString makeMinimapWaypointCostTileFileName(const ::shared::TCoordinate& coordinate);

}  // namespace marok::minimap
