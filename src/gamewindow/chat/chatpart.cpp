/*
 * Builds the chat console's controller from the feature context and the services, then connects it
 * to the router and to the filter.
 */
#include "gamewindow/chat/chatpart.h"

#include "chat/whiteblacklist.h"
#include "gamewindow/chat/chatcontroller.h"
#include "gamewindow/framework/routedcontroller.h"

namespace marok::gamewindow {

std::unique_ptr<TChatPart> createChatPart(const TFeaturePartContext& context, const TChatPartServices& services)
{
    auto pPart = std::make_unique<TChatPart>(std::make_unique<TChatController>(
        services.maximumHistoryLength, context.pDialogPlaceholder, services.pChatItem, context.pEngine,
        services.pClientOptions, services.pMouseInputMapper, services.pFileSystemHelper, services.pClockService,
        services.pUrlTools, services.pChatModeManager));
    TChatController& controller = pPart->controller();
    connectControllerToRouter(context, controller);
    // The filter is optional and serves only this connection here. With the controller as
    // receiver, Qt ends the connection when the controller is destroyed.
    if (services.pWhiteBlacklist)
        QObject::connect(services.pWhiteBlacklist.get(), &chat::TWhiteBlacklist::messageFiltered, &controller,
                         &TChatController::onMessageFiltered);
    return pPart;
}

}  // namespace marok::gamewindow
