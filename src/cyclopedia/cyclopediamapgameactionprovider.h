#pragma once

#include "gameactions/gameaction.h"
#include "minimap/minimapmarker.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <memory>
#include <vector>

namespace marok::cyclopedia {

// What a click on the cyclopedia map offers, for a plain field and for a minimap marker. The map
// shows one floor at a time, so the walk goes to the clicked spot as seen from the viewing
// floor: one field up and left per floor the spot lies below it.
class TCyclopediaMapGameActionProvider
{
public:
    using TGameActions = std::vector<std::shared_ptr<gameactions::IGameAction>>;

    virtual ~TCyclopediaMapGameActionProvider() = default;

    // Walk, smart click (the same walk), teleport, context menu, create a marker.
    virtual TGameActions getFieldGameActions(const worldmap::TWorldMapCoordinate& coordinate, int viewingFloor) const;
    // Walk, smart click (the same walk), teleport, context menu, edit and delete the marker.
    virtual TGameActions getMarkerGameActions(const minimap::TMinimapMarker& marker, int viewingFloor) const;

    // The type ids of what the two make, in the same order, so that a caller may learn what a
    // click would pick without making the actions (the cursor poll does, every 50 ms).
    static const std::vector<int>& fieldGameActionTypes();
    static const std::vector<int>& markerGameActionTypes();
};

// The field on the viewing floor drawn where the coordinate is drawn.
worldmap::TWorldMapCoordinate walkTargetOnViewingFloor(const worldmap::TWorldMapCoordinate& coordinate,
                                                       int viewingFloor);

}  // namespace marok::cyclopedia
