/*
 * Stores records in R-trees under integer boxes and finds them again by box intersection. World
 * areas and the queries for them go through the same projection, and a floor test then separates
 * areas that share a projected position; screen rectangles are used unchanged. Results are copies,
 * so they outlast changes to the index.
 */
#include "minimap/worldmapareaindex.h"

#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace marok::worldmap {

namespace bgi = boost::geometry::index;

namespace {

TAreaIndexBox boxOf(const QRect& rectangle)
{
    return TAreaIndexBox(TAreaIndexPoint(rectangle.left(), rectangle.top()),
                         TAreaIndexPoint(rectangle.right(), rectangle.bottom()));
}

}  // namespace

QRect projectedRectangle(const TWorldMapCuboid& area)
{
    const int left = area.first.x + area.first.z;
    const int top = area.first.y + area.first.z;
    // QRect takes this corner as inclusive: an area 32 fields wide at x = 100 on floor 7 runs from
    // 107 to 139 and touches its neighbour at x = 132, which starts at 139.
    return QRect(QPoint(left, top), QPoint(left + area.extent.x, top + area.extent.y));
}

void insertWorldMapAreaIntoRTree(TWorldMapAreaIndex& index, const TWorldMapArea& key,
                                 const TGenericWorldMapAreaData& record)
{
    const QRect rectangle = projectedRectangle(key);
    index.insert(TWorldMapAreaIndexValue(boxOf(rectangle), {rectangle, {key, record}}));
}

std::vector<TWorldMapAreaEntry> queryWorldMapAreasInRTree(const TWorldMapAreaIndex& index,
                                                          const TWorldMapCuboid& cuboid, int floorCount)
{
    const int firstFloor = cuboid.first.z;
    const auto onQueriedFloors = [firstFloor, floorCount](const TWorldMapAreaIndexValue& value) {
        const int floor = value.second.second.first.first.z;
        // Comparing the difference avoids an overflow of firstFloor + floorCount. Only the key's
        // first floor counts: from floor 7 with floorCount 2, keys on 7 and 8 pass.
        return floor >= firstFloor && floor - firstFloor < floorCount;
    };
    std::vector<TWorldMapAreaEntry> result;
    index.query(bgi::intersects(boxOf(projectedRectangle(cuboid))) && bgi::satisfies(onQueriedFloors),
                boost::make_function_output_iterator(
                    [&result](const TWorldMapAreaIndexValue& value) { result.push_back(value.second.second); }));
    return result;
}

std::vector<TWorldMapAreaEntry> getAllWorldMapAreasInRTree(const TWorldMapAreaIndex& index)
{
    std::vector<TWorldMapAreaEntry> result;
    result.reserve(index.size());
    for (const TWorldMapAreaIndexValue& value : index)
        result.push_back(value.second.second);
    return result;
}

void insertScreenAreaIntoRTree(TScreenAreaIndex& index, const QRect& screenRectangle,
                               const TGenericWorldMapAreaData& record)
{
    // The box ends at left + width - 1, so a rectangle 10 pixels wide at 0 covers 0 to 9 and does
    // not touch one that starts at 10.
    index.insert(TScreenAreaIndexValue(boxOf(screenRectangle), {screenRectangle, record}));
}

std::vector<TScreenAreaEntry> queryScreenAreasInRTree(const TScreenAreaIndex& index, const QRect& screenRectangle)
{
    std::vector<TScreenAreaEntry> result;
    index.query(bgi::intersects(boxOf(screenRectangle)),
                boost::make_function_output_iterator(
                    [&result](const TScreenAreaIndexValue& value) { result.push_back(value.second); }));
    return result;
}

}  // namespace marok::worldmap
