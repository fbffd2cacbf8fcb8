#include "input/playermovementintenthandler.h"

namespace marok::input {

TPlayerMovementIntentHandler::TPlayerMovementIntentHandler(QObject* pParent)
    : QObject(pParent)
{
}

TPlayerMovementIntentHandler::~TPlayerMovementIntentHandler() = default;

void TPlayerMovementIntentHandler::onSnapBack(quint8 direction)
{
    Q_UNUSED(direction);
}

void TPlayerMovementIntentHandler::clearPathAndTarget() { }

}  // namespace marok::input
