#pragma once

#include <QtGlobal>

// Lives with the shared types so that the features below the game session can ask it; the
// namespace stays the player data's.
namespace marok::game {

// The player's vocation and the basic-data flag that opens the skill wheel, for the features
// that decide by them without knowing the player data.
class IPlayerVocationProvider
{
public:
    virtual ~IPlayerVocationProvider() = default;
    // 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    virtual quint8 getVocation() const = 0;
    // Non-zero once the character is promoted.
    virtual quint8 getSkillWheelFlag() const = 0;
};

}  // namespace marok::game
