/*
 * Builds the team finder's storage and message handler and joins the handler to the protocol queue
 * in both directions. Received leader and member messages go from the queue to the handler, and
 * the handler's assemble and join requests go back out through the queue. The storage must be
 * created first because the handler is constructed with it, and both connect steps need the
 * handler.
 */
#include "teamfinder/teamfindersessionpart.h"

#include "protocol/queuewiring.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"

namespace marok::teamfinder {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TTeamFinderSessionPart::TTeamFinderSessionPart() = default;

TTeamFinderSessionPart::~TTeamFinderSessionPart() = default;

void TTeamFinderSessionPart::createStorages()
{
    m_pTeamFinderStorage = std::make_shared<TTeamFinderStorage>();
}

void TTeamFinderSessionPart::createProtocolMessageHandlers()
{
    // The handler is given the storage pointer held at this moment. Running createStorages again
    // later replaces the member but does not hand the new storage to this handler, so the handler
    // must then be rebuilt too.
    m_pTeamFinderProtocolMessageHandler = std::make_shared<TTeamFinderProtocolMessageHandler>(m_pTeamFinderStorage);
}

void TTeamFinderSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pReceiver = requireBuilt(m_pTeamFinderProtocolMessageHandler, "m_pTeamFinderProtocolMessageHandler");
    using R = TTeamFinderProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedTeamFinderTeamLeaderMessage, pReceiver, &R::handleTeamFinderTeamLeaderMessage);
    connectReceiver(pQueue, &Q::receivedTeamFinderTeamMemberMessage, pReceiver, &R::handleTeamFinderTeamMemberMessage);
}

void TTeamFinderSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pSender = requireBuilt(m_pTeamFinderProtocolMessageHandler, "m_pTeamFinderProtocolMessageHandler");
    using S = TTeamFinderProtocolMessageHandler;
    connectSender(pSender, &S::sendTeamFinderAssembleTeam, pQueue, &Q::sendTeamFinderAssembleTeam);
    connectSender(pSender, &S::sendTeamFinderJoinTeam, pQueue, &Q::sendTeamFinderJoinTeam);
}

void TTeamFinderSessionPart::setTeamFinderProtocolMessageHandler(
    std::shared_ptr<TTeamFinderProtocolMessageHandler> pTeamFinderProtocolMessageHandler)
{
    // No wiring happens here, so a handler set after the connect steps is not connected until they
    // run again.
    m_pTeamFinderProtocolMessageHandler = std::move(pTeamFinderProtocolMessageHandler);
}

}  // namespace marok::teamfinder
