// Which allocations the point rules accept, and the solver's refusals of calls it cannot serve.
#include "plainreachability.h"

#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/gridpathsolver.h"
#include "skillwheelgrid/gridpointallocation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace gridpointallocation_test {

using namespace skillwheel;
using skillwheelgridtest::tilePointsOf;
using skillwheelgridtest::TTilePoints;

// Checks which allocations isValid() accepts, how setTilePoints() bounds its input and which tiles
// the path solver flags. Points are put into an allocation here without a check, so the tests can
// also build wheels that break the rules. The validity table goes through both isValid() and the
// separate plain check. The solver tests either call solve() with hand-made path data or call
// run() and then read tileFlags(); a solver remembers visited tiles between calls, so their order
// matters.
TGridPointAllocation allocationOf(const TTilePoints& points)
{
    TGridPointAllocation allocation;
    allocation.configuration = &defaultGridConfiguration;
    allocation.points = points;
    return allocation;
}

struct TValidityCase
{
    std::string name;
    TTilePoints points;
    bool valid;
};

TEST(GridPointAllocation, ValidWhenEveryTileWithPointsReachesACentreThroughFullTiles)
{
    // A partly filled tile may end a chain but not carry it on. Tiles 14, 8, 2 and 1 are full at
    // 50, 75, 100 and 150, so tile 6 may hold 10 points; with 149 on tile 1 the chain stops there
    // and tile 6 is cut off.
    const std::vector<TValidityCase> cases = {
        {"empty", tilePointsOf({}), true},
        {"centre with one point", tilePointsOf({{14, 1}}), true},
        {"centre at its maximum", tilePointsOf({{21, 50}}), true},
        {"rank 1 alone", tilePointsOf({{13, 75}}), false},
        {"rank 1 beside a full centre", tilePointsOf({{13, 75}, {14, 50}}), true},
        {"rank 1 beside a centre one short", tilePointsOf({{13, 75}, {14, 49}}), false},
        {"diagonal link to a connected tile", tilePointsOf({{14, 50}, {8, 75}, {2, 100}, {1, 150}, {6, 10}}), true},
        {"diagonal link to a tile one short", tilePointsOf({{14, 50}, {8, 75}, {2, 100}, {1, 149}, {6, 10}}), false},
        {"centre above its maximum", tilePointsOf({{14, 51}}), false},
        {"negative points count as none", tilePointsOf({{0, -5}}), true},
        // A full centre is a link of a chain only when it is full.
        {"through a centre one short", tilePointsOf({{15, 49}, {16, 75}, {17, 10}}), false},
        {"through a full centre", tilePointsOf({{15, 50}, {16, 75}, {17, 10}}), true},
        // Tile 13 reaches centre 14 across the quadrant border only through full tiles.
        {"chain into another quadrant", tilePointsOf({{15, 50}, {9, 75}, {8, 75}, {13, 1}}), true},
    };
    for (const TValidityCase& testCase : cases) {
        EXPECT_EQ(allocationOf(testCase.points).isValid(), testCase.valid) << testCase.name;
        EXPECT_EQ(skillwheelgridtest::isPlainlyReachable(testCase.points), testCase.valid)
            << testCase.name << " (plain check)";
    }
}

TEST(GridPointAllocation, SetTilePointsCapsAtTheMaximumAndIgnoresNegativeValues)
{
    // Tile 0 has no chain to a centre, yet its points can be set: setTilePoints() applies the
    // tile's maximum of 200 and leaves reachability to isValid(). Zero is a real value and clears
    // the tile, unlike -1.
    TGridPointAllocation allocation = allocationOf(tilePointsOf({{0, 20}}));
    allocation.setTilePoints(0, 1000);
    EXPECT_EQ(allocation.points[0], 200);
    allocation.setTilePoints(0, -1);
    EXPECT_EQ(allocation.points[0], 200);
    allocation.setTilePoints(0, 0);
    EXPECT_EQ(allocation.points[0], 0);
    EXPECT_THROW(allocation.setTilePoints(36, 1), std::runtime_error);
}

// The solver guards its recursion: a call that cannot continue a search says why.
TEST(GridPathSolver, RefusesCallsThatCannotContinueASearch)
{
    const TGridPointAllocation allocation = allocationOf(tilePointsOf({{14, 50}}));
    TGridPathSolver solver(allocation);

    // The path data is taken by value, so the caller's copy stays as it was and can be passed
    // again. The solver is captured by reference, so its visited tiles carry over from call to
    // call.
    const auto messageOf = [&solver](TGridPathData pathData) -> std::string {
        pathData.centreTiles = defaultGridConfiguration.getCentreTiles();
        try {
            solver.solve(pathData);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "nothing thrown";
    };

    EXPECT_EQ(messageOf(TGridPathData{}), "Invalid grid path solver call with empty pathData");
    TGridPathData finished;
    // A path is needed here, or the call would be refused for empty path data before the finished
    // flag mattered.
    finished.path = TTilePath(3);
    finished.finished = true;
    EXPECT_EQ(messageOf(finished), "Invalid recursive grid path solver call for an already finished path.");

    TGridPathData start;
    start.path = TTilePath(14);
    // The two refused calls have left tile 14 unvisited, so this one succeeds and marks it. The
    // same call again then fails because of that mark.
    EXPECT_EQ(messageOf(start), "nothing thrown");
    EXPECT_EQ(messageOf(start), "Invalid recursive grid path solver call for an already visited tile: 14");
}

TEST(GridPathSolver, MarksTilesWithPointsAndTheConnectedOnes)
{
    // Tiles 14 and 13 are full and carry the chain to tile 12, which is connected although it is
    // not full. Tile 0 is the opposite case: full at 200, but with no neighbour that holds points.
    const TGridPointAllocation allocation = allocationOf(tilePointsOf({{14, 50}, {13, 75}, {12, 3}, {0, 200}}));
    TGridPathSolver solver(allocation);
    solver.run();
    const TTileGrid& flags = solver.tileFlags();
    for (const int tile : {14, 13, 12}) {
        EXPECT_TRUE(flags.hasFlag(tile, TILE_FLAG_HAS_POINTS)) << tile;
        EXPECT_TRUE(flags.hasFlag(tile, TILE_FLAG_CONNECTED)) << tile;
    }
    EXPECT_TRUE(flags.hasFlag(0, TILE_FLAG_HAS_POINTS));
    EXPECT_FALSE(flags.hasFlag(0, TILE_FLAG_CONNECTED));
    EXPECT_FALSE(flags.hasFlag(0, TILE_FLAG_NOT_FULL));
    EXPECT_TRUE(flags.hasFlag(12, TILE_FLAG_NOT_FULL));
    EXPECT_FALSE(flags.hasFlag(7, TILE_FLAG_HAS_POINTS));
    // Off the grid nothing is set.
    EXPECT_FALSE(flags.hasFlag(36, ~0));
    EXPECT_FALSE(flags.hasFlag(-1, ~0));
}

}  // namespace gridpointallocation_test
