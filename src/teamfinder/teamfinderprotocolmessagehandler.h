#pragma once

#include <QObject>

#include <memory>
#include <optional>

namespace marok::chat {
class TWhiteBlacklist;
}

namespace marok::teamfinder {
class TTeamFinderStorage;
}
namespace marok::protobuf::protocol {
class GameclientMessageTeamFinderAssembleTeam;
class GameclientMessageTeamFinderJoinTeam;
class GameserverMessageTeamFinderTeamLeader;
class GameserverMessageTeamFinderTeamMember;
}  // namespace marok::protobuf::protocol

namespace marok::teamfinder {

// Keeps the team finder in step with the server and sends the player's team-finder requests,
// updating the storage before the server answers. Applicants whose names the player's black
// list holds are rejected at once.
class TTeamFinderProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TTeamFinderProtocolMessageHandler(std::shared_ptr<TTeamFinderStorage> pTeamFinderStorage,
                                               QObject* pParent = nullptr);
    ~TTeamFinderProtocolMessageHandler() override;

    std::shared_ptr<TTeamFinderStorage> getTeamFinderStorage() const { return m_pTeamFinderStorage; }
    // Ignored names are filtered with the client's list; an empty pointer detaches it.
    virtual void setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist);
    std::shared_ptr<marok::chat::TWhiteBlacklist> getWhiteBlacklist() const { return m_pWhiteBlacklist; }

    // Requests of the team finder's pages. Team ids keep all 32 bits.
    void sendRequestTeamData();
    void sendChangeMemberStatus(quint32 memberId, int status);
    void sendRequestTeamList();
    void sendApplyToTeam(quint32 teamId);
    void sendCancelApplication(quint32 teamId);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleTeamFinderTeamLeaderMessage(
        const marok::protobuf::protocol::GameserverMessageTeamFinderTeamLeader& Message);
    virtual void handleTeamFinderTeamMemberMessage(
        const marok::protobuf::protocol::GameserverMessageTeamFinderTeamMember& Message);

Q_SIGNALS:
    void sendTeamFinderAssembleTeam(const marok::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam& Message);
    void sendTeamFinderJoinTeam(const marok::protobuf::protocol::GameclientMessageTeamFinderJoinTeam& Message);
    // The server changed the own team or the list of teams: the pages ask for the new data.
    void ownTeamUpdateAvailable();
    void teamLisUpdateAvailable();

private:
    void sendJoinTeamAction(int action, std::optional<quint32> teamId);

    std::shared_ptr<TTeamFinderStorage> m_pTeamFinderStorage;
    std::shared_ptr<marok::chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

}  // namespace marok::teamfinder
