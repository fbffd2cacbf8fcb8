#pragma once

namespace marok::cyclopedia {

// The kinds of image tiles the map views draw; the numbers key the tile indexes.
enum class EMinimapTileType : int {
    Satellite = 0,
    Minimap = 1,
    // The grid of the player's own minimap tiles.
    LocalMinimap = 2,
};

}  // namespace marok::cyclopedia
