/*
 * Shares ownership of the game session it was last given. Each connect call replaces the earlier
 * session, and an empty pointer releases it, so a session stays alive while it is held here.
 */
#include "gamewindow/storeandresourcebalancehelpercontroller.h"

#include "game/igamesession.h"

#include <utility>

namespace marok::gamewindow {

TStoreAndResourceBalanceHelperController::TStoreAndResourceBalanceHelperController(QObject* pParent)
    : QObject(pParent)
{
}

TStoreAndResourceBalanceHelperController::~TStoreAndResourceBalanceHelperController() = default;

void TStoreAndResourceBalanceHelperController::connectToGameSession(
    std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

}  // namespace marok::gamewindow
