#pragma once

#include "container/containergameactionorders.h"

#include <vector>

namespace marok::gamewindow {

// Game-action type ids in menu order; the id 1 stands for a separator. The container provider
// owns the lists, so the menus and the provider's filters cannot drift apart.
// An object's context menu in a container view and for depot and inbox objects of the depot
// search (27 entries).
inline const std::vector<int>& OBJECT_CONTEXT_MENU_ORDER = marok::container::depotSearchItemGameActionOrder;
// The context menu of an object in the stash (8 entries).
inline const std::vector<int>& STASH_CONTEXT_MENU_ORDER = marok::container::stashItemGameActionOrder;

}  // namespace marok::gamewindow
