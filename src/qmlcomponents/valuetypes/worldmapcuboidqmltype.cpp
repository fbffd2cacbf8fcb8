/*
 * Shows a fixed box to QML, making a new coordinate object for each answer. The box is copied at
 * construction and no method changes it, which is why the properties can be CONSTANT and need no
 * signal.
 */
#include "qmlcomponents/valuetypes/worldmapcuboidqmltype.h"

#include "qmlcomponents/valuetypes/worldmapcoordinateqmltype.h"

namespace marok::qmlcomponents {

TWorldMapCuboidQmlType::TWorldMapCuboidQmlType(const worldmap::TWorldMapCuboid& cuboid, QObject* pParent)
    : QObject(pParent)
    , m_cuboid(cuboid)
{
}

TWorldMapCuboidQmlType::~TWorldMapCuboidQmlType() = default;

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::getHighestTopLeftCoordinate() const
{
    return makeWorldMapCoordinateQmlObject(m_cuboid.first);
}

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::getLowestBottomRightCoordinate() const
{
    return makeWorldMapCoordinateQmlObject(m_cuboid.end);
}

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::getExtent() const
{
    // Reuses the coordinate type for three lengths, so this result is a size and not a place on
    // the map.
    return makeWorldMapCoordinateQmlObject(
        worldmap::TWorldMapCoordinate(m_cuboid.extent.x, m_cuboid.extent.y, m_cuboid.extent.z));
}

TWorldMapCoordinateQmlType*
TWorldMapCuboidQmlType::calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(int index) const
{
    // The cast wraps a negative index: -1 reaches coordinateAt as 4294967295.
    return makeWorldMapCoordinateQmlObject(m_cuboid.coordinateAt(static_cast<std::uint32_t>(index)));
}

}  // namespace marok::qmlcomponents
