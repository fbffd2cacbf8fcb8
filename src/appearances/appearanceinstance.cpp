/*
 * Ties an appearance type to a sprite sequence and gives the default answers that kinds of
 * instance can override. Drawing queries and animation updates are passed on to the sequence,
 * which the constructor builds from the initial frame group. The type is held by address and not
 * copied, so it has to outlive the instance.
 */
#include "appearances/appearanceinstance.h"

#include "animation/animator.h"

#include <algorithm>
#include <limits>

namespace marok::appearances {

namespace {

// Instances are made on the GUI thread only.
quint32 nextInstanceNumber()
{
    // The increment is not atomic, and the number wraps to 0 after 2^32 instances.
    static quint32 counter = 0;
    return counter++;
}

}  // namespace

TAppearanceInstance::TAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo)
    : m_pAppearanceType(&appearanceType)
    , m_instanceNumber(nextInstanceNumber())
    , m_animationInfo(animationInfo)
{
    m_pSpriteSequence = std::make_shared<TAppearanceInstanceSpriteSequence>(
        sharedFrameGroup(FRAME_GROUP_OBJECT_INITIAL), false);
    m_pSpriteSequence->setPattern({}, m_animationInfo, reverseAddonFlags(appearanceType), true);
}

TAppearanceInstance::~TAppearanceInstance() = default;

std::shared_ptr<const TSpriteInfo> TAppearanceInstance::sharedFrameGroup(int kind) const
{
    // Each call builds a new sprite info object, so instances of one type do not share it.
    return std::make_shared<const TSpriteInfo>(m_pAppearanceType->getFrameGroup(kind));
}

const TAppearanceType& TAppearanceInstance::getAppearanceType() const
{
    return *m_pAppearanceType;
}

const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstance::getCurrentSpriteInfo() const
{
    return m_pSpriteSequence->getCurrentSpriteInfo();
}

const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstance::getFirstSpriteInfo() const
{
    return m_pSpriteSequence->getFirstSpriteInfo();
}

bool TAppearanceInstance::updateAnimation(quint64 now)
{
    return m_pSpriteSequence && m_pSpriteSequence->updateAnimation(now);
}

quint64 TAppearanceInstance::getAnimationDueTime() const
{
    // Zero is never later than the current time, so a kind that does not override this is due on
    // every pass.
    return 0;
}

quint64 TAppearanceInstance::sequenceDueTime(const TAppearanceInstanceSpriteSequence& sequence)
{
    const animation::TAnimator* pAnimator = sequence.animator();
    if (!pAnimator)
        return std::numeric_limits<quint64>::max();
    // Clamped before the cast: -1 would turn into the largest quint64, which stands for never due,
    // instead of due at once.
    return quint64(std::max<qint64>(pAnimator->getNextChangeTime(), 0));
}

TAnimatorsToStep TAppearanceInstance::getAnimatorsToStep()
{
    return {};
}

bool TAppearanceInstance::isAnimated() const
{
    return true;
}

void TAppearanceInstance::setElevation(quint8 elevation)
{
    m_elevation = elevation;
}

worldmap::TWorldMapSubfieldExtent TAppearanceInstance::getDisplacement() const
{
    // The third value is the elevation set on this instance through setElevation, not the type's
    // own m_elevation.
    return {m_pAppearanceType->m_displacementX, m_pAppearanceType->m_displacementY, m_elevation};
}

worldmap::TWorldMapSubfieldExtent TAppearanceInstance::getSubfieldOffset() const
{
    return {};
}

bool TAppearanceInstance::isCreature() const
{
    return false;
}

void TAppearanceInstance::setPattern(const TAppearancePattern& pattern)
{
    animationChanged();
    // The stored animation info is passed again, so a new pattern keeps counting from the
    // instance's original start time.
    m_pSpriteSequence->setPattern(pattern, m_animationInfo, reverseAddonFlags(*m_pAppearanceType), true);
}

}  // namespace marok::appearances
