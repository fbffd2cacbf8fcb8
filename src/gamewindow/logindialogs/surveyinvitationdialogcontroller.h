#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// Invites the player to a survey that the login service announced. Yes opens the survey, No
// declines, and ask-later postpones once; the answer goes into the survey option of the client
// options (1 postponed, 2 answered) before the dialog says it closed.
class TSurveyInvitationDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString invitationText READ invitationText NOTIFY contentChanged)
    // The survey's end in local time, "MMMM d, yyyy" in US English.
    Q_PROPERTY(QString dateString READ dateString NOTIFY contentChanged)
    Q_PROPERTY(bool showAskLater READ showAskLater NOTIFY contentChanged)

public:
    static const QUrl DIALOG_URL;

    TSurveyInvitationDialogController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                                      QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TSurveyInvitationDialogController() override;

    // The owner fills the survey before it shows the dialog.
    void setSurvey(int surveyId, const QString& invitationText, const QString& surveyUrl, quint32 surveyEndTime);
    void setShowAskLater(bool showAskLater);

    void createDialogItem() override;

    QString invitationText() const { return m_invitationText; }
    QString dateString() const;
    bool showAskLater() const { return m_showAskLater; }

Q_SIGNALS:
    void contentChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void onYesClicked();
    void onNoClicked();
    void onAskLaterClicked();

private:
    // Writes the state for the option's survey, then closes: dialogClosed comes once, after it.
    void answer(int state);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    int m_surveyId = 0;
    QString m_invitationText;
    QString m_surveyUrl;
    quint32 m_surveyEndTime = 0;
    bool m_showAskLater = true;
};

}  // namespace marok::gamewindow
