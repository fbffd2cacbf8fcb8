#pragma once

#include "gameactions/gameaction.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::container {
class TContainerGameActionProvider;
}

namespace marok::gamewindow {

// Where the depot search found an item, as the widget's QML names it.
enum EDepotSearchStorageLocation : int {
    DEPOT_SEARCH_LOCATION_DEPOT = 0,
    DEPOT_SEARCH_LOCATION_STASH = 1,
    DEPOT_SEARCH_LOCATION_INBOX = 2,
};

// The game actions for one result slot of the depot or the inbox, in the provider's order (the
// widget picks the drag and selection actions out of it by position). The stash and unknown
// locations give none and leave the provider alone: the widget handles stash slots by item type.
std::vector<std::shared_ptr<marok::gameactions::IGameAction>> gameActionsForDepotSearchSlot(
    int storageLocation, quint32 slotId,
    const std::shared_ptr<marok::container::TContainerGameActionProvider>& pProvider);

}  // namespace marok::gamewindow
