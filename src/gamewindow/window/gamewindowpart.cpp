#include "gamewindow/window/gamewindowpart.h"

namespace marok::gamewindow {

std::unique_ptr<TGameWindowPart> createGameWindowPart(
    const QUrl& clientWebService, std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClock)
{
    return std::make_unique<TGameWindowPart>(
        std::make_shared<TGameWindowController>(clientWebService, std::move(pFileSystemHelper), std::move(pClock)));
}

}  // namespace marok::gamewindow
