#pragma once

#include "gameactions/gameaction.h"

#include <QString>

namespace marok::input {

// The actions offered for another player known only by name. The chat component answers it;
// providers below the chat list a player creature's entries through it.
class IPlayerGameActionProvider
{
public:
    virtual ~IPlayerGameActionProvider() = default;
    virtual void appendPlayerGameActions(gameactions::TGameActions& actions, const QString& name) const = 0;
};

}  // namespace marok::input
