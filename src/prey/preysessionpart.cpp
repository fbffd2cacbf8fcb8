/*
 * Builds the prey objects of a session in dependent steps and wires the protocol handler to the
 * message queue. The storages go into the protocol handler and that handler into the game-action
 * handler, so the steps run in that order, with the wiring after the protocol handler exists. Each
 * step passes on the pointers held at that moment: running createStorages again without the next
 * step leaves the protocol handler working on the earlier storages.
 */
#include "prey/preysessionpart.h"

#include "prey/preygameactionhandler.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"
#include "protocol/queuewiring.h"

namespace marok::prey {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TPreySessionPart::TPreySessionPart(
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClock, TPreyMonsterLookup monsterLookup)
    : m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClock(std::move(pClock))
    , m_monsterLookup(std::move(monsterLookup))
{
}

TPreySessionPart::~TPreySessionPart() = default;

void TPreySessionPart::createStorages()
{
    m_pPreyStorage = std::make_shared<TPreyStorage>(m_pClock, m_monsterLookup);
    m_pPreyHuntingTaskStorage = std::make_shared<TPreyHuntingTaskStorage>(m_pClock);
}

// Needs createStorages first, because the handler keeps the storage pointers it is given here and
// dereferences them when messages arrive.
void TPreySessionPart::createProtocolMessageHandlers()
{
    m_pPreyProtocolMessageHandler = std::make_shared<TPreyProtocolMessageHandler>(
        m_pPreyStorage, m_pPreyHuntingTaskStorage, m_pAppearanceInstanceFactory, m_monsterLookup);
}

void TPreySessionPart::createGameActionHandlers()
{
    m_pPreyGameActionHandler = std::make_shared<TPreyGameActionHandler>(m_pPreyProtocolMessageHandler);
}

void TPreySessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // Checked before the first connection, so a throw leaves nothing half wired.
    auto* pReceiver = requireBuilt(m_pPreyProtocolMessageHandler, "m_pPreyProtocolMessageHandler");
    using R = TPreyProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedPreyTimeLeftMessage, pReceiver, &R::handlePreyTimeLeftMessage);
    connectReceiver(pQueue, &Q::receivedPreyDataMessage, pReceiver, &R::handlePreyDataMessage);
    connectReceiver(pQueue, &Q::receivedPreyPricesMessage, pReceiver, &R::handlePreyPricesMessage);
    connectReceiver(pQueue, &Q::receivedResourceBalanceMessage, pReceiver, &R::handleResourceBalanceMessage);
    connectReceiver(pQueue, &Q::receivedShowMessageDialogMessage, pReceiver, &R::handleShowMessageDialogMessage);
    connectReceiver(pQueue, &Q::receivedPreyHuntingTaskBaseDataMessage, pReceiver,
                    &R::handlePreyHuntingTaskBaseDataMessage);
    connectReceiver(pQueue, &Q::receivedPreyHuntingTaskDataMessage, pReceiver, &R::handlePreyHuntingTaskDataMessage);
}

// The opposite direction to connectProtocolMessageQueue: here the handler's signals are the source
// and the queue is the target.
void TPreySessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pSender = requireBuilt(m_pPreyProtocolMessageHandler, "m_pPreyProtocolMessageHandler");
    using S = TPreyProtocolMessageHandler;
    connectSender(pSender, &S::sendPreyAction, pQueue, &Q::sendPreyAction);
    connectSender(pSender, &S::sendPreyHuntingTaskAction, pQueue, &Q::sendPreyHuntingTaskAction);
}

// Swaps the pointer and nothing else. Existing queue connections are not moved, and a game-action
// handler built earlier was given the previous protocol handler.
void TPreySessionPart::setPreyProtocolMessageHandler(
    std::shared_ptr<TPreyProtocolMessageHandler> pPreyProtocolMessageHandler)
{
    m_pPreyProtocolMessageHandler = std::move(pPreyProtocolMessageHandler);
}

// Neither connect step reads this pointer, so the replacement shows only through
// getPreyGameActionHandler, until createGameActionHandlers overwrites it.
void TPreySessionPart::setPreyGameActionHandler(std::shared_ptr<TPreyGameActionHandler> pPreyGameActionHandler)
{
    m_pPreyGameActionHandler = std::move(pPreyGameActionHandler);
}

}  // namespace marok::prey
