/*
 * Builds the two inspection dialogs on the same engine and placeholder, joins them to the action
 * router and hands a new session to both.
 */
#include "gamewindow/inspect/inspectpart.h"

#include "game/gameactionrouter.h"

namespace marok::gamewindow {

// The options are copied for the first dialog and moved into the second. This relies on
// m_pObjectDialog being declared before m_pPlayerDialog, since members are initialised in
// declaration order.
TInspectPart::TInspectPart(const TFeaturePartContext& context,
                           std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pObjectDialog(
        std::make_unique<TInspectObjectDialogController>(pClientOptions, context.pEngine, context.pDialogPlaceholder))
    , m_pPlayerDialog(std::make_unique<TInspectPlayerDialogController>(std::move(pClientOptions), context.pEngine,
                                                                       context.pDialogPlaceholder))
{
    if (context.pGameActionRouter != nullptr) {
        context.pGameActionRouter->connectGameActionPublisher(m_pObjectDialog.get());
        context.pGameActionRouter->connectGameActionHandler(m_pObjectDialog.get());
        // The player dialog is joined as a publisher only; it opens on a session signal, not on an
        // action.
        context.pGameActionRouter->connectGameActionPublisher(m_pPlayerDialog.get());
    }
}

TInspectPart::~TInspectPart() = default;

void TInspectPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pObjectDialog->connectToGameSession(pGameSession);
    m_pPlayerDialog->connectToGameSession(pGameSession);
}

}  // namespace marok::gamewindow
