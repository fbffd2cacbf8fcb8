#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Adds the imbuement tracker to the kinds the widgets manager toggles.
void registerImbuementTrackerWidgetKind(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
