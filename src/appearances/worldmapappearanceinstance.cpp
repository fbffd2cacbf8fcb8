#include "appearances/worldmapappearanceinstance.h"

namespace marok::appearances {

void TWorldMapAppearanceInstance::fillOwnDrawInfo(const worldmap::TWorldMapCoordinate& coordinate,
                                                  TAppearanceInstanceDrawInfo& drawInfo) const
{
    drawInfo.m_pAppearanceType = &getAppearanceType();
    drawInfo.m_pSpriteInfo = getCurrentSpriteInfo();
    drawInfo.m_coordinate = coordinate;
    drawInfo.m_displacement = getDisplacement();
    drawInfo.m_offset = getSubfieldOffset();
    drawInfo.m_drawLayer = 0;
    drawInfo.m_isCreature = isCreature();
}

void TWorldMapAppearanceInstance::appendDrawInfos(const worldmap::TWorldMapCoordinate& coordinate,
                                                  std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const
{
    // Filled where it stays: a returned record copied into the list costs the frame a stall
    // on every sprite, as its small fields are read back wider than they were written.
    fillOwnDrawInfo(coordinate, drawInfos.emplace_back());
}

}  // namespace marok::appearances
