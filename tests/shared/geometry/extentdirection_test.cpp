// The direction of a one-step extent, and the refusal of every extent that is no such step.
#include "shared/geometry/worldmapdirection.h"

#include <gtest/gtest.h>

#include <stdexcept>

using marok::worldmap::toDirection;
using marok::worldmap::TWorldMapExtent;

namespace {

TEST(WorldMapExtentDirection, EachStepInThePlaneHasItsDirection)
{
    // The codes go clockwise in eighths of a turn from 0, the step towards smaller y, so even
    // codes are straight steps and odd codes are diagonals.
    const struct
    {
        TWorldMapExtent step;
        int direction;
    } steps[] = {{{0, -1, 0}, 0}, {{1, -1, 0}, 1}, {{1, 0, 0}, 2},  {{1, 1, 0}, 3},
                 {{0, 1, 0}, 4},  {{-1, 1, 0}, 5}, {{-1, 0, 0}, 6}, {{-1, -1, 0}, 7}};
    for (const auto& step : steps)
        EXPECT_EQ(toDirection(step.step), step.direction) << step.step.dx() << "," << step.step.dy();
}

TEST(WorldMapExtentDirection, OtherExtentsAreRefusedWithTheirComponents)
{
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int. It must be refused like a plain two-field step, with its value intact in the message.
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
            toDirection(refusal.extent);
            // Reached only when toDirection returned instead of throwing; the text tells which
            // extent was accepted.
            ADD_FAILURE() << refusal.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), refusal.text);
        }
    }
}

}  // namespace

namespace {

using marok::worldmap::TWorldMapCoordinate;

TEST(WorldMapDirection, StepExtentsOfEveryCode)
{
    const TWorldMapExtent steps[] = {{0, -1, 0}, {1, -1, 0}, {1, 0, 0},  {1, 1, 0},
                                     {0, 1, 0},  {-1, 1, 0}, {-1, 0, 0}, {-1, -1, 0}};
    for (int direction = 0; direction < 8; ++direction) {
        EXPECT_EQ(marok::worldmap::fromDirection(direction), steps[direction]) << direction;
        EXPECT_EQ(toDirection(marok::worldmap::fromDirection(direction)), direction);
    }
    // Codes outside 0 to 7 give the zero extent, which toDirection refuses, so the round trip
    // above holds for the eight steps only.
    for (int other : {-1, 8, 9, 12, 255})
        EXPECT_EQ(marok::worldmap::fromDirection(other), TWorldMapExtent(0, 0, 0)) << other;
}

TEST(WorldMapDirection, DirectionBetweenCoordinatesForAllThirteenCodes)
{
    const TWorldMapCoordinate from(5, 5, 7);
    const struct
    {
        TWorldMapCoordinate to;
        // A target off the neighbouring fields or on another floor gets a code from 9 on, where an
        // x difference outweighs y: (4,9,7) lies one left and four down, yet gives 12. Equal x and
        // y give 8 even on another floor.
        int direction;
    } cases[] = {
        {{5, 4, 7}, 0},
        {{6, 4, 7}, 1},
        {{6, 5, 7}, 2},
        {{6, 6, 7}, 3},
        {{5, 6, 7}, 4},
        {{4, 6, 7}, 5},
        {{4, 5, 7}, 6},
        {{4, 4, 7}, 7},
        {{5, 5, 7}, 8},
        {{5, 5, 6}, 8},
        {{5, 3, 7}, 9},
        {{5, 4, 6}, 9},
        {{7, 5, 7}, 10},
        {{6, 5, 8}, 10},
        {{7, 3, 7}, 10},
        {{5, 7, 7}, 11},
        {{3, 5, 7}, 12},
        {{4, 9, 7}, 12},
        {{-2147483647 - 1, 5, 7}, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marok::worldmap::getDirectionTo(from, c.to), c.direction) << c.to;
    // The x difference is -4294967295, which wraps to +1 in 32 bits and would then look like the
    // single step 2.
    EXPECT_EQ(marok::worldmap::getDirectionTo({2147483647, 0, 7}, {-2147483647 - 1, 0, 7}), 12);
}

}  // namespace
