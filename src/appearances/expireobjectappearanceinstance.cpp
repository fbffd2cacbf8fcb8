/*
 * Counts an object's remaining time down alongside its animation and turns it into text. The
 * countdown has no timer of its own: it moves only when updateAnimation is called, measured from
 * the animation's start time at first and then from the last step taken.
 */
#include "appearances/expireobjectappearanceinstance.h"

#include "shared/text/durationtext.h"
#include "shared/text/numbertext.h"

#include <algorithm>

namespace marok::appearances {

namespace {

constexpr qint64 COUNTDOWN_STEP = 1000;

}  // namespace

TExpireObjectAppearanceInstance::TExpireObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                 qint64 remainingMilliseconds, bool unused,
                                                                 bool countdownStopped,
                                                                 const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_lastCountdownTime(animationInfo.m_startTime)
    , m_remainingTime(remainingMilliseconds)
    , m_unused(unused)
    , m_countdownStopped(countdownStopped)
{
}

TExpireObjectAppearanceInstance::~TExpireObjectAppearanceInstance() = default;

bool TExpireObjectAppearanceInstance::updateAnimation(quint64 now)
{
    const bool changed = TObjectAppearanceInstance::updateAnimation(now);
    if (m_countdownStopped)
        return changed;
    // A time before the last step gives a negative difference here, which the next check turns
    // away.
    const auto elapsed = qint64(now - m_lastCountdownTime);
    if (elapsed < COUNTDOWN_STEP || m_remainingTime <= 0)
        return changed;
    // Takes off all the elapsed time, not just one step: 5000 left and 1300 elapsed leave 3700.
    // The maximum stops a late update at zero.
    m_remainingTime = std::max<qint64>(m_remainingTime - elapsed, 0);
    m_lastCountdownTime = now;
    return true;
}

QString TExpireObjectAppearanceInstance::getRemainingTimeMultiString(bool showWhenUnused) const
{
    // An unused object may have its text hidden, but its time still runs unless the countdown is
    // stopped.
    if (m_remainingTime <= 0 || (m_unused && !showWhenUnused))
        return {};
    // Rounds down, so the last 999 milliseconds still give a text, for 0 seconds.
    const qint64 seconds = m_remainingTime / 1000;
    return uihelpers::multiLengthText({uihelpers::durationShortText(seconds), uihelpers::compactDurationText(seconds)});
}

}  // namespace marok::appearances
