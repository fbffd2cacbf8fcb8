#pragma once

#include "appearances/effectinstance.h"

namespace marok::appearances {

// An effect that plays its animation on one field; it is finished when a counted animation
// has ended, or at once without an animation.
class TFieldEffectInstance : public TEffectInstance
{
public:
    TFieldEffectInstance(const TAppearanceType& appearanceType, const worldmap::TWorldMapCoordinate& coordinate,
                         quint8 elevation, const TAnimationInfo& animationInfo);
    ~TFieldEffectInstance() override;

    worldmap::TWorldMapSubfieldCoordinate getPosition() const override;
    bool isFinished() const override;

private:
    worldmap::TWorldMapSubfieldCoordinate m_position;
};

// A field effect that loops until the effect storage stops it.
class TTutorialFieldEffectInstance : public TFieldEffectInstance
{
public:
    TTutorialFieldEffectInstance(const TAppearanceType& appearanceType, const worldmap::TWorldMapCoordinate& coordinate,
                                 quint8 elevation, const TAnimationInfo& animationInfo);
    ~TTutorialFieldEffectInstance() override;

    bool isFinished() const override;
    void stop() { m_stopped = true; }

private:
    bool m_stopped = false;
};

}  // namespace marok::appearances
