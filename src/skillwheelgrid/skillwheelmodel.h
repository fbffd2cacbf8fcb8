#pragma once

#include "skillwheelgrid/gridpointallocation.h"

namespace skillwheel {

// The skill-wheel dialog's working copy of the points. Every change is tried on a copy of the
// allocation and kept only when the copy follows the rules. A tile outside 0..35 throws
// std::runtime_error "Invalid grid Tile N" before any point is read or written.
struct TSkillWheelModel
{
    const TGridConfiguration* configuration = nullptr;  // stat kinds and perks; not owned
    int vocation = 0;                                   // vocation index 0..3
    TGridPointAllocation allocation;

    // Adds `delta` to the tile, clamped to 0..maximum; whether the change was kept.
    bool changeTilePoints(int tile, int delta);
    bool canFillTile(int tile) const;
    bool canClearTile(int tile) const;

    int getPointsOfStatKind(int kind) const;
    // The perk's level: how many of the tiles granting it are full.
    int countFullTilesOfType(int perk) const;
    // Throws std::out_of_range for a quadrant outside 0..3.
    int getQuadrantPoints(int quadrant) const;
    int getTotalPoints() const;

private:
    int pointsOf(int tile) const { return allocation.points[static_cast<std::size_t>(tile)]; }
    bool isValidWithTilePoints(int tile, int value) const;
};

}  // namespace skillwheel
