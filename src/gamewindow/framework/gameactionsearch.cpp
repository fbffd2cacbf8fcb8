/*
 * Finds an action of an expected class in a list by its type id, and turns a move into the action
 * that the held keys ask for. The three finders differ only in the class they cast to.
 */
#include "gamewindow/framework/gameactionsearch.h"

#include "gameactions/combatactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"

namespace marok::gamewindow {

namespace {

// The first action of that type id, when it is of the class the caller expects.
template <typename T>
std::shared_ptr<T> findGameActionOfClass(const marok::gameactions::TGameActions& actions, int typeId)
{
    // Null both when no action has the id and when the one found is of another class; no later
    // match is tried.
    return std::dynamic_pointer_cast<T>(marok::gameactions::findGameActionByType(actions, typeId));
}

}  // namespace

std::shared_ptr<marok::gameactions::TGameActionCreature> findCreatureGameAction(
    const marok::gameactions::TGameActions& actions, int typeId)
{
    return findGameActionOfClass<marok::gameactions::TGameActionCreature>(actions, typeId);
}

std::shared_ptr<marok::gameactions::TGameActionMoveObject> findMoveObjectGameAction(
    const marok::gameactions::TGameActions& actions, int typeId)
{
    return findGameActionOfClass<marok::gameactions::TGameActionMoveObject>(actions, typeId);
}

std::shared_ptr<marok::gameactions::TGameActionTargetSelected> findTargetSelectedGameAction(
    const marok::gameactions::TGameActions& actions, int typeId)
{
    return findGameActionOfClass<marok::gameactions::TGameActionTargetSelected>(actions, typeId);
}

std::shared_ptr<marok::gameactions::IGameAction> makeMoveOrSplitStackAction(
    const std::shared_ptr<marok::gameactions::TGameActionMoveObject>& pMove, Qt::KeyboardModifiers modifiers,
    bool moveAllByDefault)
{
    if (!pMove)
        return nullptr;
    const auto& pSource = pMove->getSource();
    const auto& pDestination = pMove->getExtra();
    // A missing source or destination counts as a different place.
    const bool samePlace = pSource && pDestination && pSource->refersToSameTarget(*pDestination);
    if (pMove->getCount() <= 1 || samePlace)
        return pMove;
    // Tested before Control, so Shift wins when both are held.
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        // A new action carries the count of 1, which leaves the given move and its count
        // unchanged.
        auto pOne = std::make_shared<marok::gameactions::TGameActionMoveObject>(pSource, pMove->getTarget(), 1);
        pOne->setExtra(pDestination, pMove->getExtraValue());
        return pOne;
    }
    // Control reverses the default. For a stack of 5 with moveAllByDefault false, Control moves
    // all 5 and no key opens the split dialog; with true, it is the other way round.
    if (modifiers.testFlag(Qt::ControlModifier) != moveAllByDefault)
        return pMove;
    return std::make_shared<marok::gameactions::TGameActionShowSplitStackDialog>(pMove);
}

}  // namespace marok::gamewindow
