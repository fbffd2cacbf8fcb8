#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Adds the prey widget to the kinds the widgets manager toggles.
void registerPreyWidgetKind(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
