/*
 * Makes the two report handlers of a session and wires them to its message queue, one step for
 * what the server sends and one for what the client sends. The handlers have to exist, created or
 * set from outside, before either wiring step runs, since requireBuilt checks each pointer before
 * it is connected. The queue is only borrowed for the wiring; this class keeps no pointer to it.
 */
#include "reporting/reportingsessionpart.h"

#include "protocol/gameactioncontexthelper.h"
#include "protocol/queuewiring.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"

namespace marok::reporting {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TReportingSessionPart::TReportingSessionPart() = default;

TReportingSessionPart::~TReportingSessionPart() = default;

void TReportingSessionPart::createProtocolMessageHandlers()
{
    m_pRuleViolationProtocolMessageHandler = std::make_shared<TRuleViolationProtocolMessageHandler>(
        std::make_shared<marok::protocol::TGameActionContextHelper>());
    // No QObject parent is given, so the shared pointer alone decides how long the handler lives.
    m_pBugReportProtocolMessageHandler = std::make_shared<TBugReportProtocolMessageHandler>();
}

void TReportingSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // Only this handler takes messages from the server, so the step works without a bug-report
    // handler.
    auto* pReceiver = requireBuilt(m_pRuleViolationProtocolMessageHandler, "m_pRuleViolationProtocolMessageHandler");
    using R = TRuleViolationProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedMessageMessage, pReceiver, &R::handleMessageMessage);
    connectReceiver(pQueue, &Q::receivedTextForReportMessage, pReceiver, &R::handleTextForReportMessage);
}

void TReportingSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    {
        auto* pSender = requireBuilt(m_pRuleViolationProtocolMessageHandler, "m_pRuleViolationProtocolMessageHandler");
        using S = TRuleViolationProtocolMessageHandler;
        // In the handler this name is both the method that builds the message and the signal that
        // carries it; the signal is what gets connected.
        connectSender(pSender, &S::sendRuleViolationReport, pQueue, &Q::sendRuleViolationReport);
        connectSender(pSender, &S::sendGetTextForReport, pQueue, &Q::sendGetTextForReport);
    }
    {
        connectSender(requireBuilt(m_pBugReportProtocolMessageHandler, "m_pBugReportProtocolMessageHandler"),
                      &TBugReportProtocolMessageHandler::sendBugReport, pQueue, &Q::sendBugReport);
    }
}

// Exchanges the pointer alone. Connections made for the previous handler are not carried over, so
// a handler set after the wiring needs the connect steps run for it.
void TReportingSessionPart::setRuleViolationProtocolMessageHandler(
    std::shared_ptr<TRuleViolationProtocolMessageHandler> pRuleViolationProtocolMessageHandler)
{
    m_pRuleViolationProtocolMessageHandler = std::move(pRuleViolationProtocolMessageHandler);
}

void TReportingSessionPart::setBugReportProtocolMessageHandler(
    std::shared_ptr<TBugReportProtocolMessageHandler> pBugReportProtocolMessageHandler)
{
    m_pBugReportProtocolMessageHandler = std::move(pBugReportProtocolMessageHandler);
}

}  // namespace marok::reporting
