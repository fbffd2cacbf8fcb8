/*
 * Checks tile numbers and turns them into names.
 */
#include "skillwheelgrid/gridtiles.h"

#include <array>
#include <stdexcept>

namespace skillwheel {

namespace {

// Indexed by row x 6 + column: tile 14 is row 2, column 2, "QTL0", and tile 21 is row 3, column 3,
// "QBR0".
constexpr std::array<const char*, TILE_COUNT> gridTileNames = {
    "QTL8", "QTL7", "QTL6", "QTR6", "QTR7", "QTR8",  //
    "QTL5", "QTL4", "QTL3", "QTR3", "QTR4", "QTR5",  //
    "QTL2", "QTL1", "QTL0", "QTR0", "QTR1", "QTR2",  //
    "QBL2", "QBL1", "QBL0", "QBR0", "QBR1", "QBR2",  //
    "QBL5", "QBL4", "QBL3", "QBR3", "QBR4", "QBR5",  //
    "QBL8", "QBL7", "QBL6", "QBR6", "QBR7", "QBR8",
};

}  // namespace

void requireGridTile(int tile)
{
    if (!isTileIndexInRange(tile))
        throw std::runtime_error("Invalid grid Tile " + std::to_string(tile));
}

std::string getTileName(int tile)
{
    requireGridTile(tile);
    return gridTileNames[static_cast<std::size_t>(tile)];
}

// Returning the argument lets the check sit inside a subscript, as the path solver uses it.
int checkTileIndex(int tile)
{
    if (!isTileIndexInRange(tile))
        throw std::runtime_error("Tile index " + std::to_string(tile) + " is out of bounds!");
    return tile;
}

}  // namespace skillwheel
