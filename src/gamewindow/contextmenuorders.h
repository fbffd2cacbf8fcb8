#pragma once

#include <vector>

namespace marok::gamewindow {

// Game-action type ids in menu order; the id 1 stands for a separator.
// An object's context menu in a container view and for depot and inbox objects of the depot
// search (27 entries).
extern const std::vector<int> OBJECT_CONTEXT_MENU_ORDER;
// The context menu of an object in the stash (8 entries).
extern const std::vector<int> STASH_CONTEXT_MENU_ORDER;

}  // namespace marok::gamewindow
