/*
 * Builds one session's daily reward objects and wires the protocol message handler to the message
 * queue in both directions. The steps depend on each other: createStorages comes first,
 * createProtocolMessageHandlers uses that storage, and createGameActionHandlers uses both results.
 * Each step reads the member pointers as they stand when it runs, so a replacement through a
 * setter reaches only what is built or wired afterwards. Both wiring steps use the message handler
 * alone, and neither the storage nor the game-action handler is connected here.
 */
#include "dailyreward/dailyrewardsessionpart.h"

#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardgameactionhandler.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardstorage.h"
#include "protocol/queuewiring.h"

namespace marok::dailyreward {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TDailyRewardSessionPart::TDailyRewardSessionPart(
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

TDailyRewardSessionPart::~TDailyRewardSessionPart() = default;

void TDailyRewardSessionPart::createStorages()
{
    // Handlers built earlier were given the former storage, so running this again calls for the
    // later building steps as well.
    m_pDailyRewardStorage = std::make_shared<TDailyRewardStorage>();
}

void TDailyRewardSessionPart::createProtocolMessageHandlers(
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectInfos)
{
    // The storage and factory pointers are copied because this part goes on using them, while the
    // object infos are moved on since no member keeps them.
    m_pDailyRewardProtocolMessageHandler = std::make_shared<TDailyRewardProtocolMessageHandler>(
        m_pDailyRewardStorage, m_pAppearanceInstanceFactory, std::move(pObjectInfos));
}

void TDailyRewardSessionPart::createGameActionHandlers(
    std::shared_ptr<marok::game::IPlayerProgressProvider> pPlayerData)
{
    // The message handler is handed over as it is now; replacing it later does not reach a
    // game-action handler that already exists.
    m_pDailyRewardGameActionHandler = std::make_shared<TDailyRewardGameActionHandler>(
        m_pDailyRewardProtocolMessageHandler, m_pDailyRewardStorage, std::move(pPlayerData));
}

void TDailyRewardSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // Fetched before the first connect, so a missing handler throws while the queue still has no
    // connection from this call.
    auto* pReceiver = requireBuilt(m_pDailyRewardProtocolMessageHandler, "m_pDailyRewardProtocolMessageHandler");
    using R = TDailyRewardProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedRestingAreaStateMessage, pReceiver, &R::handleRestingAreaStateMessage);
    connectReceiver(pQueue, &Q::receivedOpenRewardWallMessage, pReceiver, &R::handleOpenRewardWallMessage);
    connectReceiver(pQueue, &Q::receivedCloseRewardWallMessage, pReceiver, &R::handleCloseRewardWallMessage);
    connectReceiver(pQueue, &Q::receivedResourceBalanceMessage, pReceiver, &R::handleResourceBalanceMessage);
    connectReceiver(pQueue, &Q::receivedDailyRewardBasicMessage, pReceiver, &R::handleDailyRewardBasicMessage);
    connectReceiver(pQueue, &Q::receivedDailyRewardHistoryMessage, pReceiver, &R::handleDailyRewardHistoryMessage);
    connectReceiver(pQueue, &Q::receivedDailyRewardCollectionStateMessage, pReceiver,
                    &R::handleDailyRewardCollectionStateMessage);
    connectReceiver(pQueue, &Q::receivedShowMessageDialogMessage, pReceiver, &R::handleShowMessageDialogMessage);
}

void TDailyRewardSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pSender = requireBuilt(m_pDailyRewardProtocolMessageHandler, "m_pDailyRewardProtocolMessageHandler");
    using S = TDailyRewardProtocolMessageHandler;
    // The direction is reversed here: the handler is the sending side and the queue the receiving
    // one.
    connectSender(pSender, &S::sendOpenRewardWall, pQueue, &Q::sendOpenRewardWall);
    connectSender(pSender, &S::sendDailyRewardHistory, pQueue, &Q::sendDailyRewardHistory);
    connectSender(pSender, &S::sendCollectDailyReward, pQueue, &Q::sendCollectDailyReward);
}

void TDailyRewardSessionPart::setDailyRewardStorage(std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage)
{
    m_pDailyRewardStorage = std::move(pDailyRewardStorage);
}

void TDailyRewardSessionPart::setDailyRewardProtocolMessageHandler(
    std::shared_ptr<TDailyRewardProtocolMessageHandler> pDailyRewardProtocolMessageHandler)
{
    // Only the member changes. Connections made for the former handler are not moved, so the
    // wiring steps have to run after this call to reach the new one.
    m_pDailyRewardProtocolMessageHandler = std::move(pDailyRewardProtocolMessageHandler);
}

void TDailyRewardSessionPart::setDailyRewardGameActionHandler(
    std::shared_ptr<TDailyRewardGameActionHandler> pDailyRewardGameActionHandler)
{
    m_pDailyRewardGameActionHandler = std::move(pDailyRewardGameActionHandler);
}

}  // namespace marok::dailyreward
