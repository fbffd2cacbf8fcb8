#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Adds the VIP widget, which tells clicks on its list by the mouse mapper, to the kinds the
// widgets manager toggles.
void registerVipWidgetKind(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
