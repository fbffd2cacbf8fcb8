#pragma once

#include "gamewindow/featurepart.h"
#include "gamewindow/social/socialdialogcontroller.h"

#include <memory>

namespace marok::gamewindow {

class TSocialPart : public TControllerPart<TSocialDialogController>
{
public:
    using TControllerPart::TControllerPart;
};

// The social dialog publishes to the client's router and hears every action on it: the social
// button's and the hotkeys' requests open it. The client options reach the character view of its
// account search.
std::unique_ptr<TSocialPart> createSocialPart(const TFeaturePartContext& context,
                                              std::shared_ptr<marok::config::TClientOptions> pClientOptions);

}  // namespace marok::gamewindow
