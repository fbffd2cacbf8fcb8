/*
 * Maps a storage location to one of the provider's two item lists and returns that list's actions
 * for the slot.
 */
#include "gamewindow/depotsearch/depotsearchslotgameactions.h"

#include "container/containergameactionprovider.h"

namespace marok::gamewindow {

std::vector<std::shared_ptr<marok::gameactions::IGameAction>> gameActionsForDepotSearchSlot(
    int storageLocation, quint32 slotId,
    const std::shared_ptr<marok::container::TContainerGameActionProvider>& pProvider)
{
    // Checked ahead of the location, so without a provider every location gives an empty list.
    if (!pProvider)
        return {};
    switch (storageLocation) {
    case DEPOT_SEARCH_LOCATION_DEPOT:
        return pProvider->getDepotSearchItemGameActions(marok::container::TContainerGameActionProvider::DEPOT_LIST,
                                                        slotId);
    case DEPOT_SEARCH_LOCATION_INBOX:
        return pProvider->getDepotSearchItemGameActions(marok::container::TContainerGameActionProvider::INBOX_LIST,
                                                        slotId);
    // The stash, value 1, ends up here together with values outside the enum.
    default:
        return {};
    }
}

}  // namespace marok::gamewindow
