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

// Registers the game window's QML files under "qrc:/qml/"; the library is static in some builds,
// so its resource is not registered by itself. Call once before the game window loads.
void initGameWindowQmlResources();

}  // namespace marok::gamewindow
