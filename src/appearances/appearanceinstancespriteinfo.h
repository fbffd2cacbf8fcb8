#pragma once

#include "sprites/spriteidentifier.h"

#include <QRect>
#include <QSize>

namespace marok::appearances {

// The picture an appearance instance shows at its current animation frame. It is a sprite
// identifier of its own kind, so draw commands carry it and textures are cached by it.
class IAppearanceInstanceSpriteInfo : public sprites::ISpriteIdentifier
{
public:
    // The identifier kind shared by every appearance-instance sprite info.
    static constexpr int SPRITE_IDENTIFIER_TYPE = 2;

    int getType() const override { return SPRITE_IDENTIFIER_TYPE; }
    // 0 spritesheet sprite, 3 creature mark, 5 highlight baseplate, ...
    virtual int getKind() const = 0;
    // In sprite pixels: the part of the frame that counts for drawing and picking.
    virtual QRect getBoundingRect() const = 0;
    // The frame size in pixels.
    virtual QSize getSize() const = 0;
};

}  // namespace marok::appearances
