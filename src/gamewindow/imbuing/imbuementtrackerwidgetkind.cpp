/*
 * Describes the imbuement tracker to the widgets manager: how to create its controller, and what
 * to ask of the server when it appears or disappears. The two callbacks form a pair, one turning
 * the tracking on and the other off.
 */
#include "gamewindow/imbuing/imbuementtrackerwidgetkind.h"

#include "game/igamesession.h"
#include "gamewindow/imbuing/imbuementtrackerwidgetcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"
#include "imbuing/imbuingprotocolmessagehandler.h"

#include <memory>

namespace marok::gamewindow {

void registerImbuementTrackerWidgetKind(TSidebarWidgetsManager& manager)
{
    TSidebarWidgetKind kind{sidebarWidgetFactory<TImbuementTrackerWidgetController>()};
    // The server sends the imbuements to track only while a tracker shows them.
    kind.whenVisible = [](game::IGameSession& session) {
        const auto pHandler = session.getImbuingProtocolMessageHandler();
        if (pHandler)
            pHandler->trackImbuements(true);
        // False tells the caller that the session had no handler and nothing was requested.
        return pHandler != nullptr;
    };
    kind.whenHidden = [](game::IGameSession& session) {
        if (const auto pHandler = session.getImbuingProtocolMessageHandler())
            pHandler->trackImbuements(false);
    };
    manager.registerWidgetKind(WIDGET_IMBUEMENT_TRACKER, std::move(kind));
}

}  // namespace marok::gamewindow
