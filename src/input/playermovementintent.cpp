#include "input/playermovementintent.h"

namespace marok::input {

bool TMovementIntentStop::isEqual(const TPlayerMovementIntent& other) const
{
    return other.getIntentType() == Stop;
}

bool TMovementIntentRotate::isEqual(const TPlayerMovementIntent& other) const
{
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
    return target.getTarget() == m_pTarget && target.getEnterUnpassableTarget() == m_enterUnpassableTarget;
}

std::shared_ptr<gameactions::IGameAction> createMoveToCoordinateGameAction(
    const marok::worldmap::TWorldMapCoordinate& target, bool enterUnpassableTarget)
{
    return std::make_shared<TGameActionPlayerMovementIntent>(
        std::make_shared<TMovementIntentTargetCoordinate>(target, enterUnpassableTarget));
}

}  // namespace marok::input
