/*
 * Turns a fixed table of 36 rows into the per-tile configuration that the rest of the grid code
 * looks up. The rows are expanded once at start-up into a map by tile, with stat kind and perk
 * spread over the four vocations. A second array of pointers into that map lets a lookup by tile
 * index skip the tree search. The map has to be built before the array, and neither changes
 * afterwards.
 */
#include "skillwheelgrid/tileconfigurations.h"

#include "skillwheelgrid/gridtiles.h"

#include <array>
#include <stdexcept>

namespace skillwheel {

namespace {

// One row of the layout: the stat kind is the same for every vocation, the perk is not.
struct TTileConfigurationRow
{
    int maximumPoints;
    int statKind;
    // Position is the vocation index. Tile 3 holds {7, 15, 34, 34}, so vocations 2 and 3 share
    // perk 34 there.
    std::array<int, 4> perkByVocationIndex;
};

// Tiles 0..35 in index order.
constexpr std::array<TTileConfigurationRow, TILE_COUNT> tileConfigurationRows = {{
    {200, 2, {8, 17, 35, 28}},  {150, 4, {2, 2, 2, 2}},     {100, 0, {6, 6, 6, 6}},     {100, 1, {7, 15, 34, 34}},
    {150, 0, {5, 5, 5, 5}},     {200, 2, {12, 22, 27, 31}}, {150, 4, {5, 5, 5, 5}},     {100, 0, {13, 21, 36, 32}},
    {75, 1, {4, 4, 4, 4}},      {75, 3, {1, 1, 1, 1}},      {100, 1, {14, 20, 26, 33}}, {150, 0, {4, 4, 4, 4}},
    {100, 0, {11, 19, 25, 30}}, {75, 1, {7, 15, 34, 34}},   {50, 3, {3, 3, 3, 3}},      {50, 4, {10, 18, 24, 29}},
    {75, 3, {6, 6, 6, 6}},      {100, 1, {0, 0, 0, 0}},     {100, 4, {1, 1, 1, 1}},     {75, 0, {5, 5, 5, 5}},
    {50, 1, {12, 22, 27, 31}},  {50, 0, {2, 2, 2, 2}},      {75, 4, {7, 15, 34, 34}},   {100, 3, {13, 21, 36, 32}},
    {150, 3, {4, 4, 4, 4}},     {100, 4, {14, 20, 26, 33}}, {75, 0, {0, 0, 0, 0}},      {75, 4, {4, 4, 4, 4}},
    {100, 3, {11, 19, 25, 30}}, {150, 1, {6, 6, 6, 6}},     {200, 2, {10, 18, 24, 29}}, {150, 3, {6, 6, 6, 6}},
    {100, 4, {7, 15, 34, 34}},  {100, 3, {5, 5, 5, 5}},     {150, 1, {3, 3, 3, 3}},     {200, 2, {9, 16, 23, 35}},
}};

std::map<int, TTileConfiguration> buildTileConfigurations()
{
    std::map<int, TTileConfiguration> configurations;
    for (int tile = 0; tile < TILE_COUNT; ++tile) {
        const TTileConfigurationRow& row = tileConfigurationRows[static_cast<std::size_t>(tile)];
        // operator[] creates the tile's entry, which the reference then fills in place.
        TTileConfiguration& configuration = configurations[tile];
        configuration.maximumPoints = row.maximumPoints;
        for (int vocation = 0; vocation < 4; ++vocation) {
            // The row's single stat kind is repeated under each vocation so that readers look up
            // kind and perk the same way.
            configuration.statKindByVocation[vocation] = row.statKind;
            configuration.perkByVocation[vocation] = row.perkByVocationIndex[static_cast<std::size_t>(vocation)];
        }
    }
    return configurations;
}

// The map's entries by tile, for lookups on every validity check; null where the map has none.
std::array<const TTileConfiguration*, TILE_COUNT> indexTileConfigurations(
    const std::map<int, TTileConfiguration>& configurations)
{
    // The empty braces set each pointer to null, the mark getTileConfiguration tests for a tile
    // without an entry.
    std::array<const TTileConfiguration*, TILE_COUNT> index{};
    for (const auto& [tile, configuration] : configurations) {
        if (isTileIndexInRange(tile))
            index[static_cast<std::size_t>(tile)] = &configuration;
    }
    return index;
}

}  // namespace

const std::map<int, TTileConfiguration> tileConfigurations = buildTileConfigurations();

namespace {

// Holds addresses of entries in the map above, so it must stay defined after it: within one file,
// such objects are initialised in order of definition. The map is const, so the addresses stay
// valid.
const std::array<const TTileConfiguration*, TILE_COUNT> tileConfigurationIndex = indexTileConfigurations(
    tileConfigurations);

}  // namespace

const TTileConfiguration& getTileConfiguration(int tile)
{
    // Must precede the cast below, where a negative tile would turn into a huge index.
    requireGridTile(tile);
    const TTileConfiguration* configuration = tileConfigurationIndex[static_cast<std::size_t>(tile)];
    if (!configuration)
        throw std::runtime_error("There is no configuration defined for tile " + getTileName(tile));
    return *configuration;
}

}  // namespace skillwheel
