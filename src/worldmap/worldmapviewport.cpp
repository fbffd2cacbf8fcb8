#include "worldmap/worldmapviewport.h"

namespace marok::worldmap {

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
                                     m_MarginTop + m_MarginBottom + VISIBLE_HEIGHT, FLOOR_COUNT);
    m_VolumeFirst = TWorldMapCoordinate(m_Center.x / 32 - m_MarginLeft - VISIBLE_WIDTH / 2,
                                        m_Center.y / 32 - m_MarginTop - VISIBLE_HEIGHT / 2, m_VolumeFirst.z);
}

}  // namespace marok::worldmap
