#include "appearances/patternobjectappearanceinstance.h"

#include <algorithm>

namespace marok::appearances {

namespace {

// Map coordinates are not negative on the wire; the modulo stays in range for any value.
quint32 positiveModulo(qint64 value, int dimension)
{
    const qint64 size = std::max(dimension, 1);
    return quint32(((value % size) + size) % size);
}

}  // namespace

TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                   const worldmap::TWorldMapCoordinate& coordinate,
                                                                   const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
{
    const TSpriteInfo& layout = getSpriteSequence().getLayout();
    if (layout.m_patternWidth > 1 || layout.m_patternHeight > 1 || layout.m_patternDepth > 1)
        setPattern({positiveModulo(coordinate.x, layout.m_patternWidth),
                    positiveModulo(coordinate.y, layout.m_patternHeight),
                    positiveModulo(coordinate.z, layout.m_patternDepth)});
}

}  // namespace marok::appearances
