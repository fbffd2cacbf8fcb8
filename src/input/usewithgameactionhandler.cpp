/*
 * The slot here drops what it is given, so this code emits none of the class's signals.
 */
#include "input/usewithgameactionhandler.h"

namespace marok::input {

TUseWithGameActionHandler::TUseWithGameActionHandler(QObject* pParent)
    : QObject(pParent)
{
}

TUseWithGameActionHandler::~TUseWithGameActionHandler() = default;

void TUseWithGameActionHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::input
