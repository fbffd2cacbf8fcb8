#pragma once

#include "gameactions/gameaction.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::authentication {
class TAuthenticationProcessController;
}
namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

class TGameWindowController;

// Decides what follows the end of a game session: log in again after the login wait, go back
// to the character selection, or quit for a patch. So far it keeps the flags the game client
// reads, follows the quit actions and sends the login back to the character selection when
// the watched session ends; its dialogs, retries and ping-timeout countdown are still to come.
class TGameSessionDisconnectReactionController : public QObject
{
    Q_OBJECT

public:
    // The controller retries a lost connection while its attempt count is below this.
    static constexpr int MAXIMUM_RECONNECTION_ATTEMPTS = 9;

    // The authentication controller (none while the client has no login) and the game window
    // controller (none before the game window exists) belong to the game client.
    TGameSessionDisconnectReactionController(
        std::shared_ptr<marok::authentication::TAuthenticationProcessController> pAuthenticationProcessController,
        std::shared_ptr<TGameWindowController> pGameWindowController, QQmlEngine* pEngine,
        QQuickItem* pDialogPlaceholder, QObject* pParent = nullptr);
    ~TGameSessionDisconnectReactionController() override;

    int reconnectionAttempts = 0;
    // While set, the end of the watched session sends the login back to the character list.
    bool returnToCharacterSelection = true;
    // Set by a quit action that keeps the login, cleared by one that logs out; the game client
    // reads and clears it.
    bool reconnect = false;

    // Whether a quit that keeps the login is under way.
    bool isQuitForReconnectPending() const { return m_quitForReconnectPending; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void loginAgainAfterLoginWaitElapsed();
    void quitAndPatchClient();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // Watches this session instead of the one before; an empty pointer watches none.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    void onGameSessionConnected();
    void onGameSessionDisconnected();

private:
    std::shared_ptr<marok::authentication::TAuthenticationProcessController> m_pAuthenticationProcessController;
    std::shared_ptr<TGameWindowController> m_pGameWindowController;
    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pDialogPlaceholder;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_sessionConnections;
    bool m_quitForReconnectPending = false;
};

}  // namespace marok::gamewindow
