/*
 * Turns use-with and use-on-creature actions into client messages, asking for a target first where
 * one is missing. A use-with without a complete target is kept as pending while a target selection
 * is requested. The selected target completes it, or turns it into a use-on-creature, and the
 * result is published as a new action. Nothing is sent at that point: the message goes out when
 * the published action comes back through handleGameAction.
 */
#include "game/usewithgameactionhandler.h"

#include "gameactions/combatactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protocol/gameactioncontexthelper.h"

namespace marok::input {

using namespace marok::protobuf::protocol;

namespace {

// The places the server accepts as the target of a use-with.
bool isUseWithTargetLocation(int contextType)
{
    // A list of accepted types: a context type that is not named here is refused, so a new kind of
    // place has to be added before it can be a target.
    switch (contextType) {
    case gameactions::IGameActionContext::Inventory:
    case gameactions::IGameActionContext::ContainerWithSlot:
    case gameactions::IGameActionContext::WorldMapCoordinateWithStackPosition:
    case gameactions::IGameActionContext::DepotSearchDepotItem:
    case gameactions::IGameActionContext::DepotSearchInboxItem:
        return true;
    default:
        return false;
    }
}

}  // namespace

TUseWithGameActionHandler::TUseWithGameActionHandler(
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pContextHelper, QObject* pParent)
    : QObject(pParent)
    , m_pContextHelper(std::move(pContextHelper))
{
}

TUseWithGameActionHandler::~TUseWithGameActionHandler() = default;

void TUseWithGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The type id alone decides the static casts below, so an id must belong to exactly one action
    // class. The use-with is passed as a shared pointer because it may be kept as pending; the
    // other two are needed just during the call.
    switch (pGameAction->getType()) {
    case gameactions::TGameActionUseWith::TYPE_ID:
        handleUseWith(std::static_pointer_cast<gameactions::TGameActionUseWith>(pGameAction));
        break;
    case gameactions::TGameActionUseOnCreature::TYPE_ID:
        handleUseOnCreature(static_cast<const gameactions::TGameActionUseOnCreature&>(*pGameAction));
        break;
    case gameactions::TGameActionTargetSelected::TYPE_ID:
        handleTargetSelected(static_cast<const gameactions::TGameActionTargetSelected&>(*pGameAction));
        break;
    default:
        break;
    }
}

void TUseWithGameActionHandler::handleUseWith(const std::shared_ptr<gameactions::TGameActionUseWith>& pAction)
{
    const auto pTargetLocation = pAction->getTargetLocation();
    if (pTargetLocation && pAction->getTargetObject()) {
        // A refused place drops the action altogether: nothing is sent, and no new target
        // selection starts.
        if (!isUseWithTargetLocation(pTargetLocation->getType()) || !m_pContextHelper)
            return;
        GameclientMessageUseTwoObjects message;
        m_pContextHelper->fillObjectPosition(pAction->getSourceLocation(), *message.mutable_position());
        m_pContextHelper->fillObjectPosition(pTargetLocation, *message.mutable_target_position());
        m_pContextHelper->fillObjectIdentifier(pAction->getSourceObject(), *message.mutable_object());
        m_pContextHelper->fillObjectIdentifier(pAction->getTargetObject(), *message.mutable_target_object());
        Q_EMIT sendUseTwoObjects(message);
        return;
    }
    // Reached when the target's location or object is missing. A newer use-with replaces one still
    // pending. It is stored before the signal, so that a receiver answering at once with a
    // selected target finds it.
    m_pPendingUseWith = pAction;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionStartTargetSelection>());
}

void TUseWithGameActionHandler::handleTargetSelected(const gameactions::TGameActionTargetSelected& action)
{
    // Taken out of the member before anything is published, so one selection uses it up and a
    // use-with stored during the publishing is not overwritten. A selection with nothing pending
    // is ignored.
    const std::shared_ptr<gameactions::TGameActionUseWith> pPending = std::move(m_pPendingUseWith);
    m_pPendingUseWith.reset();
    if (!pPending)
        return;
    const auto pSelectedObject = action.getObject();
    if (pSelectedObject && pSelectedObject->getType() == gameactions::IGameActionContext::Creature) {
        const auto creatureId =
            static_cast<const gameactions::TObjectCreatureGameActionContext&>(*pSelectedObject).creatureId();
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionUseOnCreature>(
            pPending->getSourceLocation(), pPending->getSourceObject(), static_cast<int>(creatureId)));
        return;
    }
    // Completes the very action object that was kept, so its source location and object are still
    // those of the first request.
    pPending->setTarget(action.getLocation(), pSelectedObject);
    Q_EMIT publishGameAction(pPending);
}

void TUseWithGameActionHandler::handleUseOnCreature(const gameactions::TGameActionUseOnCreature& action)
{
    if (!m_pContextHelper)
        return;
    GameclientMessageUseOnCreature message;
    m_pContextHelper->fillObjectPosition(action.getLocation(), *message.mutable_position());
    m_pContextHelper->fillObjectIdentifier(action.getObject(), *message.mutable_object());
    // Undoes the cast to int in handleTargetSelected, so ids above the int range survive:
    // 4294967295 travels as -1 and is 4294967295 again here.
    message.set_creature_id(static_cast<quint32>(action.getValue()));
    Q_EMIT sendUseOnCreature(message);
}

}  // namespace marok::input
