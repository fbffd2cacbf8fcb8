#pragma once

#include "game/gamesessiontypes.h"
#include "gameactions/gameaction.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "shared/clock/timeunits.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <functional>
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
class TWaitDialogController;

// Decides what follows the end of a game session: a failed connection is retried behind a
// countdown, a lost or refused one is explained, the server's login queue is waited out, an
// outdated client is offered its update, a game server that stops answering is given a minute,
// and the login flow goes back to the character list, the login screen, or lets the game
// client reconnect with the stored credentials.
class TGameSessionDisconnectReactionController : public QObject
{
    Q_OBJECT

public:
    // The controller retries a failed connection while its attempt count is below this.
    static constexpr int MAXIMUM_RECONNECTION_ATTEMPTS = 9;
    // How long the player is warned before a silent game server is given up.
    static constexpr qint64 PING_TIMEOUT_WAIT_SECONDS = 60;
    // The session end reason this controller uses for the character's death.
    static constexpr int SESSION_END_CHARACTER_DEAD = 101;

    // The seconds before connection attempt `attempt` (1 to MAXIMUM_RECONNECTION_ATTEMPTS).
    static qint64 reconnectionDelaySeconds(int attempt);

    // The authentication controller (none while the client has no login) and the game window
    // controller (none before the game window exists) belong to the game client.
    TGameSessionDisconnectReactionController(
        std::shared_ptr<marok::authentication::TAuthenticationProcessController> pAuthenticationProcessController,
        std::shared_ptr<TGameWindowController> pGameWindowController, QQmlEngine* pEngine,
        QQuickItem* pDialogPlaceholder, QObject* pParent = nullptr);
    ~TGameSessionDisconnectReactionController() override;

    // Connection attempts since the last connection that got through; the client sets it past
    // the limit for sessions that must never be retried.
    int reconnectionAttempts = 0;
    // While set, the end of the watched session sends the login back to the character list.
    bool returnToCharacterSelection = true;
    // A quit that keeps the login is under way: set by a quit action without logout, cleared by
    // one with logout, on world entry and when the server rejects the quit. The game client
    // reads it at the end of the session and clears it when it reconnects.
    bool reconnect = false;

    bool isQuitForReconnectPending() const { return reconnect; }
    bool isConnectionEstablished() const { return m_connectionEstablished; }
    bool isLoginSuccessful() const { return m_loginSuccessful; }
    bool isConnectionErrorIgnored() const { return m_ignoreConnectionError; }

    TMessageDialogController& loginErrorDialog() const { return *m_pLoginErrorDialog; }
    TMessageDialogController& connectionErrorDialog() const { return *m_pConnectionErrorDialog; }
    TMessageDialogController& clientTooOldDialog() const { return *m_pClientTooOldDialog; }
    TWaitDialogController& loginWaitDialog() const { return *m_pLoginWaitDialog; }
    TWaitDialogController& pingTimeoutWaitDialog() const { return *m_pPingTimeoutWaitDialog; }
    TWaitDialogController& reconnectWaitDialog() const { return *m_pReconnectWaitDialog; }

    // Whether a login error text names an outdated client version.
    static bool isClientTooOldMessage(const QString& errorMessage);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // A login-queue or reconnection countdown ran out: the client logs in again.
    void loginAgainAfterLoginWaitElapsed();
    void quitAndPatchClient();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // Watches this session instead of the one before; an empty pointer watches none.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    void onGameSessionConnected();
    void onGameSessionDisconnected();

private Q_SLOTS:
    void onGameSessionLoginSuccessful();
    void onWorldEntered();
    void onDeadMessage();
    void onSessionEndInformation(marok::game::ESessionEndInformation Reason);
    void onConnectionError(QString ErrorDescription);
    void onGameLoginErrorMessage(QString ErrorMessage);
    void onGameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSeconds);
    void onGameLoginChallengeMessage();
    void onDialogResponseShowCharacterSelection(
        marok::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onWaitAbortedShowCharacterSelection();
    void onGameSessionPingTimeout();
    void onGameSessionPingTimeoutRecovered();
    void onPingTimeoutWaitTimeElapsed();
    void onPingTimeoutWaitTimeAborted();
    void onFailedConnectionWaitAborted();
    void onClientTooOldDialogButtonClicked(
        marok::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);

private:
    void onSessionEndReason(int reason);
    void disconnectAfterPingTimeout();
    void showStartScreen();
    void returnLoginToCharacterSelection();
    // Runs a dialog's opening; a dialog that cannot be made is logged, never thrown on.
    static void openDialog(const char* dialogName, const std::function<void()>& open);

    std::shared_ptr<TMessageDialogController> m_pLoginErrorDialog;
    std::shared_ptr<TMessageDialogController> m_pConnectionErrorDialog;
    std::shared_ptr<TMessageDialogController> m_pClientTooOldDialog;
    std::shared_ptr<TWaitDialogController> m_pLoginWaitDialog;
    std::shared_ptr<TWaitDialogController> m_pPingTimeoutWaitDialog;
    std::shared_ptr<TWaitDialogController> m_pReconnectWaitDialog;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<marok::authentication::TAuthenticationProcessController> m_pAuthenticationProcessController;
    std::shared_ptr<TGameWindowController> m_pGameWindowController;
    // Reached the server's login challenge: a connection error is then never retried.
    bool m_connectionEstablished = false;
    // Chooses between the texts of a lost and of a failed connection.
    bool m_loginSuccessful = false;
    // The end of the session is already explained to the player; a connection error shows nothing.
    bool m_ignoreConnectionError = false;
};

}  // namespace marok::gamewindow
