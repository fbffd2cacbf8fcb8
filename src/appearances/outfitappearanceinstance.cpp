/*
 * Keeps the standing and the walking look of an outfit as two sprite sequences that take their
 * patterns from one stored orientation. setOrientation stores the directions and the mount row and
 * then applies them to both sequences; updateAnimations advances them by the given time, and the
 * due time is the sooner of the two. Both sequences must exist before any of this runs, so a
 * subclass that uses the TNoSequences constructor has to set them itself.
 */
#include "appearances/outfitappearanceinstance.h"

#include <algorithm>

namespace marok::appearances {

namespace {

constexpr quint32 OUTFIT_PREVIEW_DIRECTION = 2;

}  // namespace

TOutfitAppearanceInstance::TOutfitAppearanceInstance(const TAppearanceType& appearanceType,
                                                     const TAnimationInfo& animationInfo, TNoSequences)
    : TAppearanceInstance(appearanceType, animationInfo)
{
}

TOutfitAppearanceInstance::TOutfitAppearanceInstance(const TAppearanceType& appearanceType, quint8 direction,
                                                     const TAnimationInfo& animationInfo)
    : TAppearanceInstance(appearanceType, animationInfo)
{
    // A walker turns often: its sequences keep the facings they leave.
    m_pIdleSequence = std::make_shared<TAppearanceInstanceSpriteSequence>(sharedFrameGroup(FRAME_GROUP_OUTFIT_IDLE),
                                                                          false, true);
    m_pMovingSequence = std::make_shared<TAppearanceInstanceSpriteSequence>(sharedFrameGroup(FRAME_GROUP_OUTFIT_MOVING),
                                                                            !isMovingFrameGroupSynchronized(), true);
    m_pSpriteSequence = m_pIdleSequence;
    TOutfitAppearanceInstance::updatePreviewSpriteInfo();
    // Force is needed because the stored orientation starts as 0, 0, 0: direction 0 would count as
    // unchanged and the patterns would not be set. The class name is spelled out since a virtual
    // call in a constructor does not reach a subclass's override.
    TOutfitAppearanceInstance::setOrientation(direction, direction, 0, true);
}

TOutfitAppearanceInstance::~TOutfitAppearanceInstance() = default;

bool TOutfitAppearanceInstance::isMovingFrameGroupSynchronized() const
{
    return m_pAppearanceType->getFrameGroup(FRAME_GROUP_OUTFIT_MOVING).m_animation.m_synchronized;
}

bool TOutfitAppearanceInstance::updateAnimation(quint64 now)
{
    return updateAnimations(now, true, true);
}

bool TOutfitAppearanceInstance::isCreature() const
{
    return true;
}

TAnimatorsToStep TOutfitAppearanceInstance::getAnimatorsToStep()
{
    TAnimatorsToStep animators;
    animators.add(m_pIdleSequence->animator());
    animators.add(m_pMovingSequence->animator());
    return animators;
}

bool TOutfitAppearanceInstance::storeOrientation(quint8 idleDirection, quint8 movingDirection, quint8 mountRow,
                                                 bool force)
{
    if (!force && idleDirection == m_idleDirection && movingDirection == m_movingDirection && mountRow == m_mountRow)
        return false;
    m_idleDirection = idleDirection;
    m_movingDirection = movingDirection;
    m_mountRow = mountRow;
    return true;
}

void TOutfitAppearanceInstance::applyOrientation()
{
    // The due time belongs to the old patterns, so it is reset whenever they are replaced.
    animationChanged();
    const quint32 flags = reverseAddonFlags(*m_pAppearanceType);
    m_pIdleSequence->setPattern({m_idleDirection, 0, m_mountRow}, TAnimationInfo{}, flags, true);
    m_pMovingSequence->setPattern({m_movingDirection, 0, m_mountRow}, TAnimationInfo{}, flags, true);
}

void TOutfitAppearanceInstance::setOrientation(quint8 idleDirection, quint8 movingDirection, quint8 mountRow,
                                               bool force)
{
    if (storeOrientation(idleDirection, movingDirection, mountRow, force))
        applyOrientation();
}

const TAppearanceInstanceSpriteInfoPointer& TOutfitAppearanceInstance::getIdleSpriteInfo() const
{
    return m_pIdleSequence->getCurrentSpriteInfo();
}

const TAppearanceInstanceSpriteInfoPointer& TOutfitAppearanceInstance::getMovingSpriteInfo() const
{
    return m_pMovingSequence->getCurrentSpriteInfo();
}

const TAppearanceInstanceSpriteInfoPointer& TOutfitAppearanceInstance::getPreviewSpriteInfo() const
{
    return m_pPreviewSpriteInfo;
}

bool TOutfitAppearanceInstance::updateAnimations(quint64 now, bool idle, bool moving)
{
    bool changed = idle && m_pIdleSequence->updateAnimation(now);
    // The moving sequence is updated on the left of the || so that a change in the idle one cannot
    // short-circuit its update away.
    if (moving)
        changed = m_pMovingSequence->updateAnimation(now) || changed;
    return changed;
}

quint64 TOutfitAppearanceInstance::getAnimationDueTime() const
{
    // With changes due at 500 and 300 the result is 300, so that neither sequence is stepped late.
    return std::min(sequenceDueTime(*m_pIdleSequence), sequenceDueTime(*m_pMovingSequence));
}

void TOutfitAppearanceInstance::setMovement(qint64 movementDuration, qint64 movementStart)
{
    animationChanged();
    m_pMovingSequence->setMovement(movementDuration, movementStart);
}

void TOutfitAppearanceInstance::updatePreviewSpriteInfo()
{
    // The preview pattern is set on a local copy so that the creature's own idle sequence keeps
    // its facing.
    TAppearanceInstanceSpriteSequence preview(*m_pIdleSequence);
    preview.setPattern({OUTFIT_PREVIEW_DIRECTION, 0, 0}, TAnimationInfo{}, reverseAddonFlags(*m_pAppearanceType), true);
    // Taking the first sprite, not the current one, keeps the preview independent of how far the
    // animation has run.
    m_pPreviewSpriteInfo = preview.getFirstSpriteInfo();
}

}  // namespace marok::appearances
