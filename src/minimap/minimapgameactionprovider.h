#pragma once

#include "gameactions/gameaction.h"
#include "minimap/minimapmarker.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <memory>
#include <vector>

namespace marok::minimap {

// What a click on the sidebar minimap can do, as candidates for the mouse bindings to choose
// from: for a field walk, smart click of that walk, teleport, context menu and create marker; for
// a marker the same four, then edit and delete it. Whether a character may teleport is the
// server's decision.
class TMinimapGameActionProvider
{
public:
    TMinimapGameActionProvider();
    virtual ~TMinimapGameActionProvider();

    virtual std::vector<std::shared_ptr<marok::gameactions::IGameAction>> getGameActionsForCoordinate(
        const marok::worldmap::TWorldMapCoordinate& coordinate) const;
    virtual std::vector<std::shared_ptr<marok::gameactions::IGameAction>> getGameActionsForMarker(
        const TMinimapMarker& marker) const;

private:
    // The four candidates a field and a marker share.
    static std::vector<std::shared_ptr<marok::gameactions::IGameAction>> fieldCandidates(
        const marok::worldmap::TWorldMapCoordinate& coordinate);
};

}  // namespace marok::minimap
