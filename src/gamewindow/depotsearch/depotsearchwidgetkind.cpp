/*
 * Describes the depot search to the widgets manager: how to create it, that closing saves its
 * options, and which two requests of the container handler open and close it. Both lambdas are
 * stored and run later, when the manager needs them.
 */
#include "gamewindow/depotsearch/depotsearchwidgetkind.h"

#include "container/containerprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "gamewindow/depotsearch/depotsearchwidgetcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include <memory>

namespace marok::gamewindow {

void registerDepotSearchWidget(TSidebarWidgetsManager& manager)
{
    TServerWidgetKind kind;
    kind.create = [](const TSidebarWidgetContext& context) {
        return std::make_unique<TDepotSearchWidgetController>(context.pGameWindowItem, context.pQmlEngine,
                                                              context.pEventFilterManager, context.pClientOptions,
                                                              context.pMouseMapper);
    };
    kind.savesOptionsOnClose = true;
    kind.followRequests = [](game::IGameSession& session, const TServerWidgetRequests& requests) {
        // A session without this handler is passed over, and then no server request is followed
        // for the widget.
        if (const auto pHandler = session.getContainerProtocolMessageHandler())
            requests.follow(pHandler.get(), &container::TContainerProtocolMessageHandler::requestOpenDepotSearchWidget,
                            &container::TContainerProtocolMessageHandler::requestCloseDepotSearchWidget);
    };
    // The description is moved into the manager, so kind must be completely filled before this
    // call and not be used after it.
    manager.registerServerWidget(SERVER_WIDGET_DEPOT_SEARCH, std::move(kind));
}

}  // namespace marok::gamewindow
