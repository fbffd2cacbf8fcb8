#pragma once

#include <QtGlobal>

// Lives with the shared types so that features below the game session can read the player's
// gold without knowing the player data; the namespace stays the player data's.
namespace marok::game {

class IPlayerGoldBalanceProvider
{
public:
    virtual ~IPlayerGoldBalanceProvider() = default;

    // Bank and inventory gold together.
    virtual quint64 getTotalGoldBalance() const = 0;
};

}  // namespace marok::game
