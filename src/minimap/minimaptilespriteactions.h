#pragma once

#include "minimap/iminimaptilespriteactions.h"

namespace marok::minimap {

// Cache removals of minimap-tile images, at the scale the large map draws tiles with.
class TMinimapTileSpriteActions : public IMinimapTileSpriteActions
{
public:
    static constexpr float TILE_SCALE = 0.03125F;

    std::shared_ptr<marok::gameactions::IGameAction> createRemoveFromCacheAction(
        const marok::worldmap::TWorldMapCoordinate& origin, int imageKind) const override;
    std::optional<marok::worldmap::TWorldMapCoordinate> getRemovedTileOrigin(
        const marok::gameactions::IGameAction& action) const override;
};

}  // namespace marok::minimap
