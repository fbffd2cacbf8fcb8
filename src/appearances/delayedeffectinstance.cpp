/*
 * Holds a wrapped effect back until its delay has passed. updateAnimation moves the clock, and
 * isStarted compares it with the start time plus the delay. The type, the sprite info and the
 * drawing depend on that answer and come from the wrapped effect once it has started, while
 * position and end are asked of it at any time.
 */
#include "appearances/delayedeffectinstance.h"

#include "sprites/appearanceinstancespriteinfos.h"

namespace marok::appearances {

namespace {

// What a delayed effect is before it starts: one empty type for all of them.
const TAppearanceType& placeholderType()
{
    // Built at first use and never destroyed before the program ends, so the returned reference
    // stays valid for each instance.
    static const TAppearanceType type = [] {
        TAppearanceType placeholder;
        placeholder.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, TSpriteInfo());
        return placeholder;
    }();
    return type;
}

}  // namespace

// The pointer must not be null. The base class is initialised before the members, so it reads type
// and position from the pointer before m_pWrappedEffect takes it over.
TDelayedEffectInstance::TDelayedEffectInstance(std::shared_ptr<TEffectInstance> pWrappedEffect, quint64 startTime,
                                               quint64 delay)
    : TEffectInstance(pWrappedEffect->getAppearanceType(), pWrappedEffect->getPosition().toField(), TAnimationInfo{})
    , m_pWrappedEffect(std::move(pWrappedEffect))
    , m_delay(delay)
    , m_startTime(startTime)
    , m_currentTime(startTime)
    , m_pDummySpriteInfo(std::make_shared<TDummyAppearanceInstanceSpriteInfo>())
{
    setDrawsOtherSprites();
}

TDelayedEffectInstance::~TDelayedEffectInstance() = default;

bool TDelayedEffectInstance::isStarted() const
{
    // With a start time of 1000 and a delay of 500, the effect is still waiting at 1500 and has
    // started at 1501.
    return m_currentTime > m_startTime + m_delay;
}

const TAppearanceType& TDelayedEffectInstance::getAppearanceType() const
{
    return isStarted() ? m_pWrappedEffect->getAppearanceType() : placeholderType();
}

// Returns a reference, which is why the dummy is a member and not made on the spot.
const TAppearanceInstanceSpriteInfoPointer& TDelayedEffectInstance::getCurrentSpriteInfo() const
{
    return isStarted() ? m_pWrappedEffect->getCurrentSpriteInfo() : m_pDummySpriteInfo;
}

bool TDelayedEffectInstance::updateAnimation(quint64 now)
{
    m_currentTime = now;
    if (!isStarted())
        return false;
    // The wrapped effect runs on a clock set back by the delay: with a delay of 500, a time of
    // 1501 reaches it as 1001, so it does not skip the part of its animation that the wait took.
    return m_pWrappedEffect->updateAnimation(now - m_delay);
}

void TDelayedEffectInstance::appendDrawInfos(const worldmap::TWorldMapCoordinate& coordinate,
                                             std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const
{
    if (isStarted())
        m_pWrappedEffect->appendDrawInfos(coordinate, drawInfos);
}

worldmap::TWorldMapSubfieldCoordinate TDelayedEffectInstance::getPosition() const
{
    return m_pWrappedEffect->getPosition();
}

bool TDelayedEffectInstance::isFinished() const
{
    return m_pWrappedEffect->isFinished();
}

}  // namespace marok::appearances
