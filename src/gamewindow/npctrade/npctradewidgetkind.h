#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Lets the widgets manager open and close the NPC trade widget at the server's request; an open
// one stays.
void registerNPCTradeWidget(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
