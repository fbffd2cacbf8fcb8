#pragma once

#include <string>

namespace skillwheel {

// The wheel is a 6 x 6 grid of tiles numbered row by row from the top left.
constexpr int GRID_ROWS = 6;
constexpr int GRID_COLUMNS = 6;
constexpr int TILE_COUNT = GRID_ROWS * GRID_COLUMNS;
constexpr int QUADRANT_COUNT = 4;
constexpr int TILES_PER_QUADRANT = 9;

// Whether `tile` is 0..35; negative numbers compare as large unsigned ones.
constexpr bool isTileIndexInRange(int tile)
{
    return static_cast<unsigned>(tile) < static_cast<unsigned>(TILE_COUNT);
}

// Throws std::runtime_error "Invalid grid Tile N" unless `tile` is 0..35: every lookup by tile
// starts with it.
void requireGridTile(int tile);

// "QTL0" .. "QBR8": quadrant half (top/bottom, left/right) and rank from the centre. Throws
// std::runtime_error "Invalid grid Tile N" for a tile outside 0..35.
std::string getTileName(int tile);

// The tile itself when it is in 0..35; throws std::runtime_error "Tile index N is out of bounds!"
// otherwise.
int checkTileIndex(int tile);

}  // namespace skillwheel
