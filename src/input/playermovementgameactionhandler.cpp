#include "input/playermovementgameactionhandler.h"

#include "input/playermovementintenthandler.h"

namespace marok::input {

TPlayerMovementGameActionHandler::TPlayerMovementGameActionHandler(
    std::shared_ptr<TPlayerMovementIntentHandler> pIntentHandler, QObject* pParent)
    : QObject(pParent)
    , m_pIntentHandler(std::move(pIntentHandler))
{
}

TPlayerMovementGameActionHandler::~TPlayerMovementGameActionHandler() = default;

void TPlayerMovementGameActionHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction>) { }

}  // namespace marok::input
