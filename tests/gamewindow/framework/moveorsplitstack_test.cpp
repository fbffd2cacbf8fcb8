// The move-or-split rule of a dropped stack over every combination of a stack of one or fifty,
// a drop onto its own place or elsewhere, Shift, Ctrl and the move-all option.
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/framework/gameactionsearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace moveorsplitstack_test {

using marok::gameactions::TGameActionMoveObject;
using marok::gameactions::TGameActionShowSplitStackDialog;
using marok::gameactions::TLocationContainerWithSlotGameActionContext;

// What a drop can lead to: a move of the full amount, a move of one object, or the dialog that
// asks how many. For a stack of one the first two would be the same move, and the table calls it
// WHOLE_STACK.
enum EOutcome { WHOLE_STACK, ONE_OBJECT, ASK_AMOUNT };

// Five inputs with two values each make the 32 rows of the table. The dialog is expected in just
// two of them: 50 objects dropped elsewhere without Shift, with Ctrl and the option both off or
// both on.
struct TDropCase
{
    int amount;
    // Stands for dropping onto the slot the stack came from; the test turns it into a slot number.
    bool sameTarget;
    bool shift;
    bool ctrl;
    bool moveAllByDefault;
    EOutcome outcome;
};

// Builds the name from all five inputs, so no two rows share one, which GoogleTest demands. The
// row {50, false, true, false, true} becomes "Amount50ElsewhereShiftMoveAllOn". The outcome is
// left out, as it follows from the inputs.
std::string dropCaseName(const ::testing::TestParamInfo<TDropCase>& info)
{
    const TDropCase& dropCase = info.param;
    return "Amount" + std::to_string(dropCase.amount) + (dropCase.sameTarget ? "OntoItself" : "Elsewhere")
        + (dropCase.shift ? "Shift" : "") + (dropCase.ctrl ? "Ctrl" : "")
        + (dropCase.moveAllByDefault ? "MoveAllOn" : "MoveAllOff");
}

class MoveOrSplitStack : public ::testing::TestWithParam<TDropCase>
{
};

TEST_P(MoveOrSplitStack, MovesTheStackOneObjectOrAsks)
{
    const TDropCase& dropCase = GetParam();
    // The stack lies in slot 2 of container 0.
    const auto pSource = std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 2);
    const auto pObject = std::make_shared<marok::gameactions::TObjectApperanceTypeGameActionContext>(140);
    const auto pMove = std::make_shared<TGameActionMoveObject>(pSource, pObject, dropCase.amount);
    // The destination travels as the extra of the move. Slot 2 is the source again and slot 5 is
    // another place in the same container, so the two kinds of drop differ in the slot alone. It
    // is a new object even for the same slot, so the rule has to compare the places and not the
    // pointers.
    pMove->setExtra(std::make_shared<TLocationContainerWithSlotGameActionContext>(0, dropCase.sameTarget ? 2 : 5));
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, dropCase.shift);
    modifiers.setFlag(Qt::ControlModifier, dropCase.ctrl);

    const auto pResult = marok::gamewindow::makeMoveOrSplitStackAction(pMove, modifiers, dropCase.moveAllByDefault);

    ASSERT_NE(pResult, nullptr);
    if (dropCase.outcome == ASK_AMOUNT) {
        const auto* pDialog = dynamic_cast<const TGameActionShowSplitStackDialog*>(pResult.get());
        ASSERT_NE(pDialog, nullptr);
        // The dialog must carry the very move that was dropped, so that source, object and
        // destination are still known once an amount is chosen.
        EXPECT_EQ(pDialog->getMove(), pMove);
        return;
    }
    // A dialog returned where a move is expected makes this cast null and ends the test at the
    // next line.
    const auto* pMoved = dynamic_cast<const TGameActionMoveObject*>(pResult.get());
    ASSERT_NE(pMoved, nullptr);
    // With 50 objects Shift gives 1, and a whole stack gives 50.
    EXPECT_EQ(pMoved->getCount(), dropCase.outcome == ONE_OBJECT ? 1 : dropCase.amount);
    // These compare pointers: whatever happens to the count, the result must refer to the same
    // source, object and destination as the move that went in.
    EXPECT_EQ(pMoved->getSource(), pSource);
    EXPECT_EQ(pMoved->getTarget(), pObject);
    EXPECT_EQ(pMoved->getExtra(), pMove->getExtra());
}

// A single object or a drop onto its own place always moves as it is; otherwise Shift takes
// one, and a plain drop asks unless the option makes it move all, which Ctrl turns around.
INSTANTIATE_TEST_SUITE_P(
    EveryCombination, MoveOrSplitStack,
    ::testing::Values(
        // amount, same target, Shift, Ctrl, option, outcome
        TDropCase{1, false, false, false, false, WHOLE_STACK}, TDropCase{1, false, false, false, true, WHOLE_STACK},
        TDropCase{1, false, false, true, false, WHOLE_STACK}, TDropCase{1, false, false, true, true, WHOLE_STACK},
        TDropCase{1, false, true, false, false, WHOLE_STACK}, TDropCase{1, false, true, false, true, WHOLE_STACK},
        TDropCase{1, false, true, true, false, WHOLE_STACK}, TDropCase{1, false, true, true, true, WHOLE_STACK},
        TDropCase{1, true, false, false, false, WHOLE_STACK}, TDropCase{1, true, false, false, true, WHOLE_STACK},
        TDropCase{1, true, false, true, false, WHOLE_STACK}, TDropCase{1, true, false, true, true, WHOLE_STACK},
        TDropCase{1, true, true, false, false, WHOLE_STACK}, TDropCase{1, true, true, false, true, WHOLE_STACK},
        TDropCase{1, true, true, true, false, WHOLE_STACK}, TDropCase{1, true, true, true, true, WHOLE_STACK},
        TDropCase{50, false, false, false, false, ASK_AMOUNT}, TDropCase{50, false, false, false, true, WHOLE_STACK},
        TDropCase{50, false, false, true, false, WHOLE_STACK}, TDropCase{50, false, false, true, true, ASK_AMOUNT},
        TDropCase{50, false, true, false, false, ONE_OBJECT}, TDropCase{50, false, true, false, true, ONE_OBJECT},
        TDropCase{50, false, true, true, false, ONE_OBJECT}, TDropCase{50, false, true, true, true, ONE_OBJECT},
        TDropCase{50, true, false, false, false, WHOLE_STACK}, TDropCase{50, true, false, false, true, WHOLE_STACK},
        TDropCase{50, true, false, true, false, WHOLE_STACK}, TDropCase{50, true, false, true, true, WHOLE_STACK},
        TDropCase{50, true, true, false, false, WHOLE_STACK}, TDropCase{50, true, true, false, true, WHOLE_STACK},
        TDropCase{50, true, true, true, false, WHOLE_STACK}, TDropCase{50, true, true, true, true, WHOLE_STACK}),
    dropCaseName);

}  // namespace moveorsplitstack_test
