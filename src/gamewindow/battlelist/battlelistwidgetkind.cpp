/*
 * Builds the battle lists' controller storage from the manager's context, wraps it in an instanced
 * widget kind with a reopen action and a default instance, and hands that kind to the manager.
 */
#include "gamewindow/battlelist/battlelistwidgetkind.h"

#include "gameactions/interfaceactions.h"
#include "gamewindow/battlelist/battlelistcontrollerstorage.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

namespace marok::gamewindow {

TBattleListControllerStorage& registerBattleListWidgetKind(TSidebarWidgetsManager& manager)
{
    const TSidebarWidgetContext context = manager.widgetContext();
    auto pStorage = std::make_shared<TBattleListControllerStorage>(context.pSidebarManager, context.pGameWindowItem,
                                                                   context.pMouseMapper);
    // Taken before the move below empties pStorage; the reference holds as long as the registered
    // kind keeps the shared storage alive.
    TBattleListControllerStorage& storage = *pStorage;
    TInstancedWidgetKind kind;
    kind.pStorage = std::move(pStorage);
    kind.reopen = [](TSidebarID sidebarId, quint8 battleListId) -> std::shared_ptr<gameactions::IGameAction> {
        return std::make_shared<gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar>(sidebarId,
                                                                                                  battleListId);
    };
    kind.defaultInstance = DEFAULT_PRIMARY_BATTLE_LIST_ID;
    manager.registerInstancedWidgetKind(WIDGET_BATTLE_LIST, std::move(kind));
    return storage;
}

}  // namespace marok::gamewindow
