#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QtGlobal>

namespace marok::worldmap {

// One place in a field's stack.
struct TWorldMapCoordinateWithStackPosition
{
    TWorldMapCoordinate coordinate;
    quint8 stackPosition = 0;
};

}  // namespace marok::worldmap
