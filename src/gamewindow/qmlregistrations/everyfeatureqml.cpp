/*
 * Runs a fixed list of registration functions from the initialiser of a function-local static,
 * which makes the list and its run-once guard a single statement. The shared components go first
 * and the features follow in alphabetical order. The rows take no arguments and return nothing
 * that is looked at here, so they cooperate only through what they register with the QML type
 * system. A new feature needs two edits: its header among the includes and its call in the lambda.
 */
#include "gamewindow/qmlregistrations/everyfeatureqml.h"

#include "gamewindow/actionbars/actionbarsqml.h"
#include "gamewindow/analysers/analysersqml.h"
#include "gamewindow/battlelist/battlelistqml.h"
#include "gamewindow/blessings/blessingsqml.h"
#include "gamewindow/characterselection/characterselectionqml.h"
#include "gamewindow/charactertrade/charactertradeqml.h"
#include "gamewindow/chat/chatqml.h"
#include "gamewindow/container/containerqml.h"
#include "gamewindow/contextmenu/contextmenuqml.h"
#include "gamewindow/crashreport/crashreportqml.h"
#include "gamewindow/cyclopedia/cyclopediaqml.h"
#include "gamewindow/cyclopediamap/cyclopediamapqml.h"
#include "gamewindow/depotsearch/depotsearchqml.h"
#include "gamewindow/dialogs/dialogsqml.h"
#include "gamewindow/exivaoptions/exivaoptionsqml.h"
#include "gamewindow/forge/forgeqml.h"
#include "gamewindow/highscores/highscoresqml.h"
#include "gamewindow/imbuing/imbuingqml.h"
#include "gamewindow/inspect/inspectqml.h"
#include "gamewindow/itemlists/itemlistsqml.h"
#include "gamewindow/lenshelp/lenshelpqml.h"
#include "gamewindow/logindialogs/logindialogsqml.h"
#include "gamewindow/mapwindow/mapwindowqml.h"
#include "gamewindow/market/marketqml.h"
#include "gamewindow/messagedialog/messagedialogqml.h"
#include "gamewindow/minimap/minimapqml.h"
#include "gamewindow/news/newsqml.h"
#include "gamewindow/npctrade/npctradeqml.h"
#include "gamewindow/options/optionsqml.h"
#include "gamewindow/outfits/outfitsqml.h"
#include "gamewindow/overlays/overlaysqml.h"
#include "gamewindow/panels/panelsqml.h"
#include "gamewindow/playertrade/playertradeqml.h"
#include "gamewindow/prey/preyqml.h"
#include "gamewindow/questlog/questlogqml.h"
#include "gamewindow/quickloot/quicklootqml.h"
#include "gamewindow/reporting/reportingqml.h"
#include "gamewindow/rewardwall/rewardwallqml.h"
#include "gamewindow/servermodaldialog/servermodaldialogqml.h"
#include "gamewindow/sidebar/sidebarqml.h"
#include "gamewindow/skills/skillsqml.h"
#include "gamewindow/skillwheel/skillwheelqml.h"
#include "gamewindow/social/socialqml.h"
#include "gamewindow/spelllist/spelllistqml.h"
#include "gamewindow/stash/stashqml.h"
#include "gamewindow/statusbar/statusbarqml.h"
#include "gamewindow/store/storeqml.h"
#include "gamewindow/teamfinder/teamfinderqml.h"
#include "gamewindow/tournament/tournamentqml.h"
#include "gamewindow/trackers/trackersqml.h"
#include "gamewindow/tutorial/tutorialqml.h"
#include "gamewindow/unjustifiedpoints/unjustifiedpointsqml.h"
#include "gamewindow/vip/vipqml.h"
#include "gamewindow/waitdialog/waitdialogqml.h"
#include "gamewindow/widgets/widgetsqml.h"
#include "gamewindow/window/windowqml.h"
#include "qmlcomponents/registerqmltypes.h"

namespace marok::gamewindow {

void registerEveryFeatureQml()
{
    // The language runs this initialiser once even when several threads arrive together; the later
    // ones wait until the lambda has returned. If a row throws, the static stays uninitialised and
    // the next call starts again at the first row, repeating those that had already succeeded. No
    // row may call registerEveryFeatureQml itself, since re-entering the initialisation of a local
    // static is undefined behaviour.
    static const bool registered = [] {
        // Kept ahead of the feature rows so that the shared types are already registered when any
        // of them runs.
        qmlcomponents::registerQmlTypes();
        registerActionBarsQml();
        registerAnalysersQml();
        registerBattleListQml();
        registerBlessingsQml();
        registerCharacterSelectionQml();
        registerCharacterTradeQml();
        registerChatQml();
        registerContainerQml();
        registerContextMenuQml();
        registerCrashReportQml();
        registerCyclopediaQml();
        registerCyclopediaMapQml();
        registerDepotSearchQml();
        registerDialogsQml();
        registerExivaOptionsQml();
        registerForgeQml();
        registerHighscoresQml();
        registerImbuingQml();
        registerInspectQml();
        registerItemListsQml();
        registerLenshelpQml();
        registerLoginDialogsQml();
        registerMapWindowQml();
        registerMarketQml();
        registerMessageDialogQml();
        // This function sits in the nested namespace minimap, so it needs the qualifier that most
        // rows do without; the store row below is the other such case.
        minimap::registerMinimapQml();
        registerNewsQml();
        registerNpcTradeQml();
        registerOptionsQml();
        registerOutfitsQml();
        registerOverlaysQml();
        registerPanelsQml();
        registerPlayerTradeQml();
        registerPreyQml();
        registerQuestlogQml();
        registerQuickLootQml();
        registerReportingQml();
        registerRewardWallQml();
        registerServerModalDialogQml();
        registerSidebarQml();
        registerSkillsQml();
        registerSkillWheelQml();
        registerSocialQml();
        registerSpellListQml();
        registerStashQml();
        registerStatusBarQml();
        store::registerStoreQml();
        registerTeamFinderQml();
        registerTournamentQml();
        registerTrackersQml();
        registerTutorialQml();
        registerUnjustifiedPointsQml();
        registerVipQml();
        registerWaitDialogQml();
        registerWidgetsQml();
        registerWindowQml();
        // The value says nothing about success; it is there because the static needs something to
        // be initialised with. New rows belong above it, as nothing after the return would run.
        return true;
    }();
    // Counts as a use of the variable, which otherwise is never read, and so avoids an
    // unused-variable warning.
    static_cast<void>(registered);
}

}  // namespace marok::gamewindow
