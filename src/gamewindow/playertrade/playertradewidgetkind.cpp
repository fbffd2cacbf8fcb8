/*
 * Describes the trade widget to the widgets manager: how to create it, whether an open one is
 * kept, and which signals of the session's trade handler open and close it.
 */
#include "gamewindow/playertrade/playertradewidgetkind.h"

#include "game/igamesession.h"
#include "gamewindow/playertrade/playertradecontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"
#include "trade/playertradeprotocolmessagehandler.h"

#include <memory>

namespace marok::gamewindow {

void registerPlayerTradeWidget(TSidebarWidgetsManager& manager)
{
    TServerWidgetKind kind;
    kind.create = sidebarWidgetFactory<TPlayerTradeController>();
    kind.keepsOpenWidget = false;
    // Takes the session as an argument instead of capturing one, so the same kind can serve
    // successive sessions. A session without a trade handler gets no requests followed.
    kind.followRequests = [](game::IGameSession& session, const TServerWidgetRequests& requests) {
        if (const auto pHandler = session.getPlayerTradeProtocolMessageHandler())
            requests.follow(pHandler.get(), &trade::TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget,
                            &trade::TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget);
    };
    manager.registerServerWidget(SERVER_WIDGET_PLAYER_TRADE, std::move(kind));
}

}  // namespace marok::gamewindow
