#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapextent.h"

namespace marok::worldmap {

// A box of map fields: an origin and an extent (width, height, depth in floors).
class TWorldMapCuboid
{
public:
    constexpr TWorldMapCuboid() = default;
    constexpr TWorldMapCuboid(const TWorldMapCoordinate& origin, const TWorldMapExtent& extent)
        : m_origin(origin), m_extent(extent)
    {
    }

    constexpr const TWorldMapCoordinate& origin() const { return m_origin; }
    constexpr const TWorldMapExtent& extent() const { return m_extent; }
    constexpr TWorldMapCoordinate end() const { return m_origin.offset(m_extent); }
    // Zero when any dimension is below one.
    qint64 fieldCount() const;

    // The whole visible volume around a position: floors 0 to 7 above ground, z - 2 to
    // z + 2 (cut at floor 15) below it; 18 x 14 fields with the position at column 8, row 6.
    static TWorldMapCuboid fullVolume(const TWorldMapCoordinate& position);
    static TWorldMapCuboid leftColumn(const TWorldMapCoordinate& position);
    static TWorldMapCuboid rightColumn(const TWorldMapCoordinate& position);
    static TWorldMapCuboid topRow(const TWorldMapCoordinate& position);
    static TWorldMapCuboid bottomRow(const TWorldMapCoordinate& position);
    // The floors that become visible at this (new) position after a step one floor up or down.
    static TWorldMapCuboid topFloorVolume(const TWorldMapCoordinate& position);
    static TWorldMapCuboid bottomFloorVolume(const TWorldMapCoordinate& position);

private:
    TWorldMapCoordinate m_origin;
    TWorldMapExtent m_extent;
};

}  // namespace marok::worldmap
