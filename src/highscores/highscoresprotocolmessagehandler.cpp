#include "highscores/highscoresprotocolmessagehandler.h"

namespace marok::highscores {

THighscoresProtocolMessageHandler::THighscoresProtocolMessageHandler(
    std::shared_ptr<THighscoresStorage> pHighscoresStorage, QObject* pParent)
    : QObject(pParent)
    , m_pHighscoresStorage(std::move(pHighscoresStorage))
{
}

THighscoresProtocolMessageHandler::~THighscoresProtocolMessageHandler() = default;

void THighscoresProtocolMessageHandler::handleHighscoresMessage(
    const marok::protobuf::protocol::GameserverMessageHighscores&)
{
}

}  // namespace marok::highscores
