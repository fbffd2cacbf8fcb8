#pragma once

#include "appearances/appearanceinstance.h"
#include "appearances/outfitconfiguration.h"

#include <QtGlobal>

#include <memory>

namespace marok::appearances {

// The look of a creature or a mount: an outfit type seen from one of four directions
// (pattern x), with a mount row (pattern z), standing (idle sequence) or walking (moving
// sequence). Construction throws std::invalid_argument "invalid frame group requested" for a
// type without outfit frame groups.
class TOutfitAppearanceInstance : public TAppearanceInstance
{
public:
    TOutfitAppearanceInstance(const TAppearanceType& appearanceType, quint8 direction,
                              const TAnimationInfo& animationInfo);
    ~TOutfitAppearanceInstance() override;

    bool updateAnimation(quint64 now) override;
    bool isCreature() const override;
    // The idle and the walking animator.
    TAnimatorsToStep getAnimatorsToStep() override;

    // Without force nothing happens when nothing changed.
    virtual void setOrientation(quint8 idleDirection, quint8 movingDirection, quint8 mountRow, bool force);
    virtual const TAppearanceInstanceSpriteInfoPointer& getIdleSpriteInfo() const;
    virtual const TAppearanceInstanceSpriteInfoPointer& getMovingSpriteInfo() const;
    // Facing south, no addons, no mount, first phase.
    virtual const TAppearanceInstanceSpriteInfoPointer& getPreviewSpriteInfo() const;
    // When the standing look (the idle sequence) next changes its phase; never without an
    // animation.
    quint64 getIdleAnimationDueTime() const { return sequenceDueTime(*m_pIdleSequence); }
    // Advances every sequence asked for; true when any of them changed.
    virtual bool updateAnimations(quint64 now, bool idle, bool moving);
    // The walking cycle follows the step: its duration and its start.
    virtual void setMovement(qint64 movementDuration, qint64 movementStart);
    virtual void updatePreviewSpriteInfo();

    quint8 getIdleDirection() const { return m_idleDirection; }
    quint8 getMovingDirection() const { return m_movingDirection; }
    quint8 getMountRow() const { return m_mountRow; }

protected:
    // Builds nothing of its own: the object outfit and the customizable outfit set their
    // sequences themselves.
    struct TNoSequences
    {
    };
    TOutfitAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo, TNoSequences);

    // The sooner of the two sequences' changes; orientation and movement reset it.
    quint64 getAnimationDueTime() const override;

    // True when the orientation differs from the stored one (or force); stores it.
    bool storeOrientation(quint8 idleDirection, quint8 movingDirection, quint8 mountRow, bool force);
    // Both sequences take the stored orientation, counted from time 0.
    void applyOrientation();
    bool isMovingFrameGroupSynchronized() const;

    quint8 m_idleDirection = 0;
    quint8 m_movingDirection = 0;
    quint8 m_mountRow = 0;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pIdleSequence;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pMovingSequence;
    TAppearanceInstanceSpriteInfoPointer m_pPreviewSpriteInfo;
};

}  // namespace marok::appearances
