/*
 * Builds the highscores storage and message handler of a session and wires the handler to the
 * protocol queue in both directions. The storage has to be created first, because the handler
 * receives it on construction, and both wiring steps need the handler.
 */
#include "highscores/highscoressessionpart.h"

#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"
#include "protocol/queuewiring.h"

namespace marok::highscores {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

THighscoresSessionPart::THighscoresSessionPart() = default;

THighscoresSessionPart::~THighscoresSessionPart() = default;

void THighscoresSessionPart::createStorages()
{
    m_pHighscoresStorage = std::make_shared<THighscoresStorage>();
}

// The handler shares the storage that exists now. Running createStorages again later does not
// reach it; it would go on filling the old storage until this step runs again too.
void THighscoresSessionPart::createProtocolMessageHandlers()
{
    m_pHighscoresProtocolMessageHandler = std::make_shared<THighscoresProtocolMessageHandler>(m_pHighscoresStorage);
}

void THighscoresSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pReceiver = requireBuilt(m_pHighscoresProtocolMessageHandler, "m_pHighscoresProtocolMessageHandler");
    using R = THighscoresProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedHighscoresMessage, pReceiver, &R::handleHighscoresMessage);
}

void THighscoresSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    connectSender(requireBuilt(m_pHighscoresProtocolMessageHandler, "m_pHighscoresProtocolMessageHandler"),
                  &THighscoresProtocolMessageHandler::sendHighscoresMessage, pQueue, &Q::sendHighscoresMessage);
}

// Connections made for the previous handler are not carried over, and m_pHighscoresStorage stays
// as it is even if the new handler works with another storage.
void THighscoresSessionPart::setHighscoresProtocolMessageHandler(
    std::shared_ptr<THighscoresProtocolMessageHandler> pHighscoresProtocolMessageHandler)
{
    m_pHighscoresProtocolMessageHandler = std::move(pHighscoresProtocolMessageHandler);
}

}  // namespace marok::highscores
