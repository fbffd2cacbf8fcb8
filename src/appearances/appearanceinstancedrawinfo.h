#pragma once

#include "appearances/appearanceinstancespritesequence.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"

#include <QtGlobal>

#include <utility>

namespace marok::appearances {

class TAppearanceType;

// One sprite to draw on the world map or in an item view.
struct TAppearanceInstanceDrawInfo
{
    const TAppearanceType* m_pAppearanceType = nullptr;
    TAppearanceInstanceSpriteInfoPointer m_pSpriteInfo;
    worldmap::TWorldMapCoordinate m_coordinate;
    worldmap::TWorldMapSubfieldExtent m_displacement;
    worldmap::TWorldMapSubfieldExtent m_offset;
    // 0 for an instance's own sprite, 1 and 2 for what a show-off socket holds.
    quint8 m_drawLayer = 0;
    bool m_isCreature = false;

    // The field and the sprite's shift from it: up and left by the displacement and by the
    // elevation (the displacement's z), plus the offset of moving things. Inline, as the frame
    // asks it of every sprite.
    std::pair<worldmap::TWorldMapCoordinate, worldmap::TWorldMapSubfieldExtent> getDrawPosition() const
    {
        return {m_coordinate,
                worldmap::TWorldMapSubfieldExtent(m_offset.x - m_displacement.x - m_displacement.z,
                                                  m_offset.y - m_displacement.y - m_displacement.z, m_offset.z)};
    }
};

}  // namespace marok::appearances
