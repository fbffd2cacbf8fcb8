#pragma once

// Looks up the game action of one kind among the candidates the router offers for a type id, so that
// the battle list, the containers, the map and the panels pick it the same way.

#include "gameactions/gameaction.h"

#include <Qt>

#include <memory>

namespace marok::gameactions {
class TGameActionCreature;
class TGameActionMoveObject;
class TGameActionTargetSelected;
}  // namespace marok::gameactions

namespace marok::gamewindow {

// The first candidate of that type id, if it is of that class; empty otherwise.
std::shared_ptr<marok::gameactions::TGameActionCreature> findCreatureGameAction(
    const marok::gameactions::TGameActions& actions, int typeId);
std::shared_ptr<marok::gameactions::TGameActionMoveObject> findMoveObjectGameAction(
    const marok::gameactions::TGameActions& actions, int typeId);
std::shared_ptr<marok::gameactions::TGameActionTargetSelected> findTargetSelectedGameAction(
    const marok::gameactions::TGameActions& actions, int typeId);

// What a dropped move becomes: the move itself for a single object or a drop onto its own
// place; with Shift one object of the stack; the whole stack when Ctrl is held exactly while
// moving everything is not the default; otherwise the amount dialog (80) over the move.
std::shared_ptr<marok::gameactions::IGameAction> makeMoveOrSplitStackAction(
    const std::shared_ptr<marok::gameactions::TGameActionMoveObject>& pMove, Qt::KeyboardModifiers modifiers,
    bool moveAllByDefault);

}  // namespace marok::gamewindow
