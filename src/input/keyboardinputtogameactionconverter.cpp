/*
 * Translates the held movement keys into one intent and remembers it, so that a caller can ask for
 * changes only. The two query tables fix the priority: walking is asked before turning, and Stop
 * is the result when nothing holds. Computing an intent and taking a changed one both overwrite
 * the same remembered intent.
 */
#include "input/keyboardinputtogameactionconverter.h"

#include "input/playermovementinputinterpreter.h"
#include "input/playermovementintent.h"

#include <array>

namespace marok::input {

namespace {

using marok::creatures::ECreatureMoveDirection;

struct TDirectionQuery
{
    // A pointer to a const member function, called on the interpreter at hand, so the table itself
    // needs no instance and can be shared.
    bool (TPlayerMovementInputInterpreter::*isHeld)() const;
    ECreatureMoveDirection direction;
};

struct TRotateQuery
{
    bool (TPlayerMovementInputInterpreter::*isHeld)() const;
    quint8 direction;
};

// Asked in this order; the first that holds decides.
const std::array<TDirectionQuery, 8> DIRECTION_QUERIES = {{
    {&TPlayerMovementInputInterpreter::isGoNorthHeld, ECreatureMoveDirection::North},
    {&TPlayerMovementInputInterpreter::isGoSouthHeld, ECreatureMoveDirection::South},
    {&TPlayerMovementInputInterpreter::isGoWestHeld, ECreatureMoveDirection::West},
    {&TPlayerMovementInputInterpreter::isGoEastHeld, ECreatureMoveDirection::East},
    {&TPlayerMovementInputInterpreter::isGoNorthWestHeld, ECreatureMoveDirection::NorthWest},
    {&TPlayerMovementInputInterpreter::isGoNorthEastHeld, ECreatureMoveDirection::NorthEast},
    {&TPlayerMovementInputInterpreter::isGoSouthWestHeld, ECreatureMoveDirection::SouthWest},
    {&TPlayerMovementInputInterpreter::isGoSouthEastHeld, ECreatureMoveDirection::SouthEast},
}};

// West is asked before South, so the position in the table is not the direction number: the
// numbers run clockwise from 0 for north to 3 for west.
const std::array<TRotateQuery, 4> ROTATE_QUERIES = {{
    {&TPlayerMovementInputInterpreter::isRotateNorthHeld, 0},
    {&TPlayerMovementInputInterpreter::isRotateEastHeld, 1},
    {&TPlayerMovementInputInterpreter::isRotateWestHeld, 3},
    {&TPlayerMovementInputInterpreter::isRotateSouthHeld, 2},
}};

// Never returns an empty pointer; a null interpreter gives a Stop. If the north and east queries
// both hold, the result is North, because the loop ends at the first match.
std::shared_ptr<TPlayerMovementIntent> intentOfHeldKeys(const TPlayerMovementInputInterpreter* pInterpreter)
{
    if (pInterpreter != nullptr) {
        for (const TDirectionQuery& query : DIRECTION_QUERIES) {
            if ((pInterpreter->*query.isHeld)())
                return std::make_shared<TMovementIntentDirection>(query.direction);
        }
        // Reached only when no walking query holds, so walking wins over turning.
        for (const TRotateQuery& query : ROTATE_QUERIES) {
            if ((pInterpreter->*query.isHeld)())
                return std::make_shared<TMovementIntentRotate>(query.direction);
        }
    }
    return std::make_shared<TMovementIntentStop>();
}

}  // namespace

// Starting from a Stop keeps the last intent non-null and makes a first check without held keys
// report nothing.
TKeyboardInputToGameActionConverter::TKeyboardInputToGameActionConverter(
    std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter, QObject* pParent)
    : QObject(pParent)
    , m_pInterpreter(std::move(pInterpreter))
    , m_pLastIntent(std::make_shared<TMovementIntentStop>())
{
}

TKeyboardInputToGameActionConverter::~TKeyboardInputToGameActionConverter() = default;

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::computeIntent()
{
    // Also consumes the change: a following takeChangedIntent() compares with this intent, not
    // with the one before it.
    m_pLastIntent = intentOfHeldKeys(m_pInterpreter.get());
    return m_pLastIntent;
}

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::getLastIntent()
{
    return m_pLastIntent;
}

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::takeChangedIntent()
{
    // Must be copied before computeIntent() replaces the member; otherwise the new intent would be
    // compared with itself.
    const std::shared_ptr<TPlayerMovementIntent> pPrevious = m_pLastIntent;
    std::shared_ptr<TPlayerMovementIntent> pIntent = computeIntent();
    // Stops are all equal; a Stop follows only something that was no Stop.
    if (pIntent->isDifferent(*pPrevious))
        return pIntent;
    return nullptr;
}

}  // namespace marok::input
