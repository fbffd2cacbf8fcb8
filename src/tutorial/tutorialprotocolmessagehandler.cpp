/*
 * Checks the number of an incoming hint page and passes a valid one on through publishGameAction;
 * a number outside 1 to 6 ends here without a signal.
 */
#include "tutorial/tutorialprotocolmessagehandler.h"

#include "gameactions/tutorialactions.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"

namespace marok::tutorial {

namespace {

// The server numbers its hint pages from 1; the dialog counts them from 0.
constexpr quint32 FIRST_HINT_NUMBER = 1;
constexpr quint32 LAST_HINT_NUMBER = 6;

}  // namespace

TTutorialProtocolMessageHandler::TTutorialProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TTutorialProtocolMessageHandler::~TTutorialProtocolMessageHandler() = default;

void TTutorialProtocolMessageHandler::handleTutorialHintMessage(
    const marok::protobuf::protocol::GameserverMessageTutorialHint& Message)
{
    const quint32 hintNumber = Message.hint_id();
    if (hintNumber < FIRST_HINT_NUMBER || hintNumber > LAST_HINT_NUMBER)
        return;
    // Hint 1 goes out as 0 and hint 6 as 5. The check above keeps this unsigned subtraction from
    // wrapping round for 0.
    Q_EMIT publishGameAction(
        std::make_shared<marok::gameactions::TGameActionShowTutorialHint>(hintNumber - FIRST_HINT_NUMBER));
}

}  // namespace marok::tutorial
