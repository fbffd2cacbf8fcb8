#pragma once

#include "sprites/spriteidentifier.h"
#include "sprites/spritesheetmetadata.h"

namespace marok::sprites {

// A whole decoded spritesheet as one picture (the cyclopedia map draws its map images so).
class TAssetSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    // `scale`: texture pixels per scene pixel.
    TAssetSpritesheetIdentifier(TSpritesheetID spritesheetID, float scale);

    int getType() const override { return SPRITE_IDENTIFIER_TYPE_ASSET_SPRITESHEET; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    // The scale is no part of the picture's identity: equal sheets are one texture.
    bool equals(const ISpriteIdentifier& other) const override;
    quint32 hash() const override;

    const TSpritesheetID& getSpritesheetID() const { return m_spritesheetID; }
    float getScale() const { return m_scale; }

private:
    TSpritesheetID m_spritesheetID;
    float m_scale;
};

}  // namespace marok::sprites
