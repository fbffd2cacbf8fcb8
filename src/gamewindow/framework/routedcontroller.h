#pragma once

#include "game/gameactionrouter.h"
#include "gamewindow/framework/featurepart.h"

namespace marok::gamewindow {

// A controller that both publishes to the client's router and hears every action on it.
template <typename TController>
void connectControllerToRouter(const TFeaturePartContext& context, TController& controller)
{
    if (context.pGameActionRouter == nullptr)
        return;
    context.pGameActionRouter->connectGameActionPublisher(&controller);
    context.pGameActionRouter->connectGameActionHandler(&controller);
}

}  // namespace marok::gamewindow
