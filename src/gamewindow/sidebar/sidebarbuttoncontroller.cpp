/*
 * Holds the session a button follows and cuts the connections gathered for it when another session
 * is set or the button is destroyed.
 */
#include "gamewindow/sidebar/sidebarbuttoncontroller.h"

#include "game/igamesession.h"
#include "gameactions/gameaction.h"

namespace marok::gamewindow {

TSidebarButtonController::TSidebarButtonController() = default;

TSidebarButtonController::~TSidebarButtonController()
{
    m_sessionConnections.disconnectAll();
}

void TSidebarButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Cut first, as replacing the pointer may release the last reference to the old session.
    m_sessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
}

}  // namespace marok::gamewindow
