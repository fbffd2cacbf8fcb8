#pragma once

#include "gamewindow/framework/featurepart.h"
#include "gamewindow/window/gamewindowcontroller.h"

#include <memory>

namespace marok::gamewindow {

// Shared: the disconnect reaction's controller takes the game window's as a std::shared_ptr.
class TGameWindowPart : public TControllerPart<TGameWindowController, std::shared_ptr<TGameWindowController>>
{
public:
    using TControllerPart::TControllerPart;
};

}  // namespace marok::gamewindow
