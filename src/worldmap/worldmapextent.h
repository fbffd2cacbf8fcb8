#pragma once

#include <QtGlobal>

class QTextStream;

namespace marok::worldmap {

// A distance between map fields, in fields and floors.
class TWorldMapExtent
{
public:
    constexpr TWorldMapExtent() = default;
    constexpr TWorldMapExtent(qint32 dx, qint32 dy, qint32 dz) : m_dx(dx), m_dy(dy), m_dz(dz) {}

    constexpr qint32 dx() const { return m_dx; }
    constexpr qint32 dy() const { return m_dy; }
    constexpr qint32 dz() const { return m_dz; }

    constexpr bool operator==(const TWorldMapExtent& other) const
    {
        return m_dx == other.m_dx && m_dy == other.m_dy && m_dz == other.m_dz;
    }
    constexpr bool operator!=(const TWorldMapExtent& other) const { return !(*this == other); }

    // The direction of a single step in the plane: 0 north, then clockwise to 7 north-west.
    // Any other extent throws std::invalid_argument.
    int toDirection() const;

private:
    qint32 m_dx = 0;
    qint32 m_dy = 0;
    qint32 m_dz = 0;
};

// Written as dx,dy,dz.
QTextStream& operator<<(QTextStream& stream, const TWorldMapExtent& extent);

}  // namespace marok::worldmap
