#pragma once

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstancespritesequence.h"
#include "appearances/appearancetype.h"
#include "shared/geometry/worldmapextent.h"

#include <QtGlobal>

#include <cstddef>
#include <memory>

namespace marok::animation {
class TAnimator;
}

namespace marok::appearances {

class TWorldMapAppearanceInstance;

// The animators a pass over many instances steps in place of an instance's updateAnimation.
struct TAnimatorsToStep
{
    static constexpr std::size_t CAPACITY = 2;
    // Null and repeated animators are left out.
    void add(animation::TAnimator* pAnimator)
    {
        if (!pAnimator || count == CAPACITY || (count == 1 && animators[0] == pAnimator))
            return;
        animators[count++] = pAnimator;
    }
    animation::TAnimator* animators[CAPACITY] = {};
    std::size_t count = 0;
};

// One drawable occurrence of an appearance type. The type is not owned: it lives as long as
// the appearances manager that loaded it. Construction throws std::invalid_argument "invalid
// frame group requested" for a type without frame group 0 or 1.
class TAppearanceInstance
{
public:
    TAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo);
    TAppearanceInstance(const TAppearanceInstance&) = delete;
    TAppearanceInstance& operator=(const TAppearanceInstance&) = delete;
    virtual ~TAppearanceInstance();

    virtual const TAppearanceType& getAppearanceType() const;
    virtual const TAppearanceInstanceSpriteInfoPointer& getCurrentSpriteInfo() const;
    // Phase 0, for icons and previews that do not animate.
    virtual const TAppearanceInstanceSpriteInfoPointer& getFirstSpriteInfo() const;
    // True when what is drawn changed.
    virtual bool updateAnimation(quint64 now);
    // updateAnimation for the per-frame pass over many instances: until the time the last pass
    // found for the next change, it answers false without a call into the kind.
    bool updateAnimationIfDue(quint64 now)
    {
        if (now < m_animationDueTime)
            return false;
        const bool changed = updateAnimation(now);
        m_animationDueTime = getAnimationDueTime();
        return changed;
    }
    // The due time updateAnimationIfDue found last; 0 before the first pass and after a change.
    quint64 getAnimationDueTimeSeen() const { return m_animationDueTime; }
    // The animators whose steps are all that updateAnimation does, so that a pass over many
    // instances may step them without a call into the kind; they live as long as the instance.
    // None (the default) where updateAnimation does more: then the pass calls it.
    virtual TAnimatorsToStep getAnimatorsToStep();
    // False only where updateAnimation can never do anything, so that the map may leave the
    // instance out of its per-frame pass. A kind that overrides updateAnimation answers true.
    virtual bool isAnimated() const;
    // Sub-field units; the owner of the field stack sets it.
    virtual quint8 getElevation() const { return m_elevation; }
    virtual void setElevation(quint8 elevation);
    // The type's displacement and the elevation.
    virtual worldmap::TWorldMapSubfieldExtent getDisplacement() const;
    virtual worldmap::TWorldMapSubfieldExtent getSubfieldOffset() const;
    virtual bool isCreature() const;
    // This instance as one that draws on a map field, or null; cheaper than a cast for the
    // frame, which asks of every instance in view.
    virtual const TWorldMapAppearanceInstance* asWorldMapInstance() const { return nullptr; }
    // Restarts the animation from the instance's own start time, so synchronized and long
    // animations keep their timing.
    virtual void setPattern(const TAppearancePattern& pattern);

    // Unique for the life of the process.
    quint32 getInstanceNumber() const { return m_instanceNumber; }
    const TAnimationInfo& getAnimationInfo() const { return m_animationInfo; }
    const TAppearanceInstanceSpriteSequence& getSpriteSequence() const { return *m_pSpriteSequence; }

protected:
    // The earliest time at which updateAnimation can change something; 0 (every frame) unless
    // a kind knows better. A kind that answers later makes every change of its animation
    // (pattern, sequence, movement) call animationChanged.
    virtual quint64 getAnimationDueTime() const;
    // The next phase change of a sequence's animator; never for a sequence without one.
    static quint64 sequenceDueTime(const TAppearanceInstanceSpriteSequence& sequence);
    void animationChanged() { m_animationDueTime = 0; }

    // The layout of the frame group of that kind, shared by the sequences made on it.
    std::shared_ptr<const TSpriteInfo> sharedFrameGroup(int kind) const;

    const TAppearanceType* m_pAppearanceType;
    // The active sequence; outfits switch it.
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pSpriteSequence;

private:
    quint8 m_elevation = 0;
    quint32 m_instanceNumber;
    TAnimationInfo m_animationInfo;
    quint64 m_animationDueTime = 0;
};

}  // namespace marok::appearances
