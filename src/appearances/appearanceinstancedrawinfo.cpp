/*
 * Works out which field a sprite belongs to and its shift from there, taking the displacement's z
 * off both x and y.
 */
#include "appearances/appearanceinstancedrawinfo.h"

namespace marok::appearances {

std::pair<worldmap::TWorldMapCoordinate, worldmap::TWorldMapSubfieldExtent>
TAppearanceInstanceDrawInfo::getDrawPosition() const
{
    return {m_coordinate,
            worldmap::TWorldMapSubfieldExtent(m_offset.x - m_displacement.x - m_displacement.z,
                                              m_offset.y - m_displacement.y - m_displacement.z, m_offset.z)};
}

}  // namespace marok::appearances
