#pragma once

#include "gamewindow/chat/chatcontroller.h"
#include "gamewindow/framework/featurepart.h"

#include <QtGlobal>

#include <memory>

class QQuickItem;

namespace shared {
class IClockService;
}
namespace marok::chat {
class TChatModeManager;
class TWhiteBlacklist;
}  // namespace marok::chat
namespace marok::config {
class TClientOptions;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}
namespace marok::shared {
class TMarokFileSystemHelper;
class TMarokUrlTools;
}  // namespace marok::shared

namespace marok::gamewindow {

// What the chat console is built from besides the feature context.
struct TChatPartServices
{
    // At least 1.
    quint32 maximumHistoryLength = 1000;
    // The game window's item "chat".
    QQuickItem* pChatItem = nullptr;
    std::shared_ptr<config::TClientOptions> pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> pClockService;
    std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools;
    std::shared_ptr<chat::TChatModeManager> pChatModeManager;
    // Its filtered messages make the ignore-list button flash.
    std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist;
};

// The chat console in the game window's item "chat": its controller publishes to the client's
// router and hears it, and follows the primary session.
using TChatPart = TControllerPart<TChatController>;

std::unique_ptr<TChatPart> createChatPart(const TFeaturePartContext& context, const TChatPartServices& services);

}  // namespace marok::gamewindow
