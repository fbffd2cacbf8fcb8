#pragma once

#include "appearances/appearanceinstance.h"

namespace marok::appearances {

// The form of an appearance instance that stands on a map field.
class TWorldMapAppearanceInstance : public TAppearanceInstance
{
public:
    using TAppearanceInstance::TAppearanceInstance;
};

}  // namespace marok::appearances
