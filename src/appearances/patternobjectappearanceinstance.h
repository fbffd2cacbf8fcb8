#pragma once

#include "appearances/objectappearanceinstance.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <optional>

namespace marok::appearances {

// The plain item: its pattern follows the map position, so a tiled floor shows a different
// sprite per field.
class TPatternObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TPatternObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                     const worldmap::TWorldMapCoordinate& coordinate,
                                     const TAnimationInfo& animationInfo);

    // The pattern the layout shows at a map position; none when it has a single pattern.
    static std::optional<TAppearancePattern> patternAt(const TSpriteInfo& layout,
                                                       const worldmap::TWorldMapCoordinate& coordinate);
    // Shows the sprite of the new position, as an instance made there would; the sprites stay
    // when both positions show the same pattern.
    void moveBetween(const worldmap::TWorldMapCoordinate& from, const worldmap::TWorldMapCoordinate& to);
    // Its one sequence's animator.
    TAnimatorsToStep getAnimatorsToStep() override;

protected:
    // Its one sequence changes only through setPattern.
    quint64 getAnimationDueTime() const override;
};

}  // namespace marok::appearances
