/*
 * Builds leaning boxes of map fields, cuts and projects them, and numbers their cells. A corner is
 * given on the box's highest floor, and one floor further down the same box lies one field lower
 * in x and y, so floor differences keep turning up as x and y shifts. The strip and floor
 * functions take their position from getMapWindowCuboid, so a change there carries through to
 * them.
 */
#include "shared/geometry/worldmapcuboid.h"

#include <algorithm>
#include <limits>

namespace marok::worldmap {

namespace {

constexpr std::int32_t WINDOW_WIDTH = 18;
constexpr std::int32_t WINDOW_HEIGHT = 14;
constexpr std::int32_t GROUND_FLOOR = 7;
constexpr std::int32_t DEEPEST_FLOOR = 15;

// Server values can reach the ends of the 32-bit range; the far corner saturates instead of
// wrapping.
std::int32_t saturatedSum(std::int32_t a, std::int32_t b)
{
    // Widened before adding, because a signed 32-bit overflow would be undefined: 2147483647 + 18
    // comes out as 2147483647.
    const std::int64_t sum = std::int64_t(a) + b;
    return std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

TWorldMapCoordinate farCorner(const TWorldMapCoordinate& first, const TWorldMapExtent& extent)
{
    return {saturatedSum(first.x, extent.x), saturatedSum(first.y, extent.y), saturatedSum(first.z, extent.z)};
}

const ::shared::TCoordinate ORIGIN(0, 0, 0);

}  // namespace

TWorldMapCuboid::TWorldMapCuboid(const TWorldMapCoordinate& firstCorner, const TWorldMapExtent& size)
    : first(firstCorner)
    , end(farCorner(firstCorner, size))
    , extent(size)
{
}

TWorldMapCuboid::TWorldMapCuboid(const TWorldMapCoordinate& field)
    : TWorldMapCuboid(field, {1, 1, 1})
{
}

bool TWorldMapCuboid::isValid() const
{
    // Three positive factors never multiply to zero; 32-bit products could wrap to it.
    if (extent.x <= 0 || extent.y <= 0 || extent.z <= 0)
        return false;
    return !(first < ORIGIN) && !(end < ORIGIN);
}

TWorldMapCoordinate TWorldMapCuboid::center() const
{
    // The middle of the first floor, not of the middle floor. Halving the 64-bit distance instead
    // of the sum of the corners avoids overflow; x from 92 to an end of 110 gives 101.
    return {std::int32_t(first.x + (std::int64_t(end.x) - first.x) / 2),
            std::int32_t(first.y + (std::int64_t(end.y) - first.y) / 2), first.z};
}

TWorldMapCuboid TWorldMapCuboid::projectedToFloor(std::int32_t floor) const
{
    // Negative for a floor below the first. A box starting at (99, 101, 0) projected to floor 7
    // shifts by -7 and starts at (92, 94, 7). The floor is not checked against the box's own
    // floors.
    const std::int32_t shift = first.z - floor;
    return {{first.x + shift, first.y + shift, floor}, {extent.x, extent.y, 1}};
}

TWorldMapCuboid TWorldMapCuboid::intersected(const TWorldMapCuboid& other) const
{
    const TWorldMapCoordinate ownEnd = farCorner(first, extent);
    const TWorldMapCoordinate otherEnd = farCorner(other.first, other.extent);
    const TWorldMapCoordinate low(std::max(first.x, other.first.x), std::max(first.y, other.first.y),
                                  std::max(first.z, other.first.z));
    const TWorldMapCoordinate high(std::min(ownEnd.x, otherEnd.x), std::min(ownEnd.y, otherEnd.y),
                                   std::min(ownEnd.z, otherEnd.z));
    // In 64 bits, since corners at opposite ends of the range differ by more than 32 bits hold.
    // Zero passes the test below, so boxes that touch keep their common corner.
    const std::int64_t dx = std::int64_t(high.x) - low.x;
    const std::int64_t dy = std::int64_t(high.y) - low.y;
    const std::int64_t dz = std::int64_t(high.z) - low.z;
    if (dx < 0 || dy < 0 || dz < 0)
        return {};
    return {low, {std::int32_t(dx), std::int32_t(dy), std::int32_t(dz)}};
}

TWorldMapCuboid TWorldMapCuboid::intersectedWithFloors(std::int32_t firstFloor, std::int32_t floorCount) const
{
    constexpr std::int32_t WHOLE = std::numeric_limits<std::int32_t>::max();
    // Starting at 0 also cuts off negative x and y. Because the cut is not projected, removing
    // upper floors leaves the x and y of the first corner unshifted.
    return intersected({{0, 0, firstFloor}, {WHOLE, WHOLE, floorCount}});
}

TWorldMapCoordinate TWorldMapCuboid::coordinateAt(std::uint32_t index) const
{
    if (extent.x <= 0 || extent.y <= 0 || extent.z <= 0)
        return first;
    const std::int64_t width = extent.x;
    const std::int64_t height = extent.y;
    // Each floor holds width * height cells, and an index past the last cell starts over at the
    // first floor. In a 2 x 3 x 2 box at (10, 10, 5), index 8 is floor 1, column 0, row 2; taking
    // the floor off x and y gives (9, 11, 6).
    const std::int64_t floor = (index / (width * height)) % extent.z;
    const std::int64_t x = first.x + (index / height) % width - floor;
    const std::int64_t y = first.y + index % height - floor;
    return {std::int32_t(x), std::int32_t(y), std::int32_t(first.z + floor)};
}

std::uint32_t TWorldMapCuboid::getCellIndex(const TWorldMapCoordinate& coordinate) const
{
    if (extent.x <= 0 || extent.y <= 0 || extent.z <= 0)
        return 0;
    // Adding the floor undoes the lean. This is not the inverse of coordinateAt, as x runs fastest
    // here: in the 2 x 3 x 2 box at (10, 10, 5), (9, 11, 6) is index (2 + 1 * 3) * 2 + 0 = 10, not
    // 8. The coordinate must be contained, or the result can be the index of another cell.
    const std::int64_t floor = std::int64_t(coordinate.z) - first.z;
    const std::int64_t column = coordinate.x + floor - first.x;
    const std::int64_t row = coordinate.y + floor - first.y;
    return std::uint32_t((row + floor * extent.y) * extent.x + column);
}

std::ostream& operator<<(std::ostream& stream, const TWorldMapCuboid& cuboid)
{
    return stream << '[' << cuboid.first << " + " << cuboid.extent << ']';
}

TWorldMapCuboid getMapWindowCuboid(const TWorldMapCoordinate& center)
{
    const std::int32_t z = center.z;
    // Above ground the window has floors 0 to 7. Below, it starts two floors up and is cut at the
    // deepest floor: z = 8 gives floors 6 to 10, z = 14 gives 12 to 15, z = 15 gives 13 to 15.
    const std::int32_t firstFloor = z <= GROUND_FLOOR ? 0 : z - 2;
    const std::int32_t floors = z <= GROUND_FLOOR ? GROUND_FLOOR + 1 : std::min(DEEPEST_FLOOR - z, 2) + 3;
    // Moves the corner from the centre's floor up to the first one. For the centre (100, 100, 7)
    // the box starts at (99, 101, 0), which leans back to (92, 94) on floor 7: eight columns and
    // six rows before the centre.
    const std::int32_t shift = z - firstFloor;
    return {{center.x - 8 + shift, center.y - 6 + shift, firstFloor}, {WINDOW_WIDTH, WINDOW_HEIGHT, floors}};
}

TWorldMapCuboid getLeftColumnCuboid(const TWorldMapCoordinate& center)
{
    const TWorldMapCuboid window = getMapWindowCuboid(center);
    return {window.first, {1, WINDOW_HEIGHT, window.extent.z}};
}

TWorldMapCuboid getRightColumnCuboid(const TWorldMapCoordinate& center)
{
    const TWorldMapCuboid window = getMapWindowCuboid(center);
    return {{window.first.x + WINDOW_WIDTH - 1, window.first.y, window.first.z}, {1, WINDOW_HEIGHT, window.extent.z}};
}

TWorldMapCuboid getTopRowCuboid(const TWorldMapCoordinate& center)
{
    const TWorldMapCuboid window = getMapWindowCuboid(center);
    return {window.first, {WINDOW_WIDTH, 1, window.extent.z}};
}

TWorldMapCuboid getBottomRowCuboid(const TWorldMapCoordinate& center)
{
    const TWorldMapCuboid window = getMapWindowCuboid(center);
    return {{window.first.x, window.first.y + WINDOW_HEIGHT - 1, window.first.z}, {WINDOW_WIDTH, 1, window.extent.z}};
}

TWorldMapCuboid getTopFloorCuboid(const TWorldMapCoordinate& center)
{
    const TWorldMapCuboid window = getMapWindowCuboid(center);
    // Coming up from z + 1, the old window began at z - 1, so the single new floor is z - 2, the
    // first of this window.
    if (center.z >= 8)
        return {window.first, {WINDOW_WIDTH, WINDOW_HEIGHT, 1}};
    // Coming up from floor 8, whose window began at floor 6, floors 6 and 7 are already there and
    // 0 to 5 are new. Higher up the window keeps the same floors, so nothing is added.
    if (center.z == GROUND_FLOOR)
        return {window.first, {WINDOW_WIDTH, WINDOW_HEIGHT, 6}};
    return {window.first, {0, 0, 0}};
}

TWorldMapCuboid getBottomFloorCuboid(const TWorldMapCoordinate& center)
{
    const TWorldMapCuboid window = getMapWindowCuboid(center);
    const std::int32_t floors = window.extent.z;
    const std::int32_t lastFloor = window.first.z + floors - 1;
    // The last floor lies floors - 1 below the first, so the corner leans back by that many
    // fields. For z = 9 the window has floors 7 to 11, and the corner moves by -4 to floor 11.
    const TWorldMapCoordinate deepest(window.first.x + 1 - floors, window.first.y + 1 - floors, lastFloor);
    if (center.z >= 9 && center.z <= 13)
        return {deepest, {WINDOW_WIDTH, WINDOW_HEIGHT, 1}};
    // Going down from floor 7, the window changes from floors 0 to 7 into 6 to 10, so 8, 9 and 10
    // are new. Floor 8 is two below the window's first, hence the -2. From z = 14 on, the deepest
    // floor was already visible.
    if (center.z == 8)
        return {{window.first.x - 2, window.first.y - 2, 8}, {WINDOW_WIDTH, WINDOW_HEIGHT, 3}};
    return {deepest, {0, 0, 0}};
}

}  // namespace marok::worldmap
