#pragma once

#include "shared/geometry/coordinate.h"

#include <ostream>

namespace marok::worldmap {

// A distance along one axis in fields, as a coordinate's difference holds it.
using TWorldMapExtentX = std::int32_t;

// A difference or size in fields and floors; dx, dy and dz are stored in x, y and z.
class TWorldMapExtent
    : public ::shared::TExtent
    , public ::shared::TCoordinate
{
public:
    using ::shared::TCoordinate::TCoordinate;
    TWorldMapExtent() = default;

    std::int32_t dx() const { return x; }
    std::int32_t dy() const { return y; }
    std::int32_t dz() const { return z; }
};

// A difference in sub-field units (32 per field): sprite displacements and elevation offsets.
class TWorldMapSubfieldExtent
    : public ::shared::TExtent
    , public ::shared::TCoordinate
{
public:
    using ::shared::TCoordinate::TCoordinate;
    TWorldMapSubfieldExtent() = default;

    std::int32_t dx() const { return x; }
    std::int32_t dy() const { return y; }
    std::int32_t dz() const { return z; }
};

// Written as dx,dy,dz.
std::ostream& operator<<(std::ostream& stream, const TWorldMapExtent& extent);

}  // namespace marok::worldmap
