/*
 * Builds a new list of candidate actions on each call: the shared field actions come first, then
 * the marker actions that fit an empty field or an existing marker. Nothing is carried out here;
 * the caller picks from the list.
 */
#include "minimap/minimapgameactionprovider.h"

#include "gameactions/contextmenuactions.h"
#include "gameactions/movementactions.h"
#include "input/playermovementintent.h"
#include "minimap/minimapmarkergameactions.h"

namespace marok::minimap {

using marok::gameactions::IGameAction;

TMinimapGameActionProvider::TMinimapGameActionProvider() = default;

TMinimapGameActionProvider::~TMinimapGameActionProvider() = default;

std::vector<std::shared_ptr<IGameAction>> TMinimapGameActionProvider::fieldCandidates(
    const marok::worldmap::TWorldMapCoordinate& coordinate)
{
    std::shared_ptr<IGameAction> pWalk = marok::input::createMoveToCoordinateGameAction(coordinate, false);
    // The smart click wraps the same walk object that stands first in the list, not a second one.
    return {pWalk, std::make_shared<gameactions::TGameActionSmartClick>(pWalk),
            std::make_shared<gameactions::TGameActionTeleportToCoordinate>(coordinate),
            std::make_shared<gameactions::TGameActionContextMenu>()};
}

std::vector<std::shared_ptr<IGameAction>> TMinimapGameActionProvider::getGameActionsForCoordinate(
    const marok::worldmap::TWorldMapCoordinate& coordinate) const
{
    auto actions = fieldCandidates(coordinate);
    actions.push_back(std::make_shared<gameactions::TGameActionShowDialogCreateMinimapMarker>(coordinate));
    return actions;
}

std::vector<std::shared_ptr<IGameAction>> TMinimapGameActionProvider::getGameActionsForMarker(
    const TMinimapMarker& marker) const
{
    auto actions = fieldCandidates(marker.coordinate);
    // Editing takes the whole marker, because the dialog starts from its present values; deleting
    // needs only the coordinate, which is the marker's key.
    actions.push_back(std::make_shared<gameactions::TGameActionShowDialogEditMinimapMarker>(marker));
    actions.push_back(std::make_shared<gameactions::TGameActionDeleteMinimapMarker>(marker.coordinate));
    return actions;
}

}  // namespace marok::minimap
