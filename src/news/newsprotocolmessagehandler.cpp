#include "news/newsprotocolmessagehandler.h"

namespace marok::news {

TNewsProtocolMessageHandler::TNewsProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TNewsProtocolMessageHandler::~TNewsProtocolMessageHandler() = default;

void TNewsProtocolMessageHandler::handleLoginSuccessMessage(
    const marok::protobuf::protocol::GameserverMessageLoginSuccess&)
{
}

void TNewsProtocolMessageHandler::handleShowGameNewsMessage(
    const marok::protobuf::protocol::GameserverMessageShowGameNews&)
{
}

}  // namespace marok::news
