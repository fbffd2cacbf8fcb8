/*
 * Presents one survey invitation and records the player's answer. The owner calls setSurvey and
 * setShowAskLater, then creates and shows the dialog. The three button slots all go through
 * answer, which writes the status to the client options and closes the dialog; yes also publishes
 * the action that opens the survey.
 */
#include "gamewindow/logindialogs/surveyinvitationdialogcontroller.h"

#include "config/clientoptions.h"
#include "config/clientoptionsections.h"
#include "gameactions/websiteactions.h"

#include <QDateTime>
#include <QLocale>

namespace marok::gamewindow {

namespace surveyinvitationdialog {

constexpr int SURVEY_POSTPONED = 1;
constexpr int SURVEY_ANSWERED = 2;

}  // namespace surveyinvitationdialog

const QUrl TSurveyInvitationDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/SurveyInvitatioDialog.qml"));

TSurveyInvitationDialogController::TSurveyInvitationDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TSurveyInvitationDialogController::~TSurveyInvitationDialogController() = default;

void TSurveyInvitationDialogController::setSurvey(int surveyId, const QString& invitationText, const QString& surveyUrl,
                                                  quint32 surveyEndTime)
{
    m_surveyId = surveyId;
    m_invitationText = invitationText;
    m_surveyUrl = surveyUrl;
    m_surveyEndTime = surveyEndTime;
    Q_EMIT contentChanged();
}

void TSurveyInvitationDialogController::setShowAskLater(bool showAskLater)
{
    m_showAskLater = showAskLater;
    Q_EMIT contentChanged();
}

void TSurveyInvitationDialogController::createDialogItem()
{
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

QString TSurveyInvitationDialogController::dateString() const
{
    // The end time counts seconds since the epoch in UTC and is shown as a local date: 23:30 UTC
    // is already the next day for a player two hours ahead. The month name stays English whatever
    // the client's language.
    const QDateTime end = QDateTime::fromSecsSinceEpoch(qint64(m_surveyEndTime)).toLocalTime();
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(end, QStringLiteral("MMMM d, yyyy"));
}

void TSurveyInvitationDialogController::onYesClicked()
{
    // Published before answer closes the dialog, because the login may go on as soon as it closes.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenSurveyUrl>(quint32(m_surveyId), m_surveyUrl));
    answer(surveyinvitationdialog::SURVEY_ANSWERED);
}

void TSurveyInvitationDialogController::onNoClicked()
{
    answer(surveyinvitationdialog::SURVEY_ANSWERED);
    Q_EMIT abort();
}

void TSurveyInvitationDialogController::onAskLaterClicked()
{
    answer(surveyinvitationdialog::SURVEY_POSTPONED);
}

void TSurveyInvitationDialogController::answer(int state)
{
    if (m_pClientOptions) {
        // Read, change and write back, so that the option's other fields keep their values.
        // Without client options the answer is not stored, but the dialog still closes.
        config::TSurveyInvitationOptions options = m_pClientOptions->getSurveyInvitationOptions();
        options.status = state;
        m_pClientOptions->setSurveyInvitationOptions(options);
    }
    Q_EMIT contentChanged();
    closeDialog();
}

}  // namespace marok::gamewindow
