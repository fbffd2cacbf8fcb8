/*
 * Picks gather-all actions out of the general action stream and hands their location and object to
 * the protocol handler: handleGameAction filters by type, then handleGatherAllAction unpacks the
 * action.
 */
#include "game/gatherallgameactionhandler.h"

#include "game/gatherallprotocolmessagehandler.h"
#include "gameactions/objectactions.h"

namespace marok::input {

TGatherAllGameActionHandler::TGatherAllGameActionHandler(
    std::shared_ptr<marok::input::TGatherAllProtocolMessageHandler> pGatherAllProtocolMessageHandler, QObject* pParent)
    : QObject(pParent)
    , m_pGatherAllProtocolMessageHandler(std::move(pGatherAllProtocolMessageHandler))
{
}

TGatherAllGameActionHandler::~TGatherAllGameActionHandler() = default;

void TGatherAllGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // The type comparison is what makes the unchecked static cast valid, so it has to come first.
    if (pGameAction && pGameAction->getType() == gameactions::TGameActionGatherAll::TYPE_ID)
        handleGatherAllAction(std::static_pointer_cast<gameactions::TGameActionGatherAll>(pGameAction));
}

void TGatherAllGameActionHandler::handleGatherAllAction(
    std::shared_ptr<marok::gameactions::TGameActionGatherAll> pGameAction)
{
    // This slot can also be invoked directly, so it checks the action for null again.
    if (pGameAction && m_pGatherAllProtocolMessageHandler)
        m_pGatherAllProtocolMessageHandler->gatherAll(pGameAction->getLocation(), pGameAction->getObject());
}

}  // namespace marok::input
