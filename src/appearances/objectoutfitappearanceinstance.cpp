/*
 * Shows a creature with the sprites of an object by using one sequence for both standing and
 * walking.
 */
#include "appearances/objectoutfitappearanceinstance.h"

namespace marok::appearances {

TObjectOutfitAppearanceInstance::TObjectOutfitAppearanceInstance(const TAppearanceType& objectType,
                                                                 const TAnimationInfo& animationInfo)
    : TOutfitAppearanceInstance(objectType, animationInfo, TNoSequences{})
{
    // The inherited methods use both pointers without a null check, so both must be set here. As
    // they share one sequence, updateAnimations steps it twice with the same time when both are
    // asked for.
    m_pIdleSequence = m_pSpriteSequence;
    m_pMovingSequence = m_pSpriteSequence;
    TObjectOutfitAppearanceInstance::updatePreviewSpriteInfo();
}

TObjectOutfitAppearanceInstance::~TObjectOutfitAppearanceInstance() = default;

void TObjectOutfitAppearanceInstance::setOrientation(quint8 idleDirection, quint8 movingDirection, quint8 mountRow,
                                                     bool force)
{
    Q_UNUSED(idleDirection);
    Q_UNUSED(movingDirection);
    Q_UNUSED(mountRow);
    Q_UNUSED(force);
}

void TObjectOutfitAppearanceInstance::updatePreviewSpriteInfo()
{
    m_pPreviewSpriteInfo = m_pSpriteSequence->getCurrentSpriteInfo();
}

}  // namespace marok::appearances
