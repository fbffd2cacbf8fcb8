#pragma once

#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/teamfinder/teamassemblemodels.h"
#include "gamewindow/teamfinder/teamfinderpagebase.h"
#include "gamewindow/teamfinder/teamsettings.h"

#include <QUrl>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::gamewindow {

// The social dialog's page on which a player lists a team for an activity, changes its settings
// or unlists it, and accepts, invites or rejects the characters that apply.
class TTeamAssemblePageController : public TTeamFinderPageBase
{
    Q_OBJECT
    Q_PROPERTY(bool assemblyStarted READ assemblyStarted NOTIFY assemblyStartedChanged)
    Q_PROPERTY(QString activityName READ activityName NOTIFY assemblyStartedChanged)
    Q_PROPERTY(bool isInParty READ isInParty CONSTANT)
    Q_PROPERTY(QObject* teamSettings READ teamSettings CONSTANT)
    Q_PROPERTY(QObject* activityList READ activityList CONSTANT)
    Q_PROPERTY(QObject* teamMembers READ teamMembers CONSTANT)

public:
    static const QUrl PAGE_URL;

    TTeamAssemblePageController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder);
    ~TTeamAssemblePageController() override;

    bool assemblyStarted() const;
    QString activityName() const;
    bool isInParty() const;
    QObject* teamSettings() { return &m_settings; }
    QObject* activityList() { return m_pActivities.get(); }
    QObject* teamMembers() { return m_pMembers.get(); }
    marok::teamfinder::TTeamSettings& settings() { return m_settings; }
    TActivitiesSortProxyModel& activitiesProxy() const { return *m_pActivities; }
    TTeamMembersSortProxyModel& membersProxy() const { return *m_pMembers; }
    TMessageDialogController& errorDialog() { return m_errorDialog; }

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;

    // A row of the activity list, as the view shows it.
    void onStartAssembleTeamClicked(int ActivityRowIndex);
    void onUpdateTeamSettingsClicked();
    void onUnlistTeamClicked();
    void onEditMemberStatusClicked(uint CharacterIDRaw, uint CurrentStatusRaw);
    // 2 without a session.
    uint getLeaderlevel() const;
    void onTeamParametersChanged();
    void onTeamMembersChanged();
    void onOwnTeamUpdateAvailable();

Q_SIGNALS:
    void assemblyStartedChanged();

private:
    void rebuildActivities();
    // Shows the settings' errors; true when there were any.
    bool showValidationErrors();
    // The parameters a start lists: the form's, the chosen activity, the sizes completed.
    marok::teamfinder::TTeamParameters parametersToList(int activityRow) const;
    void sendAssembleTeam(int action, const marok::teamfinder::TTeamParameters* pParameters) const;

    TMessageDialogController m_errorDialog;
    marok::teamfinder::TTeamSettings m_settings;
    std::unique_ptr<TActivitiesSortProxyModel> m_pActivities;
    std::unique_ptr<TTeamMembersSortProxyModel> m_pMembers;
};

}  // namespace marok::gamewindow
