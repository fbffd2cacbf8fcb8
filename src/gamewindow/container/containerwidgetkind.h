#pragma once

namespace marok::gamewindow {

class TContainerStorageController;
class TSidebarWidgetsManager;

// Adds the container windows to the kinds the widgets manager keeps. They are the server's: the
// arrangement places them but never closes them. Their storage is built from the manager's
// context and owned by the manager.
TContainerStorageController& registerContainerWindows(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
