/*
 * Works out which block of map fields is kept around a centre given in pixels. setCenter sets the
 * block's first corner and its floors, setViewSize only its width and height, and both signal a
 * result that differs. The margin setters go through resetVolume, which returns to the fixed
 * visible size. The corner is derived from the extent, so after a new view size it fits again only
 * once setCenter has run.
 */
#include "worldmap/worldmapviewport.h"

#include <algorithm>

namespace marok::worldmap {

namespace {

constexpr qint32 VIEWPORT_GROUND_FLOOR = 7;
constexpr qint32 VIEWPORT_FIRST_UNDERGROUND_FLOOR = 8;
constexpr qint32 VIEWPORT_DEEPEST_FLOOR = 15;
constexpr qint32 UNDERGROUND_FLOOR_RANGE = 2;

// Fields needed to show that many pixels, a partly shown field counting whole.
qint32 fieldsForPixels(quint32 pixels)
{
    // Rounds up: 480 pixels give 15 fields, 481 give 16. The sum is taken in 64 bits, as a quint32
    // near its maximum would wrap.
    return qint32((qint64(pixels) + TWorldMapViewport::FIELD_SIZE - 1) / TWorldMapViewport::FIELD_SIZE);
}

}  // namespace

TWorldMapViewport::TWorldMapViewport(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapViewport::~TWorldMapViewport() = default;

void TWorldMapViewport::setCenter(const TWorldMapSubfieldCoordinate& center)
{
    m_center = center;
    qint32 firstFloor = 0;
    qint32 lastFloor = VIEWPORT_GROUND_FLOOR;
    if (center.z > VIEWPORT_GROUND_FLOOR) {
        // Centre floor 8 keeps 8..10, floor 10 keeps 8..12 and floor 15 keeps 13..15, so the floor
        // count varies with the depth.
        firstFloor = std::min(std::max(VIEWPORT_FIRST_UNDERGROUND_FLOOR, center.z - UNDERGROUND_FLOOR_RANGE),
                              VIEWPORT_DEEPEST_FLOOR);
        lastFloor = std::min(std::max(VIEWPORT_FIRST_UNDERGROUND_FLOOR, center.z + UNDERGROUND_FLOOR_RANGE),
                             VIEWPORT_DEEPEST_FLOOR);
    }
    const qint32 floorCount = lastFloor - firstFloor + 1;
    const TWorldMapCoordinate first(center.x / FIELD_SIZE - halfInnerWidth() - m_marginLeft,
                                    center.y / FIELD_SIZE - halfInnerHeight() - m_marginTop, firstFloor);
    // Compared before the members are overwritten. A move within one field, or between floors
    // above ground, changes m_center but not the volume and sends no signal.
    const bool changed = first != m_volumeFirst || floorCount != m_volumeExtent.z;
    m_volumeFirst = first;
    m_volumeExtent.z = floorCount;
    if (changed)
        Q_EMIT worldMapVolumeChanged();
}

void TWorldMapViewport::setCenterField(const TWorldMapCoordinate& field)
{
    setCenter(TWorldMapSubfieldCoordinate(::shared::TCoordinate(field.x * FIELD_SIZE, field.y * FIELD_SIZE, field.z)));
}

void TWorldMapViewport::setViewSize(quint32 width, quint32 height)
{
    const qint32 fieldsWide = fieldsForPixels(width) + m_marginLeft + m_marginRight;
    const qint32 fieldsHigh = fieldsForPixels(height) + m_marginTop + m_marginBottom;
    if (fieldsWide == m_volumeExtent.x && fieldsHigh == m_volumeExtent.y)
        return;
    m_volumeExtent.x = fieldsWide;
    m_volumeExtent.y = fieldsHigh;
    Q_EMIT worldMapVolumeChanged();
}

TWorldMapCuboid TWorldMapViewport::getVolume() const
{
    return TWorldMapCuboid(m_volumeFirst, m_volumeExtent);
}

TWorldMapCuboid TWorldMapViewport::getVisibleWindow() const
{
    const TWorldMapCoordinate center = getCenterField();
    return TWorldMapCuboid({center.x - VISIBLE_WIDTH / 2, center.y - VISIBLE_HEIGHT / 2, center.z},
                           {VISIBLE_WIDTH, VISIBLE_HEIGHT, 1});
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getTopLeftSubfieldCoordinate() const
{
    // The remainder carries the scroll within a field: with the default size and margins a centre
    // x of 266 gives corner field 0 and (0 + 1) * 32 + 10 = 42.
    return TWorldMapSubfieldCoordinate(
        ::shared::TCoordinate((m_volumeFirst.x + m_marginLeft) * FIELD_SIZE + m_center.x % FIELD_SIZE,
                              (m_volumeFirst.y + m_marginTop) * FIELD_SIZE + m_center.y % FIELD_SIZE, m_center.z));
}

TWorldMapCoordinate TWorldMapViewport::getCenterField() const
{
    return {m_center.x / FIELD_SIZE, m_center.y / FIELD_SIZE, m_center.z};
}

qint32 TWorldMapViewport::getCenterFloor() const
{
    return m_center.z;
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getCenteredAreaOrigin() const
{
    // Taken from the current extent, not the stored corner, so it follows a new view size at once,
    // while getTopLeftSubfieldCoordinate waits for setCenter.
    return TWorldMapSubfieldCoordinate(::shared::TCoordinate(m_center.x - halfInnerWidth() * FIELD_SIZE,
                                                             m_center.y - halfInnerHeight() * FIELD_SIZE, m_center.z));
}

void TWorldMapViewport::setHorizontalMargins(qint32 left, qint32 right)
{
    m_marginLeft = left;
    m_marginRight = right;
    resetVolume();
}

void TWorldMapViewport::setVerticalMargins(qint32 top, qint32 bottom)
{
    m_marginTop = top;
    m_marginBottom = bottom;
    resetVolume();
}

void TWorldMapViewport::resetVolume()
{
    // Built from the constants, so a size from setViewSize is lost until that is called again.
    m_volumeExtent = TWorldMapExtent(m_marginLeft + m_marginRight + VISIBLE_WIDTH,
                                     m_marginTop + m_marginBottom + VISIBLE_HEIGHT, FLOOR_COUNT);
    m_volumeFirst = TWorldMapCoordinate(m_center.x / FIELD_SIZE - m_marginLeft - VISIBLE_WIDTH / 2,
                                        m_center.y / FIELD_SIZE - m_marginTop - VISIBLE_HEIGHT / 2, m_volumeFirst.z);
}

qint32 TWorldMapViewport::halfInnerWidth() const
{
    // The default 18 fields less margins of 1 and 2 leave 15, and half of that is 7.
    return (m_volumeExtent.x - m_marginRight - m_marginLeft) / 2;
}

qint32 TWorldMapViewport::halfInnerHeight() const
{
    return (m_volumeExtent.y - m_marginBottom - m_marginTop) / 2;
}

}  // namespace marok::worldmap
