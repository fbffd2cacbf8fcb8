/*
 * Shows the login flow's messages, inputs and notices through one controller per dialog and
 * reports the player's answers as signals. The constructor wires the controllers' signals to those
 * of this class, except for the emergency news, whose controller is made when it is first shown.
 * Content known beforehand is set on a controller before its dialog opens. Where a show method
 * catches a failure to open, answerLater emits an answer in the player's place, so that the login
 * is not left waiting.
 */
#include "gamewindow/logindialogs/authenticationdialogs.h"

#include "gamewindow/charactertrade/charactertradeduepaymentdialogcontroller.h"
#include "gamewindow/logindialogs/emergencydialogcontroller.h"
#include "gamewindow/logindialogs/returnerrewarddialogcontroller.h"
#include "gamewindow/logindialogs/surveyinvitationdialogcontroller.h"
#include "gamewindow/logindialogs/twofactoremailcodedialogcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"

#include <QTimer>
#include <QtDebug>

#include <exception>

namespace marok::gamewindow {

namespace authenticationdialogs {

constexpr int EMAIL_CODE_MAX_LENGTH = 6;

}  // namespace authenticationdialogs

// pClientOptions is moved into the member first and is empty afterwards, so the controllers below
// take m_pClientOptions. pClock goes to the due payment dialog, its single user.
TAuthenticationDialogs::TAuthenticationDialogs(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder,
                                               std::shared_ptr<config::TClientOptions> pClientOptions,
                                               std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : authentication::IAuthenticationDialogs(pParent)
    , m_pEngine(pEngine)
    , m_pDialogPlaceholder(pDialogPlaceholder)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pDialogPlaceholder))
{
    m_pMessageDialog->m_CloseDialogOnButtonClick = true;
    connect(m_pMessageDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TAuthenticationDialogs::messageAccepted);
    connect(m_pMessageDialog.get(), &TMessageDialogController::discardClicked, this,
            &TAuthenticationDialogs::messageDiscarded);

    // Starts without the button for a new code; showEMailCodeInput decides on it at each opening.
    // The texts are translated here, once, so they keep the language that was installed when this
    // object was made.
    m_pEMailCodeDialog = std::make_unique<TTwoFactorEMailCodeEnterTextDialogController>(
        qtTrId("request_two_factor_email_code_caption"), qtTrId("request_two_factor_email_code_text"),
        qtTrId("request_two_factor_email_code_request_new_code_button_text"), false,
        authenticationdialogs::EMAIL_CODE_MAX_LENGTH, pEngine, pDialogPlaceholder);
    using TCodeDialog = TTwoFactorEMailCodeEnterTextDialogController;
    connect(m_pEMailCodeDialog.get(), &TCodeDialog::textEntered, this, &TAuthenticationDialogs::eMailCodeEntered);
    connect(m_pEMailCodeDialog.get(), &TCodeDialog::abort, this, &TAuthenticationDialogs::eMailCodeAborted);
    connect(m_pEMailCodeDialog.get(), &TCodeDialog::buttonClicked, this,
            &TAuthenticationDialogs::newEMailCodeRequested);

    m_pSurveyDialog = std::make_unique<TSurveyInvitationDialogController>(m_pClientOptions, pEngine,
                                                                          pDialogPlaceholder);
    connect(m_pSurveyDialog.get(), &TSurveyInvitationDialogController::dialogClosed, this,
            &TAuthenticationDialogs::surveyInvitationClosed);
    connect(m_pSurveyDialog.get(), &TSurveyInvitationDialogController::publishGameAction, this,
            &TAuthenticationDialogs::publishGameAction);

    m_pDuePaymentDialog = std::make_unique<TCharacterTradeDuePaymentDialogController>(
        pEngine, pDialogPlaceholder, m_pClientOptions, std::move(pClock));
    connect(m_pDuePaymentDialog.get(), &TCharacterTradeDuePaymentDialogController::dialogClosed, this,
            &TAuthenticationDialogs::characterTradeDuePaymentsClosed);

    m_pReturnerRewardDialog = std::make_unique<TReturnerRewardDialogController>(pEngine, pDialogPlaceholder,
                                                                                m_pClientOptions);
    connect(m_pReturnerRewardDialog.get(), &TReturnerRewardDialogController::dialogClosed, this,
            &TAuthenticationDialogs::returnerRewardClosed);
}

// Defined here because the unique_ptr members need the complete controller types to delete them,
// and the header only declares those.
TAuthenticationDialogs::~TAuthenticationDialogs() = default;

void TAuthenticationDialogs::showMessage(const QString& caption, const QString& text, EMessageButtons buttons)
{
    const bool ok = buttons == EMessageButtons::Ok;
    // The login service's texts are shown as they came.
    m_pMessageDialog->m_UseStyledText = false;
    try {
        m_pMessageDialog->showMessage(caption, text, ok ? createOkButtons() : createCancelButtons());
    } catch (const std::exception& error) {
        qCritical() << "The login message cannot be shown:" << error.what();
        // The answer has to fit the buttons: a message with ok counts as accepted, one with cancel
        // as discarded.
        answerLater("The login message",
                    ok ? &TAuthenticationDialogs::messageAccepted : &TAuthenticationDialogs::messageDiscarded);
    }
}

void TAuthenticationDialogs::closeMessage()
{
    // Does nothing when there is neither a message item nor an open dialog, so it may be called
    // without a message showing.
    if (m_pMessageDialog->dialogItem() != nullptr || m_pMessageDialog->isDialogOpen())
        m_pMessageDialog->closeDialog();
}

// The token input has no dialog here: the text is dropped and the login hears an abort from the
// event loop. closeTwoFactorTokenInput therefore has nothing to close, and twoFactorTokenText is
// always empty.
void TAuthenticationDialogs::showTwoFactorTokenInput(const QString& text)
{
    static_cast<void>(text);
    answerLater("The two-factor token input", &TAuthenticationDialogs::twoFactorTokenAborted);
}

void TAuthenticationDialogs::closeTwoFactorTokenInput() { }

QString TAuthenticationDialogs::twoFactorTokenText() const
{
    return QString();
}

void TAuthenticationDialogs::showEMailCodeInput(const QString& text, bool resendButtonVisible)
{
    // The note of an earlier answer goes; whether a new code may be asked for is the service's.
    m_pEMailCodeDialog->setAdditionalInfoTextVisible(false);
    // Set before openDialog: with no item yet the controller keeps the flag, and createDialogItem
    // copies it into the new item.
    m_pEMailCodeDialog->setButtonVisible(resendButtonVisible);
    try {
        m_pEMailCodeDialog->openDialog(text);
    } catch (const std::exception& error) {
        qCritical() << "The e-mail code input cannot be shown:" << error.what();
        answerLater("The e-mail code input", &TAuthenticationDialogs::eMailCodeAborted);
    }
}

void TAuthenticationDialogs::setEMailCodeResendButtonVisible(bool visible)
{
    m_pEMailCodeDialog->setButtonVisible(visible);
}

void TAuthenticationDialogs::showEMailCodeAdditionalInfo(const QString& text)
{
    // Text first, then visibility, so that the text of an earlier note does not appear for a
    // moment.
    m_pEMailCodeDialog->setAdditionalInfo(text);
    m_pEMailCodeDialog->setAdditionalInfoTextVisible(true);
}

QString TAuthenticationDialogs::eMailCodeText() const
{
    return m_pEMailCodeDialog->enteredText();
}

void TAuthenticationDialogs::showReturnerReward()
{
    showOrPassOver(*m_pReturnerRewardDialog, "The returner reward notice",
                   &TAuthenticationDialogs::returnerRewardClosed);
}

void TAuthenticationDialogs::showEmergencyMessage()
{
    // The controller reads its data file on construction, so that work waits until the news is
    // needed. The connection belongs inside this branch: made on each call, it would emit
    // emergencyMessageClosed twice for one close after a second showing.
    if (!m_pEmergencyDialog) {
        m_pEmergencyDialog = std::make_unique<TEmergencyDialogController>(m_pEngine, m_pDialogPlaceholder,
                                                                          m_pClientOptions);
        connect(m_pEmergencyDialog.get(), &TEmergencyDialogController::dialogClosed, this,
                &TAuthenticationDialogs::emergencyMessageClosed);
    }
    m_pEmergencyDialog->createDialogItem();
    m_pEmergencyDialog->showDialog();
}

void TAuthenticationDialogs::showCharacterTradeDuePayments(const authentication::TCharacterTradeDuePayments& payments)
{
    m_pDuePaymentDialog->setDuePayments(payments);
    showOrPassOver(*m_pDuePaymentDialog, "The due payment reminder",
                   &TAuthenticationDialogs::characterTradeDuePaymentsClosed);
}

void TAuthenticationDialogs::showSurveyInvitation(const authentication::TSurveyInvitationData& survey,
                                                  bool firstShowing)
{
    // The survey's address is its invitation token: the website handler builds the page from it.
    m_pSurveyDialog->setSurvey(int(survey.id), survey.invitationText, survey.invitationToken, survey.endTimestamp);
    // Ask-later is offered on the first showing only.
    m_pSurveyDialog->setShowAskLater(firstShowing);
    try {
        m_pSurveyDialog->createDialogItem();
        m_pSurveyDialog->showDialog();
    } catch (const std::exception& error) {
        qCritical() << "The survey invitation cannot be shown:" << error.what();
        answerLater("The survey invitation", &TAuthenticationDialogs::surveyInvitationClosed);
    }
}

// Exceptions derived from std::exception are turned into the given answer; others reach the
// caller. The info line is written only when both creating and showing succeeded.
void TAuthenticationDialogs::showOrPassOver(TDialogControllerBase& dialog, const char* name, TAnswer answer)
{
    try {
        dialog.createDialogItem();
        dialog.showDialog();
        qInfo().noquote() << name << "is shown";
    } catch (const std::exception& error) {
        qCritical().noquote() << name << "cannot be shown:" << error.what();
        answerLater(name, answer);
    }
}

void TAuthenticationDialogs::answerLater(const char* dialog, TAnswer answer)
{
    qInfo().noquote() << dialog << "has no dialog in this client; it is passed over";
    // The zero timer fires once control is back in the event loop, so the login gets its answer
    // after its own show call has returned, not inside it. With this as context, the call is
    // dropped if this object is destroyed first. Signals are member functions, so a pointer to one
    // can be called like any other.
    QTimer::singleShot(0, this, [this, answer] { Q_EMIT(this->*answer)(); });
}

}  // namespace marok::gamewindow
