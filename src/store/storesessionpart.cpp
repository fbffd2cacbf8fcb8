/*
 * Builds the store objects of a session and wires them to the protocol message queue. The storage
 * goes into the protocol handler and the protocol handler into the game-action handler, so the
 * building steps have to run in that order, and both wiring calls come after the protocol handler
 * is built. Once wired, server messages flow from the queue into the protocol handler, and its
 * outgoing requests flow back into the queue.
 */
#include "store/storesessionpart.h"

#include "market/marketstorage.h"
#include "protocol/queuewiring.h"
#include "store/storegameactionhandler.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"

namespace marok::store {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TStoreSessionPart::TStoreSessionPart() = default;

TStoreSessionPart::~TStoreSessionPart() = default;

void TStoreSessionPart::createStorages()
{
    m_pStoreStorage = std::make_shared<TStoreStorage>();
}

void TStoreSessionPart::createProtocolMessageHandlers(std::shared_ptr<marok::market::TMarketStorage> pMarketStorage)
{
    // The handler gets a share of whatever m_pStoreStorage holds now. Before createStorages that
    // is an empty pointer; after a second createStorages the handler has to be rebuilt too, or it
    // stays with the earlier storage.
    m_pStoreProtocolMessageHandler = std::make_shared<TStoreProtocolMessageHandler>(m_pStoreStorage,
                                                                                    std::move(pMarketStorage));
}

void TStoreSessionPart::createGameActionHandlers()
{
    // Reads the member at call time, so a handler put in by setStoreProtocolMessageHandler before
    // this step is the one passed on.
    m_pStoreGameActionHandler = std::make_shared<TStoreGameActionHandler>(m_pStoreProtocolMessageHandler);
}

void TStoreSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // Checked before the first connection, so a missing handler stops the wiring as a whole
    // instead of leaving it half done.
    auto* pReceiver = requireBuilt(m_pStoreProtocolMessageHandler, "m_pStoreProtocolMessageHandler");
    using R = TStoreProtocolMessageHandler;
    // Each line pairs a received signal with the handle slot of the same message; a further server
    // message needs its own line here to reach the handler through this wiring.
    connectReceiver(pQueue, &Q::receivedLoginSuccessMessage, pReceiver, &R::handleLoginSuccessMessage);
    connectReceiver(pQueue, &Q::receivedStoreCategoriesMessage, pReceiver, &R::handleStoreCategoriesMessage);
    connectReceiver(pQueue, &Q::receivedStoreOffersMessage, pReceiver, &R::handleStoreOffersMessage);
    connectReceiver(pQueue, &Q::receivedRequestPurchaseDataMessage, pReceiver, &R::handleRequestPurchaseDataMessage);
    connectReceiver(pQueue, &Q::receivedCreditBalanceMessage, pReceiver, &R::handleCreditBalanceMessage);
    connectReceiver(pQueue, &Q::receivedUpdatingShopBalanceMessage, pReceiver, &R::handleUpdatingShopBalanceMessage);
    connectReceiver(pQueue, &Q::receivedTransactionHistoryMessage, pReceiver, &R::handleTransactionHistoryMessage);
    connectReceiver(pQueue, &Q::receivedStoreSuccessMessage, pReceiver, &R::handleStoreSuccessMessage);
    connectReceiver(pQueue, &Q::receivedStoreErrorMessage, pReceiver, &R::handleStoreErrorMessage);
    connectReceiver(pQueue, &Q::receivedSetStoreButtonDeeplinkMessage, pReceiver,
                    &R::handleSetStoreButtonDeeplinkMessage);
    connectReceiver(pQueue, &Q::receivedStoreButtonIndicatorsMessage, pReceiver,
                    &R::handleStoreButtonIndicatorsMessage);
    connectReceiver(pQueue, &Q::receivedOfferDescriptionMessage, pReceiver, &R::handleOfferDescriptionMessage);
    connectReceiver(pQueue, &Q::receivedTransactionDetailsMessage, pReceiver, &R::handleTransactionDetailsMessage);
}

void TStoreSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // The handler that receives is also the sender. Replacing it between the two wiring calls
    // would split the traffic over two objects.
    auto* pSender = requireBuilt(m_pStoreProtocolMessageHandler, "m_pStoreProtocolMessageHandler");
    using S = TStoreProtocolMessageHandler;
    connectSender(pSender, &S::sendRequestStoreCategories, pQueue, &Q::sendRequestStoreCategories);
    connectSender(pSender, &S::sendRequestStoreOffers, pQueue, &Q::sendRequestStoreOffers);
    connectSender(pSender, &S::sendBuyStoreOffer, pQueue, &Q::sendBuyStoreOffer);
    connectSender(pSender, &S::sendOpenTransactionHistory, pQueue, &Q::sendOpenTransactionHistory);
    connectSender(pSender, &S::sendGetTransactionHistory, pQueue, &Q::sendGetTransactionHistory);
    connectSender(pSender, &S::sendTransferCurrency, pQueue, &Q::sendTransferCurrency);
    connectSender(pSender, &S::sendStoreEvent, pQueue, &Q::sendStoreEvent);
    connectSender(pSender, &S::sendGetOfferDescription, pQueue, &Q::sendGetOfferDescription);
    // The one pair whose names differ: a request for transaction details leaves through the
    // queue's sendOpenTransactionDetails.
    connectSender(pSender, &S::sendRequestTransactionDetails, pQueue, &Q::sendOpenTransactionDetails);
}

void TStoreSessionPart::setStoreProtocolMessageHandler(
    std::shared_ptr<TStoreProtocolMessageHandler> pStoreProtocolMessageHandler)
{
    // Changes only this member: a game-action handler already built and connections already made
    // were given the previous object.
    m_pStoreProtocolMessageHandler = std::move(pStoreProtocolMessageHandler);
}

void TStoreSessionPart::setStoreGameActionHandler(std::shared_ptr<TStoreGameActionHandler> pStoreGameActionHandler)
{
    m_pStoreGameActionHandler = std::move(pStoreGameActionHandler);
}

}  // namespace marok::store
