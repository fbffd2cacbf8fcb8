/*
 * Holds the fixed geometry of the 36-tile wheel and derives each tile's neighbours from it. The
 * neighbour lists are computed once at start-up from the grid's rows and columns, then extended by
 * the diagonal links.
 */
#include "skillwheelgrid/wheellayout.h"

#include <utility>

namespace skillwheel {

namespace {

// Sixteen diagonal links, each in both directions, appended to the lists in this order.
constexpr std::array<std::pair<int, int>, 32> diagonalTileLinks = {{
    {1, 6},   {2, 7},   {3, 10},  {4, 11},  {6, 1},   {7, 2},   {7, 12},  {8, 13},  {9, 16},  {10, 3},  {10, 17},
    {11, 4},  {12, 7},  {13, 8},  {16, 9},  {17, 10}, {18, 25}, {19, 26}, {22, 27}, {23, 28}, {24, 31}, {25, 18},
    {25, 32}, {26, 19}, {27, 22}, {28, 23}, {28, 33}, {29, 34}, {31, 24}, {32, 25}, {33, 28}, {34, 29},
}};

}  // namespace

// Equal ranks hold equal maximums in each quadrant: rank 0 (14, 15, 20, 21) takes 50 points, rank
// 8 (the corners) 200.
const std::map<int, std::array<int, TILES_PER_QUADRANT>> quadrantTiles = {
    {0, {14, 13, 12, 8, 7, 6, 2, 1, 0}},
    {1, {15, 16, 17, 9, 10, 11, 3, 4, 5}},
    {2, {20, 19, 18, 26, 25, 24, 32, 31, 30}},
    {3, {21, 22, 23, 27, 28, 29, 33, 34, 35}},
};

const std::map<int, std::map<int, int>> largePerkTable = {
    {0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    {1, {{0, 1}, {1, 4}, {2, 7}, {3, 11}}},
    {2, {{0, 2}, {1, 5}, {2, 8}, {3, 10}}},
    {3, {{0, 3}, {1, 6}, {2, 9}, {3, 12}}},
};

// The nine tiles of a quadrant hold 1000 points together, so stage 3 needs them all full, while
// 600 points reach stage 2.
const std::array<int, 4> largePerkStageThresholds = {0, 250, 500, 1000};

const std::array<int, QUADRANT_COUNT> centreTiles = {14, 15, 20, 21};

// Runs clockwise, so its first four tiles are 14, 15, 21, 20, not the quadrant order of
// centreTiles.
const std::array<int, TILE_COUNT> tilesFromCentre = {
    14, 15, 21, 20, 13, 8,  9, 16, 22, 27, 26, 19, 12, 7,  2, 3, 10, 17,
    23, 28, 33, 32, 25, 18, 6, 1,  4,  11, 29, 34, 31, 24, 0, 5, 35, 30,
};

// Tile 7 gets 1, 8, 13 and 6 from the grid, then 2 and 12 from the links. Tile 0, a corner without
// links, gets just 1 and 6.
std::vector<std::vector<int>> buildTileNeighbours()
{
    std::vector<std::vector<int>> neighbours(TILE_COUNT);
    for (int tile = 0; tile < TILE_COUNT; ++tile) {
        const int row = tile / GRID_COLUMNS;
        const int column = tile % GRID_COLUMNS;
        std::vector<int>& list = neighbours[static_cast<std::size_t>(tile)];
        if (row > 0)
            list.push_back(tile - GRID_COLUMNS);
        if (column < GRID_COLUMNS - 1)
            list.push_back(tile + 1);
        if (row < GRID_ROWS - 1)
            list.push_back(tile + GRID_COLUMNS);
        if (column > 0)
            list.push_back(tile - 1);
    }
    // Each link is stored in both directions, so adding only the `to` side keeps the relation
    // symmetric.
    for (const auto& [from, to] : diagonalTileLinks)
        neighbours[static_cast<std::size_t>(from)].push_back(to);
    return neighbours;
}

const std::vector<std::vector<int>> tileNeighbours = buildTileNeighbours();

}  // namespace skillwheel
