/*
 * Builds the exiva options objects of a session and wires the protocol message handler to the
 * message queue in both directions. The order is storage, protocol message handler, game-action
 * handler, then the connections, because each constructor receives the pointers that exist at that
 * moment. Objects share ownership through shared pointers.
 */
#include "exivaoptions/exivaoptionssessionpart.h"

#include "exivaoptions/exivaoptionsgameactionhandler.h"
#include "exivaoptions/exivaoptionsprotocolmessagehandler.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "protocol/queuewiring.h"

namespace marok::exivaoptions {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TExivaOptionsSessionPart::TExivaOptionsSessionPart() = default;

TExivaOptionsSessionPart::~TExivaOptionsSessionPart() = default;

void TExivaOptionsSessionPart::createStorages()
{
    // Running this again does not redirect handlers built earlier; they hold the former storage
    // until they are rebuilt too.
    m_pExivaOptionsStorage = std::make_shared<TExivaOptionsStorage>();
}

void TExivaOptionsSessionPart::createProtocolMessageHandlers()
{
    // createStorages must have run, since the handler keeps this pointer and dereferences it on
    // every options update.
    m_pExivaOptionsProtocolMessageHandler = std::make_shared<TExivaOptionsProtocolMessageHandler>(
        m_pExivaOptionsStorage);
}

void TExivaOptionsSessionPart::createGameActionHandlers()
{
    m_pExivaOptionsGameActionHandler = std::make_shared<TExivaOptionsGameActionHandler>(
        m_pExivaOptionsProtocolMessageHandler, m_pExivaOptionsStorage);
}

void TExivaOptionsSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // Checked before the first connection, so a missing handler leaves nothing half wired.
    auto* pReceiver = requireBuilt(m_pExivaOptionsProtocolMessageHandler, "m_pExivaOptionsProtocolMessageHandler");
    using R = TExivaOptionsProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedExivaSuppressedMessage, pReceiver, &R::handleExivaSuppressedMessage);
    connectReceiver(pQueue, &Q::receivedUpdateExivaOptionsMessage, pReceiver, &R::handleUpdateExivaOptionsMessage);
}

void TExivaOptionsSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    connectSender(requireBuilt(m_pExivaOptionsProtocolMessageHandler, "m_pExivaOptionsProtocolMessageHandler"),
                  &TExivaOptionsProtocolMessageHandler::sendSetExivaOptions, pQueue, &Q::sendSetExivaOptions);
}

void TExivaOptionsSessionPart::setExivaOptionsProtocolMessageHandler(
    std::shared_ptr<TExivaOptionsProtocolMessageHandler> pExivaOptionsProtocolMessageHandler)
{
    // A game-action handler that already exists keeps the handler it was built with, so replace
    // this one before createGameActionHandlers if both should use it.
    m_pExivaOptionsProtocolMessageHandler = std::move(pExivaOptionsProtocolMessageHandler);
}

void TExivaOptionsSessionPart::setExivaOptionsGameActionHandler(
    std::shared_ptr<TExivaOptionsGameActionHandler> pExivaOptionsGameActionHandler)
{
    m_pExivaOptionsGameActionHandler = std::move(pExivaOptionsGameActionHandler);
}

}  // namespace marok::exivaoptions
