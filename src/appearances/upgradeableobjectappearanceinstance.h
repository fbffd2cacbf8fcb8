/*
 * Adds a tier to an ordinary object instance: the tier is fixed at construction and read through a
 * getter, while everything else comes from the base class.
 */
#pragma once

#include "appearances/objectappearanceinstance.h"

namespace marok::appearances {

// An object of an upgrade tier.
class TUpgradeableObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TUpgradeableObjectAppearanceInstance(const TAppearanceType& appearanceType, quint8 tier,
                                         const TAnimationInfo& animationInfo);
    ~TUpgradeableObjectAppearanceInstance() override;

    quint8 getTier() const { return m_tier; }

private:
    quint8 m_tier;
};

}  // namespace marok::appearances
