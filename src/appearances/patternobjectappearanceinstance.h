#pragma once

#include "appearances/objectappearanceinstance.h"
#include "shared/geometry/worldmapcoordinate.h"

namespace marok::appearances {

// The plain item: its pattern follows the map position, so a tiled floor shows a different
// sprite per field.
class TPatternObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TPatternObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                     const worldmap::TWorldMapCoordinate& coordinate,
                                     const TAnimationInfo& animationInfo);
};

}  // namespace marok::appearances
