#include "protobuf/mapwindow.h"

#include "protobuf/protocol/world_mapfields.pb.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using marok::protobuf::EMapAreaKind;
using marok::protobuf::TMapAreaLayout;
using marok::protobuf::TMapPosition;
using marok::protobuf::protocol::MapFields;

namespace marok::protobuf {
void PrintTo(const TMapPosition& position, std::ostream* out)
{
    *out << "(" << position.x << ", " << position.y << ", " << position.z << ")";
}
}  // namespace marok::protobuf

TEST(MapWindow, FloorsInTraversalOrder)
{
    struct Case
    {
        int z;
        std::vector<int> floors;
    };
    const Case cases[] = {
        {0, {7, 6, 5, 4, 3, 2, 1, 0}}, {7, {7, 6, 5, 4, 3, 2, 1, 0}}, {8, {6, 7, 8, 9, 10}},
        {13, {11, 12, 13, 14, 15}},    {14, {12, 13, 14, 15}},        {15, {13, 14, 15}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMapAreaLayout::windowFloors(c.z), c.floors) << "z = " << c.z;
}

TEST(MapWindow, RowAndColumnMessagesMoveThePositionFirst)
{
    const TMapPosition position{1000, 1000, 7};
    struct Case
    {
        EMapAreaKind kind;
        TMapPosition moved;
    };
    const Case cases[] = {
        {EMapAreaKind::TopRow, {1000, 999, 7}},     {EMapAreaKind::BottomRow, {1000, 1001, 7}},
        {EMapAreaKind::LeftColumn, {999, 1000, 7}}, {EMapAreaKind::RightColumn, {1001, 1000, 7}},
        {EMapAreaKind::FullMap, {1000, 1000, 7}},   {EMapAreaKind::SingleField, {1000, 1000, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMapAreaLayout::movedPosition(c.kind, position), c.moved);
}

// Field counts and the coordinates of the first and last listed field: these pin the
// window size, the floor order and the diagonal shift of every floor.
TEST(MapWindow, AreasOfTheWorldMapMessages)
{
    struct Case
    {
        const char* name;
        EMapAreaKind kind;
        TMapPosition position;
        int width;
        int height;
        int depth;
        qint64 fieldCount;
        TMapPosition first;
        TMapPosition last;
    };
    const Case cases[] = {
        {"full map above ground",
         EMapAreaKind::FullMap,
         {1000, 1000, 7},
         18,
         14,
         8,
         2016,
         {992, 994, 7},
         {1016, 1014, 0}},
        {"full map on the top floor",
         EMapAreaKind::FullMap,
         {1000, 1000, 0},
         18,
         14,
         8,
         2016,
         {985, 987, 7},
         {1009, 1007, 0}},
        {"full map just below ground",
         EMapAreaKind::FullMap,
         {1000, 1000, 8},
         18,
         14,
         5,
         1260,
         {994, 996, 6},
         {1007, 1005, 10}},
        {"full map one above the deepest floor",
         EMapAreaKind::FullMap,
         {1000, 1000, 14},
         18,
         14,
         4,
         1008,
         {994, 996, 12},
         {1008, 1006, 15}},
        {"full map on the deepest floor",
         EMapAreaKind::FullMap,
         {1000, 1000, 15},
         18,
         14,
         3,
         756,
         {994, 996, 13},
         {1009, 1007, 15}},
        {"left column", EMapAreaKind::LeftColumn, {1000, 1000, 7}, 1, 14, 8, 112, {992, 994, 7}, {999, 1014, 0}},
        {"right column", EMapAreaKind::RightColumn, {1000, 1000, 7}, 1, 14, 8, 112, {1009, 994, 7}, {1016, 1014, 0}},
        {"top row", EMapAreaKind::TopRow, {1000, 1000, 7}, 18, 1, 8, 144, {992, 994, 7}, {1016, 1001, 0}},
        {"bottom row", EMapAreaKind::BottomRow, {1000, 1000, 7}, 18, 1, 8, 144, {992, 1007, 7}, {1016, 1014, 0}},
        {"bottom row below ground",
         EMapAreaKind::BottomRow,
         {1000, 1000, 12},
         18,
         1,
         5,
         90,
         {994, 1009, 10},
         {1007, 1005, 14}},
        {"single field", EMapAreaKind::SingleField, {1000, 1000, 9}, 1, 1, 1, 1, {1000, 1000, 9}, {1000, 1000, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TMapAreaLayout layout = TMapAreaLayout::forWindow(c.kind, c.position);
        EXPECT_EQ(layout.width(), c.width);
        EXPECT_EQ(layout.height(), c.height);
        EXPECT_EQ(layout.depth(), c.depth);
        EXPECT_EQ(layout.fieldCount(), c.fieldCount);
        EXPECT_EQ(layout.coordinateAt(0), c.first);
        EXPECT_EQ(layout.coordinateAt(c.fieldCount - 1), c.last);
        EXPECT_FALSE(layout.coordinateAt(-1).has_value());
        EXPECT_FALSE(layout.coordinateAt(c.fieldCount).has_value());
    }
}

TEST(MapWindow, TraversalRunsDownColumnsThenAcrossThenToTheNextFloor)
{
    const TMapAreaLayout layout = TMapAreaLayout::forWindow(EMapAreaKind::FullMap, {1000, 1000, 7});
    struct Case
    {
        qint64 index;
        TMapPosition coordinate;
    };
    const Case cases[] = {
        {1, {992, 995, 7}}, {13, {992, 1007, 7}}, {14, {993, 994, 7}}, {251, {1009, 1007, 7}}, {252, {993, 995, 6}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout.coordinateAt(c.index), c.coordinate) << "index " << c.index;
}

TEST(MapWindow, HouseBoxesRunUpFromTheOriginFloor)
{
    const TMapAreaLayout house = TMapAreaLayout::forBox({100, 200, 6}, 2, 3, 2);
    EXPECT_EQ(house.fieldCount(), 12);
    EXPECT_EQ(house.coordinateAt(5), (TMapPosition{101, 202, 6}));
    EXPECT_EQ(house.coordinateAt(6), (TMapPosition{100, 200, 7}));

    EXPECT_EQ(TMapAreaLayout::forBox({0, 0, 7}, -1, 3, 1).fieldCount(), 0);
    EXPECT_FALSE(TMapAreaLayout::forBox({0, 0, 7}, 0, 0, 0).coordinateAt(0).has_value());
}

TEST(MapWindow, CoverageCountsEntriesAndSkips)
{
    const TMapAreaLayout window = TMapAreaLayout::forWindow(EMapAreaKind::FullMap, {1000, 1000, 7});

    MapFields exact;
    for (int floor = 0; floor < 8; ++floor)
        exact.add_fields()->set_skip_count(251);
    EXPECT_EQ(TMapAreaLayout::coveredFieldCount(exact), 2016);
    EXPECT_TRUE(window.isCoveredExactlyBy(exact));

    MapFields tooMany = exact;
    tooMany.add_fields();
    EXPECT_FALSE(window.isCoveredExactlyBy(tooMany));

    MapFields tooFew = exact;
    tooFew.mutable_fields(7)->clear_skip_count();
    EXPECT_EQ(TMapAreaLayout::coveredFieldCount(tooFew), 1765);
    EXPECT_FALSE(window.isCoveredExactlyBy(tooFew));

    EXPECT_FALSE(window.isCoveredExactlyBy(MapFields()));
    EXPECT_TRUE(TMapAreaLayout::forBox({0, 0, 0}, 0, 0, 0).isCoveredExactlyBy(MapFields()));

    // Server-controlled skip counts are 32-bit on the model side; their sum must not wrap.
    MapFields huge;
    huge.add_fields()->set_skip_count(0xFFFFFFFFu);
    huge.add_fields()->set_skip_count(0xFFFFFFFFu);
    EXPECT_EQ(TMapAreaLayout::coveredFieldCount(huge), 2 * qint64(0xFFFFFFFFu) + 2);
}
