#pragma once

#include "appearances/outfitappearanceinstance.h"

namespace marok::appearances {

// A creature that looks like an object: the object's sprites, without directions.
class TObjectOutfitAppearanceInstance : public TOutfitAppearanceInstance
{
public:
    TObjectOutfitAppearanceInstance(const TAppearanceType& objectType, const TAnimationInfo& animationInfo);
    ~TObjectOutfitAppearanceInstance() override;

    // Objects have no directions.
    void setOrientation(quint8 idleDirection, quint8 movingDirection, quint8 mountRow, bool force) override;
    void updatePreviewSpriteInfo() override;
};

}  // namespace marok::appearances
