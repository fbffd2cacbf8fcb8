#include "worldmap/worldmapviewport.h"

#include <algorithm>

namespace marok::worldmap {

namespace {

constexpr qint32 GROUND_FLOOR = 7;
constexpr qint32 FIRST_UNDERGROUND_FLOOR = 8;
constexpr qint32 DEEPEST_FLOOR = 15;
constexpr qint32 UNDERGROUND_FLOOR_RANGE = 2;

// Fields needed to show that many pixels, a partly shown field counting whole.
qint32 fieldsForPixels(quint32 pixels)
{
    return qint32((qint64(pixels) + TWorldMapViewport::FIELD_SIZE - 1) / TWorldMapViewport::FIELD_SIZE);
}

}  // namespace

TWorldMapViewport::TWorldMapViewport(QObject* pParent) : QObject(pParent) {}

TWorldMapViewport::~TWorldMapViewport() = default;

void TWorldMapViewport::setCenter(const TWorldMapSubfieldCoordinate& center)
{
    m_Center = center;
    qint32 firstFloor = 0;
    qint32 lastFloor = GROUND_FLOOR;
    if (center.z > GROUND_FLOOR) {
        firstFloor = std::min(std::max(FIRST_UNDERGROUND_FLOOR, center.z - UNDERGROUND_FLOOR_RANGE), DEEPEST_FLOOR);
        lastFloor = std::min(std::max(FIRST_UNDERGROUND_FLOOR, center.z + UNDERGROUND_FLOOR_RANGE), DEEPEST_FLOOR);
    }
    const qint32 floorCount = lastFloor - firstFloor + 1;
    const TWorldMapCoordinate first(center.x / FIELD_SIZE - halfInnerWidth() - m_MarginLeft,
                                    center.y / FIELD_SIZE - halfInnerHeight() - m_MarginTop, firstFloor);
    const bool changed = first != m_VolumeFirst || floorCount != m_VolumeExtent.z;
    m_VolumeFirst = first;
    m_VolumeExtent.z = floorCount;
    if (changed)
        Q_EMIT worldMapVolumeChanged();
}

void TWorldMapViewport::setCenterField(const TWorldMapCoordinate& field)
{
    setCenter(TWorldMapSubfieldCoordinate(::shared::TCoordinate(field.x * FIELD_SIZE, field.y * FIELD_SIZE, field.z)));
}

void TWorldMapViewport::setViewSize(quint32 width, quint32 height)
{
    const qint32 fieldsWide = fieldsForPixels(width) + m_MarginLeft + m_MarginRight;
    const qint32 fieldsHigh = fieldsForPixels(height) + m_MarginTop + m_MarginBottom;
    if (fieldsWide == m_VolumeExtent.x && fieldsHigh == m_VolumeExtent.y)
        return;
    m_VolumeExtent.x = fieldsWide;
    m_VolumeExtent.y = fieldsHigh;
    Q_EMIT worldMapVolumeChanged();
}

TWorldMapCuboid TWorldMapViewport::getVolume() const
{
    return TWorldMapCuboid(m_VolumeFirst, m_VolumeExtent);
}

TWorldMapCuboid TWorldMapViewport::getVisibleWindow() const
{
    const TWorldMapCoordinate center = getCenterField();
    return TWorldMapCuboid({center.x - VISIBLE_WIDTH / 2, center.y - VISIBLE_HEIGHT / 2, center.z},
                           {VISIBLE_WIDTH, VISIBLE_HEIGHT, 1});
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getTopLeftSubfieldCoordinate() const
{
    return TWorldMapSubfieldCoordinate(
        ::shared::TCoordinate((m_VolumeFirst.x + m_MarginLeft) * FIELD_SIZE + m_Center.x % FIELD_SIZE,
                              (m_VolumeFirst.y + m_MarginTop) * FIELD_SIZE + m_Center.y % FIELD_SIZE, m_VolumeFirst.z));
}

TWorldMapCoordinate TWorldMapViewport::getCenterField() const
{
    return {m_Center.x / FIELD_SIZE, m_Center.y / FIELD_SIZE, m_Center.z};
}

qint32 TWorldMapViewport::getCenterFloor() const
{
    return m_Center.z;
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getCenteredAreaOrigin() const
{
    return TWorldMapSubfieldCoordinate(::shared::TCoordinate(
        m_Center.x - halfInnerWidth() * FIELD_SIZE, m_Center.y - halfInnerHeight() * FIELD_SIZE, m_Center.z));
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
                                     m_MarginTop + m_MarginBottom + VISIBLE_HEIGHT, FLOOR_COUNT);
    m_VolumeFirst = TWorldMapCoordinate(m_Center.x / FIELD_SIZE - m_MarginLeft - VISIBLE_WIDTH / 2,
                                        m_Center.y / FIELD_SIZE - m_MarginTop - VISIBLE_HEIGHT / 2, m_VolumeFirst.z);
}

qint32 TWorldMapViewport::halfInnerWidth() const
{
    return (m_VolumeExtent.x - m_MarginRight - m_MarginLeft) / 2;
}

qint32 TWorldMapViewport::halfInnerHeight() const
{
    return (m_VolumeExtent.y - m_MarginBottom - m_MarginTop) / 2;
}

}  // namespace marok::worldmap
