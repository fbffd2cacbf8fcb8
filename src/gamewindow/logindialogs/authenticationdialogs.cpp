#include "gamewindow/logindialogs/authenticationdialogs.h"

#include "gamewindow/logindialogs/emergencydialogcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"

#include <QTimer>
#include <QtDebug>

#include <exception>

namespace marok::gamewindow {

TAuthenticationDialogs::TAuthenticationDialogs(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder,
                                               std::shared_ptr<config::TClientOptions> pClientOptions,
                                               QObject* pParent)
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
}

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
        answerLater("The login message",
                    ok ? &TAuthenticationDialogs::messageAccepted : &TAuthenticationDialogs::messageDiscarded);
    }
}

void TAuthenticationDialogs::closeMessage()
{
    if (m_pMessageDialog->dialogItem() != nullptr || m_pMessageDialog->isDialogOpen())
        m_pMessageDialog->closeDialog();
}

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
    static_cast<void>(text);
    static_cast<void>(resendButtonVisible);
    answerLater("The e-mail code input", &TAuthenticationDialogs::eMailCodeAborted);
}

void TAuthenticationDialogs::setEMailCodeResendButtonVisible(bool visible)
{
    static_cast<void>(visible);
}

void TAuthenticationDialogs::showEMailCodeAdditionalInfo(const QString& text)
{
    static_cast<void>(text);
}

QString TAuthenticationDialogs::eMailCodeText() const
{
    return QString();
}

void TAuthenticationDialogs::showReturnerReward()
{
    answerLater("The returner reward", &TAuthenticationDialogs::returnerRewardClosed);
}

void TAuthenticationDialogs::showEmergencyMessage()
{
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
    static_cast<void>(payments);
    answerLater("The character trade payments", &TAuthenticationDialogs::characterTradeDuePaymentsClosed);
}

void TAuthenticationDialogs::showSurveyInvitation(const authentication::TSurveyInvitationData& survey,
                                                  bool firstShowing)
{
    static_cast<void>(survey);
    static_cast<void>(firstShowing);
    answerLater("The survey invitation", &TAuthenticationDialogs::surveyInvitationClosed);
}

void TAuthenticationDialogs::answerLater(const char* dialog, TAnswer answer)
{
    qInfo().noquote() << dialog << "has no dialog in this client; it is passed over";
    QTimer::singleShot(0, this, [this, answer] { Q_EMIT(this->*answer)(); });
}

}  // namespace marok::gamewindow
