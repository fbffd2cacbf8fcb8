#include "worldmap/worldmapviewport.h"

#include <algorithm>

namespace marok::worldmap {

namespace {

constexpr qint32 GROUND_FLOOR = 7;
constexpr qint32 FIRST_UNDERGROUND_FLOOR = 8;
constexpr qint32 DEEPEST_FLOOR = 15;
constexpr qint32 UNDERGROUND_VIEW_RANGE = 2;

// The field under a subfield coordinate; negative coordinates round down like positive ones.
qint32 fieldOf(qint32 subfield)
{
    return subfield >= 0 ? subfield / 32 : qint32(-((-qint64(subfield) + 31) / 32));
}

}  // namespace

TWorldMapViewport::TWorldMapViewport(QObject* pParent) : QObject(pParent) {}

TWorldMapViewport::~TWorldMapViewport() = default;

TWorldMapCuboid TWorldMapViewport::getVolume() const
{
    return TWorldMapCuboid(m_VolumeFirst, m_VolumeExtent);
}

void TWorldMapViewport::setHorizontalMargins(qint32 left, qint32 right)
{
    m_MarginLeft = left;
    m_MarginRight = right;
    resetVolume();
}

void TWorldMapViewport::setVerticalMargins(qint32 top, qint32 bottom)
{
    m_MarginTop = top;
    m_MarginBottom = bottom;
    resetVolume();
}

void TWorldMapViewport::resetVolume()
{
    m_VolumeExtent = TWorldMapExtent(m_MarginLeft + m_MarginRight + VISIBLE_WIDTH,
                                     m_MarginTop + m_MarginBottom + VISIBLE_HEIGHT, m_LastFloor - m_FirstFloor + 1);
    // The box's x and y hold on its highest floor, where the followed field lies further
    // south-east by one field per floor of height.
    const qint32 shift = m_Center.z - m_FirstFloor;
    m_VolumeFirst = TWorldMapCoordinate(fieldOf(m_Center.x) - m_MarginLeft - VISIBLE_WIDTH / 2 + shift,
                                        fieldOf(m_Center.y) - m_MarginTop - VISIBLE_HEIGHT / 2 + shift, m_FirstFloor);
}

void TWorldMapViewport::followSubfieldPosition(const TWorldMapSubfieldCoordinate& position)
{
    const qint32 z = position.z;
    const qint32 firstFloor = z <= GROUND_FLOOR ? 0 : std::max(FIRST_UNDERGROUND_FLOOR, z - UNDERGROUND_VIEW_RANGE);
    const qint32 lastFloor = z <= GROUND_FLOOR ? GROUND_FLOOR : std::min(DEEPEST_FLOOR, z + UNDERGROUND_VIEW_RANGE);
    const TWorldMapCoordinate previousFirst = m_VolumeFirst;
    const qint32 previousFirstFloor = m_FirstFloor;
    const qint32 previousLastFloor = m_LastFloor;
    m_Center = position;
    m_FirstFloor = firstFloor;
    m_LastFloor = lastFloor;
    resetVolume();
    if (m_VolumeFirst != previousFirst || m_FirstFloor != previousFirstFloor || m_LastFloor != previousLastFloor)
        Q_EMIT worldMapVolumeChanged();
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getTopLeftSubfieldCoordinate() const
{
    return TWorldMapSubfieldCoordinate(m_Center.x - 32 * (VISIBLE_WIDTH / 2), m_Center.y - 32 * (VISIBLE_HEIGHT / 2),
                                       m_Center.z);
}

}  // namespace marok::worldmap
