#include "gamewindow/tournament/tournamentleaderboardwidgetkind.h"

#include "game/igamesession.h"
#include "gamewindow/tournament/tournamentleaderboardwidgetcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include <memory>

namespace marok::gamewindow {

void registerTournamentLeaderboardWidgetKind(TSidebarWidgetsManager& manager)
{
    TSidebarWidgetKind kind{sidebarWidgetFactory<TTournamentLeaderboardWidgetController>()};
    kind.forwardsGameActions = false;
    // No leaderboard on a world without tournament: the toggle neither opens nor closes.
    kind.mayToggle = [](game::IGameSession& session) {
        return session.getWorldTournamentType() != game::WorldTournamentTypeNone;
    };
    manager.registerWidgetKind(WIDGET_TOURNAMENT_LEADERBOARD, std::move(kind));
}

}  // namespace marok::gamewindow
