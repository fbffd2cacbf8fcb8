#pragma once

#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/framework/featurepart.h"

#include <memory>

namespace marok::gamewindow {

// Shared: the game client hands it out as a std::shared_ptr.
class TDisconnectReactionPart
    : public TControllerPart<TGameSessionDisconnectReactionController,
                             std::shared_ptr<TGameSessionDisconnectReactionController>>
{
public:
    using TControllerPart::TControllerPart;
};

// What follows the end of the primary session. The login (none while the client has none) and
// the game window are the game client's.
std::unique_ptr<TDisconnectReactionPart> createDisconnectReactionPart(
    const TFeaturePartContext& context,
    std::shared_ptr<marok::authentication::TAuthenticationProcessController> pAuthenticationProcessController,
    std::shared_ptr<TGameWindowController> pGameWindowController);

}  // namespace marok::gamewindow
