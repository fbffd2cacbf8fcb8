#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace marok::minimap {

// One marker the player put on the minimap; its field is its key.
struct TMinimapMarker
{
    marok::worldmap::TWorldMapCoordinate coordinate;
    // The number of the marker symbol.
    quint8 icon = 0;
    QString description;
    QDateTime lastModified;
};

}  // namespace marok::minimap
