#pragma once

#include "gamewindow/featurepart.h"
#include "gamewindow/window/gamewindowcontroller.h"

#include <QUrl>

#include <memory>

namespace marok::gamewindow {

// Shared: the disconnect reaction's controller takes the game window's as a std::shared_ptr.
class TGameWindowPart : public TControllerPart<TGameWindowController, std::shared_ptr<TGameWindowController>>
{
public:
    using TControllerPart::TControllerPart;
};

// The game window, whose start screen asks the client web service.
std::unique_ptr<TGameWindowPart> createGameWindowPart(
    const QUrl& clientWebService, std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClock);

}  // namespace marok::gamewindow
