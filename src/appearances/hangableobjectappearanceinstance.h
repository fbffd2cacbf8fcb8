#pragma once

#include "appearances/appearanceinstance.h"

namespace marok::appearances {

// An object that hangs on a wall: the hook direction of its field (0 none, 1 south, 2 east)
// chooses its hanging picture.
class THangableObjectAppearanceInstance : public TAppearanceInstance
{
public:
    explicit THangableObjectAppearanceInstance(const TAppearanceType& appearanceType)
        : TAppearanceInstance(appearanceType)
    {
    }

    virtual void setHookDirection(int direction) { m_hookDirection = direction; }
    virtual int getHookDirection() const { return m_hookDirection; }

private:
    int m_hookDirection = 0;
};

}  // namespace marok::appearances
