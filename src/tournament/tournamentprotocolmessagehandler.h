#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace marok::gameactions {
class IGameAction;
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

// What the player does with a tournament ticket.
enum class ETournamentTicketAction {
    BuyRegular = 0,
    RedeemVoucherRegular = 1,
    RedeemVoucherRestrictedStore = 2,
    Configure = 3,
};

// Keeps the tournament and its leaderboards in step with the server, and sends the requests of
// the tournament dialogs and the leaderboard widget.
class TTournamentProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // Rows a leaderboard page asks for.
    static constexpr quint32 LEADERBOARD_ENTRIES_PER_PAGE = 20;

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

    // Requests; a subscription is started with true and ended with false, never toggled.
    void sendSubscribeToOwnRankUpdates(bool subscribe);
    void sendSubscribeToTop10Updates(bool subscribe);
    void requestFirstLeaderboardPage();
    void requestLeaderboardPage(const QString& world, qint32 page);
    // The page that holds the player's own character, in the player's world.
    void requestOwnCharacterLeaderboardPage();
    void searchLeaderboardCharacter(const QString& characterName, const QString& world);
    // Throws std::runtime_error for an action or vocation outside the protocol's, and sends
    // nothing then.
    void sendTicketAction(ETournamentTicketAction action, const QString& region, quint8 vocation,
                          const QString& startingLocation);
    void sendClaimReward(quint8 itemId);
    void requestTournamentInformation();

public Q_SLOTS:
    // Server messages, as the session's queue passes them. An enumeration value outside the
    // protocol's throws, after the parts before it were stored. Virtual for the session tests'
    // recording twins.
    virtual void handleTournamentLeaderboardMessage(
        const marok::protobuf::protocol::GameserverMessageTournamentLeaderboard& Message);
    virtual void handleTournamentInformationMessage(
        const marok::protobuf::protocol::GameserverMessageTournamentInformation& Message);
    virtual void handleMessageMessage(const marok::protobuf::protocol::GameserverMessageMessage& MessageMessage);
    virtual void handleResourceBalanceMessage(
        const marok::protobuf::protocol::GameserverMessageResourceBalance& ResourceBalanceMessage);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendTournamentLeaderboard(
        const marok::protobuf::protocol::GameclientMessageTournamentLeaderboard& TournamentLeaderboardMessage);
    void sendSubscribeToUpdates(
        const marok::protobuf::protocol::GameclientMessageSubscribeToUpdates& SubscribeToUpdatesMessage);
    void sendTournamentInformation(
        const marok::protobuf::protocol::GameclientMessageTournamentInformation& TournamentInformationMessage);
    void sendTournamentTicketAction(
        const marok::protobuf::protocol::GameclientMessageTournamentTicketAction& TournamentTicketAction);
    void sendClaimTournamentReward(
        const marok::protobuf::protocol::GameclientMessageClaimTournamentReward& ClaimTournamentReward);
    // A message for the tournament dialog; it may be empty.
    void requestShowTournamentMessage(const QString& Message);

private:
    void sendSubscribeToUpdatesOf(bool subscribe, int updateType);

    std::shared_ptr<TTournamentInformationStorage> m_pTournamentInformationStorage;
    std::shared_ptr<TTournamentLeaderboardStorage> m_pTournamentLeaderboardStorage;
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> m_pTournamentLeaderboardWidgetStorage;
};

}  // namespace marok::tournament
