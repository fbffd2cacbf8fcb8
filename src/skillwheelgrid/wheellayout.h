#pragma once

#include "skillwheelgrid/gridtiles.h"

#include <array>
#include <map>
#include <vector>

namespace skillwheel {

// Quadrant 0..3 (top left, top right, bottom left, bottom right) -> its tiles by rank 0..8, from
// the centre outwards.
extern const std::map<int, std::array<int, TILES_PER_QUADRANT>> quadrantTiles;

// Quadrant -> vocation index -> the quadrant's large perk.
extern const std::map<int, std::map<int, int>> largePerkTable;

// Points a quadrant needs for large-perk stage 0, 1, 2 and 3.
extern const std::array<int, 4> largePerkStageThresholds;

// The four rank-0 tiles, in quadrant order: every chain of full tiles must reach one of them.
extern const std::array<int, QUADRANT_COUNT> centreTiles;

// All tiles ring by ring, clockwise from the top-left centre tile.
extern const std::array<int, TILE_COUNT> tilesFromCentre;

// Per tile: the tiles above, right, below and left of it (those that exist), then its diagonal
// links.
extern const std::vector<std::vector<int>> tileNeighbours;

// The neighbour lists as `tileNeighbours` holds them.
std::vector<std::vector<int>> buildTileNeighbours();

}  // namespace skillwheel
