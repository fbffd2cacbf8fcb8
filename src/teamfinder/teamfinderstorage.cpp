/*
 * Keeps the player's team parameters, its members and the listed teams, and announces changes by
 * signal. Values are stored before the signal goes out, so a directly connected slot that calls a
 * getter sees the new state.
 */
#include "teamfinder/teamfinderstorage.h"

#include <algorithm>

namespace marok::teamfinder {

TTeamFinderStorage::TTeamFinderStorage(QObject* pParent)
    : QObject(pParent)
{
}

TTeamFinderStorage::~TTeamFinderStorage() = default;

void TTeamFinderStorage::reset()
{
    // Going through the setters keeps the signals: the parameters signal every time, the members
    // only if the list was not already empty. The listed teams stay.
    setTeamParameters(TTeamParameters());
    setMembers({});
}

void TTeamFinderStorage::setTeamParameters(const TTeamParameters& parameters)
{
    m_teamParameters = parameters;
    Q_EMIT teamParametersChanged();
}

void TTeamFinderStorage::setMembers(const std::vector<TTeamMember>& members)
{
    // The comparison includes the order, so the same members in another order count as a change.
    if (members == m_members)
        return;
    m_members = members;
    Q_EMIT membersChanged();
}

void TTeamFinderStorage::setTeams(const std::vector<TTeamData>& teams)
{
    if (teams == m_teams)
        return;
    m_teams = teams;
    Q_EMIT teamsChanged();
}

void TTeamFinderStorage::setMemberStatus(quint32 characterId, int status)
{
    const auto found = std::find_if(m_members.begin(), m_members.end(),
                                    [characterId](const TTeamMember& member) { return member.Id == characterId; });
    if (found == m_members.end())
        return;
    found->Status = status;
    Q_EMIT membersChanged();
}

void TTeamFinderStorage::setTeamJoinState(quint32 teamId, int state)
{
    const auto found = std::find_if(m_teams.begin(), m_teams.end(),
                                    [teamId](const TTeamData& team) { return team.Id == teamId; });
    if (found == m_teams.end())
        return;
    found->Status = state;
    Q_EMIT teamsChanged();
}

void TTeamFinderStorage::clearOwnTeam()
{
    reset();
}

}  // namespace marok::teamfinder
