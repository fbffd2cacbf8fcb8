#include "game/blessingsprotocolmessagehandler.h"

namespace marok::game {

TBlessingsProtocolMessageHandler::TBlessingsProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TBlessingsProtocolMessageHandler::~TBlessingsProtocolMessageHandler() = default;

void TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage(
    const marok::protobuf::protocol::GameserverMessageBlessingsDialog&)
{
}

}  // namespace marok::game
