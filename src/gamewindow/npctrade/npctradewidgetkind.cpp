/*
 * Builds a server widget kind from two callbacks, one creating the NPC trade controller and one
 * tying the session's open and close requests to the widget, and registers it with the manager
 * under SERVER_WIDGET_NPC_TRADE.
 */
#include "gamewindow/npctrade/npctradewidgetkind.h"

#include "game/igamesession.h"
#include "gamewindow/npctrade/npctradecontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"
#include "trade/npctradeprotocolmessagehandler.h"

#include <memory>

namespace marok::gamewindow {

void registerNPCTradeWidget(TSidebarWidgetsManager& manager)
{
    TServerWidgetKind kind;
    kind.create = [](const TSidebarWidgetContext& context) {
        return std::make_unique<TNPCTradeController>(context.pGameWindowItem, context.pQmlEngine,
                                                     context.pEventFilterManager);
    };
    kind.followRequests = [](game::IGameSession& session, const TServerWidgetRequests& requests) {
        // A session that has no such handler is passed over, so nothing is followed for it.
        if (const auto pHandler = session.getNPCTradeProtocolMessageHandler())
            requests.follow(pHandler.get(), &trade::TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget,
                            &trade::TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget);
    };
    manager.registerServerWidget(SERVER_WIDGET_NPC_TRADE, std::move(kind));
}

}  // namespace marok::gamewindow
