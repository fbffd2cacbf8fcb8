#pragma once

#include "appearances/objectappearanceinstance.h"

#include <QString>

namespace marok::appearances {

// An object that expires: its remaining time counts down in whole seconds while it is in use.
class TExpireObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TExpireObjectAppearanceInstance(const TAppearanceType& appearanceType, qint64 remainingMilliseconds, bool unused,
                                    bool countdownStopped, const TAnimationInfo& animationInfo);
    ~TExpireObjectAppearanceInstance() override;

    // Also true when the remaining time moved, which happens at most once a second.
    bool updateAnimation(quint64 now) override;
    bool isAnimated() const override { return true; }

    qint64 getRemainingTime() const { return m_remainingTime; }
    bool isUnused() const { return m_unused; }
    bool isCountdownStopped() const { return m_countdownStopped; }
    // The remaining whole seconds as a short and a compact duration, as a multi-length text;
    // empty once expired, and for an unused object unless the caller shows unused ones.
    QString getRemainingTimeMultiString(bool showWhenUnused) const;

private:
    quint64 m_lastCountdownTime;
    qint64 m_remainingTime;
    bool m_unused;
    bool m_countdownStopped;
};

}  // namespace marok::appearances
