/*
 * Pairs four arrow keys with both values of the keypad flag, which makes eight entries.
 */
#include "input/arrowkeys.h"

#include <Qt>

namespace marok::input {

// A namespace-scope const is local to its source file unless declared extern first, so the header
// must stay included.
const TKeyEntries ARROW_KEYS = {
    {Qt::Key_Up, false}, {Qt::Key_Down, false}, {Qt::Key_Left, false}, {Qt::Key_Right, false},
    {Qt::Key_Up, true},  {Qt::Key_Down, true},  {Qt::Key_Left, true},  {Qt::Key_Right, true},
};

}  // namespace marok::input
