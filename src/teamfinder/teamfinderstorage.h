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

public:
    // Default parameters and no members.
    virtual void reset();
    virtual TTeamParameters getTeamParameters() const { return m_teamParameters; }
    // Always signals.
    virtual void setTeamParameters(const TTeamParameters& parameters);
    virtual std::vector<TTeamMember> getMembers() const { return m_members; }
    // Signal only a change.
    virtual void setMembers(const std::vector<TTeamMember>& members);
    virtual std::vector<TTeamData> getTeams() const { return m_teams; }
    virtual void setTeams(const std::vector<TTeamData>& teams);
    // The first member or team of that id takes the value and the list signals, also when the
    // value stays; an unknown id changes nothing.
    virtual void setMemberStatus(quint32 characterId, int status);
    virtual void setTeamJoinState(quint32 teamId, int state);
    // The own team is unlisted: as reset.
    virtual void clearOwnTeam();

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
