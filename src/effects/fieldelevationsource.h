#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QtGlobal>

namespace marok::effects {

// How high the objects on a field of the map pile up, which lifts the effects shown on it. The
// world map storage answers; the effects read it without depending on the map.
class IFieldElevationSource
{
public:
    virtual ~IFieldElevationSource() = default;
    // 0 for a field the map does not know.
    virtual quint8 getElevation(const marok::worldmap::TWorldMapCoordinate& coordinate) const = 0;
};

}  // namespace marok::effects
