/*
 * Builds the quest log objects of a session and wires them to the message queue in separate steps.
 * Both handlers share one storage, so what the protocol handler writes from server messages is
 * what the action handler reads when it builds a tracking request. Incoming messages run from the
 * queue to the protocol handler, and outgoing ones run from the signals of both handlers to the
 * queue. The create steps come before the connect steps, because the wiring uses the handlers held
 * at that moment.
 */
#include "questlog/questlogsessionpart.h"

#include "protocol/queuewiring.h"
#include "questlog/questloggameactionhandler.h"
#include "questlog/questlogprotocolmessagehandler.h"
#include "questlog/questlogstorage.h"

namespace marok::questlog {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TQuestLogSessionPart::TQuestLogSessionPart(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
    // Made here and not in a later step because both handlers take it when they are built, and so
    // that getQuestLogStorage has an object to answer from the start.
    m_pQuestLogStorage = std::make_shared<TQuestLogStorage>();
}

TQuestLogSessionPart::~TQuestLogSessionPart() = default;

void TQuestLogSessionPart::createProtocolMessageHandlers()
{
    // A second call puts a new handler in place but does not wire it; the connect steps would have
    // to follow again.
    m_pQuestLogProtocolMessageHandler = std::make_shared<TQuestLogProtocolMessageHandler>(m_pQuestLogStorage,
                                                                                          m_pClockService);
}

void TQuestLogSessionPart::createGameActionHandlers()
{
    m_pQuestLogGameActionHandler = std::make_shared<TQuestLogGameActionHandler>(m_pQuestLogStorage);
}

void TQuestLogSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // Checked before the first connection, so a missing handler throws with nothing wired by this
    // step.
    auto* pReceiver = requireBuilt(m_pQuestLogProtocolMessageHandler, "m_pQuestLogProtocolMessageHandler");
    using R = TQuestLogProtocolMessageHandler;
    // The handle methods are virtual, so a subclass put in through the setter gets these messages
    // in its own overrides.
    connectReceiver(pQueue, &Q::receivedQuestLogMessage, pReceiver, &R::handleQuestLogMessage);
    connectReceiver(pQueue, &Q::receivedQuestLineMessage, pReceiver, &R::handleQuestLineMessage);
    connectReceiver(pQueue, &Q::receivedTrackedQuestflagsMessage, pReceiver, &R::handleTrackedQuestflagsMessage);
}

void TQuestLogSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    {
        // Here the same handler is the sender: its request signals go to the queue members of the
        // same names.
        auto* pSender = requireBuilt(m_pQuestLogProtocolMessageHandler, "m_pQuestLogProtocolMessageHandler");
        using S = TQuestLogProtocolMessageHandler;
        connectSender(pSender, &S::sendGetQuestLog, pQueue, &Q::sendGetQuestLog);
        connectSender(pSender, &S::sendGetQuestLine, pQueue, &Q::sendGetQuestLine);
        connectSender(pSender, &S::sendTrackQuestflags, pQueue, &Q::sendTrackQuestflags);
    }
    {
        // Tracking requests caused by game actions enter the queue at the same member as the
        // signal connected just above.
        connectSender(requireBuilt(m_pQuestLogGameActionHandler, "m_pQuestLogGameActionHandler"),
                      &TQuestLogGameActionHandler::sendTrackQuestflags, pQueue, &Q::sendTrackQuestflags);
    }
}

void TQuestLogSessionPart::setQuestLogProtocolMessageHandler(
    std::shared_ptr<TQuestLogProtocolMessageHandler> pQuestLogProtocolMessageHandler)
{
    // Swaps the pointer only. Connections made earlier are not moved to the new handler.
    m_pQuestLogProtocolMessageHandler = std::move(pQuestLogProtocolMessageHandler);
}

void TQuestLogSessionPart::setQuestLogGameActionHandler(
    std::shared_ptr<TQuestLogGameActionHandler> pQuestLogGameActionHandler)
{
    // After a null is set here, connectClientMessageSenders throws until a handler is created or
    // set again.
    m_pQuestLogGameActionHandler = std::move(pQuestLogGameActionHandler);
}

}  // namespace marok::questlog
