// The path finder searches the live minimap's costs and walks around its avoided fields.
#include "input/pathfinder.h"
#include "minimap/minimappathfinderdata.h"
#include "minimap/minimaptilestorage.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

using marok::creatures::ECreatureMoveDirection;
using marok::minimap::TMinimapPathFinderData;
using marok::minimap::TMinimapTileStorage;
using marok::worldmap::TWorldMapCoordinate;

// Fills a 6 by 5 patch of walkable fields, bars the straight way and checks what the path finder's
// view of the storage reports and which way findPath takes. The two obstacles arrive by different
// routes: the blocking field as cost 255, the avoided one through the set of blocked fields.
TEST(MinimapPathFinderData, CostsAndAvoidedFieldsReachThePathFinder)
{
    auto pStorage = std::make_shared<TMinimapTileStorage>();
    pStorage->setCurrentFloor(7);
    for (int x = 99; x <= 104; ++x)
        for (int y = 98; y <= 102; ++y)
            pStorage->setFieldData({x, y, 7}, QColor(0, 200, 0), 100, false, false);
    pStorage->setFieldData({101, 100, 7}, QColor(0, 200, 0), 100, false, true);
    pStorage->setFieldData({102, 100, 7}, QColor(0, 200, 0), 100, true, false);
    const TMinimapPathFinderData data(pStorage);

    EXPECT_EQ(data.waypointCost({100, 100, 7}), 100);
    EXPECT_EQ(data.waypointCost({102, 100, 7}), 255);
    EXPECT_EQ(data.waypointCost({3000, 3000, 7}), 254);
    EXPECT_EQ(data.blockedFields(), (std::set<TWorldMapCoordinate>{{101, 100, 7}}));

    std::vector<ECreatureMoveDirection> path;
    ASSERT_EQ(marok::input::findPath(100, 100, 7, 103, 100, 7, false, path, false, data), 1);
    // The three steps east are barred at 101 and 102, so the way goes round, for example south,
    // three times east, then north.
    EXPECT_EQ(path.size(), 5u);
    EXPECT_NE(path.front(), ECreatureMoveDirection::East);
}

}  // namespace
