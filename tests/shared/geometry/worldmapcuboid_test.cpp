// Map-window volumes, projected containment, cell order and the plain box operations of the
// world-map cuboid.
#include "shared/geometry/worldmapcuboid.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapExtent;

namespace {

std::string text(const TWorldMapCuboid& cuboid)
{
    // The printed form holds the first corner and the extent but not the end, so tests that
    // compare text also pin down the corner of an empty box, while `end` needs a check of its own.
    std::ostringstream stream;
    stream << cuboid;
    return stream.str();
}

TEST(WorldMapCuboid, MapWindowAroundCentresAboveAndBelowGround)
{
    const struct
    {
        int z;
        // On the centre's own floor the window starts 8 left and 6 up, at (92,94). Each floor
        // further up moves the corner by one to the right and down, so a centre on floor 7 has its
        // floor 0 corner at (92 + 7, 94 + 7) = (99,101).
        TWorldMapCoordinate first;
        // Centres on floors 0 to 7 see all of the floors 0 to 7. Deeper centres see two floors up
        // and two down, cut off after floor 15: floor 14 sees 12 to 15, which is four.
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
        // Arriving on floor 7 from 8 replaces the floors 6 to 10 by 0 to 7, so 0 to 5 are new and
        // the depth is 6. Between floors that are both above ground the window keeps its floors,
        // and the result is empty.
        TWorldMapCuboid top;
        // Arriving on floor 8 from 7 replaces the floors 0 to 7 by 6 to 10, so 8 to 10 are new.
        // From 8 to 9 only floor 11 is new, and its corner is (92 - 2, 94 - 2) = (90,92). Arriving
        // on 14 or 15 adds nothing, as floor 15 was already in view.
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
        // Comparing the text also checks the corner that an empty result keeps, such as (85,87,7)
        // for the bottom of floor 0, which is (92 - 7, 94 - 7).
        EXPECT_EQ(text(marok::worldmap::getTopFloorCuboid({100, 100, c.z})), text(c.top));
        EXPECT_EQ(text(marok::worldmap::getBottomFloorCuboid({100, 100, c.z})), text(c.bottom));
    }
}

TEST(WorldMapCuboid, RowsAndColumnsOfTheWindowAroundCentresAboveAndBelowGround)
{
    using TSlice = TWorldMapCuboid (*)(const TWorldMapCoordinate&);
    const struct
    {
        const char* name;
        // All five functions take just the centre, so one pointer type lets a single loop check
        // the whole window and its four edges.
        TSlice slice;
        TWorldMapCoordinate centre;
        // The right column starts 17 fields after the left one, 999 + 17 = 1016, and the bottom
        // row 13 after the top one, 1001 + 13 = 1014. Below ground the same step gives 996 + 13 =
        // 1009.
        TWorldMapCoordinate first;
        TWorldMapExtent extent;
    } cases[] = {
        {"window on the top floor", &marok::worldmap::getMapWindowCuboid, {1000, 1000, 0}, {992, 994, 0}, {18, 14, 8}},
        {"window at ground level", &marok::worldmap::getMapWindowCuboid, {1000, 1000, 7}, {999, 1001, 0}, {18, 14, 8}},
        {"window just below ground", &marok::worldmap::getMapWindowCuboid, {1000, 1000, 8}, {994, 996, 6}, {18, 14, 5}},
        {"window one above the deepest floor",
         &marok::worldmap::getMapWindowCuboid,
         {1000, 1000, 14},
         {994, 996, 12},
         {18, 14, 4}},
        {"window on the deepest floor",
         &marok::worldmap::getMapWindowCuboid,
         {1000, 1000, 15},
         {994, 996, 13},
         {18, 14, 3}},
        {"left column", &marok::worldmap::getLeftColumnCuboid, {1000, 1000, 7}, {999, 1001, 0}, {1, 14, 8}},
        {"right column", &marok::worldmap::getRightColumnCuboid, {1000, 1000, 7}, {1016, 1001, 0}, {1, 14, 8}},
        {"top row", &marok::worldmap::getTopRowCuboid, {1000, 1000, 7}, {999, 1001, 0}, {18, 1, 8}},
        {"bottom row", &marok::worldmap::getBottomRowCuboid, {1000, 1000, 7}, {999, 1014, 0}, {18, 1, 8}},
        {"bottom row below ground",
         &marok::worldmap::getBottomRowCuboid,
         {1000, 1000, 12},
         {994, 1009, 10},
         {18, 1, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TWorldMapCuboid slice = c.slice(c.centre);
        EXPECT_EQ(slice.first, c.first);
        EXPECT_EQ(slice.extent, c.extent);
    }
}

// The floors of a box, lowest number first.
std::vector<int> floorsOf(const TWorldMapCuboid& cuboid)
{
    std::vector<int> floors;
    // The end floor is exclusive, so a box of zero depth yields an empty list.
    for (int floor = cuboid.first.z; floor < cuboid.end.z; ++floor)
        floors.push_back(floor);
    return floors;
}

TEST(WorldMapCuboid, RowsAndColumnsAreTheEdgesOfTheWindowOnEveryFloor)
{
    using TSlice = TWorldMapCuboid (*)(const TWorldMapCoordinate&);
    const struct
    {
        const char* name;
        TSlice slice;
        // Measured from the window's corner on the same floor, which keeps the lean between floors
        // out of the table.
        TWorldMapExtent offsetOnFloor;
        TWorldMapExtent extentOnFloor;
    } slices[] = {{"left column", &marok::worldmap::getLeftColumnCuboid, {0, 0, 0}, {1, 14, 1}},
                  {"right column", &marok::worldmap::getRightColumnCuboid, {17, 0, 0}, {1, 14, 1}},
                  {"top row", &marok::worldmap::getTopRowCuboid, {0, 0, 0}, {18, 1, 1}},
                  {"bottom row", &marok::worldmap::getBottomRowCuboid, {0, 13, 0}, {18, 1, 1}}};
    for (int z = 0; z <= 15; ++z) {
        SCOPED_TRACE(z);
        const TWorldMapCoordinate centre(100, 100, z);
        const TWorldMapCuboid window = marok::worldmap::getMapWindowCuboid(centre);
        for (const auto& slice : slices) {
            SCOPED_TRACE(slice.name);
            const TWorldMapCuboid cuboid = slice.slice(centre);
            // An edge has to reach through the same floors as the window, or the loop below would
            // leave the missing ones unnoticed.
            EXPECT_EQ(floorsOf(cuboid), floorsOf(window));
            for (int floor : floorsOf(window)) {
                // Both boxes are projected to the same floor before they are compared, so the
                // corner of each floor is checked and not just that of the topmost one.
                const TWorldMapCuboid edge = cuboid.projectedToFloor(floor);
                EXPECT_EQ(edge.first, TWorldMapCoordinate(window.projectedToFloor(floor).first + slice.offsetOnFloor))
                    << floor;
                EXPECT_EQ(edge.extent, slice.extentOnFloor) << floor;
            }
        }
    }
}

// Every floor of the window around `centre` that the window around `before` lacks, as the
// window around `centre` holds it.
void expectTheNewFloorsOf(const TWorldMapCuboid& uncovered, const TWorldMapCoordinate& centre,
                          const TWorldMapCoordinate& before)
{
    const TWorldMapCuboid window = marok::worldmap::getMapWindowCuboid(centre);
    const std::vector<int> old = floorsOf(marok::worldmap::getMapWindowCuboid(before));
    // Collected in rising order, as floorsOf lists them, so the lists can be compared directly.
    // Because a cuboid holds one unbroken run of floors, equality also shows that the new floors
    // have no gap.
    std::vector<int> newFloors;
    for (int floor : floorsOf(window))
        if (std::find(old.begin(), old.end(), floor) == old.end())
            newFloors.push_back(floor);
    EXPECT_EQ(floorsOf(uncovered), newFloors);
    // Matching floor numbers are not enough: the box must also lean like the window, so its corner
    // is compared on each floor it holds. With no new floors this loop does nothing.
    for (int floor : floorsOf(uncovered)) {
        EXPECT_EQ(uncovered.projectedToFloor(floor).first, window.projectedToFloor(floor).first) << floor;
        EXPECT_EQ(uncovered.projectedToFloor(floor).extent, TWorldMapExtent(18, 14, 1)) << floor;
    }
}

TEST(WorldMapCuboid, AStepUpOrDownUncoversTheFloorsTheOldWindowLacked)
{
    for (int z = 0; z <= 15; ++z) {
        SCOPED_TRACE(z);
        const TWorldMapCoordinate centre(100, 100, z);
        // For z = 15 the old centre is on floor 16, below the deepest one. Its window must still
        // start at 14, so that floor 13 is the one the step up adds.
        expectTheNewFloorsOf(marok::worldmap::getTopFloorCuboid(centre), centre, {100, 100, z + 1});
        // Floor 0 cannot be reached from above, so its bottom result is checked only in the table
        // test.
        if (z > 0)
            expectTheNewFloorsOf(marok::worldmap::getBottomFloorCuboid(centre), centre, {100, 100, z - 1});
    }
}

TEST(WorldMapCuboid, ContainmentIsProjectedAlongThePerspective)
{
    // The box holds x and y from 10 to 12 on floor 7 and from 9 to 11 on floor 8. That is why
    // (12,12,8) is outside although it lies within the plain corners, and (9,9,8) is inside
    // although it lies before the first one.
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
    // These centres give windows of 8, 5 and 3 floors, hence 2016, 1260 and 756 cells at 18 x 14 =
    // 252 per floor.
    for (int z : {7, 8, 15}) {
        SCOPED_TRACE(z);
        const TWorldMapCuboid window = marok::worldmap::getMapWindowCuboid({500, 600, z});
        const std::uint32_t cells = std::uint32_t(window.extent.x * window.extent.y * window.extent.z);
        std::vector<int> seen(cells, 0);
        for (std::uint32_t index = 0; index < cells; ++index) {
            const TWorldMapCoordinate coordinate = window.coordinateAt(index);
            ASSERT_TRUE(window.contains(coordinate)) << index << ": " << coordinate;
            // The cell number is not expected to equal `index`: coordinateAt counts y fastest,
            // getCellIndex counts x fastest. What must hold is that each cell is hit once.
            const std::uint32_t cell = window.getCellIndex(coordinate);
            // Stops the test before a cell number out of range could write past the end of `seen`.
            ASSERT_LT(cell, cells) << coordinate;
            ++seen[cell];
        }
        // There are as many visits as cells, so a cell hit twice would leave another at zero and
        // lower this count.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), std::ptrdiff_t(cells));
        if (z == 7) {
            EXPECT_EQ(cells, 2016u);
        }
    }
    // y runs fastest, then x, then the floor, which leans one field up and left per floor.
    const TWorldMapCuboid box({10, 20, 7}, {2, 3, 2});
    EXPECT_EQ(box.coordinateAt(1), TWorldMapCoordinate(10, 21, 7));
    EXPECT_EQ(box.coordinateAt(3), TWorldMapCoordinate(11, 20, 7));
    // A floor has 2 x 3 = 6 cells, so index 6 is the first cell of floor 8, where the corner has
    // moved from (10,20) to (9,19).
    EXPECT_EQ(box.coordinateAt(6), TWorldMapCoordinate(9, 19, 8));
    EXPECT_EQ(box.getCellIndex({11, 20, 7}), 1u);
    // On floor 8 the corner is (9,19), so the offsets are x 0, y 1 and floor 1: 0 + 1 * 2 + 1 * 6
    // = 8.
    EXPECT_EQ(box.getCellIndex({9, 20, 8}), 8u);
}

TEST(WorldMapCuboid, BoxesWithoutCellsGiveTheirFirstCornerAndIndexZero)
{
    // One side without length is enough to make the box empty, and a negative side counts like
    // zero. The index 123 below must then be ignored.
    for (const TWorldMapExtent& extent : {TWorldMapExtent(0, 14, 8), TWorldMapExtent(18, 0, 8),
                                          TWorldMapExtent(18, 14, 0), TWorldMapExtent(-3, 14, 8)}) {
        const TWorldMapCuboid box({5, 6, 7}, extent);
        EXPECT_EQ(box.coordinateAt(123), TWorldMapCoordinate(5, 6, 7)) << extent;
        EXPECT_EQ(box.getCellIndex({5, 6, 7}), 0u) << extent;
    }
}

TEST(WorldMapCuboid, IntersectionOfTouchingOverlappingAndDisjointBoxes)
{
    // Intersection works on the plain corners without the lean: the larger first and the smaller
    // end on each axis. For the overlapping row x runs from 3 to min(5, 7) = 5, y from 0 to min(5,
    // 2) = 2 and z from 7 to min(8, 9) = 8.
    const TWorldMapCuboid box({0, 0, 7}, {5, 5, 1});
    const struct
    {
        const char* name;
        TWorldMapCuboid other;
        // Boxes that touch keep the shared corner with a zero side, while a gap on one axis gives
        // the default box at the origin. Callers can tell the two apart, though both are empty.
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
    // The arguments are the first floor and the number of floors. Floors 5 to 10 cut with 7 and 8
    // leave two, and x and y stay as they were because nothing is projected.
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
        // An end that sorts after the first corner does not suffice: the zero-width box ends at
        // (1,7,8), after (1,5,7), and is still invalid. Sides are judged singly and not by their
        // product, since 2^30 * 2^30 * 16 is 2^64.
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
    // Half of each side is added, 10 + 5 / 2 = 12 and 20 + 4 / 2 = 22, while the floor stays that
    // of the first corner.
    EXPECT_EQ(box.center(), TWorldMapCoordinate(12, 22, 5));
    // Floor 7 is two below the first floor, so the corner moves two up and left and the depth
    // becomes 1.
    EXPECT_EQ(text(box.projectedToFloor(7)), text(TWorldMapCuboid({8, 18, 7}, {5, 4, 1})));
    // A floor outside the box is not refused: the lean is simply carried on, here two fields right
    // and down.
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
    // Each field spans 32 subfield units and maps to its middle: 2 * 32 + 16 = 80 and 3 * 32 + 16
    // = 112. The floor is unchanged.
    EXPECT_EQ(marok::worldmap::TWorldMapSubfieldCoordinate(TWorldMapCoordinate(2, 3, 7)),
              marok::worldmap::TWorldMapSubfieldCoordinate(80, 112, 7));
}

}  // namespace
