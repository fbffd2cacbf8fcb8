/*
 * Builds the storages and handlers behind three kinds of trade and connects them to the protocol
 * message queue. Messages from the server go from the queue to a protocol message handler, which
 * was given its storage at construction; the player's requests go from the handlers back to the
 * queue. The steps depend on each other: storages first, then protocol message handlers, then the
 * wiring, with the game-action handler needed before the client senders are connected.
 */
#include "trade/tradesessionpart.h"

#include "container/inventorycontainer.h"
#include "creatures/creaturestorage.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/queuewiring.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertradestorage.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/npctradestorage.h"
#include "trade/playertradegameactionhandler.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

namespace marok::trade {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

// Both services are kept for the life of the part, since they are handed to new handlers each time
// createProtocolMessageHandlers runs.
TTradeSessionPart::TTradeSessionPart(
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pClockService(std::move(pClockService))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

TTradeSessionPart::~TTradeSessionPart() = default;

// Makes fresh storages. Handlers built earlier keep the pointers they were given, so after a
// second run createProtocolMessageHandlers must run too, or the getters hand out storages that the
// handlers were not built with.
void TTradeSessionPart::createStorages(std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
                                       std::shared_ptr<marok::container::TInventoryContainer> pInventory,
                                       std::shared_ptr<marok::config::TSidebarOptions> pSidebarOptions)
{
    m_pNPCTradeStorage = std::make_shared<TNPCTradeStorage>(std::move(pPlayerData), std::move(pInventory),
                                                            std::move(pSidebarOptions));
    m_pPlayerTradeStorage = std::make_shared<TPlayerTradeStorage>();
    m_pCharacterTradeStorage = std::make_shared<TCharacterTradeStorage>();
}

// Reads the storage members as they are now, without a check: run before createStorages, it would
// pass null storages to the handlers.
void TTradeSessionPart::createProtocolMessageHandlers()
{
    m_pNPCTradeProtocolMessageHandler = std::make_shared<TNPCTradeProtocolMessageHandler>(
        m_pNPCTradeStorage, m_pAppearanceInstanceFactory, m_pClockService);
    m_pPlayerTradeProtocolMessageHandler = std::make_shared<TPlayerTradeProtocolMessageHandler>(
        m_pPlayerTradeStorage, m_pAppearanceInstanceFactory, m_pClockService);
    m_pCharacterTradeProtocolMessageHandler = std::make_shared<TCharacterTradeProtocolMessageHandler>(
        m_pCharacterTradeStorage);
}

// Uses just its two arguments, so it may run before or after the storages and protocol message
// handlers are made, as long as it precedes connectClientMessageSenders.
void TTradeSessionPart::createGameActionHandlers(
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pContextHelper)
{
    m_pPlayerTradeGameActionHandler = std::make_shared<TPlayerTradeGameActionHandler>(std::move(pCreatureStorage),
                                                                                      std::move(pContextHelper));
}

// Wires the server-to-client direction. Each block asks requireBuilt for its handler before
// connecting it, so a missing handler throws at that block, after the earlier blocks have already
// been connected.
void TTradeSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    {
        auto* pReceiver = requireBuilt(m_pNPCTradeProtocolMessageHandler, "m_pNPCTradeProtocolMessageHandler");
        using R = TNPCTradeProtocolMessageHandler;
        connectReceiver(pQueue, &Q::receivedNPCOfferMessage, pReceiver, &R::handleNPCOfferMessage);
        connectReceiver(pQueue, &Q::receivedPlayerGoodsMessage, pReceiver, &R::handlePlayerGoodsMessage);
        connectReceiver(pQueue, &Q::receivedResourceBalanceMessage, pReceiver, &R::handleResourceBalanceMessage);
        connectReceiver(pQueue, &Q::receivedCloseNPCTradeMessage, pReceiver, &R::handleCloseNPCTradeMessage);
        // Only the NPC trade handler is connected to the death message; the player and character
        // trade handlers below are not.
        connectReceiver(pQueue, &Q::receivedDeadMessage, pReceiver, &R::handleDeadMessage);
    }
    {
        auto* pReceiver = requireBuilt(m_pPlayerTradeProtocolMessageHandler, "m_pPlayerTradeProtocolMessageHandler");
        using R = TPlayerTradeProtocolMessageHandler;
        connectReceiver(pQueue, &Q::receivedOwnOfferMessage, pReceiver, &R::handleOwnOfferMessage);
        connectReceiver(pQueue, &Q::receivedCounterOfferMessage, pReceiver, &R::handleCounterOfferMessage);
        connectReceiver(pQueue, &Q::receivedCloseTradeMessage, pReceiver, &R::handleCloseTradeMessage);
    }
    {
        auto* pReceiver = requireBuilt(m_pCharacterTradeProtocolMessageHandler,
                                       "m_pCharacterTradeProtocolMessageHandler");
        using R = TCharacterTradeProtocolMessageHandler;
        connectReceiver(pQueue, &Q::receivedCharacterTradeConfigurationMessage, pReceiver,
                        &R::handleCharacterTradeConfigurationMessage);
    }
}

// Wires the client-to-server direction, with the handlers as senders and the queue as receiver.
// Besides the three protocol message handlers it needs the game-action handler, so
// createGameActionHandlers must have run, which connectProtocolMessageQueue does not require.
void TTradeSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    {
        auto* pSender = requireBuilt(m_pNPCTradeProtocolMessageHandler, "m_pNPCTradeProtocolMessageHandler");
        using S = TNPCTradeProtocolMessageHandler;
        connectSender(pSender, &S::sendCloseNPCTrade, pQueue, &Q::sendCloseNPCTrade);
        connectSender(pSender, &S::sendLookNPCTrade, pQueue, &Q::sendLookNPCTrade);
        connectSender(pSender, &S::sendInspectObject, pQueue, &Q::sendInspectObject);
        connectSender(pSender, &S::sendBuyObject, pQueue, &Q::sendBuyObject);
        connectSender(pSender, &S::sendSellObject, pQueue, &Q::sendSellObject);
    }
    {
        auto* pSender = requireBuilt(m_pPlayerTradeProtocolMessageHandler, "m_pPlayerTradeProtocolMessageHandler");
        using S = TPlayerTradeProtocolMessageHandler;
        connectSender(pSender, &S::sendAcceptTrade, pQueue, &Q::sendAcceptTrade);
        connectSender(pSender, &S::sendRejectTrade, pQueue, &Q::sendRejectTrade);
        connectSender(pSender, &S::sendLookTrade, pQueue, &Q::sendLookTrade);
        // The NPC trade handler feeds the same queue method, so inspect requests from both kinds
        // of trade leave by one path.
        connectSender(pSender, &S::sendInspectObject, pQueue, &Q::sendInspectObject);
    }
    {
        // The request to trade an object comes from the game-action handler; accepting, rejecting
        // and looking come from the protocol message handler above.
        connectSender(requireBuilt(m_pPlayerTradeGameActionHandler, "m_pPlayerTradeGameActionHandler"),
                      &TPlayerTradeGameActionHandler::sendTradeObject, pQueue, &Q::sendTradeObject);
    }
    {
        connectSender(requireBuilt(m_pCharacterTradeProtocolMessageHandler, "m_pCharacterTradeProtocolMessageHandler"),
                      &TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction, pQueue,
                      &Q::sendCharacterTradeConfiguration);
    }
}

// Swaps the pointer and touches no connection, so call it after createProtocolMessageHandlers,
// which would overwrite it, and before the two connect steps. A null handler makes those steps
// throw.
void TTradeSessionPart::setNPCTradeProtocolMessageHandler(
    std::shared_ptr<TNPCTradeProtocolMessageHandler> pNPCTradeProtocolMessageHandler)
{
    m_pNPCTradeProtocolMessageHandler = std::move(pNPCTradeProtocolMessageHandler);
}

void TTradeSessionPart::setPlayerTradeProtocolMessageHandler(
    std::shared_ptr<TPlayerTradeProtocolMessageHandler> pPlayerTradeProtocolMessageHandler)
{
    m_pPlayerTradeProtocolMessageHandler = std::move(pPlayerTradeProtocolMessageHandler);
}

void TTradeSessionPart::setCharacterTradeProtocolMessageHandler(
    std::shared_ptr<TCharacterTradeProtocolMessageHandler> pCharacterTradeProtocolMessageHandler)
{
    m_pCharacterTradeProtocolMessageHandler = std::move(pCharacterTradeProtocolMessageHandler);
}

// Set it after createGameActionHandlers and before connectClientMessageSenders, the one wiring
// step that reads this handler.
void TTradeSessionPart::setPlayerTradeGameActionHandler(
    std::shared_ptr<TPlayerTradeGameActionHandler> pPlayerTradeGameActionHandler)
{
    m_pPlayerTradeGameActionHandler = std::move(pPlayerTradeGameActionHandler);
}

}  // namespace marok::trade
