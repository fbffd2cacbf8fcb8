#pragma once

#include <QtGlobal>

#include <memory>

namespace marok::sprites {

// The kinds of drawable pictures, the value of ISpriteIdentifier::getType.
enum ESpriteIdentifierType : int {
    SPRITE_IDENTIFIER_TYPE_RESOURCE = 1,
    SPRITE_IDENTIFIER_TYPE_APPEARANCE_INSTANCE_SPRITE_INFO = 2,
    SPRITE_IDENTIFIER_TYPE_ASSET_SPRITESHEET = 3,
    SPRITE_IDENTIFIER_TYPE_MINIMAP_TILE = 4,
    SPRITE_IDENTIFIER_TYPE_EFFECT_WRAPPER = 5,
};

// Names one drawable picture without holding it. Identifiers are values: cloned freely,
// compared by value and hashed, because textures are cached by identifier.
class ISpriteIdentifier
{
public:
    virtual ~ISpriteIdentifier() = default;
    virtual int getType() const = 0;
    virtual std::unique_ptr<ISpriteIdentifier> clone() const = 0;
    // Value equality; an identifier of another class is never equal.
    virtual bool equals(const ISpriteIdentifier& other) const = 0;
    // Agrees with equals: equal identifiers of one class hash alike.
    virtual quint32 hash() const = 0;
};

}  // namespace marok::sprites
