#pragma once

#include "appearances/outfitappearanceinstance.h"

namespace marok::appearances {

// An outfit recoloured by four palette indices and extended by up to two addons. A changed
// configuration needs a new instance or a forced setOrientation.
class TCustomizableOutfitAppearanceInstance : public TOutfitAppearanceInstance
{
public:
    TCustomizableOutfitAppearanceInstance(const TAppearanceType& appearanceType, quint8 direction,
                                          const TOutfitConfiguration& configuration,
                                          const TAnimationInfo& animationInfo);
    ~TCustomizableOutfitAppearanceInstance() override;

    // Recomputes the preview in every case.
    void setOrientation(quint8 idleDirection, quint8 movingDirection, quint8 mountRow, bool force) override;
    void updatePreviewSpriteInfo() override;
    virtual TOutfitConfiguration getOutfitConfiguration() const;

private:
    TOutfitConfiguration m_configuration;
};

}  // namespace marok::appearances
