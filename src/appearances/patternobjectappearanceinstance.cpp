/*
 * Picks the sprite pattern of an item from its map position by taking each coordinate modulo the
 * layout's pattern size. The constructor and moveBetween both go through patternAt, so a moved
 * instance ends on the same pattern as one created at the target.
 */
#include "appearances/patternobjectappearanceinstance.h"

#include <algorithm>

namespace marok::appearances {

namespace {

// Map coordinates are not negative on the wire; the modulo stays in range for any value.
quint32 positiveModulo(qint64 value, int dimension)
{
    // A size of 0 or less counts as 1, which avoids a division by zero and always yields 0.
    const qint64 size = std::max(dimension, 1);
    // In C++ the remainder takes the sign of the value, hence the added size: for -1 and size 4,
    // -1 + 4 gives 3; for 6, 2 + 4 wraps back to 2.
    return quint32(((value % size) + size) % size);
}

}  // namespace

TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                   const worldmap::TWorldMapCoordinate& coordinate,
                                                                   const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
{
    if (const auto pattern = patternAt(getSpriteSequence().getLayout(), coordinate))
        setPattern(*pattern);
}

std::optional<TAppearancePattern> TPatternObjectAppearanceInstance::patternAt(
    const TSpriteInfo& layout, const worldmap::TWorldMapCoordinate& coordinate)
{
    if (layout.m_patternWidth <= 1 && layout.m_patternHeight <= 1 && layout.m_patternDepth <= 1)
        return std::nullopt;
    return TAppearancePattern{positiveModulo(coordinate.x, layout.m_patternWidth),
                              positiveModulo(coordinate.y, layout.m_patternHeight),
                              positiveModulo(coordinate.z, layout.m_patternDepth)};
}

void TPatternObjectAppearanceInstance::moveBetween(const worldmap::TWorldMapCoordinate& from,
                                                   const worldmap::TWorldMapCoordinate& to)
{
    const TSpriteInfo& layout = getSpriteSequence().getLayout();
    const auto before = patternAt(layout, from);
    const auto after = patternAt(layout, to);
    // Testing after also covers before: both come from the same layout, so either both hold a
    // pattern or neither does. With width 4, a move from x 3 to x 7 keeps column 3 and leaves the
    // sprite alone.
    if (after && (before->x != after->x || before->y != after->y || before->z != after->z))
        setPattern(*after);
}

TAnimatorsToStep TPatternObjectAppearanceInstance::getAnimatorsToStep()
{
    TAnimatorsToStep animators;
    animators.add(m_pSpriteSequence->animator());
    return animators;
}

quint64 TPatternObjectAppearanceInstance::getAnimationDueTime() const
{
    return sequenceDueTime(getSpriteSequence());
}

}  // namespace marok::appearances
