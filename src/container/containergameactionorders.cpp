/*
 * Defines the menu orders as plain id sequences, where moving a number moves its entry. The
 * header's extern declarations have to come first, since a const at namespace scope is otherwise
 * private to its file.
 */
#include "container/containergameactionorders.h"

namespace marok::container {

const std::vector<int> inventoryItemGameActionOrder = {9,  11,  246, 3,   4,   26,  27,  39,  144,
                                                       78, 198, 253, 259, 260, 269, 271, 275, 153};
// Adds 20 to 23, 12, 268 and a separator to the inventory ids.
const std::vector<int> containerItemGameActionOrder = {9,   11, 246, 3,   4,   26,  27,  20,  21,  22,  23, 12, 39,
                                                       144, 78, 198, 253, 259, 260, 268, 269, 271, 275, 1,  153};
const std::vector<int> depotSearchItemGameActionOrder = {9,  11,  246, 3, 4,   26,  27,  28, 12,  20,  21,  1, 29, 22,
                                                         23, 144, 275, 1, 253, 259, 260, 1,  271, 268, 269, 1, 153};
const std::vector<int> stashItemGameActionOrder = {273, 1, 246, 1, 275, 1, 259, 260};

}  // namespace marok::container
