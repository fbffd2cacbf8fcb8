#include "game/servermodaldialogprotocolmessagehandler.h"

namespace marok::game {

TServerModalDialogProtocolMessageHandler::TServerModalDialogProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TServerModalDialogProtocolMessageHandler::~TServerModalDialogProtocolMessageHandler() = default;

void TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage(
    const marok::protobuf::protocol::GameserverMessageShowModalDialog&)
{
}

}  // namespace marok::game
