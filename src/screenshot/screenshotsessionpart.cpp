/*
 * Builds a session's handler for screenshot events and connects it to the protocol message queue.
 * A handler must have been created or set before connectProtocolMessageQueue runs, since that call
 * wires whichever one is held at the moment.
 */
#include "screenshot/screenshotsessionpart.h"

#include "protocol/queuewiring.h"
#include "screenshot/screenshotprotocolmessagehandler.h"

namespace marok::screenshot {

using marok::protocol::connectReceiver;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TScreenshotSessionPart::TScreenshotSessionPart() = default;

TScreenshotSessionPart::~TScreenshotSessionPart() = default;

void TScreenshotSessionPart::createProtocolMessageHandlers()
{
    // Replaces this part's reference only; a caller that fetched the earlier handler still keeps
    // it alive.
    m_pScreenshotProtocolMessageHandler = std::make_shared<TScreenshotProtocolMessageHandler>();
}

void TScreenshotSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pReceiver = requireBuilt(m_pScreenshotProtocolMessageHandler, "m_pScreenshotProtocolMessageHandler");
    using R = TScreenshotProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedScreenshotEventMessage, pReceiver, &R::handleScreenshotEventMessage);
}

void TScreenshotSessionPart::setScreenshotProtocolMessageHandler(
    std::shared_ptr<TScreenshotProtocolMessageHandler> pScreenshotProtocolMessageHandler)
{
    // Nothing is connected here: a handler set after the wiring receives no messages until
    // connectProtocolMessageQueue runs again.
    m_pScreenshotProtocolMessageHandler = std::move(pScreenshotProtocolMessageHandler);
}

}  // namespace marok::screenshot
