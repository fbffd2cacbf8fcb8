#pragma once

#include "shared/geometry/coordinate.h"

#include <QMetaType>

#include <ostream>

namespace marok::worldmap {

// A map field: column, row and floor. The wire carries x and y in 16 bits and z in 8 bits;
// inside the client every component is a signed 32-bit value.
class TWorldMapCoordinate : public ::shared::TCoordinate
{
public:
    using ::shared::TCoordinate::TCoordinate;
    TWorldMapCoordinate() = default;
    // Sums of a coordinate and an extent come back as the plain base type.
    explicit TWorldMapCoordinate(const ::shared::TCoordinate& coordinate)
        : ::shared::TCoordinate(coordinate)
    {
    }
};

// Written as x,y,z.
std::ostream& operator<<(std::ostream& stream, const TWorldMapCoordinate& coordinate);

}  // namespace marok::worldmap

Q_DECLARE_METATYPE(marok::worldmap::TWorldMapCoordinate)
