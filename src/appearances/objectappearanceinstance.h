#pragma once

#include "appearances/appearanceinstance.h"

namespace marok::appearances {

// An object (not a creature) as it lies in a container, in the inventory or on a map field.
class TObjectAppearanceInstance : public TAppearanceInstance
{
public:
    explicit TObjectAppearanceInstance(const TAppearanceType& appearanceType)
        : TAppearanceInstance(appearanceType)
    {
    }
};

}  // namespace marok::appearances
