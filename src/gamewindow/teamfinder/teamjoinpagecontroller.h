#pragma once

#include "gamewindow/teamfinder/teamfinderpagebase.h"
#include "gamewindow/teamfinder/teamslistmodels.h"

#include <QUrl>

#include <memory>

namespace marok::gamewindow {

// The social dialog's page on which a player looks through the listed teams with a filter and
// applies to a team or withdraws the application.
class TTeamJoinPageController : public TTeamFinderPageBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* teamsList READ teamsList CONSTANT)

public:
    static const QUrl PAGE_URL;

    explicit TTeamJoinPageController(std::shared_ptr<::shared::IClockService> pClockService = {});
    ~TTeamJoinPageController() override;

    // A new session also resets the filter.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;

    QObject* teamsList() { return m_pTeams.get(); }
    TTeamsListSortProxyModel& teamsProxy() const { return *m_pTeams; }

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;

    // Only teams of the list: an id the list lacks is refused with a log line.
    void onJoinLeaveTeamClicked(uint TeamIDRaw, uint CurrentStatusRaw);
    void onTeamLisUpdateAvailable();
    void onTeamsChanged();

private:
    std::unique_ptr<TTeamsListSortProxyModel> m_pTeams;
};

}  // namespace marok::gamewindow
