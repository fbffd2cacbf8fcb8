#pragma once

#include "skillwheelgrid/gridtiles.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace skillwheelgridtest {

using TTilePoints = std::array<int, skillwheel::TILE_COUNT>;

// Points of the default layout: every tile 0 but the listed (tile, points) pairs.
TTilePoints tilePointsOf(std::initializer_list<std::pair<int, int>> tiles);

// The rule in its plainest form: no tile above its maximum, and a tile with points is a centre
// tile or has a full neighbour from which full tiles lead to a full centre tile. It walks
// outwards from the full centre tiles, which finds the same tiles as a walk from each tile
// because every link of the wheel runs both ways.
bool isPlainlyReachable(const TTilePoints& points);

}  // namespace skillwheelgridtest
