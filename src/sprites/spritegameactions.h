#pragma once

#include "gameactions/gameaction.h"
#include "sprites/spriteidentifier.h"

#include <memory>

namespace marok::sprites {
class TSprite;
}

// The game actions that carry sprite identifiers between the components that draw and the sprite
// resolver. They belong to the game-action vocabulary (namespace marok::gameactions) and live beside
// the identifier they own.

namespace marok::gameactions {

// An action that owns one sprite identifier.
class TGameActionWithSpriteIdentifier : public TGameActionSimple
{
public:
    const marok::sprites::ISpriteIdentifier* getSpriteIdentifier() const { return m_pSpriteIdentifier.get(); }

protected:
    TGameActionWithSpriteIdentifier(int typeId, std::unique_ptr<marok::sprites::ISpriteIdentifier> pSpriteIdentifier)
        : TGameActionSimple(typeId)
        , m_pSpriteIdentifier(std::move(pSpriteIdentifier))
    {
    }

private:
    std::unique_ptr<marok::sprites::ISpriteIdentifier> m_pSpriteIdentifier;
};

// A sprite's picture changed: caches drop what they keep for the identifier.
class TGameActionRemoveSpriteIdentifierFromCache : public TGameActionWithSpriteIdentifier
{
public:
    static constexpr int TYPE_ID = 276;
    explicit TGameActionRemoveSpriteIdentifierFromCache(
        std::unique_ptr<marok::sprites::ISpriteIdentifier> pSpriteIdentifier)
        : TGameActionWithSpriteIdentifier(TYPE_ID, std::move(pSpriteIdentifier))
    {
    }
};

class TGameActionResolveSprite : public TGameActionWithSpriteIdentifier
{
public:
    static constexpr int TYPE_ID = 277;
    explicit TGameActionResolveSprite(std::unique_ptr<marok::sprites::ISpriteIdentifier> pSpriteIdentifier)
        : TGameActionWithSpriteIdentifier(TYPE_ID, std::move(pSpriteIdentifier))
    {
    }
};

class TGameActionSpriteResolved : public TGameActionWithSpriteIdentifier
{
public:
    static constexpr int TYPE_ID = 278;
    TGameActionSpriteResolved(std::unique_ptr<marok::sprites::ISpriteIdentifier> pSpriteIdentifier,
                              std::shared_ptr<marok::sprites::TSprite> pSprite)
        : TGameActionWithSpriteIdentifier(TYPE_ID, std::move(pSpriteIdentifier))
        , m_pSprite(std::move(pSprite))
    {
    }
    std::shared_ptr<marok::sprites::TSprite> getSprite() const { return m_pSprite; }

private:
    std::shared_ptr<marok::sprites::TSprite> m_pSprite;
};

}  // namespace marok::gameactions
