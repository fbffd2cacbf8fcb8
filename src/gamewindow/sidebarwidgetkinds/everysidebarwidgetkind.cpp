/*
 * Calls the registration function of each feature that brings sidebar widgets, so that one call
 * equips a widgets manager. Most features need nothing more; the battle list and the containers
 * also hand back a storage, and these two are passed on to the caller.
 */
#include "everysidebarwidgetkind.h"

#include "gamewindow/analysers/analyserwidgetkinds.h"
#include "gamewindow/battlelist/battlelistwidgetkind.h"
#include "gamewindow/container/containerwidgetkind.h"
#include "gamewindow/depotsearch/depotsearchwidgetkind.h"
#include "gamewindow/imbuing/imbuementtrackerwidgetkind.h"
#include "gamewindow/npctrade/npctradewidgetkind.h"
#include "gamewindow/playertrade/playertradewidgetkind.h"
#include "gamewindow/prey/preywidgetkind.h"
#include "gamewindow/questlog/questtrackerwidgetkind.h"
#include "gamewindow/skills/skillswidgetkind.h"
#include "gamewindow/spelllist/spelllistwidgetkind.h"
#include "gamewindow/tournament/tournamentleaderboardwidgetkind.h"
#include "gamewindow/trackers/trackerwidgetkinds.h"
#include "gamewindow/unjustifiedpoints/unjustifiedpointswidgetkind.h"
#include "gamewindow/vip/vipwidgetkind.h"

namespace marok::gamewindow {

// A new feature needs its include above and its call here; without the call its kinds never reach
// a manager set up through this function.
TInstancedSidebarWidgetStorages registerEverySidebarWidgetKind(TSidebarWidgetsManager& manager)
{
    TBattleListControllerStorage& battleLists = registerBattleListWidgetKind(manager);
    TContainerStorageController& containerWindows = registerContainerWindows(manager);
    registerSkillsWidgetKind(manager);
    registerVipWidgetKind(manager);
    registerUnjustifiedPointsWidgetKind(manager);
    registerPreyWidgetKind(manager);
    registerSpellListWidgetKind(manager);
    registerQuestTrackerWidgetKind(manager);
    registerTrackerWidgetKinds(manager);
    registerAnalyserWidgetKinds(manager);
    registerTournamentLeaderboardWidgetKind(manager);
    registerImbuementTrackerWidgetKind(manager);
    registerNPCTradeWidget(manager);
    registerPlayerTradeWidget(manager);
    registerDepotSearchWidget(manager);
    // The result holds references, not copies, so it must not be used after the storages are gone.
    return {battleLists, containerWindows};
}

}  // namespace marok::gamewindow
