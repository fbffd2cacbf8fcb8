/*
 * Applies the point rules to an allocation, leaving the search for chains to a temporary solver
 * that reads this object in place. The configuration must be set before either method is called,
 * as both dereference it.
 */
#include "skillwheelgrid/gridpointallocation.h"

#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/gridpathsolver.h"

#include <algorithm>

namespace skillwheel {

bool TGridPointAllocation::isValid() const
{
    for (int tile = 0; tile < TILE_COUNT; ++tile) {
        if (points[static_cast<std::size_t>(tile)] > configuration->getMaximumPoints(tile))
            return false;
    }
    TGridPathSolver solver(*this);
    solver.run();
    // An empty tile passes even when unconnected; only points without a link to the centre break
    // the rule.
    for (int tile = 0; tile < TILE_COUNT; ++tile) {
        if (solver.tileFlags().hasFlag(tile, TILE_FLAG_HAS_POINTS)
            && !solver.tileFlags().hasFlag(tile, TILE_FLAG_CONNECTED))
            return false;
    }
    return true;
}

void TGridPointAllocation::setTilePoints(int tile, int value)
{
    if (value < 0)
        return;
    const int maximum = configuration->getMaximumPoints(tile);
    points[static_cast<std::size_t>(tile)] = std::min(value, maximum);
}

}  // namespace skillwheel
