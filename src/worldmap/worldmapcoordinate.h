#pragma once

#include "worldmap/worldmapextent.h"

#include <QMetaType>

namespace marok::worldmap {

// A map field: x and y are 16 bits and z 8 bits on the wire, held here as signed 32 bits.
class TWorldMapCoordinate
{
public:
    constexpr TWorldMapCoordinate() = default;
    constexpr TWorldMapCoordinate(qint32 x, qint32 y, qint32 z) : m_x(x), m_y(y), m_z(z) {}

    constexpr qint32 x() const { return m_x; }
    constexpr qint32 y() const { return m_y; }
    constexpr qint32 z() const { return m_z; }

    constexpr TWorldMapCoordinate offset(const TWorldMapExtent& extent) const
    {
        return {m_x + extent.dx(), m_y + extent.dy(), m_z + extent.dz()};
    }

    constexpr bool operator==(const TWorldMapCoordinate& other) const
    {
        return m_x == other.m_x && m_y == other.m_y && m_z == other.m_z;
    }
    constexpr bool operator!=(const TWorldMapCoordinate& other) const { return !(*this == other); }

private:
    qint32 m_x = 0;
    qint32 m_y = 0;
    qint32 m_z = 0;
};

}  // namespace marok::worldmap

Q_DECLARE_METATYPE(marok::worldmap::TWorldMapCoordinate)
