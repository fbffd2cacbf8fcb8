// The direction of a one-step extent, and the refusal of every extent that is no such step.
#include "worldmap/worldmapextent.h"

#include <gtest/gtest.h>

#include <stdexcept>

using marok::worldmap::TWorldMapExtent;

namespace {

// Checks how a one-step extent turns into a direction number, clockwise from 0 for y - 1, so odd
// numbers are the diagonals. Extents that are no single step in the plane must throw an
// invalid_argument that quotes their components.
TEST(WorldMapExtentDirection, EachStepInThePlaneHasItsDirection)
{
    const struct
    {
        TWorldMapExtent step;
        int direction;
    } steps[] = {{{0, -1, 0}, 0}, {{1, -1, 0}, 1}, {{1, 0, 0}, 2},  {{1, 1, 0}, 3},
                 {{0, 1, 0}, 4},  {{-1, 1, 0}, 5}, {{-1, 0, 0}, 6}, {{-1, -1, 0}, 7}};
    for (const auto& step : steps)
        EXPECT_EQ(step.step.toDirection(), step.direction) << step.step.dx() << "," << step.step.dy();
}

TEST(WorldMapExtentDirection, OtherExtentsAreRefusedWithTheirComponents)
{
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int. It
    // catches a length check that negates dx, which would overflow there.
    const struct
    {
        TWorldMapExtent extent;
        const char* text;
    } refusals[] = {{{2, 0, 0}, "2,0,0 cannot be mapped to a single step!"},
                    {{0, 0, 0}, "0,0,0 cannot be mapped to a single step!"},
                    {{1, 0, -1}, "1,0,-1 cannot be mapped to a single step!"},
                    {{-2147483647 - 1, 0, 0}, "-2147483648,0,0 cannot be mapped to a single step!"}};
    for (const auto& refusal : refusals) {
        try {
            refusal.extent.toDirection();
            // Reached only when toDirection returned instead of throwing.
            ADD_FAILURE() << refusal.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), refusal.text);
        }
    }
}

}  // namespace
