#include "tutorial/tutorialprotocolmessagehandler.h"

namespace marok::tutorial {

TTutorialProtocolMessageHandler::TTutorialProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TTutorialProtocolMessageHandler::~TTutorialProtocolMessageHandler() = default;

void TTutorialProtocolMessageHandler::handleTutorialHintMessage(
    const marok::protobuf::protocol::GameserverMessageTutorialHint&)
{
}

}  // namespace marok::tutorial
