#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::tournament {
class TTournamentInformationStorage;
class TTournamentLeaderboardStorage;
class TTournamentLeaderboardWidgetStorage;
}  // namespace marok::tournament
namespace marok::protobuf::protocol {
class GameclientMessageClaimTournamentReward;
class GameclientMessageSubscribeToUpdates;
class GameclientMessageTournamentInformation;
class GameclientMessageTournamentLeaderboard;
class GameclientMessageTournamentTicketAction;
class GameserverMessageMessage;
class GameserverMessageResourceBalance;
class GameserverMessageTournamentInformation;
class GameserverMessageTournamentLeaderboard;
}  // namespace marok::protobuf::protocol

namespace marok::tournament {

// Keeps the tournament and its leaderboards in step with the server.
class TTournamentProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TTournamentProtocolMessageHandler(
        std::shared_ptr<TTournamentInformationStorage> pTournamentInformationStorage,
        std::shared_ptr<TTournamentLeaderboardStorage> pTournamentLeaderboardStorage,
        std::shared_ptr<TTournamentLeaderboardWidgetStorage> pTournamentLeaderboardWidgetStorage,
        QObject* pParent = nullptr);
    ~TTournamentProtocolMessageHandler() override;

    std::shared_ptr<TTournamentInformationStorage> getTournamentInformationStorage() const
    {
        return m_pTournamentInformationStorage;
    }
    std::shared_ptr<TTournamentLeaderboardStorage> getTournamentLeaderboardStorage() const
    {
        return m_pTournamentLeaderboardStorage;
    }
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> getTournamentLeaderboardWidgetStorage() const
    {
        return m_pTournamentLeaderboardWidgetStorage;
    }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleTournamentInformationMessage(
        const marok::protobuf::protocol::GameserverMessageTournamentInformation& Message);
    virtual void handleTournamentLeaderboardMessage(
        const marok::protobuf::protocol::GameserverMessageTournamentLeaderboard& Message);
    virtual void handleResourceBalanceMessage(
        const marok::protobuf::protocol::GameserverMessageResourceBalance& Message);
    virtual void handleMessageMessage(const marok::protobuf::protocol::GameserverMessageMessage& Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendTournamentLeaderboard(const marok::protobuf::protocol::GameclientMessageTournamentLeaderboard& Message);
    void sendSubscribeToUpdates(const marok::protobuf::protocol::GameclientMessageSubscribeToUpdates& Message);
    void sendTournamentInformation(const marok::protobuf::protocol::GameclientMessageTournamentInformation& Message);
    void sendTournamentTicketAction(const marok::protobuf::protocol::GameclientMessageTournamentTicketAction& Message);
    void sendClaimTournamentReward(const marok::protobuf::protocol::GameclientMessageClaimTournamentReward& Message);

private:
    std::shared_ptr<TTournamentInformationStorage> m_pTournamentInformationStorage;
    std::shared_ptr<TTournamentLeaderboardStorage> m_pTournamentLeaderboardStorage;
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> m_pTournamentLeaderboardWidgetStorage;
};

}  // namespace marok::tournament
