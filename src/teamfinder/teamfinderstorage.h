#pragma once

#include "teamfinder/teamfindertypes.h"

#include <QObject>

#include <vector>

namespace marok::teamfinder {

// The player's own team with its members, and the teams listed for a player looking for one.
class TTeamFinderStorage : public QObject
{
    Q_OBJECT

public:
    explicit TTeamFinderStorage(QObject* pParent = nullptr);
    ~TTeamFinderStorage() override;

    virtual TTeamParameters getTeamParameters() const { return m_teamParameters; }
    virtual std::vector<TTeamMember> getMembers() const { return m_members; }
    virtual std::vector<TTeamData> getTeams() const { return m_teams; }

Q_SIGNALS:
    void teamParametersChanged();
    void membersChanged();
    void teamsChanged();

private:
    TTeamParameters m_teamParameters;
    std::vector<TTeamMember> m_members;
    std::vector<TTeamData> m_teams;
};

}  // namespace marok::teamfinder
