/*
 * Maps the names of hotkey actions to ready-made action objects. A build step fills a table with
 * named entries, grouped by action class, and then adds a trigger for each button of each action
 * bar. The result is stored once per process, and lookups by name read from that stored table, so
 * initHotkeyActionTable has to run before they can find anything. Two further functions convert
 * between client option numbers and action bar ids, and the first of them is also used while the
 * table is being built.
 */
#include "input/hotkeyactiontable.h"

#include "gameactions/gameactions.h"

#include <QLoggingCategory>

#include <mutex>

namespace marok::input {

namespace {

Q_LOGGING_CATEGORY(lcHotkeyActions, "marok.input.hotkeyactions")

THotkeyActionTable& processWideTable()
{
    // Constructed on first use, which avoids depending on the initialisation order of globals in
    // other translation units. It starts out empty and is filled by initHotkeyActionTable.
    static THotkeyActionTable table;
    return table;
}

// Returns the base pointer type so that different action classes fit the same table. TAction
// cannot be deduced and must be named at the call, while the constructor arguments are forwarded
// unchanged.
template <typename TAction, typename... TArgs>
std::shared_ptr<gameactions::IGameAction> make(TArgs&&... args)
{
    return std::make_shared<TAction>(std::forward<TArgs>(args)...);
}

void addWidgetToggles(THotkeyActionTable& table)
{
    // The number is the widget type passed to the action and does not follow the order of the
    // rows: ToggleSkillsWidget is 0 but stands fourth. Keep name and number together when moving
    // or adding a row.
    const std::pair<const char*, int> widgets[] = {
        {"ToggleBattlelist", 1},
        {"TogglePartyBattlelist", 2},
        {"ToggleVipWidget", 3},
        {"ToggleSkillsWidget", 0},
        {"ToggleSpellListWidget", 6},
        {"TogglePreyWidget", 5},
        {"ToggleAnalyticsSelectorWidget", 20},
        {"ToggleBestiaryTrackerWidget", 11},
        {"ToggleQuestTrackerWidget", 10},
        {"ToggleLootTrackerWidget", 13},
        {"ToggleLootAnalyserWidget", 15},
        {"ToggleSupplyAnalyserWidget", 16},
        {"ToggleImpactAnalyserWidget", 17},
        {"ToggleDamageInputAnalyserWidget", 18},
        {"ToggleXPAnalyserWidget", 14},
        {"ToggleHuntingSessionAnalyserWidget", 19},
        {"ToggleBossCooldownsWidget", 12},
        {"PartyHuntAnalyserWidget", 22},
        {"ImbuementTrackerWidget", 23},
        {"ToggleTournamentLeaderboardWidget", 21},
    };
    for (const auto& [name, widgetType] : widgets) {
        table.emplace(QString::fromLatin1(name),
                      make<gameactions::TGameActionToggleWidget>(
                          widgetType, gameactions::TGameActionToggleWidget::NO_PARTICULAR_SIDEBAR));
    }
}

void addSimpleActions(THotkeyActionTable& table)
{
    // These actions need nothing beyond a type id, so they share one class and differ in the
    // number alone. A wrong id still compiles and would bind the name to a different action.
    const std::pair<const char*, int> simpleActions[] = {
        {"StopPlayer", 192},
        {"MinimapFloorUp", 90},
        {"MinimapFloorDown", 91},
        {"MinimapZoomOut", 93},
        {"MinimapZoomIn", 92},
        {"MinimapScrollWest", 97},
        {"MinimapScrollEast", 95},
        {"MinimapScrollNorth", 94},
        {"MinimapScrollSouth", 96},
        {"MinimapCenter", 98},
        {"ShowIgnorelist", 154},
        {"ShowExivaOptions", 155},
        {"NextHotkeyPreset", 190},
        {"PreviousHotkeyPreset", 191},
        {"ToggleFPSLagIndicator", 164},
        {"ToggleDailyRemainingTournamentPlaytimeIndicator", 165},
        {"Bugreport", 170},
        {"ToggleFullscreen", 193},
        {"ShowLenshelp", 194},
        {"ShowQuestlog", 147},
        {"OpenRewardWall", 236},
        {"OpenManageLootContainer", 253},
        {"PressEnterInChat", 63},
        {"ToggleChaseOpponents", 119},
        {"ToggleSecureMode", 120},
        {"ToggleExiaAllowAll", 261},
        {"OpenExaltationForgeDialog", 289},
        {"ToggleSound", 303},
        {"OpenOwnSkillWheel", 309},
    };
    for (const auto& [name, typeId] : simpleActions) {
        table.emplace(QString::fromLatin1(name), make<gameactions::TGameActionSimple>(typeId));
    }
}

// For action classes built from a single int. The caller names the class, and each pair supplies
// the table key and the constructor argument.
template <typename TAction>
void addNumbered(THotkeyActionTable& table, std::initializer_list<std::pair<const char*, int>> entries)
{
    for (const auto& [name, value] : entries) {
        table.emplace(QString::fromLatin1(name), make<TAction>(value));
    }
}

void addActionBarToggles(THotkeyActionTable& table)
{
    // The numbers are client option ids, not bar ids, and skip 6 and 10 between the groups. They
    // are converted below, so ToggleLeftActionBar1 with option 7 ends up toggling bar 4.
    const std::pair<const char*, int> actionBarOptions[] = {
        {"ToggleActionBar1", 3},       {"ToggleActionBar2", 4},       {"ToggleActionBar3", 5},
        {"ToggleLeftActionBar1", 7},   {"ToggleLeftActionBar2", 8},   {"ToggleLeftActionBar3", 9},
        {"ToggleRightActionBar1", 11}, {"ToggleRightActionBar2", 12}, {"ToggleRightActionBar3", 13},
    };
    for (const auto& [name, optionId] : actionBarOptions) {
        table.emplace(QString::fromLatin1(name),
                      make<gameactions::TGameActionToggleActionBar>(actionBarIdForOption(optionId)));
    }
    // These toggle a whole group and take the group's number, 0 for bottom, 1 for left and 2 for
    // right, so no option conversion applies.
    addNumbered<gameactions::TGameActionToggleActionBars>(
        table, {{"ToggleBottomActionBars", 0}, {"ToggleLeftActionBars", 1}, {"ToggleRightActionBars", 2}});
}

void addNamedEntries(THotkeyActionTable& table, const THotkeyChatChannelActions& chatChannelActions)
{
    addWidgetToggles(table);
    table.emplace(QStringLiteral("OpenSecondaryBattleList"),
                  make<gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar>(
                      quint32(gameactions::TGameActionToggleWidget::NO_PARTICULAR_SIDEBAR)));
    table.emplace(QStringLiteral("ToggleMounted"), make<gameactions::TGameActionToggleMounted>());
    table.emplace(QStringLiteral("RequestOutfitsFromServer"),
                  make<gameactions::TGameActionRequestOutfitsFromServer>(0, 0, 0));
    table.emplace(QStringLiteral("Logout"), make<gameactions::TGameActionQuitGame>(true));
    addNumbered<gameactions::TGameActionOpenOptionsMenuDialog>(table, {{"ShowOptions", 0}, {"ShowOptionsHotkeys", 1}});
    table.emplace(QStringLiteral("SelectAll"), make<gameactions::TGameActionSelectAllText>());
    table.emplace(QStringLiteral("Copy"), make<gameactions::TGameActionRequestCopySelectedTextToClipboard>());
    table.emplace(QStringLiteral("ClearOldestMessage"),
                  make<gameactions::TGameActionClearOldestMessageFromMapwindow>());
    table.emplace(QStringLiteral("ToggleCreatureHudsVisible"),
                  make<gameactions::TGameActionToggleCreatureHudsVisible>());

    // The channel actions come from the caller and are stored without a null check. An empty one
    // would leave its name in the table but make findHotkeyAction return null for it.
    table.emplace(QStringLiteral("OpenHelpChannel"), chatChannelActions.pOpenHelpChannel);
    table.emplace(QStringLiteral("ShowDefaultChannel"), chatChannelActions.pShowDefaultChannel);
    table.emplace(QStringLiteral("OpenServerChannel"), chatChannelActions.pOpenServerChannel);
    table.emplace(QStringLiteral("OpenNPCChannel"), chatChannelActions.pOpenNpcChannel);
    table.emplace(QStringLiteral("OpenLootChannel"), chatChannelActions.pOpenLootChannel);

    table.emplace(QStringLiteral("OpenChannelList"), make<gameactions::TGameActionGetChatChannelList>());
    table.emplace(QStringLiteral("CloseCurrentChannel"), make<gameactions::TGameActionCloseCurrentChatChannel>());
    table.emplace(QStringLiteral("ToggleShowServermessagesInCurrentChannel"),
                  make<gameactions::TGameActionToggleServerLogSubscriptionInCurrentChatChannel>());
    table.emplace(QStringLiteral("NextChannel"), make<gameactions::TGameActionDisplayNextChatChannelTab>());
    table.emplace(QStringLiteral("PreviousChannel"), make<gameactions::TGameActionDisplayPreviousChatChannelTab>());
    table.emplace(QStringLiteral("AttackNextTarget"), make<gameactions::TGameActionAttackNextTarget>());
    table.emplace(QStringLiteral("AttackPreviousTarget"), make<gameactions::TGameActionAttackPreviousTarget>());
    table.emplace(QStringLiteral("ChangeCharacter"), make<gameactions::TGameActionChangeCharacter>());

    addSimpleActions(table);

    table.emplace(QStringLiteral("OpenTournamentDialog"), make<gameactions::TGameActionOpenTournamentDialog>(0));
    table.emplace(QStringLiteral("ShowPrey"), make<gameactions::TGameActionOpenPreyDialog>(0));
    table.emplace(QStringLiteral("ShowCompendium"), make<gameactions::TGameActionOpenNewsDialog>(0));
    addNumbered<gameactions::TGameActionOpenCyclopedia>(table,
                                                        {{"ShowItemInformation", 0},
                                                         {"ShowBestiary", 1},
                                                         {"ShowCharacterInfo", 2},
                                                         {"ShowCharms", 3},
                                                         {"ShowCyclopediaMap", 4}});
    addNumbered<gameactions::TGameActionSetCombatMode>(
        table, {{"SetCombatModeOffensive", 1}, {"SetCombatModeBalanced", 2}, {"SetCombatModeDefensive", 3}});
    addNumbered<gameactions::TGameActionSetPvPMode>(
        table,
        {{"SetPvPModeDove", 0}, {"SetPvPModeWhiteHand", 1}, {"SetPvPModeYellowHand", 2}, {"SetPvPModeRedFist", 3}});
    addNumbered<gameactions::TGameActionSwitchChatMode>(
        table, {{"ChatModeOff", 0}, {"ChatModeOn", 1}, {"ChatModeTemporaryOn", 2}});
    addActionBarToggles(table);
    table.emplace(QStringLiteral("TakeScreenshot"), make<gameactions::TGameActionTakeManualScreenshot>());
    addNumbered<gameactions::TGameActionOpenSocialDialog>(table,
                                                          {{"FriendList", 0},
                                                           {"FriendInvites", 1},
                                                           {"AccountSearch", 2},
                                                           {"Badges", 3},
                                                           {"FriendsConfiguration", 4},
                                                           {"JoinTeam", 5},
                                                           {"AssembleTeam", 6}});

    // Movement names are registered without an action object. The key exists, so walking the table
    // or searching it directly shows the name, while findHotkeyAction returns null just as it does
    // for an unknown name.
    for (const char* movementName :
         {"GoNorth", "GoWest", "GoSouth", "GoEast", "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast"}) {
        table.emplace(QString::fromLatin1(movementName), nullptr);
    }
}

}  // namespace

// Builds the key under which a button's trigger is stored, so lookups must use this function or
// the exact same format. Bar 2 and button 15 give "TriggerActionButton_2.15"; the quint8 is
// promoted to int and therefore printed as a number, not as a character.
QString actionButtonTriggerActionName(quint8 actionBar, int buttonIndex)
{
    return QStringLiteral("TriggerActionButton_%1.%2").arg(actionBar).arg(buttonIndex);
}

// Qt reports Tab pressed with Shift as Backtab, so "Shift+Backtab" becomes "Shift+Tab" here. The
// work is done on a copy because replace changes the string in place. Text without that exact
// spelling comes back unchanged.
QString normalizeBacktabKeyText(const QString& keyText)
{
    QString normalized = keyText;
    return normalized.replace(QStringLiteral("Backtab"), QStringLiteral("Tab"), Qt::CaseSensitive);
}

// Bar ids run without gaps from 1 to 9, but the option numbers skip one after every three bars, so
// the amount to subtract grows by one per group: 3 gives 1, 7 gives 4 and 13 gives 9.
quint32 actionBarIdForOption(int optionId)
{
    switch (optionId) {
    case 3:
    case 4:
    case 5:
        return quint32(optionId - 2);
    case 7:
    case 8:
    case 9:
        return quint32(optionId - 3);
    case 11:
    case 12:
    case 13:
        return quint32(optionId - 4);
    default:
        // The skipped numbers 6 and 10 land here as well. The returned 0 lies below the first bar
        // id, so callers can tell it from a real bar, and optionForActionBarId turns it into -1.
        qCWarning(lcHotkeyActions) << "ClientOption is not manged by any TActionBarManager" << optionId;
        return 0;
    }
}

// Reverses actionBarIdForOption for bars 1 to 9. Integer division counts the complete groups
// before the bar: id 3 gives 3 + 2 + 0 = 5, id 4 gives 4 + 2 + 1 = 7 and id 9 gives 9 + 2 + 2 =
// 13.
int optionForActionBarId(quint32 actionBarId)
{
    // Has to come before the arithmetic, since the id is unsigned and subtracting 1 from 0 would
    // wrap round to a huge value.
    if (actionBarId < 1 || actionBarId > quint32(ACTION_BAR_COUNT))
        return -1;
    // Three bars to a place, each place's options followed by its show-all option.
    return int(actionBarId) + 2 + int(actionBarId - 1) / 3;
}

// Returns a fresh table on each call and leaves the process-wide one alone, so it can be used
// independently of initHotkeyActionTable.
THotkeyActionTable buildHotkeyActionTable(const THotkeyChatChannelActions& chatChannelActions)
{
    THotkeyActionTable table;
    addNamedEntries(table, chatChannelActions);
    // Bars and buttons both count from 1 up to and including their limit. The key and the action
    // get the same pair, which keeps name and effect in step. The bar number is narrowed to
    // quint8, so the bar count must not exceed 255.
    for (int actionBar = 1; actionBar <= ACTION_BAR_COUNT; ++actionBar) {
        for (int button = 1; button <= ACTION_BUTTONS_PER_BAR; ++button) {
            table.emplace(actionButtonTriggerActionName(quint8(actionBar), button),
                          make<gameactions::TGameActionActionButtonTriggered>(quint8(actionBar), button));
        }
    }
    return table;
}

// The first successful call decides the content; later calls do nothing, even with different
// channel actions. Threads arriving during the build wait until it is finished. If building
// throws, the flag stays unset, the stored table is still empty and the next call tries again.
void initHotkeyActionTable(const THotkeyChatChannelActions& chatChannelActions)
{
    static std::once_flag s_built;
    std::call_once(s_built, [&] { processWideTable() = buildHotkeyActionTable(chatChannelActions); });
}

// Gives an empty table until initHotkeyActionTable has completed. Reading takes no lock, so
// initialisation must be finished before other threads start using the reference.
const THotkeyActionTable& hotkeyActionTable()
{
    return processWideTable();
}

// Null means either an unknown name or a name registered without an action, as with the movement
// entries. Search hotkeyActionTable() directly to tell the two apart. Repeated lookups of one name
// share the same action object, so a change made to it is seen by all holders.
std::shared_ptr<gameactions::IGameAction> findHotkeyAction(const QString& name)
{
    const THotkeyActionTable& table = hotkeyActionTable();
    const auto entry = table.find(name);
    return entry == table.end() ? nullptr : entry->second;
}

}  // namespace marok::input
