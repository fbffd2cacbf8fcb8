/*
 * Turns the events of one watched game session into dialogs, a return to the start screen and
 * calls on the login controller. connectToGameSession() wires the session's signals to slots that
 * share a few flags: login and session-end slots set them, and the slots for a connection error
 * and for the disconnect read them. The order of events therefore matters, as a reason has to
 * arrive before the disconnect it explains. The dialogs report back later through their own
 * signals, which lead to a new login, the character list or a client update.
 */
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"

#include "authentication/authenticationprocesscontroller.h"
#include "game/igamesession.h"
#include "gameactions/sessionactions.h"
#include "gamewindow/waitdialog/waitdialogcontroller.h"
#include "gamewindow/window/gamewindowcontroller.h"

#include <QDebug>
#include <QQuickItem>

#include <exception>

namespace marok::gamewindow {

namespace {

using EButton = TMessageDialogButton::EMessageDialogButtonIdentifier;

}  // namespace

// Attempts 1 to 9 wait 1, 1, 1, 2, 4, 5, 5, 5 and 5 seconds, so a full run of failures spends 29
// seconds in countdowns.
qint64 TGameSessionDisconnectReactionController::reconnectionDelaySeconds(int attempt)
{
    if (attempt <= 3)
        return 1;
    if (attempt == 4)
        return 2;
    if (attempt == 5)
        return 4;
    return 5;
}

// Needs both parts and compares case-sensitively: "client version 3 is too old" matches, while
// "password too old" does not.
bool TGameSessionDisconnectReactionController::isClientTooOldMessage(const QString& errorMessage)
{
    return errorMessage.contains(QLatin1String("client version"))
        && (errorMessage.contains(QLatin1String("too old")) || errorMessage.contains(QLatin1String("outdated"))
            || errorMessage.contains(QLatin1String("invalid")));
}

TGameSessionDisconnectReactionController::TGameSessionDisconnectReactionController(
    std::shared_ptr<marok::authentication::TAuthenticationProcessController> pAuthenticationProcessController,
    std::shared_ptr<TGameWindowController> pGameWindowController, QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder,
    QObject* pParent)
    : QObject(pParent)
    , m_pLoginErrorDialog(std::make_shared<TMessageDialogController>(pEngine, pDialogPlaceholder))
    , m_pConnectionErrorDialog(std::make_shared<TMessageDialogController>(pEngine, pDialogPlaceholder))
    , m_pClientTooOldDialog(std::make_shared<TMessageDialogController>(pEngine, pDialogPlaceholder))
    , m_pLoginWaitDialog(std::make_shared<TWaitDialogController>(pEngine, pDialogPlaceholder))
    , m_pPingTimeoutWaitDialog(std::make_shared<TWaitDialogController>(pEngine, pDialogPlaceholder))
    , m_pReconnectWaitDialog(std::make_shared<TWaitDialogController>(pEngine, pDialogPlaceholder))
    , m_pAuthenticationProcessController(std::move(pAuthenticationProcessController))
    , m_pGameWindowController(std::move(pGameWindowController))
{
    // These two close themselves on a click. The flag is not set for the client-too-old dialog,
    // whose slot closes it explicitly.
    m_pLoginErrorDialog->m_CloseDialogOnButtonClick = true;
    m_pConnectionErrorDialog->m_CloseDialogOnButtonClick = true;
    using T = TGameSessionDisconnectReactionController;
    connect(m_pLoginErrorDialog.get(), &TMessageDialogController::buttonClicked, this,
            &T::onDialogResponseShowCharacterSelection);
    connect(m_pConnectionErrorDialog.get(), &TMessageDialogController::buttonClicked, this,
            &T::onDialogResponseShowCharacterSelection);
    // Signal to signal: the end of the login queue's countdown is passed straight on to whoever
    // starts the new login.
    connect(m_pLoginWaitDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
            &T::loginAgainAfterLoginWaitElapsed);
    connect(m_pLoginWaitDialog.get(), &TWaitDialogController::waitAborted, this,
            &T::onWaitAbortedShowCharacterSelection);
    connect(m_pPingTimeoutWaitDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
            &T::onPingTimeoutWaitTimeElapsed);
    connect(m_pPingTimeoutWaitDialog.get(), &TWaitDialogController::waitAborted, this,
            &T::onPingTimeoutWaitTimeAborted);
    connect(m_pReconnectWaitDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
            &T::loginAgainAfterLoginWaitElapsed);
    // Giving up a reconnection resets the login, so it has its own slot instead of the one that
    // returns to the character list.
    connect(m_pReconnectWaitDialog.get(), &TWaitDialogController::waitAborted, this, &T::onFailedConnectionWaitAborted);
    connect(m_pClientTooOldDialog.get(), &TMessageDialogController::buttonClicked, this,
            &T::onClientTooOldDialogButtonClicked);
}

TGameSessionDisconnectReactionController::~TGameSessionDisconnectReactionController()
{
    // Cuts the session's signals while the dialogs and flags its slots use still exist; the
    // members are destroyed before the QObject base drops its connections.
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
    // A quit that keeps the login silences connection errors from this point. A logout leaves that
    // to the server's quit confirmation in onSessionEndReason().
    if (reconnect)
        m_ignoreConnectionError = true;
}

void TGameSessionDisconnectReactionController::connectToGameSession(
    std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // The warning belongs to the session before. Left open, its countdown would end in
    // disconnectAfterPingTimeout() and cut off the new session.
    m_pPingTimeoutWaitDialog->closeDialog();
    // Done before the pointer changes, so that the old session can no longer alter flags meant for
    // the new one.
    m_sessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    // These flags describe a single session and start over. reconnectionAttempts is deliberately
    // not among them: failures have to add up across sessions for the limit to be reached.
    m_connectionEstablished = false;
    m_loginSuccessful = false;
    m_ignoreConnectionError = false;
    using marok::game::IGameSession;
    using T = TGameSessionDisconnectReactionController;
    const IGameSession* pSession = m_pGameSession.get();
    m_sessionConnections.addConnection(connect(pSession, &IGameSession::connectionError, this, &T::onConnectionError));
    m_sessionConnections.addConnection(
        connect(pSession, &IGameSession::gameLoginErrorMessage, this, &T::onGameLoginErrorMessage));
    m_sessionConnections.addConnection(
        connect(pSession, &IGameSession::gameLoginWaitMessage, this, &T::onGameLoginWaitMessage));
    m_sessionConnections.addConnection(
        connect(pSession, &IGameSession::gameLoginChallengeMessage, this, &T::onGameLoginChallengeMessage));
    m_sessionConnections.addConnection(
        connect(pSession, &IGameSession::gameLoginSuccessful, this, &T::onGameSessionLoginSuccessful));
    m_sessionConnections.addConnection(connect(pSession, &IGameSession::worldEntered, this, &T::onWorldEntered));
    m_sessionConnections.addConnection(connect(pSession, &IGameSession::deadMessage, this, &T::onDeadMessage));
    m_sessionConnections.addConnection(
        connect(pSession, &IGameSession::sessionEndInformation, this, &T::onSessionEndInformation));
    m_sessionConnections.addConnection(
        connect(pSession, &IGameSession::disconnected, this, &T::onGameSessionDisconnected));
    m_sessionConnections.addConnection(
        connect(pSession, &IGameSession::pingTimeout, this, &T::onGameSessionPingTimeout));
    m_sessionConnections.addConnection(
        connect(pSession, &IGameSession::pingTimeoutRecovered, this, &T::onGameSessionPingTimeoutRecovered));
}

void TGameSessionDisconnectReactionController::onGameSessionConnected()
{
    m_connectionEstablished = true;
    m_ignoreConnectionError = false;
    // A login error, a login wait or a reported connection error may have cleared this; from here
    // the end of the session leads back to the character list again.
    returnToCharacterSelection = true;
    // A later failed connection starts at attempt 1 again, with a delay of 1 second.
    reconnectionAttempts = 0;
}

void TGameSessionDisconnectReactionController::onGameLoginChallengeMessage()
{
    onGameSessionConnected();
}

void TGameSessionDisconnectReactionController::onGameSessionLoginSuccessful()
{
    m_loginSuccessful = true;
}

void TGameSessionDisconnectReactionController::onWorldEntered()
{
    m_ignoreConnectionError = false;
    returnToCharacterSelection = true;
    // The quit for reconnection is over once the player is in the world. Left set, it would make a
    // later quit confirmation skip the return to the character list.
    reconnect = false;
}

void TGameSessionDisconnectReactionController::onDeadMessage()
{
    // Death arrives as a signal of its own and gets a reason number here, so that one switch sets
    // the flags for it and for the server's reasons.
    onSessionEndReason(SESSION_END_CHARACTER_DEAD);
}

void TGameSessionDisconnectReactionController::onSessionEndInformation(marok::game::ESessionEndInformation Reason)
{
    onSessionEndReason(int(Reason));
}

void TGameSessionDisconnectReactionController::onSessionEndReason(int reason)
{
    using namespace marok::game;
    switch (reason) {
    case SessionEndInformationConfirmQuitGame:
        m_ignoreConnectionError = true;
        // A quit for reconnection leaves the way back to the client.
        returnToCharacterSelection = !reconnect;
        break;
    case SessionEndInformationOfflineTraining:
    case SessionEndInformationCharacterDeadTimeout:
    case SessionEndInformationCharacterTrade:
    case SESSION_END_CHARACTER_DEAD:
        // These ends are expected, so a connection error that follows them opens no dialog.
        m_ignoreConnectionError = true;
        returnToCharacterSelection = true;
        break;
    case SessionEndInformationTakeover:
    case SessionEndInformationOther:
        // Lifts a silence set earlier, for instance by a quit action, so that a connection error
        // after such an end is still explained.
        m_ignoreConnectionError = false;
        returnToCharacterSelection = true;
        break;
    case SessionEndInformationRejectQuitGame:
        reconnect = false;
        break;
    default:
        break;
    }
}

void TGameSessionDisconnectReactionController::onConnectionError(QString ErrorDescription)
{
    // The retry comes before the check of m_ignoreConnectionError, so that flag does not stop it.
    // At a count of 8 the error raises it to 9 and waits 5 seconds; at 9 the next error falls
    // through to the report below. A negative count skips the retries too.
    if (!m_connectionEstablished && reconnectionAttempts >= 0 && reconnectionAttempts < MAXIMUM_RECONNECTION_ATTEMPTS) {
        ++reconnectionAttempts;
        const int attempt = reconnectionAttempts;
        openDialog("reconnect wait", [this, attempt] {
            m_pReconnectWaitDialog->startWait(qtTrId("login_wait_please_wait"),
                                              qtTrId("gameserver_reconnection_attempt").arg(attempt),
                                              qtTrId("login_wait_delay"), reconnectionDelaySeconds(attempt));
        });
        // The start screen is not requested on this path: the countdown decides, by running out
        // into a new login or by being aborted.
        return;
    }
    if (!m_ignoreConnectionError) {
        // Holds the login where it is while the player reads the error. A disconnect in the
        // meantime finds the flag cleared, and the dialog's button makes the return to the
        // character list instead.
        returnToCharacterSelection = false;
        reconnectionAttempts = 0;
        const QString message = qtTrId(m_loginSuccessful ? "connection_lost_with_reason"
                                                         : "connection_failed_with_reason")
                                    .arg(ErrorDescription);
        const QString caption = qtTrId(m_loginSuccessful ? "connection_lost_caption" : "connection_failed_caption");
        // openDialog() runs the lambda before it returns, so capturing the local texts by
        // reference is enough.
        openDialog("connection error", [this, &caption, &message] {
            m_pConnectionErrorDialog->showMessage(caption, message, createOkButtons());
        });
    }
    // Also reached when the error is ignored: the dialog is left out, but the screen still
    // changes.
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onGameLoginErrorMessage(QString ErrorMessage)
{
    // The refusal is explained below, so a connection error after it must not add a second
    // explanation.
    m_ignoreConnectionError = true;
    returnToCharacterSelection = false;
    if (isClientTooOldMessage(ErrorMessage)) {
        // The server's own text is not shown: the dialog offers the update instead.
        openDialog("client too old", [this] {
            m_pClientTooOldDialog->showMessage(
                qtTrId("info"), qtTrId("client_too_old"),
                {TMessageDialogButton(TMessageDialogButton::YES, qtTrId("restart"),
                                      TMessageDialogButton::RETURN_OR_ENTER),
                 TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::ESCAPE)});
        });
        // Leaves before showStartScreen(), which for this dialog follows when the player declines
        // the restart.
        return;
    }
    openDialog("login error", [this, &ErrorMessage] {
        m_pLoginErrorDialog->showMessage(qtTrId("loginerror_caption"), ErrorMessage, createOkButtons());
    });
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onClientTooOldDialogButtonClicked(EButton ButtonIdentifier)
{
    if (ButtonIdentifier == TMessageDialogButton::YES) {
        // returnToCharacterSelection stays false here, so a disconnect while the client quits does
        // not send the login back to the list.
        Q_EMIT quitAndPatchClient();
    } else {
        showStartScreen();
        returnLoginToCharacterSelection();
        returnToCharacterSelection = true;
    }
    m_pClientTooOldDialog->closeDialog();
}

void TGameSessionDisconnectReactionController::onGameLoginWaitMessage(QString WaitMessage,
                                                                      ::shared::TSeconds WaitSeconds)
{
    m_ignoreConnectionError = true;
    // The countdown owns the next step: running out asks for a new login, aborting returns to the
    // character list. A disconnect during the wait must not make that return early.
    returnToCharacterSelection = false;
    openDialog("login wait", [this, &WaitMessage, WaitSeconds] {
        m_pLoginWaitDialog->startWait(qtTrId("login_wait_please_wait"), WaitMessage, qtTrId("login_wait_delay"),
                                      WaitSeconds);
    });
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onDialogResponseShowCharacterSelection(EButton ButtonIdentifier)
{
    Q_UNUSED(ButtonIdentifier)
    onWaitAbortedShowCharacterSelection();
}

void TGameSessionDisconnectReactionController::onWaitAbortedShowCharacterSelection()
{
    returnLoginToCharacterSelection();
    // Set again after the dialog had suspended it, so that the end of a later session returns to
    // the list as usual.
    returnToCharacterSelection = true;
}

void TGameSessionDisconnectReactionController::onFailedConnectionWaitAborted()
{
    // The player gave up the retries, so the next failure counts as attempt 1. The login then
    // starts from the beginning instead of at the character list.
    reconnectionAttempts = 0;
    showStartScreen();
    if (m_pAuthenticationProcessController)
        m_pAuthenticationProcessController->resetAuthentication();
}

void TGameSessionDisconnectReactionController::onGameSessionDisconnected()
{
    // Uses the flag as earlier slots left it: true after a death, so the login returns to the
    // list; false after a login error or a confirmed quit for reconnection, so the login is left
    // alone.
    if (returnToCharacterSelection)
        returnLoginToCharacterSelection();
    m_pPingTimeoutWaitDialog->closeDialog();
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeout()
{
    qWarning().noquote() << QStringLiteral("The game server does not answer: the player is warned, and the session "
                                           "ends in %1 s unless it answers again")
                                .arg(PING_TIMEOUT_WAIT_SECONDS);
    openDialog("ping timeout", [this] {
        m_pPingTimeoutWaitDialog->startWait(qtTrId("warning"), qtTrId("game_server_not_responding"),
                                            qtTrId("game_server_not_responding_delay"), PING_TIMEOUT_WAIT_SECONDS);
    });
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeoutRecovered()
{
    // Asked before the close, so a recovery without an open warning writes no log line.
    if (m_pPingTimeoutWaitDialog->isDialogOpen())
        qInfo() << "The game server answers again: the warning is closed";
    m_pPingTimeoutWaitDialog->closeDialog();
}

void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeElapsed()
{
    disconnectAfterPingTimeout();
}

void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeAborted()
{
    // Aborting does not mean waiting on: it ends the session at once, just as the full 60 seconds
    // would.
    disconnectAfterPingTimeout();
}

void TGameSessionDisconnectReactionController::disconnectAfterPingTimeout()
{
    if (!m_pGameSession)
        return;
    // Both flags are set before the disconnect, because signals the session emits during that call
    // already read them. The player has seen the warning, so no connection error dialog follows.
    m_ignoreConnectionError = true;
    returnToCharacterSelection = true;
    m_pGameSession->disconnectFromGameserver();
}

void TGameSessionDisconnectReactionController::showStartScreen()
{
    if (m_pGameWindowController)
        m_pGameWindowController->showStartScreen();
}

void TGameSessionDisconnectReactionController::returnLoginToCharacterSelection()
{
    // Without a login controller there is nothing to send back, and the callers carry on with
    // their remaining steps.
    if (m_pAuthenticationProcessController)
        m_pAuthenticationProcessController->returnToCharacterSelection();
}

void TGameSessionDisconnectReactionController::openDialog(const char* dialogName, const std::function<void()>& open)
{
    // Catching here lets the caller finish: after a login error dialog that failed to open,
    // onGameLoginErrorMessage() still goes on to showStartScreen(). It also keeps the exception
    // from leaving a slot, which Qt does not support.
    try {
        open();
    } catch (const std::exception& error) {
        qCritical().noquote() << "The" << dialogName << "dialog could not be shown:" << error.what();
    }
}

}  // namespace marok::gamewindow
