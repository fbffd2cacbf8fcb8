/*
 * Turns the hook direction into the pattern column of the picture, at construction and whenever
 * the direction is set.
 */
#include "appearances/hangableobjectappearanceinstance.h"

#include <algorithm>

namespace marok::appearances {

THangableObjectAppearanceInstance::THangableObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                     const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
{
    applyHookDirection();
}

void THangableObjectAppearanceInstance::setHookDirection(int direction)
{
    m_hookDirection = direction;
    applyHookDirection();
}

void THangableObjectAppearanceInstance::applyHookDirection()
{
    const int width = quint8(getSpriteSequence().getLayout().m_patternWidth);
    // A layout one column wide shows column 0 even for direction 2. The inner maximum keeps the
    // upper bound from dropping below the lower one, which std::clamp does not allow.
    setPattern({quint32(std::clamp(m_hookDirection, 0, std::max(width - 1, 0))), 0, 0});
}

}  // namespace marok::appearances
