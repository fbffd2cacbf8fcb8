/*
 * Builds the tournament objects of a session and wires them to the protocol message queue. The
 * order matters: the storages come first because the handler receives them in its constructor, and
 * the handler has to exist before either connect method runs. Afterwards server messages go from
 * the queue through the handler into the storages, while requests leave as signals of the handler
 * and go to the queue.
 */
#include "tournament/tournamentsessionpart.h"

#include "protocol/queuewiring.h"
#include "shared/clock/clockservice.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentleaderboardwidgetstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

namespace marok::tournament {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TTournamentSessionPart::TTournamentSessionPart() = default;

TTournamentSessionPart::~TTournamentSessionPart() = default;

void TTournamentSessionPart::createStorages()
{
    // Tournament times are wall-clock times, also while a session dump plays back.
    m_pTournamentInformationStorage = std::make_shared<TTournamentInformationStorage>(
        std::make_shared<::shared::TClockService>());
    m_pTournamentLeaderboardStorage = std::make_shared<TTournamentLeaderboardStorage>();
    m_pTournamentLeaderboardWidgetStorage = std::make_shared<TTournamentLeaderboardWidgetStorage>();
}

// Run before createStorages, this would give the handler null storages for good, since it takes
// them only in its constructor.
void TTournamentSessionPart::createProtocolMessageHandlers()
{
    m_pTournamentProtocolMessageHandler = std::make_shared<TTournamentProtocolMessageHandler>(
        m_pTournamentInformationStorage, m_pTournamentLeaderboardStorage, m_pTournamentLeaderboardWidgetStorage);
}

void TTournamentSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // The connections are made to the handler held at this moment; one that is set later gets no
    // messages through them.
    auto* pReceiver = requireBuilt(m_pTournamentProtocolMessageHandler, "m_pTournamentProtocolMessageHandler");
    using R = TTournamentProtocolMessageHandler;
    // The slots are virtual, so these member pointers reach the overrides when the handler is of a
    // derived class.
    connectReceiver(pQueue, &Q::receivedTournamentInformationMessage, pReceiver,
                    &R::handleTournamentInformationMessage);
    connectReceiver(pQueue, &Q::receivedTournamentLeaderboardMessage, pReceiver,
                    &R::handleTournamentLeaderboardMessage);
    // Balances and chat messages are not limited to tournaments; the handler picks out its own by
    // resource type and chat mode.
    connectReceiver(pQueue, &Q::receivedResourceBalanceMessage, pReceiver, &R::handleResourceBalanceMessage);
    connectReceiver(pQueue, &Q::receivedMessageMessage, pReceiver, &R::handleMessageMessage);
}

void TTournamentSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pSender = requireBuilt(m_pTournamentProtocolMessageHandler, "m_pTournamentProtocolMessageHandler");
    using S = TTournamentProtocolMessageHandler;
    // Each request signal needs its own line here, otherwise the handler emits it and the queue
    // never gets the message.
    connectSender(pSender, &S::sendTournamentLeaderboard, pQueue, &Q::sendTournamentLeaderboard);
    connectSender(pSender, &S::sendSubscribeToUpdates, pQueue, &Q::sendSubscribeToUpdates);
    connectSender(pSender, &S::sendTournamentInformation, pQueue, &Q::sendTournamentInformation);
    connectSender(pSender, &S::sendTournamentTicketAction, pQueue, &Q::sendTournamentTicketAction);
    connectSender(pSender, &S::sendClaimTournamentReward, pQueue, &Q::sendClaimTournamentReward);
}

// Puts another handler in place, such as one of a derived class. Call it after
// createProtocolMessageHandlers, which would replace it again, and before the connect methods.
void TTournamentSessionPart::setTournamentProtocolMessageHandler(
    std::shared_ptr<TTournamentProtocolMessageHandler> pTournamentProtocolMessageHandler)
{
    m_pTournamentProtocolMessageHandler = std::move(pTournamentProtocolMessageHandler);
}

}  // namespace marok::tournament
