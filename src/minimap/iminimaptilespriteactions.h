#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <memory>
#include <optional>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::minimap {

// The sprite vocabulary the tile manager speaks: the cache-removal action for one image of a
// tile, and the tile such an action names. TMinimapTileSpriteActions speaks the sprites'; tests
// hand in their own.
class IMinimapTileSpriteActions
{
public:
    static constexpr int IMAGE_KIND_COLOR = 0;
    static constexpr int IMAGE_KIND_UNEXPLORED_MASK = 1;

    virtual ~IMinimapTileSpriteActions() = default;

    virtual std::shared_ptr<marok::gameactions::IGameAction> createRemoveFromCacheAction(
        const marok::worldmap::TWorldMapCoordinate& origin, int imageKind) const = 0;
    // The tile origin of a cache removal that names a minimap-tile image, of whichever kind;
    // nothing for any other action.
    virtual std::optional<marok::worldmap::TWorldMapCoordinate> getRemovedTileOrigin(
        const marok::gameactions::IGameAction& action) const = 0;
};

}  // namespace marok::minimap
