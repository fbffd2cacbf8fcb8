/*
 * Builds the market objects of a session and wires them to the message queue. The steps depend on
 * each other: the storage goes into the protocol message handler, and that into the game action
 * handler, before the queue is connected. Each step passes on the pointer held at that moment, so
 * running an earlier step again does not update objects already built from its old result.
 */
#include "market/marketsessionpart.h"

#include "market/marketgameactionhandler.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "protocol/queuewiring.h"

namespace marok::market {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TMarketSessionPart::TMarketSessionPart(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager)
    : m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TMarketSessionPart::~TMarketSessionPart() = default;

void TMarketSessionPart::createStorages(std::shared_ptr<marok::game::IPlayerGoldBalanceProvider> pPlayerData)
{
    m_pMarketStorage = std::make_shared<TMarketStorage>(m_pAppearancesManager, std::move(pPlayerData));
}

// Run before createStorages, this would hand the handler a null storage.
void TMarketSessionPart::createProtocolMessageHandlers()
{
    m_pMarketProtocolMessageHandler = std::make_shared<TMarketProtocolMessageHandler>(m_pMarketStorage);
}

void TMarketSessionPart::createGameActionHandlers()
{
    m_pMarketGameActionHandler = std::make_shared<TMarketGameActionHandler>(m_pMarketProtocolMessageHandler);
}

// The same protocol message handler receives the server's messages here and sends the player's
// requests in connectClientMessageSenders.
void TMarketSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pReceiver = requireBuilt(m_pMarketProtocolMessageHandler, "m_pMarketProtocolMessageHandler");
    using R = TMarketProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedMarketEnterMessage, pReceiver, &R::handleMarketEnterMessage);
    connectReceiver(pQueue, &Q::receivedMarketLeaveMessage, pReceiver, &R::handleMarketLeaveMessage);
    connectReceiver(pQueue, &Q::receivedMarketDetailMessage, pReceiver, &R::handleMarketDetailMessage);
    connectReceiver(pQueue, &Q::receivedMarketBrowseMessage, pReceiver, &R::handleMarketBrowseMessage);
    // This signal is not specific to the market; the handler itself picks out the mode it wants.
    connectReceiver(pQueue, &Q::receivedMessageMessage, pReceiver, &R::handleMessageMessage);
}

void TMarketSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pSender = requireBuilt(m_pMarketProtocolMessageHandler, "m_pMarketProtocolMessageHandler");
    using S = TMarketProtocolMessageHandler;
    connectSender(pSender, &S::sendMarketLeave, pQueue, &Q::sendMarketLeave);
    connectSender(pSender, &S::sendMarketBrowse, pQueue, &Q::sendMarketBrowse);
    connectSender(pSender, &S::sendMarketCancel, pQueue, &Q::sendMarketCancel);
    connectSender(pSender, &S::sendMarketAccept, pQueue, &Q::sendMarketAccept);
    connectSender(pSender, &S::sendMarketCreate, pQueue, &Q::sendMarketCreate);
}

// Best called before createGameActionHandlers: a game action handler already built keeps the
// former protocol message handler.
void TMarketSessionPart::setMarketProtocolMessageHandler(
    std::shared_ptr<TMarketProtocolMessageHandler> pMarketProtocolMessageHandler)
{
    m_pMarketProtocolMessageHandler = std::move(pMarketProtocolMessageHandler);
}

// Changes what the getter returns; neither of the two connect methods uses this handler.
void TMarketSessionPart::setMarketGameActionHandler(std::shared_ptr<TMarketGameActionHandler> pMarketGameActionHandler)
{
    m_pMarketGameActionHandler = std::move(pMarketGameActionHandler);
}

}  // namespace marok::market
