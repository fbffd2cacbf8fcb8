#pragma once

#include "input/pathfinderdata.h"

#include <memory>
#include <set>

namespace marok::minimap {

class TMinimapTileStorage;

// The path finder's view of the live minimap: its waypoint-cost map and its avoided fields.
class TMinimapPathFinderData : public marok::input::IPathFinderData
{
public:
    explicit TMinimapPathFinderData(std::shared_ptr<const TMinimapTileStorage> pTileStorage);

    int waypointCost(const marok::worldmap::TWorldMapCoordinate& field) const override;
    // Valid until the next call.
    const std::set<marok::worldmap::TWorldMapCoordinate>& blockedFields() const override;
    int cheapestWaypointCost(const marok::worldmap::TWorldMapCoordinate& first, int width, int height) const override;

private:
    std::shared_ptr<const TMinimapTileStorage> m_pTileStorage;
    mutable std::set<marok::worldmap::TWorldMapCoordinate> m_blockedFields;
};

}  // namespace marok::minimap
