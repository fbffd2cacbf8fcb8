#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Adds the spell list, which lists the spell storage's spells, to the kinds the widgets manager
// toggles; it publishes no game action.
void registerSpellListWidgetKind(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
