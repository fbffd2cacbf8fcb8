/*
 * Builds the names of a tile's two image files from its coordinate; x 32000, y 31744 and z 7 give
 * "Minimap_Color_32000_31744_7.png" for the colours.
 */
#include "minimap/minimaptilefilenames.h"

namespace marok::minimap {

QString makeMinimapColorTileFileName(const ::shared::TCoordinate& coordinate)
{
    return QStringLiteral("Minimap_Color_%1_%2_%3.png").arg(coordinate.x).arg(coordinate.y).arg(coordinate.z);
}

QString makeMinimapWaypointCostTileFileName(const ::shared::TCoordinate& coordinate)
{
    return QStringLiteral("Minimap_WaypointCost_%1_%2_%3.png").arg(coordinate.x).arg(coordinate.y).arg(coordinate.z);
}

}  // namespace marok::minimap
