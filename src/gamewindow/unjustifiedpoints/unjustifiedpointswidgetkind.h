#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Adds the unjustified points widget to the kinds the widgets manager toggles; it publishes no
// game action.
void registerUnjustifiedPointsWidgetKind(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
