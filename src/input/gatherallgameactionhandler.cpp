/*
 * Takes over a shared handle to a protocol message handler and accepts game actions through one
 * entry point that leaves that handler untouched.
 */
#include "input/gatherallgameactionhandler.h"

namespace marok::input {

TGatherAllGameActionHandler::TGatherAllGameActionHandler(
    std::shared_ptr<marok::input::TGatherAllProtocolMessageHandler> pGatherAllProtocolMessageHandler, QObject* pParent)
    : QObject(pParent)
    , m_pGatherAllProtocolMessageHandler(std::move(pGatherAllProtocolMessageHandler))
{
}

TGatherAllGameActionHandler::~TGatherAllGameActionHandler() = default;

void TGatherAllGameActionHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    // Keeps compilers quiet about the unread parameter.
    Q_UNUSED(pGameAction);
}

}  // namespace marok::input
