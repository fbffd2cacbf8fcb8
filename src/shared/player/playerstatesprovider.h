#pragma once

#include <vector>

// Lives with the shared types so that the action providers below the game session can ask it;
// the namespace stays the player data's.
namespace marok::game {

// The player character's current states (the protocol's player-state values).
class IPlayerStatesProvider
{
public:
    static constexpr int PLAYER_STATE_FIGHTING = 7;

    virtual ~IPlayerStatesProvider() = default;
    virtual std::vector<int> getPlayerStates() const = 0;
};

}  // namespace marok::game
