/*
 * Builds the hint handler and connects it to the session's message queue.
 * createProtocolMessageHandlers or the setter has to run before connectProtocolMessageQueue, which
 * wires the handler held at that moment; a handler set later gets no messages through this class
 * until the wiring runs again.
 */
#include "tutorial/tutorialsessionpart.h"

#include "protocol/queuewiring.h"
#include "tutorial/tutorialprotocolmessagehandler.h"

namespace marok::tutorial {

using marok::protocol::connectReceiver;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TTutorialSessionPart::TTutorialSessionPart() = default;

TTutorialSessionPart::~TTutorialSessionPart() = default;

void TTutorialSessionPart::createProtocolMessageHandlers()
{
    // The handler gets no QObject parent, so the shared pointers alone own it.
    m_pTutorialProtocolMessageHandler = std::make_shared<TTutorialProtocolMessageHandler>();
}

void TTutorialSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pReceiver = requireBuilt(m_pTutorialProtocolMessageHandler, "m_pTutorialProtocolMessageHandler");
    using R = TTutorialProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedTutorialHintMessage, pReceiver, &R::handleTutorialHintMessage);
}

void TTutorialSessionPart::setTutorialProtocolMessageHandler(
    std::shared_ptr<TTutorialProtocolMessageHandler> pTutorialProtocolMessageHandler)
{
    m_pTutorialProtocolMessageHandler = std::move(pTutorialProtocolMessageHandler);
}

}  // namespace marok::tutorial
