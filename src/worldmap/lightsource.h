#pragma once

#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QColor>
#include <QtGlobal>

namespace marok::worldmap {

// One light of the frame: the render provider collects them while it walks the fields, the light
// map spreads them over its cells.
struct TLightSource
{
    TWorldMapSubfieldCoordinate position;  // sub-field units within floor z
    quint8 brightness = 0;
    QColor color;
};

}  // namespace marok::worldmap
