#pragma once

#include "sprites/spriteidentifier.h"

#include <QRect>
#include <QSize>

// Appearance-instance sprite infos belong to the appearances vocabulary (namespace
// marok::appearances) but live beside the sprite resolver, which makes their images.

namespace marok::appearances {

enum EAppearanceInstanceSpriteInfoKind : int {
    APPEARANCE_INSTANCE_SPRITE_INFO_KIND_SPRITESHEET = 0,
    APPEARANCE_INSTANCE_SPRITE_INFO_KIND_MASKED = 1,
    APPEARANCE_INSTANCE_SPRITE_INFO_KIND_LAYERED = 2,
    APPEARANCE_INSTANCE_SPRITE_INFO_KIND_CREATURE_MARK = 3,
    APPEARANCE_INSTANCE_SPRITE_INFO_KIND_HIGHLIGHT_BASEPLATE = 5,
    APPEARANCE_INSTANCE_SPRITE_INFO_KIND_DUMMY = 7,
};

// The picture an appearance instance shows at its current animation frame. It is a sprite
// identifier of its own kind, so draw commands carry it and textures are cached by it.
class IAppearanceInstanceSpriteInfo : public sprites::ISpriteIdentifier
{
public:
    // The identifier kind shared by every appearance-instance sprite info.
    static constexpr int SPRITE_IDENTIFIER_TYPE = sprites::SPRITE_IDENTIFIER_TYPE_APPEARANCE_INSTANCE_SPRITE_INFO;

    int getType() const override { return SPRITE_IDENTIFIER_TYPE; }
    // An EAppearanceInstanceSpriteInfoKind.
    virtual int getKind() const = 0;
    // In sprite pixels: the part of the frame that counts for drawing and picking.
    virtual QRect getBoundingRect() const = 0;
    // The frame size in pixels.
    virtual QSize getSize() const = 0;
};

}  // namespace marok::appearances
