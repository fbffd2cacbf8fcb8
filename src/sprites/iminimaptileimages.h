#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QImage>

#include <optional>

namespace marok::sprites {

// The minimap's tile images as the sprite resolver draws them. The minimap stands above the
// sprites, so its tile manager implements this and whoever assembles both hands it in.
class IMinimapTileImages
{
public:
    virtual ~IMinimapTileImages() = default;

    // One layer (TMinimapTileSpritesheetIdentifier::LAYER_*) of the tile whose origin is
    // `origin`: nothing while the tile is not available, a null image for a layer no tile has.
    virtual std::optional<QImage> getMinimapTileImage(const marok::worldmap::TWorldMapCoordinate& origin,
                                                      int layer) = 0;
};

}  // namespace marok::sprites
