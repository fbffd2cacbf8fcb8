#pragma once

#include "authentication/authenticationcollaborators.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace shared {
class IClockService;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

class TCharacterTradeDuePaymentDialogController;
class TDialogControllerBase;
class TEmergencyDialogController;
class TMessageDialogController;
class TReturnerRewardDialogController;
class TSurveyInvitationDialogController;
class TTwoFactorEMailCodeEnterTextDialogController;

// The login flow's dialogs. Messages go to a message dialog of their own, always as plain
// text. A dialog the client does not have yet is logged and answered one turn later as if the
// player closed it: notices as closed, inputs as aborted, so that the login goes on or ends
// instead of waiting for a dialog nobody sees.
class TAuthenticationDialogs : public authentication::IAuthenticationDialogs
{
    Q_OBJECT

public:
    // The options keep which balancing news the player does not want to see again and when to
    // remind of due auction payments again; the clock gives that time (the system's without one).
    TAuthenticationDialogs(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder,
                           std::shared_ptr<config::TClientOptions> pClientOptions = nullptr,
                           std::shared_ptr<::shared::IClockService> pClock = nullptr, QObject* pParent = nullptr);
    ~TAuthenticationDialogs() override;

    void showMessage(const QString& caption, const QString& text, EMessageButtons buttons) override;
    void closeMessage() override;

    void showTwoFactorTokenInput(const QString& text) override;
    void closeTwoFactorTokenInput() override;
    QString twoFactorTokenText() const override;

    void showEMailCodeInput(const QString& text, bool resendButtonVisible) override;
    void setEMailCodeResendButtonVisible(bool visible) override;
    void showEMailCodeAdditionalInfo(const QString& text) override;
    QString eMailCodeText() const override;

    void showReturnerReward() override;
    void showEmergencyMessage() override;
    void showCharacterTradeDuePayments(const authentication::TCharacterTradeDuePayments& payments) override;
    void showSurveyInvitation(const authentication::TSurveyInvitationData& survey, bool firstShowing) override;

    TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }
    // Null until the news was first shown.
    TEmergencyDialogController* emergencyDialog() const { return m_pEmergencyDialog.get(); }
    TTwoFactorEMailCodeEnterTextDialogController& eMailCodeDialog() const { return *m_pEMailCodeDialog; }
    TSurveyInvitationDialogController& surveyDialog() const { return *m_pSurveyDialog; }
    TCharacterTradeDuePaymentDialogController& duePaymentDialog() const { return *m_pDuePaymentDialog; }
    TReturnerRewardDialogController& returnerRewardDialog() const { return *m_pReturnerRewardDialog; }

Q_SIGNALS:
    // The survey the player wants to take.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    using TAnswer = void (TAuthenticationDialogs::*)();
    // Shows a notice whose close answers the login; one that cannot be shown is passed over.
    void showOrPassOver(TDialogControllerBase& dialog, const char* name, TAnswer answer);
    // Logs the missing dialog and emits its answer from the event loop.
    void answerLater(const char* dialog, TAnswer answer);

    QQmlEngine* m_pEngine;
    QQuickItem* m_pDialogPlaceholder;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
    std::unique_ptr<TEmergencyDialogController> m_pEmergencyDialog;
    std::unique_ptr<TTwoFactorEMailCodeEnterTextDialogController> m_pEMailCodeDialog;
    std::unique_ptr<TSurveyInvitationDialogController> m_pSurveyDialog;
    std::unique_ptr<TCharacterTradeDuePaymentDialogController> m_pDuePaymentDialog;
    std::unique_ptr<TReturnerRewardDialogController> m_pReturnerRewardDialog;
};

}  // namespace marok::gamewindow
