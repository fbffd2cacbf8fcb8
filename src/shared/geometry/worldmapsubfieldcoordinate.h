#pragma once

#include "shared/geometry/coordinate.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QMetaType>

namespace marok::worldmap {

// A point inside a floor in sub-field units (32 per field), and the floor.
class TWorldMapSubfieldCoordinate : public ::shared::TCoordinate
{
public:
    using ::shared::TCoordinate::TCoordinate;
    TWorldMapSubfieldCoordinate() = default;
    explicit TWorldMapSubfieldCoordinate(const ::shared::TCoordinate& coordinate)
        : ::shared::TCoordinate(coordinate)
    {
    }
    // The centre of the field.
    TWorldMapSubfieldCoordinate(const TWorldMapCoordinate& field)
        : ::shared::TCoordinate(field.x * 32 + 16, field.y * 32 + 16, field.z)
    {
    }
    // The field the point lies in.
    TWorldMapCoordinate toField() const { return TWorldMapCoordinate(x / 32, y / 32, z); }
};

}  // namespace marok::worldmap

Q_DECLARE_METATYPE(marok::worldmap::TWorldMapSubfieldCoordinate)
