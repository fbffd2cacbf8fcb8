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

    // An object steps only through the phases of its layout, which it never changes; without an
    // animation in the layout there is no animator to step.
    bool isAnimated() const override { return m_pSpriteSequence && m_pSpriteSequence->getLayout().m_hasAnimation; }
};

inline TObjectAppearanceInstance::~TObjectAppearanceInstance() = default;

}  // namespace marok::appearances
