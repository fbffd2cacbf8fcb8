// Map-window volumes, projected containment, cell order and the plain box operations of the
// world-map cuboid.
#include "protobuf/mapwindow.h"
#include "shared/geometry/worldmapcuboid.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

using marok::protobuf::TMapAreaLayout;
using marok::protobuf::TMapPosition;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapExtent;

namespace {

std::string text(const TWorldMapCuboid& cuboid)
{
    std::ostringstream stream;
    stream << cuboid;
    return stream.str();
}

TEST(WorldMapCuboid, MapWindowAroundCentresAboveAndBelowGround)
{
    const struct
    {
        int z;
        TWorldMapCoordinate first;
        int floors;
        TWorldMapCoordinate end;
    } cases[] = {
        {0, {92, 94, 0}, 8, {110, 108, 8}},    {6, {98, 100, 0}, 8, {116, 114, 8}},
        {7, {99, 101, 0}, 8, {117, 115, 8}},   {8, {94, 96, 6}, 5, {112, 110, 11}},
        {13, {94, 96, 11}, 5, {112, 110, 16}}, {14, {94, 96, 12}, 4, {112, 110, 16}},
        {15, {94, 96, 13}, 3, {112, 110, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        const TWorldMapCuboid window = marok::worldmap::getMapWindowCuboid({100, 100, c.z});
        EXPECT_EQ(window.first, c.first);
        EXPECT_EQ(window.extent, TWorldMapExtent(18, 14, c.floors));
        EXPECT_EQ(window.end, c.end);
        // The centre is the ninth column and seventh row of its own floor.
        EXPECT_TRUE(window.contains({100, 100, c.z}));
        EXPECT_EQ(window.projectedToFloor(c.z).first, TWorldMapCoordinate(92, 94, c.z));
    }
}

TEST(WorldMapCuboid, FloorsUncoveredByAStepUpOrDownForEveryFloor)
{
    const struct
    {
        int z;
        TWorldMapCuboid top;
        TWorldMapCuboid bottom;
    } cases[] = {
        {0, {{92, 94, 0}, {0, 0, 0}}, {{85, 87, 7}, {0, 0, 0}}},
        {1, {{93, 95, 0}, {0, 0, 0}}, {{86, 88, 7}, {0, 0, 0}}},
        {2, {{94, 96, 0}, {0, 0, 0}}, {{87, 89, 7}, {0, 0, 0}}},
        {3, {{95, 97, 0}, {0, 0, 0}}, {{88, 90, 7}, {0, 0, 0}}},
        {4, {{96, 98, 0}, {0, 0, 0}}, {{89, 91, 7}, {0, 0, 0}}},
        {5, {{97, 99, 0}, {0, 0, 0}}, {{90, 92, 7}, {0, 0, 0}}},
        {6, {{98, 100, 0}, {0, 0, 0}}, {{91, 93, 7}, {0, 0, 0}}},
        {7, {{99, 101, 0}, {18, 14, 6}}, {{92, 94, 7}, {0, 0, 0}}},
        {8, {{94, 96, 6}, {18, 14, 1}}, {{92, 94, 8}, {18, 14, 3}}},
        {9, {{94, 96, 7}, {18, 14, 1}}, {{90, 92, 11}, {18, 14, 1}}},
        {10, {{94, 96, 8}, {18, 14, 1}}, {{90, 92, 12}, {18, 14, 1}}},
        {11, {{94, 96, 9}, {18, 14, 1}}, {{90, 92, 13}, {18, 14, 1}}},
        {12, {{94, 96, 10}, {18, 14, 1}}, {{90, 92, 14}, {18, 14, 1}}},
        {13, {{94, 96, 11}, {18, 14, 1}}, {{90, 92, 15}, {18, 14, 1}}},
        {14, {{94, 96, 12}, {18, 14, 1}}, {{91, 93, 15}, {0, 0, 0}}},
        {15, {{94, 96, 13}, {18, 14, 1}}, {{92, 94, 15}, {0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(text(marok::worldmap::getTopFloorCuboid({100, 100, c.z})), text(c.top));
        EXPECT_EQ(text(marok::worldmap::getBottomFloorCuboid({100, 100, c.z})), text(c.bottom));
    }
}

// Every floor of a cuboid, projected to it, against the rectangle the protocol layout gives.
void expectFloorsMatch(const TWorldMapCuboid& cuboid, const std::vector<marok::protobuf::TMapFloorRectangle>& floors)
{
    std::set<int> layoutFloors;
    for (const auto& rectangle : floors) {
        layoutFloors.insert(rectangle.floor);
        const TWorldMapCuboid slice = cuboid.projectedToFloor(rectangle.floor);
        EXPECT_EQ(slice.first, TWorldMapCoordinate(rectangle.left, rectangle.top, rectangle.floor));
        EXPECT_EQ(slice.extent, TWorldMapExtent(rectangle.width, rectangle.height, 1));
    }
    std::set<int> cuboidFloors;
    for (int floor = cuboid.first.z; floor < cuboid.end.z; ++floor)
        cuboidFloors.insert(floor);
    EXPECT_EQ(cuboidFloors, layoutFloors);
}

// The floors of the window around z that the window around `before` does not hold.
std::vector<marok::protobuf::TMapFloorRectangle> newFloors(int z, int before)
{
    const std::vector<int> old = TMapAreaLayout::windowFloors(before);
    std::vector<marok::protobuf::TMapFloorRectangle> result;
    for (int floor : TMapAreaLayout::windowFloors(z))
        if (std::find(old.begin(), old.end(), floor) == old.end())
            result.push_back(TMapAreaLayout::windowRectangle({100, 100, z}, floor));
    return result;
}

TEST(WorldMapCuboid, WindowSlicesAgreeWithTheProtocolLayoutOnEveryFloor)
{
    using marok::protobuf::EMapAreaKind;
    const struct
    {
        EMapAreaKind kind;
        TWorldMapCuboid (*cuboid)(const TWorldMapCoordinate&);
    } slices[] = {{EMapAreaKind::FullMap, &marok::worldmap::getMapWindowCuboid},
                  {EMapAreaKind::LeftColumn, &marok::worldmap::getLeftColumnCuboid},
                  {EMapAreaKind::RightColumn, &marok::worldmap::getRightColumnCuboid},
                  {EMapAreaKind::TopRow, &marok::worldmap::getTopRowCuboid},
                  {EMapAreaKind::BottomRow, &marok::worldmap::getBottomRowCuboid}};
    for (int z = 0; z <= 15; ++z) {
        SCOPED_TRACE(z);
        const TWorldMapCoordinate centre(100, 100, z);
        for (const auto& slice : slices) {
            SCOPED_TRACE(int(slice.kind));
            expectFloorsMatch(slice.cuboid(centre), TMapAreaLayout::forWindow(slice.kind, {100, 100, z}).floors());
        }
        // Going up to z uncovers what the window at z holds and the one at z + 1 does not.
        const TWorldMapCuboid top = marok::worldmap::getTopFloorCuboid(centre);
        expectFloorsMatch(top, newFloors(z, z + 1));
        if (z > 0) {
            const TWorldMapCuboid bottom = marok::worldmap::getBottomFloorCuboid(centre);
            expectFloorsMatch(bottom, newFloors(z, z - 1));
        }
    }
}

TEST(WorldMapCuboid, ContainmentIsProjectedAlongThePerspective)
{
    const TWorldMapCuboid box({10, 10, 7}, {3, 3, 2});
    const struct
    {
        TWorldMapCoordinate coordinate;
        bool inside;
    } cases[] = {
        {{10, 10, 7}, true},
        {{12, 12, 7}, true},
        {{13, 12, 7}, false},
        {{9, 10, 7}, false},
        // One floor below: one field up and left of a contained field on the first floor.
        {{9, 9, 8}, true},
        {{11, 11, 8}, true},
        {{12, 12, 8}, false},
        {{8, 9, 8}, false},
        {{10, 10, 6}, false},
        {{10, 10, 9}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(box.contains(c.coordinate), c.inside) << c.coordinate;
}

TEST(WorldMapCuboid, EveryCellOfAFullWindowIsReachedOnce)
{
    for (int z : {7, 8, 15}) {
        SCOPED_TRACE(z);
        const TWorldMapCuboid window = marok::worldmap::getMapWindowCuboid({500, 600, z});
        const std::uint32_t cells = std::uint32_t(window.extent.x * window.extent.y * window.extent.z);
        std::vector<int> seen(cells, 0);
        for (std::uint32_t index = 0; index < cells; ++index) {
            const TWorldMapCoordinate coordinate = window.coordinateAt(index);
            ASSERT_TRUE(window.contains(coordinate)) << index << ": " << coordinate;
            const std::uint32_t cell = window.getCellIndex(coordinate);
            ASSERT_LT(cell, cells) << coordinate;
            ++seen[cell];
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), std::ptrdiff_t(cells));
        if (z == 7) {
            EXPECT_EQ(cells, 2016u);
        }
    }
    // y runs fastest, then x, then the floor, which leans one field up and left per floor.
    const TWorldMapCuboid box({10, 20, 7}, {2, 3, 2});
    EXPECT_EQ(box.coordinateAt(1), TWorldMapCoordinate(10, 21, 7));
    EXPECT_EQ(box.coordinateAt(3), TWorldMapCoordinate(11, 20, 7));
    EXPECT_EQ(box.coordinateAt(6), TWorldMapCoordinate(9, 19, 8));
    EXPECT_EQ(box.getCellIndex({11, 20, 7}), 1u);
    EXPECT_EQ(box.getCellIndex({9, 20, 8}), 8u);
}

TEST(WorldMapCuboid, BoxesWithoutCellsGiveTheirFirstCornerAndIndexZero)
{
    for (const TWorldMapExtent& extent : {TWorldMapExtent(0, 14, 8), TWorldMapExtent(18, 0, 8),
                                          TWorldMapExtent(18, 14, 0), TWorldMapExtent(-3, 14, 8)}) {
        const TWorldMapCuboid box({5, 6, 7}, extent);
        EXPECT_EQ(box.coordinateAt(123), TWorldMapCoordinate(5, 6, 7)) << extent;
        EXPECT_EQ(box.getCellIndex({5, 6, 7}), 0u) << extent;
    }
}

TEST(WorldMapCuboid, IntersectionOfTouchingOverlappingAndDisjointBoxes)
{
    const TWorldMapCuboid box({0, 0, 7}, {5, 5, 1});
    const struct
    {
        const char* name;
        TWorldMapCuboid other;
        TWorldMapCuboid expected;
    } cases[] = {
        {"touching along the east face", {{5, 0, 7}, {5, 5, 1}}, {{5, 0, 7}, {0, 5, 1}}},
        {"touching along the floor", {{0, 0, 8}, {5, 5, 1}}, {{0, 0, 8}, {5, 5, 0}}},
        {"overlapping", {{3, -2, 6}, {4, 4, 3}}, {{3, 0, 7}, {2, 2, 1}}},
        {"inside", {{1, 1, 7}, {2, 2, 1}}, {{1, 1, 7}, {2, 2, 1}}},
        {"disjoint", {{6, 0, 7}, {5, 5, 1}}, {}},
        {"a floor apart", {{0, 0, 9}, {5, 5, 1}}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(box.intersected(c.other)), text(c.expected)) << c.name;
        EXPECT_EQ(text(c.other.intersected(box)), text(c.expected)) << c.name;
    }
    EXPECT_EQ(text(TWorldMapCuboid({10, 10, 5}, {4, 4, 6}).intersectedWithFloors(7, 2)),
              text(TWorldMapCuboid({10, 10, 7}, {4, 4, 2})));
    EXPECT_EQ(text(TWorldMapCuboid({10, 10, 5}, {4, 4, 2}).intersectedWithFloors(8, 2)), text(TWorldMapCuboid()));
}

TEST(WorldMapCuboid, ValidityComparesCornersInCoordinateOrder)
{
    const struct
    {
        const char* name;
        TWorldMapCuboid cuboid;
        bool valid;
    } cases[] = {
        {"plain box", {{1, 5, 7}, {2, 2, 1}}, true},
        {"negative x", {{-1, 5, 7}, {2, 2, 1}}, false},
        // x decides first: a positive x outweighs a negative y.
        {"negative y after positive x", {{1, -5, 7}, {2, 2, 1}}, true},
        {"zero width", {{1, 5, 7}, {0, 2, 1}}, false},
        {"negative depth", {{1, 5, 7}, {2, 2, -1}}, false},
        {"default", {}, false},
        {"huge", {{0, 0, 0}, {2147483647, 2147483647, 16}}, true},
        {"product wrapping to zero in 64 bits", {{0, 0, 0}, {1 << 30, 1 << 30, 16}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.cuboid.isValid(), c.valid) << c.name;
}

TEST(WorldMapCuboid, ConstructionCentreAndProjection)
{
    const TWorldMapCuboid empty;
    EXPECT_EQ(text(empty), "[0,0,0 + 0,0,0]");
    EXPECT_EQ(empty.end, TWorldMapCoordinate(0, 0, 0));
    const TWorldMapCuboid field(TWorldMapCoordinate(4, 5, 6));
    EXPECT_EQ(field.extent, TWorldMapExtent(1, 1, 1));
    EXPECT_EQ(field.end, TWorldMapCoordinate(5, 6, 7));
    const TWorldMapCuboid box({10, 20, 5}, {5, 4, 3});
    EXPECT_EQ(box.end, TWorldMapCoordinate(15, 24, 8));
    EXPECT_EQ(box.center(), TWorldMapCoordinate(12, 22, 5));
    EXPECT_EQ(text(box.projectedToFloor(7)), text(TWorldMapCuboid({8, 18, 7}, {5, 4, 1})));
    EXPECT_EQ(text(box.projectedToFloor(3)), text(TWorldMapCuboid({12, 22, 3}, {5, 4, 1})));
    // A far corner beyond the 32-bit range stays at its end instead of wrapping.
    EXPECT_EQ(TWorldMapCuboid({10, 0, 0}, {2147483647, 1, 1}).end.x, 2147483647);
}

TEST(WorldMapCoordinates, ValueOperations)
{
    const TWorldMapCoordinate coordinate(3, -4, 7);
    std::ostringstream stream;
    stream << coordinate;
    EXPECT_EQ(stream.str(), "3,-4,7");
    EXPECT_EQ(TWorldMapCoordinate(coordinate + TWorldMapExtent(1, 2, -1)), TWorldMapCoordinate(4, -2, 6));
    EXPECT_TRUE(TWorldMapCoordinate(1, 9, 9) < TWorldMapCoordinate(2, 0, 0));
    EXPECT_TRUE(TWorldMapCoordinate(1, -9, 9) < TWorldMapCoordinate(1, 0, 0));
    EXPECT_NE(coordinate, TWorldMapCoordinate(3, -4, 6));
    EXPECT_EQ(marok::worldmap::TWorldMapSubfieldCoordinate(TWorldMapCoordinate(2, 3, 7)),
              marok::worldmap::TWorldMapSubfieldCoordinate(80, 112, 7));
}

}  // namespace
