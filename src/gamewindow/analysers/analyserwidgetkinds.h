#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Adds the hunting analysers, the loot tracker and the analytics selector to the kinds the widgets
// manager toggles.
void registerAnalyserWidgetKinds(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
