#include "appearances/worldmapappearanceinstance.h"

namespace marok::appearances {

TAppearanceInstanceDrawInfo TWorldMapAppearanceInstance::ownDrawInfo(
    const worldmap::TWorldMapCoordinate& coordinate) const
{
    return {&getAppearanceType(), getCurrentSpriteInfo(), coordinate, getDisplacement(), getSubfieldOffset(), 0,
            isCreature()};
}

void TWorldMapAppearanceInstance::appendDrawInfos(const worldmap::TWorldMapCoordinate& coordinate,
                                                  std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const
{
    drawInfos.push_back(ownDrawInfo(coordinate));
}

}  // namespace marok::appearances
