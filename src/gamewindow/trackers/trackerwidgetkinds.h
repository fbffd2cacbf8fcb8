#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Adds the bestiary and the boss tracker to the kinds the widgets manager toggles.
void registerTrackerWidgetKinds(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
