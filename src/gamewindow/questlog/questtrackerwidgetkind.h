#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Adds the quest tracker to the kinds the widgets manager toggles.
void registerQuestTrackerWidgetKind(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
