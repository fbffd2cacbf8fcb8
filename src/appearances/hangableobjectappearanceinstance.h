#pragma once

#include "appearances/objectappearanceinstance.h"

namespace marok::appearances {

// An object that hangs on a wall: the hook direction of its field (0 none, 1 south, 2 east)
// chooses its hanging picture.
class THangableObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    THangableObjectAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo);

    virtual void setHookDirection(int direction);
    virtual int getHookDirection() const { return m_hookDirection; }

private:
    void applyHookDirection();

    int m_hookDirection = 0;
};

}  // namespace marok::appearances
