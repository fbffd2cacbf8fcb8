/*
 * Decides for each incoming game action whether an automatic walk goes on, ends or is replaced.
 * Movement intents are unpacked and given to the shared intent handler, while certain other
 * actions make it clear its path and target. The walk's state lives in that handler; this class
 * keeps none, and without a handler it ignores every action.
 */
#include "input/playermovementgameactionhandler.h"

#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "input/playermovementintent.h"
#include "input/playermovementintenthandler.h"

namespace marok::input {

namespace {

constexpr int MOVEMENT_USE = 3;
constexpr int USE_WITH = 4;
constexpr int OPEN = 26;
constexpr int OPEN_IN_NEW_WINDOW = 27;
constexpr int ATTACK = 33;
constexpr int FOLLOW = 35;
constexpr int STOP_FOLLOWING = 36;
constexpr int PLAYER_TRADE_ITEM = 144;
constexpr int WALK_STARTED = 146;
constexpr int STOP_PLAYER = 192;

bool isMapField(const std::shared_ptr<gameactions::IGameActionContext>& pContext)
{
    // A missing context counts as not being on the map, so callers may pass a null location.
    return pContext && pContext->getType() == gameactions::IGameActionContext::WorldMapCoordinateWithStackPosition;
}

}  // namespace

TPlayerMovementGameActionHandler::TPlayerMovementGameActionHandler(
    std::shared_ptr<TPlayerMovementIntentHandler> pIntentHandler, QObject* pParent)
    : QObject(pParent)
    , m_pIntentHandler(std::move(pIntentHandler))
{
}

TPlayerMovementGameActionHandler::~TPlayerMovementGameActionHandler() = default;

void TPlayerMovementGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || !m_pIntentHandler)
        return;
    // Each action is cast to the class its id promises; a mismatch is ignored.
    switch (pGameAction->getType()) {
    case MOVEMENT_USE:
    case OPEN:
    case OPEN_IN_NEW_WINDOW:
        // Using something that does not lie on a map field leaves the walk alone.
        if (const auto pUse = std::dynamic_pointer_cast<gameactions::TGameActionUse>(pGameAction);
            pUse && isMapField(pUse->getLocation()))
            m_pIntentHandler->clearPathAndTarget();
        break;
    case USE_WITH:
        // One end on the map is enough, so using a carried item on a map field ends the walk too.
        // An action without a target location changes nothing.
        if (const auto pUseWith = std::dynamic_pointer_cast<gameactions::TGameActionUseWith>(pGameAction); pUseWith
            && pUseWith->getTargetLocation()
            && (isMapField(pUseWith->getSourceLocation()) || isMapField(pUseWith->getTargetLocation())))
            m_pIntentHandler->clearPathAndTarget();
        break;
    case ATTACK:
    case FOLLOW:
        // No cast is needed, since the id alone decides.
        m_pIntentHandler->clearPathAndTarget();
        break;
    case TGameActionPlayerMovementIntent::TYPE_ID:
        if (const auto pMovement = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(pGameAction)) {
            const EPlayerMovementIntentType type = pMovement->getIntentType();
            // Only these two intent types announce a walk; other types go straight to the intent
            // handler.
            if (type == Direction || type == TargetCoordinate) {
                // Both actions are published before the intent is handled, so directly connected
                // receivers have seen them by the time the intent handler acts. No case of this
                // slot acts on either of them, so they cannot loop if they are routed back here.
                Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(WALK_STARTED));
                Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionCreature>(STOP_FOLLOWING, 0));
            }
            m_pIntentHandler->handleIntent(pMovement->getIntent());
        }
        break;
    case PLAYER_TRADE_ITEM:
        // A trade action with value 0 leaves the walk as it is.
        if (const auto pTrade = std::dynamic_pointer_cast<gameactions::TGameActionUseOnCreature>(pGameAction);
            pTrade && pTrade->getValue() != 0)
            m_pIntentHandler->clearPathAndTarget();
        break;
    case STOP_PLAYER:
        // The local path is cleared first, so receivers of sendCancel that are called directly
        // find no walk left to continue.
        m_pIntentHandler->clearPathAndTarget();
        Q_EMIT sendCancel();
        break;
    default:
        break;
    }
}

}  // namespace marok::input
