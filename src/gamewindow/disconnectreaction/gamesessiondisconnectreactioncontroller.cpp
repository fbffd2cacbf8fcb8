#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"

#include "authentication/authenticationprocesscontroller.h"
#include "game/igamesession.h"
#include "gameactions/sessionactions.h"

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

TGameSessionDisconnectReactionController::~TGameSessionDisconnectReactionController()
{
    m_sessionConnections.disconnectAll();
}

void TGameSessionDisconnectReactionController::handleGameAction(
    std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != marok::gameactions::TGameActionQuitGame::TYPE_ID)
        return;
    const auto* pQuit = dynamic_cast<const marok::gameactions::TGameActionQuitGame*>(pGameAction.get());
    if (pQuit == nullptr)
        return;
    reconnect = !pQuit->isLogout();
    m_quitForReconnectPending = !pQuit->isLogout();
}

void TGameSessionDisconnectReactionController::connectToGameSession(
    std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_sessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    using marok::game::IGameSession;
    using T = TGameSessionDisconnectReactionController;
    m_sessionConnections.addConnection(
        connect(m_pGameSession.get(), &IGameSession::connected, this, &T::onGameSessionConnected));
    m_sessionConnections.addConnection(
        connect(m_pGameSession.get(), &IGameSession::disconnected, this, &T::onGameSessionDisconnected));
}

void TGameSessionDisconnectReactionController::onGameSessionConnected()
{
    returnToCharacterSelection = true;
    reconnectionAttempts = 0;
}

void TGameSessionDisconnectReactionController::onGameSessionDisconnected()
{
    if (returnToCharacterSelection && m_pAuthenticationProcessController)
        m_pAuthenticationProcessController->returnToCharacterSelection();
}

}  // namespace marok::gamewindow
