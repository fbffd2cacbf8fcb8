/*
 * Assembles the actions a click on the cyclopedia map can trigger. Both member functions start
 * from the same four shared actions and append their own, so the order of a list is fixed by where
 * each action is added. The two type-id lists repeat that order by hand and must change together
 * with the functions that make the actions. No state is kept between calls.
 */
#include "cyclopedia/cyclopediamapgameactionprovider.h"

#include "gameactions/contextmenuactions.h"
#include "gameactions/movementactions.h"
#include "input/playermovementintent.h"
#include "minimap/minimapmarkergameactions.h"

namespace marok::cyclopedia {

namespace {

// Walk, smart click wrapping that same walk, teleport and context menu.
TCyclopediaMapGameActionProvider::TGameActions commonCyclopediaMapActions(
    const worldmap::TWorldMapCoordinate& coordinate, int viewingFloor)
{
    auto pWalk = input::createMoveToCoordinateGameAction(walkTargetOnViewingFloor(coordinate, viewingFloor), false);
    // Only the walk is moved to the viewing floor; the teleport takes the clicked coordinate with
    // its own floor.
    return {pWalk, std::make_shared<gameactions::TGameActionSmartClick>(pWalk),
            std::make_shared<gameactions::TGameActionTeleportToCoordinate>(coordinate),
            std::make_shared<gameactions::TGameActionContextMenu>()};
}

}  // namespace

worldmap::TWorldMapCoordinate walkTargetOnViewingFloor(const worldmap::TWorldMapCoordinate& coordinate,
                                                       int viewingFloor)
{
    // Positive when the coordinate lies on a higher-numbered floor than the one viewed: (100, 200,
    // 7) seen from floor 5 gives 2 and so (102, 202, 5); from floor 8 it gives -1 and so (99, 199,
    // 8).
    const int shift = coordinate.z - viewingFloor;
    return worldmap::TWorldMapCoordinate(coordinate.x + shift, coordinate.y + shift, viewingFloor);
}

TCyclopediaMapGameActionProvider::TGameActions TCyclopediaMapGameActionProvider::getFieldGameActions(
    const worldmap::TWorldMapCoordinate& coordinate, int viewingFloor) const
{
    TGameActions actions = commonCyclopediaMapActions(coordinate, viewingFloor);
    actions.push_back(std::make_shared<gameactions::TGameActionShowDialogCreateMinimapMarker>(coordinate));
    return actions;
}

TCyclopediaMapGameActionProvider::TGameActions TCyclopediaMapGameActionProvider::getMarkerGameActions(
    const minimap::TMinimapMarker& marker, int viewingFloor) const
{
    TGameActions actions = commonCyclopediaMapActions(marker.coordinate, viewingFloor);
    actions.push_back(std::make_shared<gameactions::TGameActionShowDialogEditMinimapMarker>(marker));
    // Editing gets the whole marker, while deleting identifies it by its coordinate alone.
    actions.push_back(std::make_shared<gameactions::TGameActionDeleteMinimapMarker>(marker.coordinate));
    return actions;
}

const std::vector<int>& TCyclopediaMapGameActionProvider::fieldGameActionTypes()
{
    // Built on the first call and then shared, so the reference stays valid for callers that keep
    // it.
    static const std::vector<int> types{
        input::TGameActionPlayerMovementIntent::TYPE_ID, gameactions::TGameActionSmartClick::TYPE_ID,
        gameactions::TGameActionTeleportToCoordinate::TYPE_ID, gameactions::TGameActionContextMenu::TYPE_ID,
        gameactions::TGameActionShowDialogCreateMinimapMarker::TYPE_ID};
    return types;
}

const std::vector<int>& TCyclopediaMapGameActionProvider::markerGameActionTypes()
{
    static const std::vector<int> types{input::TGameActionPlayerMovementIntent::TYPE_ID,
                                        gameactions::TGameActionSmartClick::TYPE_ID,
                                        gameactions::TGameActionTeleportToCoordinate::TYPE_ID,
                                        gameactions::TGameActionContextMenu::TYPE_ID,
                                        gameactions::TGameActionShowDialogEditMinimapMarker::TYPE_ID,
                                        gameactions::TGameActionDeleteMinimapMarker::TYPE_ID};
    return types;
}

}  // namespace marok::cyclopedia
