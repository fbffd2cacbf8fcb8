/*
 * Finds actions of a given type id and class in a list, and decides how a stack move is carried
 * out: as it stands, with a single item, or through the split dialog.
 */
#include "gamewindow/gameactionsearch.h"

#include "input/gameactioncontext.h"
#include "input/gameactions.h"

namespace marok::gamewindow {

namespace {

template <typename T>
std::shared_ptr<T> findGameActionOfClass(const marok::input::TGameActions& actions, int typeId)
{
    // The id and the class must both fit. An entry with the right id but another class is passed
    // over and the search goes on; the first full match wins.
    for (const auto& pAction : actions)
        if (pAction && pAction->getType() == typeId)
            if (auto pFound = std::dynamic_pointer_cast<T>(pAction))
                return pFound;
    return nullptr;
}

}  // namespace

std::shared_ptr<marok::input::TGameActionCreature> findCreatureGameAction(marok::input::TGameActions actions,
                                                                          int typeId)
{
    return findGameActionOfClass<marok::input::TGameActionCreature>(actions, typeId);
}

std::shared_ptr<marok::input::TGameActionMoveObject> findMoveObjectGameAction(marok::input::TGameActions actions,
                                                                              int typeId)
{
    return findGameActionOfClass<marok::input::TGameActionMoveObject>(actions, typeId);
}

std::shared_ptr<marok::input::TGameActionTargetSelected> findTargetSelectedGameAction(
    marok::input::TGameActions actions, int typeId)
{
    return findGameActionOfClass<marok::input::TGameActionTargetSelected>(actions, typeId);
}

std::shared_ptr<marok::input::IGameAction> makeMoveOrSplitStackAction(
    const std::shared_ptr<marok::input::TGameActionMoveObject>& pMove, Qt::KeyboardModifiers modifiers,
    bool moveAllByDefault)
{
    if (!pMove)
        return nullptr;
    const auto& pSource = pMove->getSource();
    const auto& pDestination = pMove->getExtra();
    const bool samePlace = pSource && pDestination && pSource->refersToSameTarget(*pDestination);
    // With one item there is nothing to split, and a move onto its own place needs no question.
    if (pMove->getCount() <= 1 || samePlace)
        return pMove;
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        // A new action carries the count of 1, so the caller's pMove keeps its own count.
        auto pOne = std::make_shared<marok::input::TGameActionMoveObject>(pSource, pMove->getTarget(), 1);
        pOne->setExtra(pDestination, pMove->getExtraValue());
        return pOne;
    }
    // Control reverses the default: with moveAllByDefault true, a plain move takes the whole stack
    // and Control opens the dialog; with false it is the other way round.
    if (modifiers.testFlag(Qt::ControlModifier) != moveAllByDefault)
        return pMove;
    return std::make_shared<marok::input::TGameActionShowSplitStackDialog>(pMove);
}

}  // namespace marok::gamewindow
