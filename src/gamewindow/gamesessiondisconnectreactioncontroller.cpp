/*
 * Watches the game actions for a quit and derives from it whether a reconnect is wanted once the
 * session ends. The outcome is kept in the reconnect flag.
 */
#include "gamewindow/gamesessiondisconnectreactioncontroller.h"

#include "input/gameactions.h"

#include <QQuickItem>

namespace marok::gamewindow {

TGameSessionDisconnectReactionController::TGameSessionDisconnectReactionController(
    std::shared_ptr<marok::authentication::TAuthenticationProcessController> pAuthenticationProcessController,
    std::shared_ptr<TGameWindowController> pGameWindowController, QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder,
    QObject* pParent)
    : QObject(pParent)
    , m_pAuthenticationProcessController(std::move(pAuthenticationProcessController))
    , m_pGameWindowController(std::move(pGameWindowController))
    , m_pEngine(pEngine)
    , m_pDialogPlaceholder(pDialogPlaceholder)
{
}

TGameSessionDisconnectReactionController::~TGameSessionDisconnectReactionController() = default;

void TGameSessionDisconnectReactionController::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    // The type id filters out other actions cheaply; the cast below then confirms the class before
    // isLogout is read.
    if (!pGameAction || pGameAction->getType() != marok::input::TGameActionQuitGame::TYPE_ID)
        return;
    const auto* pQuit = dynamic_cast<const marok::input::TGameActionQuitGame*>(pGameAction.get());
    // A logout sets the flag to false and another kind of quit sets it to true, so the latest quit
    // action decides.
    if (pQuit != nullptr)
        reconnect = !pQuit->isLogout();
}

}  // namespace marok::gamewindow
