#pragma once

#include <QObject>

#include <memory>

namespace marok::teamfinder {
class TTeamFinderStorage;
}
namespace marok::protobuf::protocol {
class GameclientMessageTeamFinderAssembleTeam;
class GameclientMessageTeamFinderJoinTeam;
class GameserverMessageTeamFinderTeamLeader;
class GameserverMessageTeamFinderTeamMember;
}

namespace marok::teamfinder {

// Keeps the team finder in step with the server.
class TTeamFinderProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TTeamFinderProtocolMessageHandler(std::shared_ptr<TTeamFinderStorage> pTeamFinderStorage,
                                               QObject* pParent = nullptr);
    ~TTeamFinderProtocolMessageHandler() override;

    std::shared_ptr<TTeamFinderStorage> getTeamFinderStorage() const { return m_pTeamFinderStorage; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleTeamFinderTeamLeaderMessage(
        const marok::protobuf::protocol::GameserverMessageTeamFinderTeamLeader& Message);
    virtual void handleTeamFinderTeamMemberMessage(
        const marok::protobuf::protocol::GameserverMessageTeamFinderTeamMember& Message);

Q_SIGNALS:
    void sendTeamFinderAssembleTeam(const marok::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam& Message);
    void sendTeamFinderJoinTeam(const marok::protobuf::protocol::GameclientMessageTeamFinderJoinTeam& Message);

private:
    std::shared_ptr<TTeamFinderStorage> m_pTeamFinderStorage;
};

}  // namespace marok::teamfinder
