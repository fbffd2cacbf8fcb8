#pragma once

#include "appearances/appearanceinstancespritesequence.h"
#include "appearances/outfitconfiguration.h"

namespace marok::appearances {

// The sprite sequence of a customizable outfit: each phase shows the base sprite and the
// chosen addons, coloured through the colour mask when the layout has one.
class TCustomizableOutfitAppearanceInstanceSpriteSequence : public TAppearanceInstanceSpriteSequence
{
public:
    using TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence;

    // Pattern y is ignored: the addon rows come from the configuration. The addons are drawn in
    // reverse order for a direction whose reverse-addon flag is set, when asked to honour it.
    void setPattern(const TAppearancePattern& pattern, const TAnimationInfo& animationInfo, quint32 reverseAddonFlags,
                    bool honourReverseAddons) override;
    // Reaches the sprites at the next setPattern.
    virtual void setOutfitConfiguration(const TOutfitConfiguration& configuration);

private:
    TAppearanceInstanceSpriteInfoPointer makePart(const TAppearancePattern& pattern, int phase,
                                                  const QRect& boundingBox) const;

    TOutfitConfiguration m_configuration;
};

}  // namespace marok::appearances
