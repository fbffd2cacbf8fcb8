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
    // The storage keeps its avoided fields as flags, which a field change updates without a
    // search; a search for a path, which is rare, gathers them.
    m_blockedFields.clear();
    m_pTileStorage->forEachAvoidedField(
        [this](const marok::worldmap::TWorldMapCoordinate& field) { m_blockedFields.insert(field); });
    return m_blockedFields;
}

int TMinimapPathFinderData::cheapestWaypointCost(const marok::worldmap::TWorldMapCoordinate& first, int width,
                                                 int height) const
{
    return m_pTileStorage->getWaypointCostMap().getCheapestWaypointCost(first, width, height);
}

}  // namespace marok::minimap
