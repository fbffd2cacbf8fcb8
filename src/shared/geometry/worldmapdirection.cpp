/*
 * Translates between direction codes and one-field extents through two tables, and classifies
 * where one field lies from another. The stream operators write the components separated by
 * commas; toDirection uses the extent's for its error text.
 */
#include "shared/geometry/worldmapdirection.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace marok::worldmap {

namespace {

// Indexed by the direction code, so the order must follow the enum and agree with STEP_CODES. y
// grows southwards: north is (0, -1).
constexpr std::int32_t STEPS[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// Indexed by dy + 1, then dx + 1.
constexpr int STEP_CODES[3][3] = {{DIRECTION_NORTH_WEST, DIRECTION_NORTH, DIRECTION_NORTH_EAST},
                                  {DIRECTION_WEST, DIRECTION_NONE, DIRECTION_EAST},
                                  {DIRECTION_SOUTH_WEST, DIRECTION_SOUTH, DIRECTION_SOUTH_EAST}};

}  // namespace

std::ostream& operator<<(std::ostream& stream, const TWorldMapCoordinate& coordinate)
{
    return stream << coordinate.x << ',' << coordinate.y << ',' << coordinate.z;
}

std::ostream& operator<<(std::ostream& stream, const TWorldMapExtent& extent)
{
    return stream << extent.x << ',' << extent.y << ',' << extent.z;
}

TWorldMapExtent fromDirection(int direction)
{
    if (direction < 0 || direction > 7)
        return {};
    return {STEPS[direction][0], STEPS[direction][1], 0};
}

int toDirection(const TWorldMapExtent& extent)
{
    const bool step = extent.z == 0 && extent.x >= -1 && extent.x <= 1 && extent.y >= -1 && extent.y <= 1;
    // The range check must come first because the extent becomes a table index: (1, -1, 0) reads
    // row 0, column 2, north-east. A zero extent reaches the table's centre and is rejected below
    // like a longer one.
    const int direction = step ? STEP_CODES[extent.y + 1][extent.x + 1] : DIRECTION_NONE;
    if (direction == DIRECTION_NONE) {
        std::ostringstream text;
        text << extent << " cannot be mapped to a single step!";
        throw std::invalid_argument(text.str());
    }
    return direction;
}

int getDirectionTo(const TWorldMapCoordinate& from, const TWorldMapCoordinate& to)
{
    // In 64 bits, so that fields at opposite ends of the range cannot wrap into neighbours.
    const std::int64_t dx = std::int64_t(to.x) - from.x;
    const std::int64_t dy = std::int64_t(to.y) - from.y;
    if (from.z != to.z || dx > 1 || dx < -1 || dy > 1 || dy < -1) {
        if (dx > 0)
            return DIRECTION_FAR_EAST;
        if (dx < 0)
            return DIRECTION_FAR_WEST;
        if (dy < 0)
            return DIRECTION_FAR_NORTH;
        if (dy > 0)
            return DIRECTION_FAR_SOUTH;
        // Reached when both fields share x and y but not the floor.
        return DIRECTION_NONE;
    }
    return STEP_CODES[dy + 1][dx + 1];
}

}  // namespace marok::worldmap
