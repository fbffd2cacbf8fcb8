#pragma once

#include <map>

namespace skillwheel {

// What one tile holds and grants. Both maps are keyed by vocation index 0..3.
struct TTileConfiguration
{
    int maximumPoints = 0;
    std::map<int, int> statKindByVocation;
    std::map<int, int> perkByVocation;
};

// Every tile 0..35 with its configuration.
extern const std::map<int, TTileConfiguration> tileConfigurations;

// The tile's entry of `tileConfigurations`. Throws std::runtime_error "Invalid grid Tile N" for
// a tile outside 0..35, and "There is no configuration defined for tile NAME" for one without an
// entry.
const TTileConfiguration& getTileConfiguration(int tile);

}  // namespace skillwheel
