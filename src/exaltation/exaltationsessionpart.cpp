/*
 * Builds the forge's objects for one session and joins them to the message queue. The order
 * matters: the storage comes first, then the protocol message handler that receives it, then the
 * game-action handler that receives both, because each step passes on the pointers held at that
 * moment. The two connect steps wire whichever protocol message handler is held when they run, one
 * for incoming messages and one for outgoing requests.
 */
#include "exaltation/exaltationsessionpart.h"

#include "exaltation/exaltationgameactionhandler.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "protocol/queuewiring.h"

namespace marok::exaltation {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

// All three pointers start null; nothing exists until the create steps or the setters fill them.
TExaltationSessionPart::TExaltationSessionPart() = default;

TExaltationSessionPart::~TExaltationSessionPart() = default;

void TExaltationSessionPart::createStorages()
{
    // Handlers built earlier were given the previous storage, so run the later steps again after
    // this one.
    m_pExaltationStorage = std::make_shared<TExaltationStorage>();
}

void TExaltationSessionPart::createProtocolMessageHandlers()
{
    // Passes the current storage pointer even if it is null, which is why createStorages must come
    // first.
    m_pExaltationProtocolMessageHandler = std::make_shared<TExaltationProtocolMessageHandler>(m_pExaltationStorage);
}

void TExaltationSessionPart::createGameActionHandlers()
{
    m_pExaltationGameActionHandler = std::make_shared<TExaltationGameActionHandler>(m_pExaltationProtocolMessageHandler,
                                                                                    m_pExaltationStorage);
}

void TExaltationSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // Checked before the first connection, so a missing handler throws without leaving the queue
    // half wired.
    auto* pReceiver = requireBuilt(m_pExaltationProtocolMessageHandler, "m_pExaltationProtocolMessageHandler");
    using R = TExaltationProtocolMessageHandler;
    // Handler slots are virtual, so a subclass put in by setExaltationProtocolMessageHandler
    // receives the messages in its overrides.
    connectReceiver(pQueue, &Q::receivedResourceBalanceMessage, pReceiver, &R::handleResourceBalanceMessage);
    connectReceiver(pQueue, &Q::receivedExaltationBaseDataMessage, pReceiver, &R::handleExaltationBaseDataMessage);
    connectReceiver(pQueue, &Q::receivedCloseExaltationDialogMessage, pReceiver,
                    &R::handleCloseExaltationDialogMessage);
    connectReceiver(pQueue, &Q::receivedExaltationDialogRefreshMessage, pReceiver,
                    &R::handleExaltationDialogRefreshMessage);
    connectReceiver(pQueue, &Q::receivedExaltationHistoryMessage, pReceiver, &R::handleExaltationHistoryMessage);
    connectReceiver(pQueue, &Q::receivedExaltationResultMessage, pReceiver, &R::handleExaltationResultMessage);
    connectReceiver(pQueue, &Q::receivedShowMessageDialogMessage, pReceiver, &R::handleShowMessageDialogMessage);
}

void TExaltationSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pSender = requireBuilt(m_pExaltationProtocolMessageHandler, "m_pExaltationProtocolMessageHandler");
    using S = TExaltationProtocolMessageHandler;
    // The direction turns round here: the handler's signals are the source and the queue is the
    // target.
    connectSender(pSender, &S::sendExaltationAction, pQueue, &Q::sendExaltationAction);
    connectSender(pSender, &S::sendOpenExaltationHistory, pQueue, &Q::sendOpenExaltationHistory);
}

void TExaltationSessionPart::setExaltationStorage(std::shared_ptr<TExaltationStorage> pExaltationStorage)
{
    m_pExaltationStorage = std::move(pExaltationStorage);
}

// Only swaps the pointer. Existing connections and a game-action handler built earlier are not
// updated, so call it before createGameActionHandlers and the connect steps.
void TExaltationSessionPart::setExaltationProtocolMessageHandler(
    std::shared_ptr<TExaltationProtocolMessageHandler> pExaltationProtocolMessageHandler)
{
    m_pExaltationProtocolMessageHandler = std::move(pExaltationProtocolMessageHandler);
}

void TExaltationSessionPart::setExaltationGameActionHandler(
    std::shared_ptr<TExaltationGameActionHandler> pExaltationGameActionHandler)
{
    m_pExaltationGameActionHandler = std::move(pExaltationGameActionHandler);
}

}  // namespace marok::exaltation
