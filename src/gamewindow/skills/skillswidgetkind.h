#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Adds the skills widget to the kinds the widgets manager toggles.
void registerSkillsWidgetKind(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
