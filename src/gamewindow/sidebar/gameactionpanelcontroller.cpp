/*
 * Records what a panel hears, the type of the last game action and a running count, and shares
 * ownership of the session it was last given.
 */
#include "gamewindow/sidebar/gameactionpanelcontroller.h"

#include "game/igamesession.h"
#include "gameactions/gameaction.h"

namespace marok::gamewindow {

TGameActionPanelController::TGameActionPanelController() = default;

TGameActionPanelController::~TGameActionPanelController() = default;

void TGameActionPanelController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
}

void TGameActionPanelController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    // A null action changes neither the count nor the last type.
    if (!pGameAction)
        return;
    m_lastHandledGameActionType = pGameAction->getType();
    ++m_handledGameActionCount;
}

}  // namespace marok::gamewindow
