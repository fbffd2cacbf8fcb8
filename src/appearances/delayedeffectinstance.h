#pragma once

#include "appearances/effectinstance.h"

#include <memory>

namespace marok::appearances {

// An effect that starts only after a delay: until then it draws nothing and answers with an
// empty type; from then on it is the wrapped effect, whose clock starts at the end of the delay.
class TDelayedEffectInstance : public TEffectInstance
{
public:
    TDelayedEffectInstance(std::shared_ptr<TEffectInstance> pWrappedEffect, quint64 startTime, quint64 delay);
    ~TDelayedEffectInstance() override;

    const TAppearanceType& getAppearanceType() const override;
    const TAppearanceInstanceSpriteInfoPointer& getCurrentSpriteInfo() const override;
    bool updateAnimation(quint64 now) override;
    void appendDrawInfos(const worldmap::TWorldMapCoordinate& coordinate,
                         std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const override;
    // The wrapped effect's, at all times.
    worldmap::TWorldMapSubfieldCoordinate getPosition() const override;
    bool isFinished() const override;

    // Strictly after the start time and the delay.
    bool isStarted() const;

private:
    std::shared_ptr<TEffectInstance> m_pWrappedEffect;
    quint64 m_delay;
    quint64 m_startTime;
    quint64 m_currentTime;
    TAppearanceInstanceSpriteInfoPointer m_pDummySpriteInfo;
};

}  // namespace marok::appearances
