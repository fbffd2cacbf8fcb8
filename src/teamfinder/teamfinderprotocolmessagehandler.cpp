/*
 * Translates between team finder protocol messages and the team finder storage. A server message
 * either only announces a change, which is passed on as a signal, or carries data, which is
 * converted and stored. Requests go out as signals carrying a protobuf message; those that change
 * a member's or the player's own status write the storage first. Handling the own team's data can
 * itself send a request, when an applicant is on the black list.
 */
#include "teamfinder/teamfinderprotocolmessagehandler.h"

#include "chat/whiteblacklist.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"
#include "teamfinder/teamfindersettingsmessage.h"
#include "teamfinder/teamfinderstorage.h"

namespace marok::teamfinder {

namespace pb = marok::protobuf::protocol;

TTeamFinderProtocolMessageHandler::TTeamFinderProtocolMessageHandler(
    std::shared_ptr<TTeamFinderStorage> pTeamFinderStorage, QObject* pParent)
    : QObject(pParent)
    , m_pTeamFinderStorage(std::move(pTeamFinderStorage))
{
}

TTeamFinderProtocolMessageHandler::~TTeamFinderProtocolMessageHandler() = default;

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamLeaderMessage(
    const pb::GameserverMessageTeamFinderTeamLeader& Message)
{
    // An update notice is only signalled, and neither settings nor members are read from it; the
    // data arrives in a later message of the data type.
    if (Message.info_type() == pb::TEAM_FINDER_SEVER_INFO_UPDATE) {
        Q_EMIT ownTeamUpdateAvailable();
        return;
    }
    if (Message.info_type() != pb::TEAM_FINDER_SEVER_INFO_DATA)
        return;
    TTeamParameters parameters;
    readTeamSettingsFromMessage(parameters, Message.settings());
    m_pTeamFinderStorage->setTeamParameters(parameters);

    std::vector<TTeamMember> members;
    members.reserve(static_cast<std::size_t>(Message.members_size()));
    // Level is stored in 16 bits and vocation in 8, while the status is taken over as the
    // protocol's number.
    for (const pb::TeamFinderMember& member : Message.members())
        members.push_back({member.character_id(), QString::fromStdString(member.name()),
                           static_cast<quint16>(member.level()), static_cast<quint8>(member.vocation()),
                           member.status()});
    // Without a list nobody is rejected.
    if (m_pWhiteBlacklist) {
        for (TTeamMember& member : members) {
            // Only open requests are rejected; a blocked name with another status, such as a
            // member already accepted, stays untouched.
            if (member.Status == TeamFinderStatusRequest && m_pWhiteBlacklist->isBlocked(member.Name)) {
                sendChangeMemberStatus(member.Id, TeamFinderStatusRejected);
                // sendChangeMemberStatus updates the storage, but the local list still says
                // request. Without this line setMembers below would hand the old status back to
                // the storage.
                member.Status = TeamFinderStatusRejected;
            }
        }
    }
    m_pTeamFinderStorage->setMembers(members);
}

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamMemberMessage(
    const pb::GameserverMessageTeamFinderTeamMember& Message)
{
    if (Message.info_type() == pb::TEAM_FINDER_SEVER_INFO_UPDATE) {
        Q_EMIT teamLisUpdateAvailable();
        return;
    }
    if (Message.info_type() != pb::TEAM_FINDER_SEVER_INFO_DATA)
        return;
    std::vector<TTeamData> teams;
    teams.reserve(static_cast<std::size_t>(Message.teams_size()));
    for (const pb::TeamFinderTeam& message : Message.teams()) {
        // A fresh object for each entry, so that no settings of the previous team carry over.
        TTeamData team;
        team.Id = message.leader_id();
        team.LeaderName = QString::fromStdString(message.leader_name());
        readTeamSettingsFromMessage(team.Parameters, message.settings());
        team.Status = message.status();
        teams.push_back(team);
    }
    m_pTeamFinderStorage->setTeams(teams);
}

void TTeamFinderProtocolMessageHandler::sendRequestTeamData()
{
    pb::GameclientMessageTeamFinderAssembleTeam message;
    message.set_action(pb::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);
    Q_EMIT sendTeamFinderAssembleTeam(message);
}

void TTeamFinderProtocolMessageHandler::sendChangeMemberStatus(quint32 memberId, int status)
{
    // Stored before the signal goes out, so a directly connected receiver already finds the new
    // status in the storage.
    m_pTeamFinderStorage->setMemberStatus(memberId, status);
    pb::GameclientMessageTeamFinderAssembleTeam message;
    message.set_action(pb::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
    message.set_character_id(memberId);
    message.set_member_status(static_cast<pb::TEAM_FINDER_STATUS>(status));
    // The message is a local passed by reference: a directly connected receiver has to copy what
    // it wants to keep after the call.
    Q_EMIT sendTeamFinderAssembleTeam(message);
}

void TTeamFinderProtocolMessageHandler::sendJoinTeamAction(int action, std::optional<quint32> teamId)
{
    pb::GameclientMessageTeamFinderJoinTeam message;
    // The action travels as an int because the header only forward-declares the message classes;
    // callers pass JOIN_TEAM_ACTION values.
    message.set_action(static_cast<pb::JOIN_TEAM_ACTION>(action));
    // The list request has no team and leaves the field unset. The optional keeps that apart from
    // a real id, whatever its value.
    if (teamId)
        message.set_team_id(*teamId);
    Q_EMIT sendTeamFinderJoinTeam(message);
}

void TTeamFinderProtocolMessageHandler::sendRequestTeamList()
{
    sendJoinTeamAction(pb::JOIN_TEAM_ACTION_REQUESTTEAMLIST, std::nullopt);
}

void TTeamFinderProtocolMessageHandler::sendApplyToTeam(quint32 teamId)
{
    // The team is marked as requested at once, without waiting for the server's answer;
    // sendCancelApplication is the counterpart and sets it to not in team.
    m_pTeamFinderStorage->setTeamJoinState(teamId, TeamFinderStatusRequest);
    sendJoinTeamAction(pb::JOIN_TEAM_ACTION_REQUESTJOINTEAM, teamId);
}

void TTeamFinderProtocolMessageHandler::sendCancelApplication(quint32 teamId)
{
    m_pTeamFinderStorage->setTeamJoinState(teamId, TeamFinderStatusNotInTeam);
    sendJoinTeamAction(pb::JOIN_TEAM_ACTION_REQUESTLEAVETEAM, teamId);
}

void TTeamFinderProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist)
{
    // Takes effect with the next team leader data message; members already stored are not checked
    // again.
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

}  // namespace marok::teamfinder
