/*
 * Changes and sums up the points on the wheel. An edit is tried on a copy of the allocation and
 * kept only if the copy is valid, so a refused change leaves the model as it was. Maximums come
 * from the allocation's configuration, stat kinds and perks from the model's own, so both must be
 * set.
 */
#include "skillwheelgrid/skillwheelmodel.h"

#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/maplookup.h"
#include "skillwheelgrid/wheellayout.h"

#include <algorithm>

namespace skillwheel {

bool TSkillWheelModel::changeTilePoints(int tile, int delta)
{
    const int maximum = allocation.configuration->getMaximumPoints(tile);
    // In 64 bits, so that no delta wraps around.
    const long long wanted = static_cast<long long>(pointsOf(tile)) + delta;
    // With 40 of 50 points, a delta of 20 gives 60 and is cut to 50, and -60 ends at 0. On a full
    // tile, a further increase changes nothing and returns false.
    const int changed = static_cast<int>(std::min<long long>(std::max<long long>(wanted, 0), maximum));
    if (changed == pointsOf(tile))
        return false;
    TGridPointAllocation candidate = allocation;
    candidate.setTilePoints(tile, changed);
    if (!candidate.isValid())
        return false;
    allocation = candidate;
    return true;
}

bool TSkillWheelModel::canFillTile(int tile) const
{
    const int maximum = allocation.configuration->getMaximumPoints(tile);
    // Asks about filling the tile completely; a smaller step may be judged through
    // changeTilePoints().
    return pointsOf(tile) < maximum && isValidWithTilePoints(tile, maximum);
}

bool TSkillWheelModel::canClearTile(int tile) const
{
    const int maximum = allocation.configuration->getMaximumPoints(tile);
    // Chains run only through full tiles: nothing can depend on a tile that is not full.
    if (pointsOf(tile) != maximum)
        return pointsOf(tile) > 0;
    // Emptying a full tile may cut off tiles whose chain runs through it, so the whole allocation
    // is judged again.
    return isValidWithTilePoints(tile, 0);
}

int TSkillWheelModel::getPointsOfStatKind(int kind) const
{
    int sum = 0;
    for (int tile = 0; tile < TILE_COUNT; ++tile) {
        if (configuration->getStatKind(tile, vocation) == kind)
            sum += pointsOf(tile);
    }
    return sum;
}

int TSkillWheelModel::countFullTilesOfType(int perk) const
{
    int count = 0;
    for (int tile = 0; tile < TILE_COUNT; ++tile) {
        // Partly filled tiles do not count, however close to their maximum.
        if (configuration->getPerk(tile, vocation) == perk
            && pointsOf(tile) == allocation.configuration->getMaximumPoints(tile))
            ++count;
    }
    return count;
}

int TSkillWheelModel::getQuadrantPoints(int quadrant) const
{
    int sum = 0;
    // A quadrant missing from the table throws std::out_of_range.
    for (const int tile : lookupTableValue(quadrantTiles, quadrant))
        sum += pointsOf(tile);
    return sum;
}

int TSkillWheelModel::getTotalPoints() const
{
    int sum = 0;
    for (const int points : allocation.points)
        sum += points;
    return sum;
}

bool TSkillWheelModel::isValidWithTilePoints(int tile, int value) const
{
    // The trial runs on a copy, which is what lets this method be const.
    TGridPointAllocation candidate = allocation;
    candidate.setTilePoints(tile, value);
    return candidate.isValid();
}

}  // namespace skillwheel
