#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Lets the widgets manager open and close the player trade widget at the server's request; a new
// offer replaces an open one.
void registerPlayerTradeWidget(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
