#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QDateTime>
#include <QString>

namespace marok::minimap {

// One marker the player put on the minimap.
struct TMinimapMarker
{
    marok::worldmap::TWorldMapCoordinate coordinate;
    int icon = 0;
    QString description;
    QDateTime time;
};

}  // namespace marok::minimap
