#pragma once

#include "minimap/worldmapareadata.h"

#include <QRect>

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <utility>
#include <vector>

namespace marok::worldmap {

// Spatial indexes of map information, keyed by the area projected onto the plane: an area on
// floor z is shifted by z fields right and down, the world map's one-field-per-floor
// perspective, so fields drawn at one place share a projected position.

using TAreaIndexPoint = boost::geometry::model::point<int, 2, boost::geometry::cs::cartesian>;
using TAreaIndexBox = boost::geometry::model::box<TAreaIndexPoint>;
using TAreaIndexParameters = boost::geometry::index::quadratic<16, 4>;

using TWorldMapAreaEntry = std::pair<TWorldMapArea, TGenericWorldMapAreaData>;
using TWorldMapAreaIndexValue = std::pair<TAreaIndexBox, std::pair<QRect, TWorldMapAreaEntry>>;
using TWorldMapAreaIndex = boost::geometry::index::rtree<TWorldMapAreaIndexValue, TAreaIndexParameters>;

using TScreenAreaEntry = std::pair<QRect, TGenericWorldMapAreaData>;
using TScreenAreaIndexValue = std::pair<TAreaIndexBox, TScreenAreaEntry>;
using TScreenAreaIndex = boost::geometry::index::rtree<TScreenAreaIndexValue, TAreaIndexParameters>;

// The projected rectangle of an area: (x + z, y + z) to (x + z + w, y + z + h), both corners
// inclusive, so areas that share an edge touch.
QRect projectedRectangle(const TWorldMapCuboid& area);

// Duplicates are kept: inserting a record twice gives two values.
void insertWorldMapAreaIntoRTree(TWorldMapAreaIndex& index, const TWorldMapArea& key,
                                 const TGenericWorldMapAreaData& record);
// Every record whose projected box intersects (touching counts) the query's, and whose key lies
// on a floor in [cuboid z, cuboid z + floorCount). In the index's traversal order.
std::vector<TWorldMapAreaEntry> queryWorldMapAreasInRTree(const TWorldMapAreaIndex& index,
                                                          const TWorldMapCuboid& cuboid, int floorCount);
std::vector<TWorldMapAreaEntry> getAllWorldMapAreasInRTree(const TWorldMapAreaIndex& index);

void insertScreenAreaIntoRTree(TScreenAreaIndex& index, const QRect& screenRectangle,
                               const TGenericWorldMapAreaData& record);
std::vector<TScreenAreaEntry> queryScreenAreasInRTree(const TScreenAreaIndex& index, const QRect& screenRectangle);

}  // namespace marok::worldmap
