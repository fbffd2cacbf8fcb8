/*
 * Passes each query of the path finder on to the tile storage at the moment of the call, so the
 * answers follow the live map.
 */
#include "minimap/minimappathfinderdata.h"

#include "minimap/minimaptilestorage.h"

namespace marok::minimap {

TMinimapPathFinderData::TMinimapPathFinderData(std::shared_ptr<const TMinimapTileStorage> pTileStorage)
    : m_pTileStorage(std::move(pTileStorage))
{
}

int TMinimapPathFinderData::waypointCost(const marok::worldmap::TWorldMapCoordinate& field) const
{
    return m_pTileStorage->getWaypointCostMap().getWaypointCost(field);
}

const std::set<marok::worldmap::TWorldMapCoordinate>& TMinimapPathFinderData::blockedFields() const
{
    // Kept in a member because the caller receives a reference; a later call overwrites the set
    // behind every reference given out before.
    m_blockedFields = m_pTileStorage->getAvoidedFields();
    return m_blockedFields;
}

int TMinimapPathFinderData::cheapestWaypointCost(const marok::worldmap::TWorldMapCoordinate& first, int width,
                                                 int height) const
{
    return m_pTileStorage->getWaypointCostMap().getCheapestWaypointCost(first, width, height);
}

}  // namespace marok::minimap
