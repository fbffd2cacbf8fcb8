#pragma once

#include <QtGlobal>

#include <memory>

namespace marok::sprites {

// Names one drawable picture without holding it. Identifiers are values: cloned freely,
// compared by value and hashed, because textures are cached by identifier.
class ISpriteIdentifier
{
public:
    virtual ~ISpriteIdentifier() = default;
    virtual int getType() const = 0;
    virtual std::unique_ptr<ISpriteIdentifier> clone() const = 0;
    // Value equality with another identifier of the same class.
    virtual bool equals(const ISpriteIdentifier& other) const = 0;
    virtual quint32 hash() const = 0;
};

}  // namespace marok::sprites
