#pragma once

#include <vector>

namespace marok::container {

// Game-action type ids in the order the item windows offer them; the id 1 stands for a
// separator. The container provider keeps only the candidates of the first two lists; the
// depot-search widget and the stash dialog arrange their menus with the other two.
extern const std::vector<int> inventoryItemGameActionOrder;
extern const std::vector<int> containerItemGameActionOrder;
extern const std::vector<int> depotSearchItemGameActionOrder;
extern const std::vector<int> stashItemGameActionOrder;

}  // namespace marok::container
