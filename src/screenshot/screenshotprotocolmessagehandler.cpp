#include "screenshot/screenshotprotocolmessagehandler.h"

namespace marok::screenshot {

TScreenshotProtocolMessageHandler::TScreenshotProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TScreenshotProtocolMessageHandler::~TScreenshotProtocolMessageHandler() = default;

void TScreenshotProtocolMessageHandler::handleScreenshotEventMessage(
    const marok::protobuf::protocol::GameserverMessageScreenshotEvent&)
{
}

}  // namespace marok::screenshot
