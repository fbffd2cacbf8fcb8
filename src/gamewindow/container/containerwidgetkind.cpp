/*
 * Builds the container storage from the manager's context and registers it as a widget kind,
 * together with a function that makes the action for reopening a window.
 */
#include "gamewindow/container/containerwidgetkind.h"

#include "gameactions/interfaceactions.h"
#include "gamewindow/container/containerstoragecontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

namespace marok::gamewindow {

TContainerStorageController& registerContainerWindows(TSidebarWidgetsManager& manager)
{
    const TSidebarWidgetContext context = manager.widgetContext();
    auto pStorage = std::make_shared<TContainerStorageController>(context.pSidebarManager, context.pMouseMapper,
                                                                  context.pClientOptions, context.pGameWindowItem);
    // Taken before pStorage is moved from, as the pointer is null afterwards. The reference stays
    // valid while the manager keeps the storage.
    TContainerStorageController& storage = *pStorage;
    TInstancedWidgetKind kind;
    kind.pStorage = std::move(pStorage);
    kind.reopen = [](TSidebarID sidebarId, quint8 containerId) -> std::shared_ptr<gameactions::IGameAction> {
        return std::make_shared<gameactions::TGameActionOpenContainerInSpecificSidebar>(sidebarId, containerId);
    };
    kind.outlivesArrangements = true;
    manager.registerInstancedWidgetKind(WIDGET_CONTAINER, std::move(kind));
    return storage;
}

}  // namespace marok::gamewindow
