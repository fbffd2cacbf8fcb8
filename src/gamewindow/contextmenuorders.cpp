/*
 * Defines the two menu orders as plain lists of ids, in which position alone decides the order.
 */
#include "gamewindow/contextmenuorders.h"

namespace marok::gamewindow {

// The four 1s split the menu into five groups. The list is filled during static initialisation, so
// initialisers in other source files must not read it.
const std::vector<int> OBJECT_CONTEXT_MENU_ORDER = {9,  11,  246, 3, 4,   26,  27,  28, 12,  20,  21,  1, 29, 22,
                                                    23, 144, 275, 1, 253, 259, 260, 1,  271, 268, 269, 1, 153};
const std::vector<int> STASH_CONTEXT_MENU_ORDER = {273, 1, 246, 1, 275, 1, 259, 260};

}  // namespace marok::gamewindow
