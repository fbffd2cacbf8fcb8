#pragma once

namespace marok::gamewindow {

class TBattleListControllerStorage;
class TSidebarWidgetsManager;

// Adds the battle lists to the kinds the widgets manager keeps, the primary one in the default
// arrangement; their storage is built from the manager's context and owned by the manager.
TBattleListControllerStorage& registerBattleListWidgetKind(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
