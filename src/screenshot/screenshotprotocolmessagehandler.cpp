/*
 * Checks the number of a screenshot event from the server and passes it on as an automatic
 * screenshot action. No option is consulted here; TScreenshotManager does that when it handles
 * such an action.
 */
#include "screenshot/screenshotprotocolmessagehandler.h"

#include "gameactions/interfaceactions.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"

#include <stdexcept>

namespace marok::screenshot {

TScreenshotProtocolMessageHandler::TScreenshotProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TScreenshotProtocolMessageHandler::~TScreenshotProtocolMessageHandler() = default;

void TScreenshotProtocolMessageHandler::handleScreenshotEventMessage(
    const marok::protobuf::protocol::GameserverMessageScreenshotEvent& Message)
{
    // The server's events are the screenshot event types 1 to 13.
    const int eventType = Message.event();
    // Checked before the action is built, so a number outside the enum publishes nothing.
    if (!marok::protobuf::protocol::ScreenshotEvent_IsValid(eventType))
        throw std::runtime_error("unhandled enum value");
    Q_EMIT publishGameAction(
        std::make_shared<marok::gameactions::TGameActionTakeAutomaticScreenshot>(static_cast<quint32>(eventType)));
}

}  // namespace marok::screenshot
