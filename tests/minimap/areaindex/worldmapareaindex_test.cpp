// The spatial index of map information: projected boxes that touch intersect, the floor filter
// picks among records drawn at one place, and every query equals a brute-force filter.

#include "minimap/worldmapareaindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

namespace {

using namespace marok::worldmap;

// The area is kept inside the record and passed again as the index key by insertNpc, so key and
// record agree. The name is the part that the expectations compare.
TGenericWorldMapAreaData npcNamed(const QString& name, const TWorldMapArea& area)
{
    TGenericWorldMapAreaData record;
    record.area = area;
    record.data = TNPCMarkerWorldMapAreaData{name, 0, 0};
    return record;
}

void insertNpc(TWorldMapAreaIndex& index, const QString& name, const TWorldMapArea& area)
{
    insertWorldMapAreaIntoRTree(index, area, npcNamed(name, area));
}

// The order in which an R-tree returns entries means nothing, so results are compared as sorted
// names; repeated names stay repeated. Use it on entries that hold NPC markers: boost::get throws
// boost::bad_get for another kind.
std::vector<QString> sortedNames(const std::vector<TWorldMapAreaEntry>& entries)
{
    std::vector<QString> names;
    for (const auto& entry : entries)
        names.push_back(boost::get<TNPCMarkerWorldMapAreaData>(entry.second.data).name);
    std::sort(names.begin(), names.end());
    return names;
}

TWorldMapArea field(int x, int y, int z)
{
    return TWorldMapArea(TWorldMapCoordinate(x, y, z));
}

TEST(WorldMapAreaIndex, AnswersQueriesByProjectedBoxAndFloor)
{
    struct TCase
    {
        const char* what;
        std::vector<std::pair<QString, TWorldMapArea>> records;
        TWorldMapCuboid query;
        // Floors count up in z from the query's own floor: z 6 with a count of 2 admits floors 6
        // and 7.
        int floorCount;
        // Has to be written in sorted order, because sortedNames sorts the other side: "lower"
        // stands before "upper" whatever the insertion order.
        std::vector<QString> expected;
    };
    // Projection moves a field by its floor, so a step of one in x and y cancels a step of one in
    // z: (100, 100, 6) and (99, 99, 7) share one box, and only the floor range can tell them
    // apart.
    const std::vector<TCase> cases = {
        {"fields side by side touch",
         {{"a", field(10, 10, 7)}, {"b", field(11, 10, 7)}},
         TWorldMapCuboid(TWorldMapCoordinate(10, 10, 7)),
         1,
         {"a", "b"}},
        {"a gap of one field does not touch",
         {{"a", field(10, 10, 7)}, {"c", field(12, 10, 7)}},
         TWorldMapCuboid(TWorldMapCoordinate(10, 10, 7)),
         1,
         {"a"}},
        {"one projected box, the floor filter picks",
         {{"upper", field(100, 100, 6)}, {"lower", field(99, 99, 7)}},
         TWorldMapCuboid(TWorldMapCoordinate(99, 99, 7)),
         1,
         {"lower"}},
        {"two floors from the upper one",
         {{"upper", field(100, 100, 6)}, {"lower", field(99, 99, 7)}},
         TWorldMapCuboid(TWorldMapCoordinate(100, 100, 6)),
         2,
         {"lower", "upper"}},
        {"an empty query at the origin finds an area built empty",
         {{"empty", TWorldMapArea()}, {"far", field(50, 50, 0)}},
         TWorldMapCuboid(TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(0, 0, 0)),
         1,
         {"empty"}},
        {"a record inserted twice comes back twice",
         {{"twice", field(5, 5, 7)}, {"twice", field(5, 5, 7)}},
         TWorldMapCuboid(TWorldMapCoordinate(5, 5, 7)),
         1,
         {"twice", "twice"}},
        {"a large area holds a small query",
         {{"town", TWorldMapArea(TWorldMapCoordinate(0, 0, 7), TWorldMapExtent(100, 100, 1))}},
         TWorldMapCuboid(TWorldMapCoordinate(50, 50, 7)),
         1,
         {"town"}},
    };
    for (const TCase& testCase : cases) {
        // A fresh index for each case keeps the records of one case out of the results of the
        // next.
        TWorldMapAreaIndex index;
        for (const auto& record : testCase.records)
            insertNpc(index, record.first, record.second);
        EXPECT_EQ(sortedNames(queryWorldMapAreasInRTree(index, testCase.query, testCase.floorCount)), testCase.expected)
            << testCase.what;
    }
}

TEST(WorldMapAreaIndex, KeepsTheRecordAndItsKindAndReturnsEveryValue)
{
    TWorldMapAreaIndex index;
    TGenericWorldMapAreaData house;
    house.area = field(3, 4, 7);
    house.data = THouseMarkerWorldMapAreaData{77, 2};
    insertWorldMapAreaIntoRTree(index, house.area, house);
    insertNpc(index, "n", field(30, 40, 5));

    const auto all = getAllWorldMapAreasInRTree(index);
    ASSERT_EQ(all.size(), 2u);
    const auto found = queryWorldMapAreasInRTree(index, TWorldMapCuboid(TWorldMapCoordinate(3, 4, 7)), 1);
    // Fatal on purpose: the lines below read found[0], which must exist.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].first, house.area);
    EXPECT_EQ(found[0].second.kind(), WORLD_MAP_AREA_DATA_HOUSE_MARKER);
    EXPECT_EQ(boost::get<THouseMarkerWorldMapAreaData>(found[0].second.data).houseId, 77u);
    // The reference form of boost::get throws on the wrong kind, which shows that the stored
    // variant still holds a house and nothing else.
    EXPECT_THROW(boost::get<TNPCMarkerWorldMapAreaData>(found[0].second.data), boost::bad_get);

    index.clear();
    EXPECT_TRUE(getAllWorldMapAreasInRTree(index).empty());
}

TEST(WorldMapAreaIndex, ScreenIndexFindsIntersectingRectangles)
{
    TScreenAreaIndex index;
    TGenericWorldMapAreaData marker;
    marker.data = TMinimapMarkerWorldMapAreaData{3, QStringLiteral("camp")};
    // QRect bounds are inclusive: 8 pixels from 10 end at 17, so a query starting at (17, 17)
    // shares exactly one pixel with this rectangle. Both entries carry the same marker, so only
    // the returned rectangle identifies the hit.
    insertScreenAreaIntoRTree(index, QRect(10, 10, 8, 8), marker);
    insertScreenAreaIntoRTree(index, QRect(100, 100, 8, 8), marker);

    const auto hits = queryScreenAreasInRTree(index, QRect(17, 17, 5, 5));  // touches the first's corner
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].first, QRect(10, 10, 8, 8));
    EXPECT_EQ(boost::get<TMinimapMarkerWorldMapAreaData>(hits[0].second.data).description, QStringLiteral("camp"));
    EXPECT_TRUE(queryScreenAreasInRTree(index, QRect(40, 40, 5, 5)).empty());
}

TEST(WorldMapAreaIndex, EveryQueryEqualsABruteForceFilter)
{
    // The fixed seed repeats the same records and queries on each run with one standard library,
    // so a failing query number can be reproduced.
    std::mt19937 random(20261214);
    const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

    std::vector<std::pair<QString, TWorldMapArea>> records;
    TWorldMapAreaIndex index;
    for (int i = 0; i < 2000; ++i) {
        // Widths and heights may be 0, so areas without any field are compared too.
        const TWorldMapArea area(TWorldMapCoordinate(uniform(0, 500), uniform(0, 500), uniform(0, 15)),
                                 TWorldMapExtent(uniform(0, 20), uniform(0, 20), 1));
        records.emplace_back(QString::number(i), area);
        insertNpc(index, records.back().first, area);
    }
    for (int i = 0; i < 300; ++i) {
        const TWorldMapCuboid query(TWorldMapCoordinate(uniform(0, 500), uniform(0, 500), uniform(0, 15)),
                                    TWorldMapExtent(uniform(0, 60), uniform(0, 60), 1));
        const int floorCount = uniform(1, 3);
        // The boxes come from projectedRectangle itself, so the comparison covers the search and
        // the floor filter; the projection has its worked cases in the table test above.
        const QRect queryRectangle = projectedRectangle(query);
        std::vector<QString> expected;
        for (const auto& record : records) {
            const QRect box = projectedRectangle(record.second);
            // Both comparisons use <=, so boxes that share only an edge or a corner count as
            // touching.
            const bool touches = box.left() <= queryRectangle.right() && queryRectangle.left() <= box.right()
                && box.top() <= queryRectangle.bottom() && queryRectangle.top() <= box.bottom();
            // Only the floor of the area's coordinate counts, not its extent in z. A query at z 7
            // with a count of 2 accepts 7 and 8 and rejects 9.
            const int floor = record.second.first.z;
            if (touches && floor >= query.first.z && floor < query.first.z + floorCount)
                expected.push_back(record.first);
        }
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(sortedNames(queryWorldMapAreasInRTree(index, query, floorCount)), expected) << "query " << i;
    }
}

}  // namespace
