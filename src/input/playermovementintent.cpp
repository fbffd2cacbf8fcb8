/*
 * Compares movement intents by type and then by value, so two separately built walks to the same
 * field with the same flag are equal, and wraps such a walk as a game action.
 */
#include "input/playermovementintent.h"

#include "shared/memory/recycledshared.h"

namespace marok::input {

using marok::shared::makeRecycledShared;

bool TMovementIntentStop::isEqual(const TPlayerMovementIntent& other) const
{
    return other.getIntentType() == Stop;
}

bool TMovementIntentRotate::isEqual(const TPlayerMovementIntent& other) const
{
    // The type is tested first because the cast is valid only for a Rotate intent; the && keeps it
    // from running on another type.
    return other.getIntentType() == Rotate
        && static_cast<const TMovementIntentRotate&>(other).getDirection() == m_direction;
}

bool TMovementIntentDirection::isEqual(const TPlayerMovementIntent& other) const
{
    return other.getIntentType() == Direction
        && static_cast<const TMovementIntentDirection&>(other).getDirection() == m_direction;
}

bool TMovementIntentTargetCoordinate::isEqual(const TPlayerMovementIntent& other) const
{
    if (other.getIntentType() != TargetCoordinate)
        return false;
    const auto& target = static_cast<const TMovementIntentTargetCoordinate&>(other);
    // The same field with a different enter flag is a different intent.
    return target.getTarget() == m_pTarget && target.getEnterUnpassableTarget() == m_enterUnpassableTarget;
}

std::shared_ptr<gameactions::IGameAction> createMoveToCoordinateGameAction(
    const marok::worldmap::TWorldMapCoordinate& target, bool enterUnpassableTarget)
{
    return makeRecycledShared<TGameActionPlayerMovementIntent>(
        makeRecycledShared<TMovementIntentTargetCoordinate>(target, enterUnpassableTarget));
}

}  // namespace marok::input
