/*
 * Writes the draw record of a map instance's current sprite, straight into a new element at the
 * end of the caller's list.
 */
#include "appearances/worldmapappearanceinstance.h"

namespace marok::appearances {

void TWorldMapAppearanceInstance::fillOwnDrawInfo(const worldmap::TWorldMapCoordinate& coordinate,
                                                  TAppearanceInstanceDrawInfo& drawInfo) const
{
    // The record holds the type's address, so the type must outlive it. Each field written here is
    // set on every call, so a reused record keeps no earlier value in them.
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
    // Filled where it stays rather than copied in: the frame asks it of every sprite.
    fillOwnDrawInfo(coordinate, drawInfos.emplace_back());
}

}  // namespace marok::appearances
