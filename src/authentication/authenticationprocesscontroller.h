#pragma once

#include "authentication/authenticationtypes.h"

#include <QByteArray>
#include <QList>
#include <QStateMachine>

#include <memory>

class QFinalState;
class QState;

namespace shared {
class IClockService;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::news {
class TNewsStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::authentication {

class IAssetLoadingState;
class IAuthenticationDialogs;
class ICharacterSelection;
class IPremiumTimeStorage;
class TLoginRequestUploader;

// The client side of the whole login: the web login with its two-factor questions, the
// post-login dialogs, the character selection and the wait for the game files, until the game
// client is asked to log the chosen character into its game server.
//
// The password is kept only while the web login may still need it (a retry with a token or
// code, a new e-mail code); once the service accepted the login it is forgotten.
class TAuthenticationProcessController : public QStateMachine
{
    Q_OBJECT

public:
    // The collaborators are borrowed and must outlive the controller: the client keeps the
    // options, the two storages and the uploader, the user interface the character selection
    // and the dialogs, the asset loading its state.
    TAuthenticationProcessController(marok::config::TClientOptions& clientOptions,
                                     IPremiumTimeStorage& premiumTimeStorage, marok::news::TNewsStorage& newsStorage,
                                     ICharacterSelection& characterSelection, TLoginRequestUploader& uploader,
                                     IAssetLoadingState& assetLoadingState, IAuthenticationDialogs& dialogs,
                                     std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TAuthenticationProcessController() override;

    void loginWithCredentials(const QString& email, const QString& password);
    // Virtual for the reactions to lost sessions, whose tests record them.
    virtual void returnToCharacterSelection();
    // The character list over a game that goes on meanwhile: cancelling it returns to that game,
    // whose logout still comes back to the list, so the login is kept.
    virtual void showCharacterSelectionOverGame();
    virtual void resetAuthentication();
    TAccountLoginData getAccountLoginData() const { return m_accountLoginData; }
    QList<TCharacterLoginData> getCharacterLoginQueue() const { return m_characterLoginQueue; }
    bool isAuthenticated() const { return m_authenticated; }

    virtual void stopAuthentication();

Q_SIGNALS:
    void advanceStateMachine();
    void advanceStateMachineToLoginUpload();
    void advanceStateMachineDirectlyToCharacterSelection();
    void advanceStateMachineToWaitForAssetCompletion();
    void abort();
    void requestCharacterGameserverLogin();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void authenticatedChanged(bool IsAuthenticated);
    void fpsTrackingActiveChanged(bool FpsTrackingActive);
    void optionsTrackingActiveChanged(bool OptionsTrackingActive);
    // Other credentials while the character list is shown: back to the web login.
    void advanceStateMachineToNewWebLogin();
    // The chosen characters cannot be logged in (none or more than one): back to the list.
    void advanceStateMachineBackToCharacterSelection();

public Q_SLOTS:
    void onLoginStateMachineStartedShortcutToCharacterSelection();
    void onLoginStateMachineStarted();
    void onShowLoginWaitingDialogStateEntered();
    void onShowLoginWaitingDialogStateLeft();
    void onLoginFailedStateEntered();
    void onLoginFailedStateLeft();
    void onShowTwoFactorTokenInputStateEntered();
    void onShowTwoFactorTokenInputStateLeft();
    void onShowTwoFactorEMailInputStateEntered();
    void onShowTwoFactorEMailInputStateLeft();
    void onShowCharacterSelectionStateEntered();
    void onShowCharacterSelectionStateLeft();
    void onStartGameServerLoginStateEntered();
    void onWaitForAssetsCompletionEntered();
    void onWaitForAssetsCompletionLeft();
    void onLoginFinishedSuccessfullyEntered();
    void onLoginAbortedStateEntered();
    void onShowReturnerRewardStateEntered();
    void onShowEmergencyDialogEntered();
    void onShowCharacterTradeDuePaymentEntered();
    void onShowSurveyInvitationStateEntered();
    void onRequestNewEMailCode();
    void onTooManyEMailCodeRequests();
    void onAlreadyRequestedEmailCodeRecently();
    void onEMailCodeRequestSuccessful(bool Value);
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void buildStates();
    void buildTransitions();
    void connectStateSlots();
    using TStartedSlot = void (TAuthenticationProcessController::*)();
    // Starts the machine, or, while a stop is still being processed, right after it stopped.
    void startMachineWith(TStartedSlot onStarted);
    void requestStop();
    void onMachineHalted();
    void forgetPassword();
    QByteArray credentialsFingerprint(const QString& email, const QString& password) const;
    bool isInState(const QState* pState) const;
    quint32 nowSeconds() const;

    marok::config::TClientOptions* m_pClientOptions;
    IPremiumTimeStorage* m_pPremiumTimeStorage;
    marok::news::TNewsStorage* m_pNewsStorage;
    ICharacterSelection* m_pCharacterSelection;
    TLoginRequestUploader* m_pUploader;
    IAssetLoadingState* m_pAssetLoadingState;
    IAuthenticationDialogs* m_pDialogs;
    std::shared_ptr<::shared::IClockService> m_pClock;

    TAccountLoginData m_accountLoginData;
    QList<TCharacterLoginData> m_characterLoginQueue;
    bool m_authenticated = false;
    // Set while the character list shows over a game; its cancel then keeps the login.
    bool m_characterSelectionOverGame = false;
    // Tells other credentials from the same ones after the password is forgotten.
    QByteArray m_fingerprintSalt;
    QByteArray m_credentialsFingerprint;
    QMetaObject::Connection m_startedConnection;
    // A stop of a running machine takes effect from the event loop; a start asked for meanwhile
    // waits for it.
    bool m_stopPending = false;
    TStartedSlot m_pendingStart = nullptr;

    QState* m_pIdle = nullptr;
    QState* m_pShowLoginWaitingDialog = nullptr;
    QState* m_pLoginFailed = nullptr;
    QState* m_pShowTwoFactorTokenInput = nullptr;
    QState* m_pShowTwoFactorEMailInput = nullptr;
    QState* m_pPostLoginDialogs = nullptr;
    QState* m_pShowReturnerReward = nullptr;
    QState* m_pShowEmergencyDialog = nullptr;
    QState* m_pShowCharacterTradeDuePayment = nullptr;
    QState* m_pShowSurveyInvitation = nullptr;
    QFinalState* m_pPostLoginDialogsFinal = nullptr;
    QState* m_pShowCharacterSelection = nullptr;
    QState* m_pStartGameServerLogin = nullptr;
    QState* m_pWaitForAssetsCompletion = nullptr;
    QFinalState* m_pLoginFinishedSuccessfully = nullptr;
    QFinalState* m_pLoginAborted = nullptr;
};

}  // namespace marok::authentication
