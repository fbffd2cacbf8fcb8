#include "tournament/tournamentprotocolmessagehandler.h"

namespace marok::tournament {

TTournamentProtocolMessageHandler::TTournamentProtocolMessageHandler(
    std::shared_ptr<TTournamentInformationStorage> pTournamentInformationStorage,
    std::shared_ptr<TTournamentLeaderboardStorage> pTournamentLeaderboardStorage,
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> pTournamentLeaderboardWidgetStorage, QObject* pParent)
    : QObject(pParent)
    , m_pTournamentInformationStorage(std::move(pTournamentInformationStorage))
    , m_pTournamentLeaderboardStorage(std::move(pTournamentLeaderboardStorage))
    , m_pTournamentLeaderboardWidgetStorage(std::move(pTournamentLeaderboardWidgetStorage))
{
}

TTournamentProtocolMessageHandler::~TTournamentProtocolMessageHandler() = default;

void TTournamentProtocolMessageHandler::handleTournamentInformationMessage(
    const marok::protobuf::protocol::GameserverMessageTournamentInformation&)
{
}

void TTournamentProtocolMessageHandler::handleTournamentLeaderboardMessage(
    const marok::protobuf::protocol::GameserverMessageTournamentLeaderboard&)
{
}

void TTournamentProtocolMessageHandler::handleResourceBalanceMessage(
    const marok::protobuf::protocol::GameserverMessageResourceBalance&)
{
}

void TTournamentProtocolMessageHandler::handleMessageMessage(const marok::protobuf::protocol::GameserverMessageMessage&)
{
}

}  // namespace marok::tournament
