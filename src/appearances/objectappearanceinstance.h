#pragma once

#include "appearances/worldmapappearanceinstance.h"

namespace marok::appearances {

// An object (not a creature) as it lies in a container, in the inventory or on a map field;
// its kinds derive from it.
class TObjectAppearanceInstance : public TWorldMapAppearanceInstance
{
public:
    using TWorldMapAppearanceInstance::TWorldMapAppearanceInstance;
    ~TObjectAppearanceInstance() override = 0;
};

inline TObjectAppearanceInstance::~TObjectAppearanceInstance() = default;

}  // namespace marok::appearances
