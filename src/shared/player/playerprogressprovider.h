#pragma once

#include <QtGlobal>

// Lives with the shared types so that features below the game session can read it; the
// namespace stays the player data's.
namespace marok::game {

// How far the character has come in the game, for features that behave differently before it.
class IPlayerProgressProvider
{
public:
    virtual ~IPlayerProgressProvider() = default;

    // Not 0 once the character has reached the main game.
    virtual quint8 hasReachedMain() const = 0;
};

}  // namespace marok::game
