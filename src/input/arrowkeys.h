#pragma once

#include "input/keyentry.h"

namespace marok::input {

// (Qt key code, keypad flag) of the arrow keys, the main block first, then the number block.
// A key event whose pair is listed loses its keypad flag, so that the number block's arrows
// act exactly like the arrow keys.
extern const TKeyEntries ARROW_KEYS;

}  // namespace marok::input
