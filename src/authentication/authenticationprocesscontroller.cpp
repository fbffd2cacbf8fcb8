/*
 * Drives the login as a Qt state machine, from the web login through second factor input and the
 * dialogs after it to the character list and the request for the game server login. Entering or
 * leaving a state runs a slot that shows or closes a dialog or starts an upload; signals of the
 * dialogs, the uploader and the character selection, or the controller's own advance signals, then
 * pick the next state. The uploader keeps the last answer, which the later states read and which
 * lets the character list return without another web login. The machine halts at the end of a
 * flow, so public calls must cope with it running, stopping or stopped. m_accountLoginData carries
 * the credentials between states, and the password is dropped once the character list is reached.
 */
#include "authentication/authenticationprocesscontroller.h"

#include "authentication/authenticationcollaborators.h"
#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/ipremiumtimestorage.h"
#include "authentication/loginrequestuploader.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/clientoptionsections.h"
#include "gameactions/dialogactions.h"
#include "gameactions/tutorialactions.h"
#include "news/newsstorage.h"
#include "shared/clock/clockservice.h"

#include <QCryptographicHash>
#include <QFinalState>
#include <QRandomGenerator>
#include <QState>
#include <QtDebug>

#include <utility>

namespace marok::authentication {

using marok::config::EClientOption;

namespace {

// The salt is filled in 32-bit words, so its length has to stay a multiple of 4.
constexpr int FINGERPRINT_SALT_LENGTH = 16;

// What the player reads about a failed login: the service's own message, else the client's
// words for what went wrong; the network layer's text goes only to the log.
QString loginFailureText(const TLoginRequestUploader& uploader)
{
    // The uploader's own codes are checked first, because an answer that arrived but could not be
    // read may come without a network error and would then fall into the cases below.
    const int code = uploader.getLastErrorCode();
    if (code == TLoginRequestUploader::JSON_PARSE_ERROR_CODE || code == TLoginRequestUploader::MALFORMED_ERROR_CODE)
        return qtTrId("login_failed_error_message");
    switch (uploader.getLastNetworkError()) {
    case QNetworkReply::NoError:
        // An answer of another status than 200 was not read: its text is the network layer's.
        if (uploader.lastAnswerWasRedirect())
            return qtTrId("login_service_redirected");
        if (uploader.getLastHttpStatus() != ::shared::HTTP_STATUS_OK)
            return qtTrId("login_service_failed");
        return uploader.getLastErrorText();
    // An address the client refuses to post to: its text is the client's own and names the
    // setting to mend.
    case QNetworkReply::ProtocolUnknownError:
        return uploader.getLastErrorText();
    // The service was reached, but could not show that it is the one named (the log says why).
    case QNetworkReply::SslHandshakeFailedError:
        return qtTrId("login_service_certificate_unverified");
    // Too large, or compressed in a way the client cannot inflate: the log names the limit.
    case QNetworkReply::ProtocolFailure:
        return qtTrId("login_failed_error_message");
    // The transfer timeout ends the request as cancelled; nobody cancelled it.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return qtTrId("login_service_no_answer");
    // Relies on the numeric order of Qt's error codes. ContentNotFoundError (203) is not below
    // ContentAccessDenied (201), so the service did answer. HostNotFoundError (3) is below it, and
    // with an HTTP status of 0 the service counts as unreachable.
    default:
        // Below the content errors the service was never reached, unless its answer had begun:
        // then the link broke within it. From the content errors on it answered.
        if (uploader.getLastNetworkError() >= QNetworkReply::ContentAccessDenied)
            return qtTrId("login_service_failed");
        return uploader.getLastHttpStatus() != 0 ? qtTrId("login_service_answer_cut_off")
                                                 : qtTrId("login_service_unreachable");
    }
}

}  // namespace

// The collaborators passed by reference are kept as plain pointers and are not owned, so they have
// to outlive the controller. The clock is shared and may be null, which nowSeconds allows for.
TAuthenticationProcessController::TAuthenticationProcessController(
    marok::config::TClientOptions& clientOptions, IPremiumTimeStorage& premiumTimeStorage,
    marok::news::TNewsStorage& newsStorage, ICharacterSelection& characterSelection, TLoginRequestUploader& uploader,
    IAssetLoadingState& assetLoadingState, IAuthenticationDialogs& dialogs,
    std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QStateMachine(pParent)
    , m_pClientOptions(&clientOptions)
    , m_pPremiumTimeStorage(&premiumTimeStorage)
    , m_pNewsStorage(&newsStorage)
    , m_pCharacterSelection(&characterSelection)
    , m_pUploader(&uploader)
    , m_pAssetLoadingState(&assetLoadingState)
    , m_pDialogs(&dialogs)
    , m_pClock(std::move(pClock))
{
    // Registered under the exact name used in the signal, so that the argument can also travel
    // through queued connections.
    qRegisterMetaType<std::shared_ptr<marok::gameactions::IGameAction>>(
        "std::shared_ptr<marok::gameactions::IGameAction>");
    m_fingerprintSalt.resize(FINGERPRINT_SALT_LENGTH);
    // The two pointers are the begin and end of a range of four 32-bit words, so the resize above
    // has to come first.
    QRandomGenerator::system()->generate(
        reinterpret_cast<quint32*>(m_fingerprintSalt.data()),
        reinterpret_cast<quint32*>(m_fingerprintSalt.data() + FINGERPRINT_SALT_LENGTH));
    // The order matters: transitions and slots are attached to the state objects that buildStates
    // creates.
    buildStates();
    buildTransitions();
    connectStateSlots();

    connect(m_pDialogs, &IAuthenticationDialogs::newEMailCodeRequested, this,
            &TAuthenticationProcessController::onRequestNewEMailCode);
    connect(m_pUploader, &TLoginRequestUploader::tooManyEmailCodeRequests, this,
            &TAuthenticationProcessController::onTooManyEMailCodeRequests);
    connect(m_pUploader, &TLoginRequestUploader::alreadyRequestedEMailCodeRecently, this,
            &TAuthenticationProcessController::onAlreadyRequestedEmailCodeRecently);
    connect(m_pUploader, &TLoginRequestUploader::emailCodeRequestSuccessful, this,
            &TAuthenticationProcessController::onEMailCodeRequestSuccessful);
    connect(m_pCharacterSelection, &ICharacterSelection::publishGameAction, this,
            &TAuthenticationProcessController::publishGameAction);
    // A machine halts in two ways, by stop() or by reaching a top-level final state, and Qt
    // reports them with different signals. Both have to clear the pending stop and run a waiting
    // start.
    connect(this, &QStateMachine::stopped, this, &TAuthenticationProcessController::onMachineHalted);
    connect(this, &QStateMachine::finished, this, &TAuthenticationProcessController::onMachineHalted);
}

TAuthenticationProcessController::~TAuthenticationProcessController() = default;

// Each state is owned by its parent, and the parent also sets its level. The four dialogs after
// the web login are children of one group state, so the group's final state ends just that group,
// whereas the two final states created directly under the machine end the whole flow.
void TAuthenticationProcessController::buildStates()
{
    m_pIdle = new QState(this);
    m_pShowLoginWaitingDialog = new QState(this);
    m_pLoginFailed = new QState(this);
    m_pShowTwoFactorTokenInput = new QState(this);
    m_pShowTwoFactorEMailInput = new QState(this);
    m_pPostLoginDialogs = new QState(this);
    m_pShowReturnerReward = new QState(m_pPostLoginDialogs);
    m_pShowEmergencyDialog = new QState(m_pPostLoginDialogs);
    m_pShowCharacterTradeDuePayment = new QState(m_pPostLoginDialogs);
    m_pShowSurveyInvitation = new QState(m_pPostLoginDialogs);
    m_pPostLoginDialogsFinal = new QFinalState(m_pPostLoginDialogs);
    m_pPostLoginDialogs->setInitialState(m_pShowReturnerReward);
    m_pShowCharacterSelection = new QState(this);
    m_pStartGameServerLogin = new QState(this);
    m_pWaitForAssetsCompletion = new QState(this);
    m_pLoginFinishedSuccessfully = new QFinalState(this);
    m_pLoginAborted = new QFinalState(this);
    setInitialState(m_pIdle);
}

// Lists every way from one state to another. A signal counts only while a state with a transition
// for it is active, so the same signal can lead to different places, and one that no active state
// listens for has no effect.
void TAuthenticationProcessController::buildTransitions()
{
    using T = TAuthenticationProcessController;
    IAuthenticationDialogs* pDialogs = m_pDialogs;
    TLoginRequestUploader* pUploader = m_pUploader;
    ICharacterSelection* pSelection = m_pCharacterSelection;

    // Idle shows nothing and waits. The slot connected to started() emits one of these two signals
    // and so decides whether the run begins with the list or with a web login.
    m_pIdle->addTransition(this, &T::advanceStateMachineDirectlyToCharacterSelection, m_pShowCharacterSelection);
    m_pIdle->addTransition(this, &T::advanceStateMachineToLoginUpload, m_pShowLoginWaitingDialog);

    m_pShowLoginWaitingDialog->addTransition(pUploader, &TLoginRequestUploader::loginSuccessful, m_pPostLoginDialogs);
    m_pShowLoginWaitingDialog->addTransition(pUploader, &TLoginRequestUploader::loginFailed, m_pLoginFailed);
    m_pShowLoginWaitingDialog->addTransition(pUploader, &TLoginRequestUploader::loginFailedDueToInvalidServerResponse,
                                             m_pLoginFailed);
    m_pShowLoginWaitingDialog->addTransition(pUploader, &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken,
                                             m_pShowTwoFactorTokenInput);
    m_pShowLoginWaitingDialog->addTransition(pUploader, &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode,
                                             m_pShowTwoFactorEMailInput);
    // The waiting message has a Cancel button, and pressing it ends the flow even though the
    // upload may still be under way.
    m_pShowLoginWaitingDialog->addTransition(pDialogs, &IAuthenticationDialogs::messageDiscarded, m_pLoginAborted);

    // The group emits finished once its final child is entered, which happens after the survey
    // step has been closed or skipped.
    m_pPostLoginDialogs->addTransition(m_pPostLoginDialogs, &QState::finished, m_pShowCharacterSelection);
    m_pShowReturnerReward->addTransition(pDialogs, &IAuthenticationDialogs::returnerRewardClosed,
                                         m_pShowEmergencyDialog);
    // Each dialog state has two ways on: the player closes the dialog, or the entry slot finds
    // nothing to show and emits advanceStateMachine. The pair is needed at every step, or the
    // chain would stall there.
    m_pShowReturnerReward->addTransition(this, &T::advanceStateMachine, m_pShowEmergencyDialog);
    m_pShowEmergencyDialog->addTransition(pDialogs, &IAuthenticationDialogs::emergencyMessageClosed,
                                          m_pShowCharacterTradeDuePayment);
    m_pShowEmergencyDialog->addTransition(this, &T::advanceStateMachine, m_pShowCharacterTradeDuePayment);
    m_pShowCharacterTradeDuePayment->addTransition(pDialogs, &IAuthenticationDialogs::characterTradeDuePaymentsClosed,
                                                   m_pShowSurveyInvitation);
    m_pShowCharacterTradeDuePayment->addTransition(this, &T::advanceStateMachine, m_pShowSurveyInvitation);
    m_pShowSurveyInvitation->addTransition(pDialogs, &IAuthenticationDialogs::surveyInvitationClosed,
                                           m_pPostLoginDialogsFinal);
    m_pShowSurveyInvitation->addTransition(this, &T::advanceStateMachine, m_pPostLoginDialogsFinal);

    m_pLoginFailed->addTransition(pDialogs, &IAuthenticationDialogs::messageAccepted, m_pLoginAborted);
    // Entering the token goes back to the waiting state, whose entry slot uploads the login again,
    // this time with the token.
    m_pShowTwoFactorTokenInput->addTransition(pDialogs, &IAuthenticationDialogs::twoFactorTokenEntered,
                                              m_pShowLoginWaitingDialog);
    m_pShowTwoFactorTokenInput->addTransition(pDialogs, &IAuthenticationDialogs::twoFactorTokenAborted,
                                              m_pLoginAborted);
    m_pShowTwoFactorEMailInput->addTransition(pDialogs, &IAuthenticationDialogs::eMailCodeEntered,
                                              m_pShowLoginWaitingDialog);
    m_pShowTwoFactorEMailInput->addTransition(pDialogs, &IAuthenticationDialogs::eMailCodeAborted, m_pLoginAborted);

    m_pShowCharacterSelection->addTransition(pSelection, &ICharacterSelection::requestCharacterLogin,
                                             m_pStartGameServerLogin);
    m_pShowCharacterSelection->addTransition(pSelection, &ICharacterSelection::abort, m_pLoginAborted);
    // The same signal that starts a web login from Idle leads from the list straight to the game
    // server login. loginWithCredentials uses this when the credentials have not changed.
    m_pShowCharacterSelection->addTransition(this, &T::advanceStateMachineToLoginUpload, m_pStartGameServerLogin);
    m_pShowCharacterSelection->addTransition(this, &T::advanceStateMachineToNewWebLogin, m_pShowLoginWaitingDialog);

    m_pStartGameServerLogin->addTransition(this, &T::advanceStateMachineToWaitForAssetCompletion,
                                           m_pWaitForAssetsCompletion);
    m_pStartGameServerLogin->addTransition(this, &T::advanceStateMachine, m_pLoginFinishedSuccessfully);
    m_pStartGameServerLogin->addTransition(this, &T::advanceStateMachineBackToCharacterSelection,
                                           m_pShowCharacterSelection);
    // Leads back to the state that asked for the wait, so its checks run again instead of being
    // taken as passed.
    m_pWaitForAssetsCompletion->addTransition(m_pAssetLoadingState, &IAssetLoadingState::assetsComplete,
                                              m_pStartGameServerLogin);
    m_pWaitForAssetsCompletion->addTransition(pDialogs, &IAuthenticationDialogs::messageDiscarded,
                                              m_pShowCharacterSelection);
}

void TAuthenticationProcessController::connectStateSlots()
{
    using T = TAuthenticationProcessController;
    const auto onEntered = [this](QAbstractState* pState, void (T::*slot)()) {
        // The controller is the context object, so the connections end with it.
        connect(pState, &QAbstractState::entered, this, slot);
    };
    const auto onExited = [this](QAbstractState* pState, void (T::*slot)()) {
        connect(pState, &QAbstractState::exited, this, slot);
    };
    onEntered(m_pShowLoginWaitingDialog, &T::onShowLoginWaitingDialogStateEntered);
    onExited(m_pShowLoginWaitingDialog, &T::onShowLoginWaitingDialogStateLeft);
    onEntered(m_pLoginFailed, &T::onLoginFailedStateEntered);
    onExited(m_pLoginFailed, &T::onLoginFailedStateLeft);
    onEntered(m_pShowTwoFactorTokenInput, &T::onShowTwoFactorTokenInputStateEntered);
    onExited(m_pShowTwoFactorTokenInput, &T::onShowTwoFactorTokenInputStateLeft);
    onEntered(m_pShowTwoFactorEMailInput, &T::onShowTwoFactorEMailInputStateEntered);
    onExited(m_pShowTwoFactorEMailInput, &T::onShowTwoFactorEMailInputStateLeft);
    onEntered(m_pShowReturnerReward, &T::onShowReturnerRewardStateEntered);
    onEntered(m_pShowEmergencyDialog, &T::onShowEmergencyDialogEntered);
    onEntered(m_pShowCharacterTradeDuePayment, &T::onShowCharacterTradeDuePaymentEntered);
    onEntered(m_pShowSurveyInvitation, &T::onShowSurveyInvitationStateEntered);
    onEntered(m_pShowCharacterSelection, &T::onShowCharacterSelectionStateEntered);
    onExited(m_pShowCharacterSelection, &T::onShowCharacterSelectionStateLeft);
    onEntered(m_pStartGameServerLogin, &T::onStartGameServerLoginStateEntered);
    onEntered(m_pWaitForAssetsCompletion, &T::onWaitForAssetsCompletionEntered);
    onExited(m_pWaitForAssetsCompletion, &T::onWaitForAssetsCompletionLeft);
    onEntered(m_pLoginFinishedSuccessfully, &T::onLoginFinishedSuccessfullyEntered);
    onEntered(m_pLoginAborted, &T::onLoginAbortedStateEntered);
}

// A salted digest that lets a later login be compared with the last one after the password itself
// has been cleared. The salt is drawn anew for each controller, so digests can be compared only
// within the life of one.
QByteArray TAuthenticationProcessController::credentialsFingerprint(const QString& email, const QString& password) const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(m_fingerprintSalt);
    hash.addData(email.toUtf8());
    // The zero byte marks where the e-mail ends. Without it "ab" with "c" and "a" with "bc" would
    // feed the hash the same bytes.
    hash.addData(QByteArray(1, '\0'));
    hash.addData(password.toUtf8());
    return hash.result();
}

bool TAuthenticationProcessController::isInState(const QState* pState) const
{
    // configuration() holds the active states as non-const pointers, so the cast is there for the
    // lookup alone; the state is not changed.
    return configuration().contains(const_cast<QState*>(pState));
}

quint32 TAuthenticationProcessController::nowSeconds() const
{
    // Without a clock the time is 0. The payment reminder then stays hidden, because no unsigned
    // reminder time is less than 0.
    return m_pClock ? quint32(m_pClock->currentTimestampMilliseconds() / 1000) : 0;
}

void TAuthenticationProcessController::forgetPassword()
{
    m_accountLoginData.password.clear();
}

// Starts the machine and has the given slot run once it is in Idle. A machine that is still
// running cannot be started again, so the request is kept until onMachineHalted picks it up. There
// is room for one request, and a newer one replaces the older.
void TAuthenticationProcessController::startMachineWith(TStartedSlot onStarted)
{
    if (isRunning()) {
        m_pendingStart = onStarted;
        return;
    }
    // Drops the slot of an earlier start that may not have run, so that a single one answers
    // started().
    QObject::disconnect(m_startedConnection);
    m_startedConnection = connect(this, &QStateMachine::started, this, onStarted);
    start();
}

void TAuthenticationProcessController::requestStop()
{
    if (!isRunning())
        return;
    // stop() takes effect later, when the event loop gets to it, and isRunning() stays true until
    // then. The flag tells callers in between that signals sent to this machine would lead
    // nowhere.
    m_stopPending = true;
    stop();
}

void TAuthenticationProcessController::onMachineHalted()
{
    m_stopPending = false;
    // The request is taken out before it is started, so it cannot run a second time at the next
    // halt. The flag above is cleared first because the new run is not a stopping one.
    if (const TStartedSlot pendingStart = std::exchange(m_pendingStart, nullptr))
        startMachineWith(pendingStart);
}

// Takes over new credentials and then picks one of three ways. A halted or stopping machine is
// started afresh, the character list goes to a new web login if the credentials differ, and
// otherwise a signal moves the running machine on.
void TAuthenticationProcessController::loginWithCredentials(const QString& email, const QString& password)
{
    // Compared before the stored fingerprint is replaced. After resetAuthentication the stored one
    // is empty, so whatever is entered next counts as other credentials.
    const QByteArray fingerprint = credentialsFingerprint(email, password);
    const bool otherCredentials = fingerprint != m_credentialsFingerprint;
    m_credentialsFingerprint = fingerprint;
    m_characterSelectionOverGame = false;
    m_accountLoginData.email = email;
    m_accountLoginData.password = password;
    m_accountLoginData.credentialGuard = TCredentialGuard::fromSecret(password);
    m_accountLoginData.stayLoggedIn = m_pClientOptions->getBoolOption(EClientOption::SessionRemainLoggedIn);
    // Codes typed for an earlier attempt belong to that attempt; left in place they would be sent
    // along with this login.
    m_accountLoginData.twoFactorToken.clear();
    m_accountLoginData.emailCode.clear();
    // With the option off an empty address is written, which also removes one remembered earlier.
    m_pClientOptions->setStringOption(EClientOption::LoginEmailAddress,
                                      m_pClientOptions->getBoolOption(EClientOption::RememberLoginEmail) ? email
                                                                                                         : QString());
    // A stopping machine still reports that it is running, so the flag has to be asked too.
    // startMachineWith then queues the start until the halt.
    if (!isRunning() || m_stopPending) {
        startMachineWith(&TAuthenticationProcessController::onLoginStateMachineStarted);
        return;
    }
    if (isInState(m_pShowCharacterSelection) && otherCredentials) {
        Q_EMIT advanceStateMachineToNewWebLogin();
        return;
    }
    // This way leads to the game server login without an upload, so the password stored a few
    // lines above has no further use. At the other states it has to stay for the web login.
    if (isInState(m_pShowCharacterSelection))
        forgetPassword();
    Q_EMIT advanceStateMachineToLoginUpload();
}

// Shows the list again from the uploader's last answer. That answer exists once the list has been
// reached, which is what m_authenticated stands for, so without it the call does nothing.
void TAuthenticationProcessController::returnToCharacterSelection()
{
    if (!m_authenticated)
        return;
    if (isRunning() && !m_stopPending)
        Q_EMIT advanceStateMachineDirectlyToCharacterSelection();
    else
        startMachineWith(&TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection);
}

void TAuthenticationProcessController::showCharacterSelectionOverGame()
{
    if (!m_authenticated)
        return;
    // Set before the machine moves, because onLoginAbortedStateEntered reads it to decide whether
    // cancelling the list ends the login as well.
    m_characterSelectionOverGame = true;
    returnToCharacterSelection();
}

// Forgets the login. Clearing the fingerprint forces a new web login even for the same
// credentials, and the empty lists take the account's characters out of the selection.
void TAuthenticationProcessController::resetAuthentication()
{
    m_accountLoginData.email.clear();
    m_accountLoginData.password.clear();
    m_accountLoginData.sessionKey.clear();
    m_accountLoginData.credentialGuard = TCredentialGuard();
    m_credentialsFingerprint.clear();
    m_pCharacterSelection->setCharacters(TCharacterList(), TWorldList(), TPlaySessionData());
    m_pCharacterSelection->setLastSelectedCharacterName(QString());
    // The signal is sent only when the state really changes, so repeated resets stay silent for
    // listeners.
    if (m_authenticated) {
        m_authenticated = false;
        Q_EMIT authenticatedChanged(false);
    }
    m_pPremiumTimeStorage->reset();
}

void TAuthenticationProcessController::stopAuthentication()
{
    // Has to come before the stop: a start still waiting here would be picked up at the halt and
    // bring the flow back.
    m_pendingStart = nullptr;
    requestStop();
    // The windows are closed directly, because this must work whether or not the machine is
    // running and does not depend on the states' exit slots.
    m_pCharacterSelection->close();
    m_pDialogs->closeTwoFactorTokenInput();
    m_pDialogs->closeMessage();
}

void TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection()
{
    // Makes the connection good for one run, so the next start can choose the other way.
    QObject::disconnect(m_startedConnection);
    Q_EMIT advanceStateMachineDirectlyToCharacterSelection();
}

void TAuthenticationProcessController::onLoginStateMachineStarted()
{
    QObject::disconnect(m_startedConnection);
    Q_EMIT advanceStateMachineToLoginUpload();
}

// Entered for the first attempt and again after a second factor has been typed. The exit slot of
// the input state has run by then, so m_accountLoginData already holds the code.
void TAuthenticationProcessController::onShowLoginWaitingDialogStateEntered()
{
    m_pDialogs->showMessage(qtTrId("loginwait_caption"), qtTrId("loginwait_text"),
                            IAuthenticationDialogs::EMessageButtons::Cancel);
    m_pUploader->uploadLoginRequest(m_accountLoginData);
}

void TAuthenticationProcessController::onShowLoginWaitingDialogStateLeft()
{
    // Exit slots run before the entry slot of the next state, so this closes the waiting message
    // and not the error message that onLoginFailedStateEntered may show next.
    m_pDialogs->closeMessage();
}

void TAuthenticationProcessController::onLoginFailedStateEntered()
{
    const QString text = loginFailureText(*m_pUploader);
    m_pDialogs->showMessage(qtTrId("loginerror_caption"), text, IAuthenticationDialogs::EMessageButtons::Ok);
    // The service's message or the client's words; never what the player typed.
    qInfo().noquote() << "Shown to the user:" << text;
}

void TAuthenticationProcessController::onLoginFailedStateLeft()
{
    m_pDialogs->closeMessage();
}

void TAuthenticationProcessController::onShowTwoFactorTokenInputStateEntered()
{
    m_pDialogs->showTwoFactorTokenInput(QString());
}

void TAuthenticationProcessController::onShowTwoFactorTokenInputStateLeft()
{
    // Read on leaving, whichever way the player left. After an abort the text does no harm, as
    // loginWithCredentials clears it before the next attempt.
    m_accountLoginData.twoFactorToken = m_pDialogs->twoFactorTokenText();
}

void TAuthenticationProcessController::onShowTwoFactorEMailInputStateEntered()
{
    m_pDialogs->showEMailCodeInput(QString(), m_pUploader->getShowResendButton());
}

void TAuthenticationProcessController::onShowTwoFactorEMailInputStateLeft()
{
    m_accountLoginData.emailCode = m_pDialogs->eMailCodeText();
}

// Runs beside the state machine: the input stays open and the outcome arrives through the three
// slots below. The request needs the password, which is why it is kept until the character list is
// reached and not just until the first upload.
void TAuthenticationProcessController::onRequestNewEMailCode()
{
    m_pUploader->upload(m_pUploader->getUrl(),
                        m_pUploader->getJsonHelper()->createEMailCodeRequest(m_accountLoginData));
}

void TAuthenticationProcessController::onTooManyEMailCodeRequests()
{
    // Once the limit is reached the button is taken away, while the input stays usable for a code
    // that has already been sent.
    m_pDialogs->setEMailCodeResendButtonVisible(false);
    m_pDialogs->showEMailCodeAdditionalInfo(
        qtTrId("request_two_factor_email_code_new_request_reply_too_many_requests"));
}

void TAuthenticationProcessController::onAlreadyRequestedEmailCodeRecently()
{
    // Unlike the case of too many requests, the resend button is left as it is, so the player can
    // try again later.
    m_pDialogs->showEMailCodeAdditionalInfo(
        qtTrId("request_two_factor_email_code_new_request_reply_already_requested_recently"));
}

void TAuthenticationProcessController::onEMailCodeRequestSuccessful(bool Value)
{
    m_pDialogs->showEMailCodeAdditionalInfo(Value ? qtTrId("request_two_factor_email_code_new_request_reply_success")
                                                  : qtTrId("request_two_factor_email_code_new_request_reply_fail"));
}

// With nothing to show the slot advances at once. The machine queues the signal and handles it
// after this entry is complete, so a skipped step passes without a window.
void TAuthenticationProcessController::onShowReturnerRewardStateEntered()
{
    if (m_pUploader->getShowReturnerReward())
        m_pDialogs->showReturnerReward();
    else
        Q_EMIT advanceStateMachine();
}

void TAuthenticationProcessController::onShowEmergencyDialogEntered()
{
    if (m_pUploader->getShowEmergencyMessage())
        m_pDialogs->showEmergencyMessage();
    else
        Q_EMIT advanceStateMachine();
}

void TAuthenticationProcessController::onShowCharacterTradeDuePaymentEntered()
{
    const TCharacterTradeDuePayments& payments = m_pUploader->getDuePayments();
    const quint32 remindAgain = quint32(m_pClientOptions->getIntOption(EClientOption::CharTradePaymentRemindAgain));
    // The stored option is a time in seconds before which the player is not reminded. With
    // 1700000000 stored, the dialog stays away at that very second and appears from 1700000001 on;
    // a stored 0 does not hold it back.
    if (!payments.isEmpty() && remindAgain < nowSeconds()) {
        m_pDialogs->showCharacterTradeDuePayments(payments);
        return;
    }
    Q_EMIT advanceStateMachine();
}

// Uses the stored id and status to decide on the invitation. Suppose 5 with status 2 is stored and
// survey 7 arrives: the entry becomes 7 with status 0, is saved with status 1, and the dialog
// opens as a first showing. At the next login status 1 shows it again, but not as the first time.
void TAuthenticationProcessController::onShowSurveyInvitationStateEntered()
{
    const std::optional<TSurveyInvitationData>& survey = m_pUploader->getSurvey();
    if (!survey) {
        Q_EMIT advanceStateMachine();
        return;
    }
    marok::config::TSurveyInvitationOptions stored = m_pClientOptions->getSurveyInvitationOptions();
    // Another id means another survey, so the status of the old one must not carry over; a 2 left
    // from it would hide the new one.
    if (stored.id != survey->id) {
        stored = marok::config::TSurveyInvitationOptions{survey->id, 0};
        m_pClientOptions->setSurveyInvitationOptions(stored);
    }
    // Taken before the status is overwritten with 1 below, or the first showing could not be told
    // from a repeat.
    const bool firstShowing = stored.status == 0;
    if (stored.status == 2) {
        Q_EMIT advanceStateMachine();
        return;
    }
    // Saved before the dialog opens, so a status that is written while it is open is not
    // overwritten here.
    m_pClientOptions->setSurveyInvitationOptions(marok::config::TSurveyInvitationOptions{survey->id, 1});
    m_pDialogs->showSurveyInvitation(*survey, firstShowing);
}

void TAuthenticationProcessController::onShowCharacterSelectionStateEntered()
{
    // Whether the web login just succeeded or an earlier one is resumed, it is over.
    forgetPassword();
    // Kept as a local copy, so the list used for the final decision below is the one that was
    // handed to the selection.
    const TCharacterList characters = m_pUploader->getCharacters();
    const TPlaySessionData& session = m_pUploader->getPlaySessionData();
    m_accountLoginData.sessionKey = session.sessionKey;
    // The storage has to be given the new data first, because the premium status and remaining
    // days passed to the selection further down are read back from it.
    m_pPremiumTimeStorage->setPremium(session.isPremium, session.premiumUntil);
    m_pNewsStorage->setReturnerState(session.isReturner, session.showRewardNews);
    if (session.isReturner)
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionRefreshCompendiumNews>());
    // The list is also entered when an earlier login is resumed, and then listeners are not told
    // again.
    if (!m_authenticated) {
        m_authenticated = true;
        Q_EMIT authenticatedChanged(true);
    }
    m_pCharacterSelection->setAccountPremiumStatus(m_pPremiumTimeStorage->premiumStatus(),
                                                   m_pPremiumTimeStorage->remainingPremiumDays());
    m_pCharacterSelection->setAccountStatus(session.accountStatus);
    m_pCharacterSelection->setCharacters(characters, m_pUploader->getWorlds(), session);
    Q_EMIT fpsTrackingActiveChanged(session.fpsTracking);
    Q_EMIT optionsTrackingActiveChanged(session.optionTracking);
    // A lone character with the tutorial flag skips the list. With two characters, or one without
    // the flag, the list opens. handleGameAction clears the flag in the uploader after the
    // tutorial, so coming back later shows the list.
    if (characters.size() == 1 && characters.first().tutorial)
        m_pCharacterSelection->loginCharacterByName(characters.first().name);
    else
        m_pCharacterSelection->show();
}

void TAuthenticationProcessController::onShowCharacterSelectionStateLeft()
{
    m_pCharacterSelection->close();
}

void TAuthenticationProcessController::onStartGameServerLoginStateEntered()
{
    // The player has made a choice, so a later abort is treated as an ordinary one and resets the
    // login.
    m_characterSelectionOverGame = false;
    // Read afresh on each entry, including the one after waiting for the assets, so the choice in
    // force is always that of the selection.
    m_characterLoginQueue = m_pCharacterSelection->characterLoginQueue();
    if (!m_characterLoginQueue.isEmpty())
        m_pCharacterSelection->setLastSelectedCharacterName(m_characterLoginQueue.first().characterName);
    // The game client logs in exactly one character; any other choice goes back to the list.
    if (m_characterLoginQueue.size() != 1) {
        qWarning() << "Game server login needs exactly one chosen character, got" << m_characterLoginQueue.size();
        // Covers an empty queue as well as one with several characters. The signal takes the
        // machine back to the list, whose entry slot shows it again.
        Q_EMIT advanceStateMachineBackToCharacterSelection();
        return;
    }
    const int loadingState = m_pAssetLoadingState->loadingState();
    // Loading state 4 is enough by itself. State 2 is enough only with QuickLogin on; with the
    // option off it leads to the wait.
    const bool mayProceed = loadingState == IAssetLoadingState::ALL_ASSETS_LOADED
        || (m_pClientOptions->getBoolOption(EClientOption::QuickLogin)
            && loadingState == IAssetLoadingState::USER_INTERFACE_ASSETS_LOADED);
    if (mayProceed) {
        // Sent before the machine advances, so directly connected listeners get the login request
        // while this state is still active and before the final state closes the windows.
        Q_EMIT requestCharacterGameserverLogin();
        Q_EMIT advanceStateMachine();
    } else {
        // When the assets are complete this state is entered again and repeats the checks above.
        Q_EMIT advanceStateMachineToWaitForAssetCompletion();
    }
}

void TAuthenticationProcessController::onWaitForAssetsCompletionEntered()
{
    // Cancelling this message leads back to the character list, unlike the login wait, where it
    // ends the flow.
    m_pDialogs->showMessage(qtTrId("login_wait_please_wait"), qtTrId("gamefiles_wait_text"),
                            IAuthenticationDialogs::EMessageButtons::Cancel);
}

void TAuthenticationProcessController::onWaitForAssetsCompletionLeft()
{
    m_pDialogs->closeMessage();
}

// A final state, so the machine halts by itself and no stop is requested. The login data and
// m_authenticated are left alone, which is what allows returnToCharacterSelection later.
void TAuthenticationProcessController::onLoginFinishedSuccessfullyEntered()
{
    m_pCharacterSelection->close();
    m_pDialogs->closeTwoFactorTokenInput();
    m_pDialogs->closeMessage();
}

void TAuthenticationProcessController::onLoginAbortedStateEntered()
{
    m_pCharacterSelection->close();
    m_pDialogs->closeTwoFactorTokenInput();
    m_pDialogs->closeMessage();
    // Cancelled over a running game: the player goes on playing it, with the login it needs.
    if (!std::exchange(m_characterSelectionOverGame, false))
        resetAuthentication();
    // Comes before abort() so that m_stopPending is already set if a listener calls
    // loginWithCredentials in response. That login is then queued until the machine has halted
    // instead of being signalled to a state without transitions.
    requestStop();
    Q_EMIT abort();
}

// Takes over changes that happen outside the login flow, so that the kept data is up to date when
// the list is shown again. Null pointers and other action types are ignored.
void TAuthenticationProcessController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case marok::gameactions::TGameActionFinishedTutorialForCharacter::TYPE_ID: {
        const auto* pAction = dynamic_cast<const marok::gameactions::TGameActionFinishedTutorialForCharacter*>(
            pGameAction.get());
        if (!pAction)
            return;
        m_pCharacterSelection->clearTutorialFlag(pAction->getCharacterName());
        // Cleared in the uploader as well, because the list is refilled from there on each entry.
        // With the flag left set, an account with a single character would be logged in at once
        // instead of seeing the list.
        m_pUploader->clearTutorialFlag(pAction->getCharacterName());
        // Fetched after the flag has been cleared, so the queue kept here is not the one from
        // before the change.
        m_characterLoginQueue = m_pCharacterSelection->characterLoginQueue();
        break;
    }
    case marok::gameactions::TGameActionTournamentTicketPurchaseStateChanged::TYPE_ID: {
        const auto* pAction = dynamic_cast<const marok::gameactions::TGameActionTournamentTicketPurchaseStateChanged*>(
            pGameAction.get());
        if (pAction)
            m_pUploader->setTournamentTicketPurchaseState(pAction->getState());
        break;
    }
    default:
        break;
    }
}

}  // namespace marok::authentication
