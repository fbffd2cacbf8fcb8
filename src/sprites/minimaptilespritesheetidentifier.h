/*
 * Declares the identifier that names a minimap tile image by origin, layer and scale, holding no
 * image itself. The sprite resolver passes origin and layer to the minimap's tile source and gives
 * the scale to the resulting sprite.
 */
#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "sprites/spriteidentifier.h"

namespace marok::sprites {

// One image of a minimap tile.
class TMinimapTileSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    // These values are passed on unchanged as the `layer` of
    // IMinimapTileImages::getMinimapTileImage.
    static constexpr int LAYER_COLOR = 0;
    static constexpr int LAYER_WAYPOINT_COST = 1;

    // `coordinate`: the tile's origin; `scale`: texture pixels per scene pixel.
    TMinimapTileSpritesheetIdentifier(const worldmap::TWorldMapCoordinate& coordinate, int layer, float scale);

    int getType() const override { return SPRITE_IDENTIFIER_TYPE_MINIMAP_TILE; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& other) const override;
    quint32 hash() const override;

    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }
    int getLayer() const { return m_layer; }
    float getScale() const { return m_scale; }

private:
    worldmap::TWorldMapCoordinate m_coordinate;
    int m_layer;
    float m_scale;
};

}  // namespace marok::sprites
