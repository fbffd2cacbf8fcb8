#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace marok::worldmap {

// A position inside the world map in pixels of its floor (32 per field) and the floor.
class TWorldMapSubfieldCoordinate
{
public:
    constexpr TWorldMapSubfieldCoordinate() = default;
    constexpr TWorldMapSubfieldCoordinate(qint32 x, qint32 y, qint32 z) : m_x(x), m_y(y), m_z(z) {}

    constexpr qint32 x() const { return m_x; }
    constexpr qint32 y() const { return m_y; }
    constexpr qint32 z() const { return m_z; }

    constexpr bool operator==(const TWorldMapSubfieldCoordinate& other) const
    {
        return m_x == other.m_x && m_y == other.m_y && m_z == other.m_z;
    }
    constexpr bool operator!=(const TWorldMapSubfieldCoordinate& other) const { return !(*this == other); }

private:
    qint32 m_x = 0;
    qint32 m_y = 0;
    qint32 m_z = 0;
};

}  // namespace marok::worldmap

Q_DECLARE_METATYPE(marok::worldmap::TWorldMapSubfieldCoordinate)
