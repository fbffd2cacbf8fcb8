#pragma once

namespace marok::gamewindow {

class TSidebarWidgetsManager;

// Adds the tournament leaderboard to the kinds the widgets manager toggles; it publishes no game
// action.
void registerTournamentLeaderboardWidgetKind(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow
