#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"

#include <QMetaType>

#include <cstdint>

namespace marok::worldmap {

// A box of fields over several floors. Its x and y ranges hold on its first (highest) floor;
// on floor first.z + k it covers x from first.x - k to end.x - k - 1 and y likewise, leaning
// with the perspective.
class TWorldMapCuboid
{
public:
    TWorldMapCuboid() = default;
    TWorldMapCuboid(const TWorldMapCoordinate& firstCorner, const TWorldMapExtent& size);
    // The box of that one field.
    explicit TWorldMapCuboid(const TWorldMapCoordinate& field);

    bool isValid() const;
    TWorldMapCoordinate center() const;
    TWorldMapCuboid projectedToFloor(std::int32_t floor) const;
    // Inline: the frame asks it for every stored field of the render volume.
    bool contains(const TWorldMapCoordinate& coordinate) const
    {
        const std::int64_t shift = std::int64_t(coordinate.z) - first.z;
        const std::int64_t x = coordinate.x + shift;
        const std::int64_t y = coordinate.y + shift;
        return first.x <= x && x < end.x && first.y <= y && y < end.y && first.z <= coordinate.z
            && coordinate.z < end.z;
    }
    // Not projected; boxes that only touch give a zero extent component, disjoint ones the
    // default cuboid.
    TWorldMapCuboid intersected(const TWorldMapCuboid& other) const;
    TWorldMapCuboid intersectedWithFloors(std::int32_t firstFloor, std::int32_t floorCount) const;
    // Cells in the order y fastest, then x, then floor; `first` for a box without cells.
    TWorldMapCoordinate coordinateAt(std::uint32_t index) const;
    // The index of a contained coordinate, x fastest, then y, then floor; 0 for a box without
    // cells.
    std::uint32_t getCellIndex(const TWorldMapCoordinate& coordinate) const;

    bool operator==(const TWorldMapCuboid& other) const
    {
        return first == other.first && end == other.end && extent == other.extent;
    }
    bool operator!=(const TWorldMapCuboid& other) const { return !(*this == other); }

    TWorldMapCoordinate first;
    // Always first + extent: the exclusive far corner.
    TWorldMapCoordinate end;
    TWorldMapExtent extent;
};

// The server's map window around a centre: 18 x 14 fields with the centre in the ninth column
// and seventh row of its floor; floors 0 to 7 above ground, z - 2 to at most z + 2 below.
TWorldMapCuboid getMapWindowCuboid(const TWorldMapCoordinate& center);
TWorldMapCuboid getLeftColumnCuboid(const TWorldMapCoordinate& center);
TWorldMapCuboid getRightColumnCuboid(const TWorldMapCoordinate& center);
TWorldMapCuboid getTopRowCuboid(const TWorldMapCoordinate& center);
TWorldMapCuboid getBottomRowCuboid(const TWorldMapCoordinate& center);
// The floors that become visible after the centre went up (down) one floor to this one;
// an empty box where none do.
TWorldMapCuboid getTopFloorCuboid(const TWorldMapCoordinate& center);
TWorldMapCuboid getBottomFloorCuboid(const TWorldMapCoordinate& center);

std::ostream& operator<<(std::ostream& stream, const TWorldMapCuboid& cuboid);

}  // namespace marok::worldmap

Q_DECLARE_METATYPE(marok::worldmap::TWorldMapCuboid)
