#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QImage>

namespace marok::minimap {

// A square piece of one floor, 256 x 256 fields, as two images: the fields' minimap colours and
// their waypoint costs. Until the minimap is built it only holds the images it is given.
class TMinimapTile
{
public:
    TMinimapTile() = default;
    TMinimapTile(const worldmap::TWorldMapCoordinate& origin, QImage colorImage, QImage waypointCostImage)
        : m_origin(origin)
        , m_colorImage(std::move(colorImage))
        , m_waypointCostImage(std::move(waypointCostImage))
    {
    }
    virtual ~TMinimapTile() = default;

    virtual worldmap::TWorldMapCoordinate getCoordinate() const { return m_origin; }
    virtual QImage getColorImage() const { return m_colorImage; }
    virtual QImage getWaypointCostImage() const { return m_waypointCostImage; }

private:
    worldmap::TWorldMapCoordinate m_origin;
    QImage m_colorImage;
    QImage m_waypointCostImage;
};

}  // namespace marok::minimap
