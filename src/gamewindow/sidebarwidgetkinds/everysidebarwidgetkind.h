#pragma once

namespace marok::gamewindow {

class TBattleListControllerStorage;
class TContainerStorageController;
class TSidebarWidgetsManager;

// The storages of the kinds opened once per instance, which their callers drive further.
struct TInstancedSidebarWidgetStorages
{
    TBattleListControllerStorage& battleLists;
    TContainerStorageController& containerWindows;
};

// Adds every feature's widget kinds to the widgets manager, one row per feature: the one list the
// client, the tests and the benchmarks build their sidebars from.
TInstancedSidebarWidgetStorages registerEverySidebarWidgetKind(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
