/*
 * Hands the type and animation to the object instance base and keeps the tier beside them. The
 * tier is stored as given, without a range check, and nothing here changes it later.
 */
#include "appearances/upgradeableobjectappearanceinstance.h"

namespace marok::appearances {

TUpgradeableObjectAppearanceInstance::TUpgradeableObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                           quint8 tier,
                                                                           const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_tier(tier)
{
}

TUpgradeableObjectAppearanceInstance::~TUpgradeableObjectAppearanceInstance() = default;

}  // namespace marok::appearances
