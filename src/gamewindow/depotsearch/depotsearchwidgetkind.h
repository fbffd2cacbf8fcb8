#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Lets the widgets manager open and close the depot search at the server's request; an open one
// stays, and a closing one saves its options.
void registerDepotSearchWidget(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
