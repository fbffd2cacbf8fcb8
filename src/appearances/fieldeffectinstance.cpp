/*
 * Plays effects that stay on one field: the position is worked out once at construction, and the
 * end is read from the animator of the sprite sequence. The tutorial variant sets that animator to
 * loop forever, so that stop() decides when it ends.
 */
#include "appearances/fieldeffectinstance.h"

#include "animation/animator.h"

namespace marok::appearances {

worldmap::TWorldMapSubfieldCoordinate elevatedFieldCorner(const worldmap::TWorldMapCoordinate& coordinate,
                                                          quint8 elevation)
{
    // A field is 32 units wide and high: field (10, 5) with an elevation of 8 gives (312, 152).
    // The floor is passed on unchanged.
    return worldmap::TWorldMapSubfieldCoordinate(
        ::shared::TCoordinate(coordinate.x * 32 - elevation, coordinate.y * 32 - elevation, coordinate.z));
}

TFieldEffectInstance::TFieldEffectInstance(const TAppearanceType& appearanceType,
                                           const worldmap::TWorldMapCoordinate& coordinate, quint8 elevation,
                                           const TAnimationInfo& animationInfo)
    : TEffectInstance(appearanceType, coordinate, animationInfo)
    , m_position(elevatedFieldCorner(coordinate, elevation))
{
}

TFieldEffectInstance::~TFieldEffectInstance() = default;

worldmap::TWorldMapSubfieldCoordinate TFieldEffectInstance::getPosition() const
{
    return m_position;
}

bool TFieldEffectInstance::isFinished() const
{
    const auto pAnimator = getSpriteSequence().getAnimator();
    // Without an animator nothing would ever report an end, so the effect counts as finished from
    // the start.
    return !pAnimator || pAnimator->isFinished();
}

TTutorialFieldEffectInstance::TTutorialFieldEffectInstance(const TAppearanceType& appearanceType,
                                                           const worldmap::TWorldMapCoordinate& coordinate,
                                                           quint8 elevation, const TAnimationInfo& animationInfo)
    : TFieldEffectInstance(appearanceType, coordinate, elevation, animationInfo)
{
    // The animator may be missing, and then there is nothing to loop.
    if (const auto pAnimator = getSpriteSequence().getAnimator())
        pAnimator->setLoopForever(true);
}

TTutorialFieldEffectInstance::~TTutorialFieldEffectInstance() = default;

bool TTutorialFieldEffectInstance::isFinished() const
{
    // The base is still asked, so a tutorial effect without an animator is finished at once and
    // does not wait for stop().
    return m_stopped || TFieldEffectInstance::isFinished();
}

}  // namespace marok::appearances
