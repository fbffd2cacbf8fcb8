#include "chat/chatchannelidentifier.h"
#include "chat/chatgameactions.h"
#include "chat/hotkeychatchannelactions.h"
#include "gameactions/gameactions.h"
#include "input/hotkeyactiontable.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>
#include <typeinfo>

namespace marok::input {
namespace {

// What an entry must carry beyond its id; true when the action has it.
using TPayloadCheck = std::function<bool(const gameactions::IGameAction&)>;

struct TEntryCase
{
    const char* name;
    int typeId;
    TPayloadCheck check;
};

// An action of exactly this class, not of a class derived from it.
template <typename TAction>
TPayloadCheck exactly()
{
    return [](const gameactions::IGameAction& action) { return typeid(action) == typeid(TAction); };
}

// An action of exactly this class whose payload getter gives `expected`.
template <typename TAction, typename TGetter, typename TValue>
TPayloadCheck carrying(TGetter getter, TValue expected)
{
    return [getter, expected](const gameactions::IGameAction& action) {
        return typeid(action) == typeid(TAction) && (static_cast<const TAction&>(action).*getter)() == expected;
    };
}

TPayloadCheck sidebarWidget(int widgetType)
{
    return [widgetType](const gameactions::IGameAction& action) {
        if (typeid(action) != typeid(gameactions::TGameActionToggleWidget))
            return false;
        const auto& toggle = static_cast<const gameactions::TGameActionToggleWidget&>(action);
        return toggle.getWidgetType() == widgetType && toggle.getSidebarId() == 255;
    };
}

template <typename TIdentifier>
TPayloadCheck chatChannel(const char* displayNameId)
{
    return [displayNameId](const gameactions::IGameAction& action) {
        if (typeid(action) != typeid(gameactions::TGameActionChatChannel))
            return false;
        const auto pChannel = static_cast<const gameactions::TGameActionChatChannel&>(action).getChannel();
        return pChannel && typeid(*pChannel) == typeid(TIdentifier)
            && pChannel->getDisplayName() == qtTrId(displayNameId);
    };
}

// The named entries that publish an action, in the order and with the payloads the hotkey
// names are documented with.
std::vector<TEntryCase> documentedEntries()
{
    using namespace marok::chat;
    return {
        {"ToggleBattlelist", 72, sidebarWidget(1)},
        {"TogglePartyBattlelist", 72, sidebarWidget(2)},
        {"ToggleVipWidget", 72, sidebarWidget(3)},
        {"ToggleSkillsWidget", 72, sidebarWidget(0)},
        {"ToggleSpellListWidget", 72, sidebarWidget(6)},
        {"TogglePreyWidget", 72, sidebarWidget(5)},
        {"ToggleAnalyticsSelectorWidget", 72, sidebarWidget(20)},
        {"ToggleBestiaryTrackerWidget", 72, sidebarWidget(11)},
        {"ToggleQuestTrackerWidget", 72, sidebarWidget(10)},
        {"ToggleLootTrackerWidget", 72, sidebarWidget(13)},
        {"ToggleLootAnalyserWidget", 72, sidebarWidget(15)},
        {"ToggleSupplyAnalyserWidget", 72, sidebarWidget(16)},
        {"ToggleImpactAnalyserWidget", 72, sidebarWidget(17)},
        {"ToggleDamageInputAnalyserWidget", 72, sidebarWidget(18)},
        {"ToggleXPAnalyserWidget", 72, sidebarWidget(14)},
        {"ToggleHuntingSessionAnalyserWidget", 72, sidebarWidget(19)},
        {"ToggleBossCooldownsWidget", 72, sidebarWidget(12)},
        {"PartyHuntAnalyserWidget", 72, sidebarWidget(22)},
        {"ImbuementTrackerWidget", 72, sidebarWidget(23)},
        {"ToggleTournamentLeaderboardWidget", 72, sidebarWidget(21)},
        {"OpenSecondaryBattleList", 74,
         carrying<gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar>(
             &gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar::getSidebarId, 255u)},
        {"ToggleMounted", 66, exactly<gameactions::TGameActionToggleMounted>()},
        {"RequestOutfitsFromServer", 102,
         [](const gameactions::IGameAction& action) {
             if (typeid(action) != typeid(gameactions::TGameActionRequestOutfitsFromServer))
                 return false;
             const auto& request = static_cast<const gameactions::TGameActionRequestOutfitsFromServer&>(action);
             return request.getPurpose() == 0 && request.getFirstValue() == 0 && request.getSecondValue() == 0;
         }},
        {"Logout", 68, carrying<gameactions::TGameActionQuitGame>(&gameactions::TGameActionQuitGame::isLogout, true)},
        {"ShowOptions", 81,
         carrying<gameactions::TGameActionOpenOptionsMenuDialog>(
             &gameactions::TGameActionOpenOptionsMenuDialog::getPage, 0)},
        {"ShowOptionsHotkeys", 81,
         carrying<gameactions::TGameActionOpenOptionsMenuDialog>(
             &gameactions::TGameActionOpenOptionsMenuDialog::getPage, 1)},
        {"SelectAll", 139, exactly<gameactions::TGameActionSelectAllText>()},
        {"Copy", 140, exactly<gameactions::TGameActionRequestCopySelectedTextToClipboard>()},
        {"ClearOldestMessage", 100, exactly<gameactions::TGameActionClearOldestMessageFromMapwindow>()},
        {"ToggleCreatureHudsVisible", 101, exactly<gameactions::TGameActionToggleCreatureHudsVisible>()},
        {"OpenHelpChannel", 43, chatChannel<THelpChannelIdentifier>("chat_channel_name_help")},
        {"ShowDefaultChannel", 43, chatChannel<TLocalChatChannelIdentifier>("chat_channel_name_local_chat")},
        {"OpenServerChannel", 43, chatChannel<TServerLogChannelIdentifier>("chat_channel_name_server_log")},
        {"OpenNPCChannel", 43, chatChannel<TNpcChatChannelIdentifier>("chat_channel_name_npcs")},
        {"OpenLootChannel", 43, chatChannel<TLootChannelIdentifier>("chat_channel_name_loot")},
        {"OpenChannelList", 42, exactly<gameactions::TGameActionGetChatChannelList>()},
        {"CloseCurrentChannel", 46, exactly<gameactions::TGameActionCloseCurrentChatChannel>()},
        {"ToggleShowServermessagesInCurrentChannel", 55,
         exactly<gameactions::TGameActionToggleServerLogSubscriptionInCurrentChatChannel>()},
        {"NextChannel", 107, exactly<gameactions::TGameActionDisplayNextChatChannelTab>()},
        {"PreviousChannel", 108, exactly<gameactions::TGameActionDisplayPreviousChatChannelTab>()},
        {"AttackNextTarget", 159, exactly<gameactions::TGameActionAttackNextTarget>()},
        {"AttackPreviousTarget", 160, exactly<gameactions::TGameActionAttackPreviousTarget>()},
        {"ChangeCharacter", 145, exactly<gameactions::TGameActionChangeCharacter>()},
        {"StopPlayer", 192, exactly<gameactions::TGameActionSimple>()},
        {"MinimapFloorUp", 90, exactly<gameactions::TGameActionSimple>()},
        {"MinimapFloorDown", 91, exactly<gameactions::TGameActionSimple>()},
        {"MinimapZoomOut", 93, exactly<gameactions::TGameActionSimple>()},
        {"MinimapZoomIn", 92, exactly<gameactions::TGameActionSimple>()},
        {"MinimapScrollWest", 97, exactly<gameactions::TGameActionSimple>()},
        {"MinimapScrollEast", 95, exactly<gameactions::TGameActionSimple>()},
        {"MinimapScrollNorth", 94, exactly<gameactions::TGameActionSimple>()},
        {"MinimapScrollSouth", 96, exactly<gameactions::TGameActionSimple>()},
        {"MinimapCenter", 98, exactly<gameactions::TGameActionSimple>()},
        {"ShowIgnorelist", 154, exactly<gameactions::TGameActionSimple>()},
        {"ShowExivaOptions", 155, exactly<gameactions::TGameActionSimple>()},
        {"NextHotkeyPreset", 190, exactly<gameactions::TGameActionSimple>()},
        {"PreviousHotkeyPreset", 191, exactly<gameactions::TGameActionSimple>()},
        {"ToggleFPSLagIndicator", 164, exactly<gameactions::TGameActionSimple>()},
        {"ToggleDailyRemainingTournamentPlaytimeIndicator", 165, exactly<gameactions::TGameActionSimple>()},
        {"Bugreport", 170, exactly<gameactions::TGameActionSimple>()},
        {"ToggleFullscreen", 193, exactly<gameactions::TGameActionSimple>()},
        {"ShowLenshelp", 194, exactly<gameactions::TGameActionSimple>()},
        {"ShowQuestlog", 147, exactly<gameactions::TGameActionSimple>()},
        {"OpenRewardWall", 236, exactly<gameactions::TGameActionSimple>()},
        {"OpenManageLootContainer", 253, exactly<gameactions::TGameActionSimple>()},
        {"PressEnterInChat", 63, exactly<gameactions::TGameActionSimple>()},
        {"ToggleChaseOpponents", 119, exactly<gameactions::TGameActionSimple>()},
        {"ToggleSecureMode", 120, exactly<gameactions::TGameActionSimple>()},
        {"ToggleExiaAllowAll", 261, exactly<gameactions::TGameActionSimple>()},
        {"OpenExaltationForgeDialog", 289, exactly<gameactions::TGameActionSimple>()},
        {"ToggleSound", 303, exactly<gameactions::TGameActionSimple>()},
        {"OpenOwnSkillWheel", 309, exactly<gameactions::TGameActionSimple>()},
        {"OpenTournamentDialog", 248,
         carrying<gameactions::TGameActionOpenTournamentDialog>(&gameactions::TGameActionOpenTournamentDialog::getPage,
                                                                0u)},
        {"ShowPrey", 82,
         carrying<gameactions::TGameActionOpenPreyDialog>(&gameactions::TGameActionOpenPreyDialog::getPage, 0u)},
        {"ShowCompendium", 226,
         carrying<gameactions::TGameActionOpenNewsDialog>(&gameactions::TGameActionOpenNewsDialog::getCategory, 0u)},
        {"ShowItemInformation", 246,
         carrying<gameactions::TGameActionOpenCyclopedia>(&gameactions::TGameActionOpenCyclopedia::getTab, 0)},
        {"ShowBestiary", 246,
         carrying<gameactions::TGameActionOpenCyclopedia>(&gameactions::TGameActionOpenCyclopedia::getTab, 1)},
        {"ShowCharacterInfo", 246,
         carrying<gameactions::TGameActionOpenCyclopedia>(&gameactions::TGameActionOpenCyclopedia::getTab, 2)},
        {"ShowCharms", 246,
         carrying<gameactions::TGameActionOpenCyclopedia>(&gameactions::TGameActionOpenCyclopedia::getTab, 3)},
        {"ShowCyclopediaMap", 246,
         carrying<gameactions::TGameActionOpenCyclopedia>(&gameactions::TGameActionOpenCyclopedia::getTab, 4)},
        {"SetCombatModeOffensive", 116,
         carrying<gameactions::TGameActionSetCombatMode>(&gameactions::TGameActionSetCombatMode::getMode, 1)},
        {"SetCombatModeBalanced", 116,
         carrying<gameactions::TGameActionSetCombatMode>(&gameactions::TGameActionSetCombatMode::getMode, 2)},
        {"SetCombatModeDefensive", 116,
         carrying<gameactions::TGameActionSetCombatMode>(&gameactions::TGameActionSetCombatMode::getMode, 3)},
        {"SetPvPModeDove", 117,
         carrying<gameactions::TGameActionSetPvPMode>(&gameactions::TGameActionSetPvPMode::getMode, 0)},
        {"SetPvPModeWhiteHand", 117,
         carrying<gameactions::TGameActionSetPvPMode>(&gameactions::TGameActionSetPvPMode::getMode, 1)},
        {"SetPvPModeYellowHand", 117,
         carrying<gameactions::TGameActionSetPvPMode>(&gameactions::TGameActionSetPvPMode::getMode, 2)},
        {"SetPvPModeRedFist", 117,
         carrying<gameactions::TGameActionSetPvPMode>(&gameactions::TGameActionSetPvPMode::getMode, 3)},
        {"ChatModeOff", 230,
         carrying<gameactions::TGameActionSwitchChatMode>(&gameactions::TGameActionSwitchChatMode::getMode, 0)},
        {"ChatModeOn", 230,
         carrying<gameactions::TGameActionSwitchChatMode>(&gameactions::TGameActionSwitchChatMode::getMode, 1)},
        {"ChatModeTemporaryOn", 230,
         carrying<gameactions::TGameActionSwitchChatMode>(&gameactions::TGameActionSwitchChatMode::getMode, 2)},
        {"ToggleActionBar1", 232,
         carrying<gameactions::TGameActionToggleActionBar>(&gameactions::TGameActionToggleActionBar::getActionBarId,
                                                           1u)},
        {"ToggleActionBar2", 232,
         carrying<gameactions::TGameActionToggleActionBar>(&gameactions::TGameActionToggleActionBar::getActionBarId,
                                                           2u)},
        {"ToggleActionBar3", 232,
         carrying<gameactions::TGameActionToggleActionBar>(&gameactions::TGameActionToggleActionBar::getActionBarId,
                                                           3u)},
        {"ToggleLeftActionBar1", 232,
         carrying<gameactions::TGameActionToggleActionBar>(&gameactions::TGameActionToggleActionBar::getActionBarId,
                                                           4u)},
        {"ToggleLeftActionBar2", 232,
         carrying<gameactions::TGameActionToggleActionBar>(&gameactions::TGameActionToggleActionBar::getActionBarId,
                                                           5u)},
        {"ToggleLeftActionBar3", 232,
         carrying<gameactions::TGameActionToggleActionBar>(&gameactions::TGameActionToggleActionBar::getActionBarId,
                                                           6u)},
        {"ToggleRightActionBar1", 232,
         carrying<gameactions::TGameActionToggleActionBar>(&gameactions::TGameActionToggleActionBar::getActionBarId,
                                                           7u)},
        {"ToggleRightActionBar2", 232,
         carrying<gameactions::TGameActionToggleActionBar>(&gameactions::TGameActionToggleActionBar::getActionBarId,
                                                           8u)},
        {"ToggleRightActionBar3", 232,
         carrying<gameactions::TGameActionToggleActionBar>(&gameactions::TGameActionToggleActionBar::getActionBarId,
                                                           9u)},
        {"ToggleBottomActionBars", 233,
         carrying<gameactions::TGameActionToggleActionBars>(&gameactions::TGameActionToggleActionBars::getGroup, 0u)},
        {"ToggleLeftActionBars", 233,
         carrying<gameactions::TGameActionToggleActionBars>(&gameactions::TGameActionToggleActionBars::getGroup, 1u)},
        {"ToggleRightActionBars", 233,
         carrying<gameactions::TGameActionToggleActionBars>(&gameactions::TGameActionToggleActionBars::getGroup, 2u)},
        {"TakeScreenshot", 266, exactly<gameactions::TGameActionTakeManualScreenshot>()},
        {"FriendList", 282,
         carrying<gameactions::TGameActionOpenSocialDialog>(&gameactions::TGameActionOpenSocialDialog::getTab, 0)},
        {"FriendInvites", 282,
         carrying<gameactions::TGameActionOpenSocialDialog>(&gameactions::TGameActionOpenSocialDialog::getTab, 1)},
        {"AccountSearch", 282,
         carrying<gameactions::TGameActionOpenSocialDialog>(&gameactions::TGameActionOpenSocialDialog::getTab, 2)},
        {"Badges", 282,
         carrying<gameactions::TGameActionOpenSocialDialog>(&gameactions::TGameActionOpenSocialDialog::getTab, 3)},
        {"FriendsConfiguration", 282,
         carrying<gameactions::TGameActionOpenSocialDialog>(&gameactions::TGameActionOpenSocialDialog::getTab, 4)},
        {"JoinTeam", 282,
         carrying<gameactions::TGameActionOpenSocialDialog>(&gameactions::TGameActionOpenSocialDialog::getTab, 5)},
        {"AssembleTeam", 282,
         carrying<gameactions::TGameActionOpenSocialDialog>(&gameactions::TGameActionOpenSocialDialog::getTab, 6)},
    };
}

const char* const MOVEMENT_NAMES[] = {"GoNorth",     "GoWest",      "GoSouth",     "GoEast",
                                      "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast"};

class HotkeyActionTable : public ::testing::Test
{
protected:
    void SetUp() override { marok::chat::initHotkeyActionTable(); }
};

TEST_F(HotkeyActionTable, DocumentedNamesPublishTheirActionAndNoOtherNameIsKnown)
{
    const std::vector<TEntryCase> documented = documentedEntries();
    ASSERT_EQ(documented.size() + std::size(MOVEMENT_NAMES), 118u);
    std::set<QString> expectedNames;
    for (const TEntryCase& entry : documented) {
        SCOPED_TRACE(entry.name);
        expectedNames.insert(QLatin1String(entry.name));
        const std::shared_ptr<gameactions::IGameAction> pAction = findHotkeyAction(QLatin1String(entry.name));
        ASSERT_TRUE(pAction);
        EXPECT_EQ(pAction->getType(), entry.typeId);
        EXPECT_TRUE(entry.check(*pAction));
    }
    for (const char* name : MOVEMENT_NAMES)
        expectedNames.insert(QLatin1String(name));
    EXPECT_EQ(expectedNames.size(), 118u);

    std::set<QString> namedInTable;
    for (const auto& entry : hotkeyActionTable())
        if (!entry.first.startsWith(QLatin1String("TriggerActionButton_")))
            namedInTable.insert(entry.first);
    EXPECT_EQ(namedInTable, expectedNames);
    EXPECT_EQ(hotkeyActionTable().size(), 118u + 9u * 50u);
}

TEST_F(HotkeyActionTable, MovementNamesAreEntriesWithoutAnActionAndNamesAreCaseSensitive)
{
    for (const char* name : MOVEMENT_NAMES) {
        const auto entry = hotkeyActionTable().find(QLatin1String(name));
        ASSERT_NE(entry, hotkeyActionTable().end()) << name;
        EXPECT_FALSE(entry->second) << name;
    }
    EXPECT_EQ(hotkeyActionTable().count(QStringLiteral("gonorth")), 0u);
    EXPECT_EQ(hotkeyActionTable().count(QStringLiteral("togglebattlelist")), 0u);
    EXPECT_FALSE(findHotkeyAction(QStringLiteral("togglebattlelist")));
}

TEST_F(HotkeyActionTable, ActionButtonEntriesCoverNineBarsOfFiftyButtons)
{
    for (int bar = 1; bar <= 9; ++bar) {
        for (int button = 1; button <= 50; ++button) {
            const auto pAction = std::dynamic_pointer_cast<gameactions::TGameActionActionButtonTriggered>(
                findHotkeyAction(actionButtonTriggerActionName(quint8(bar), button)));
            ASSERT_TRUE(pAction) << bar << "." << button;
            EXPECT_EQ(pAction->getType(), 234);
            EXPECT_EQ(pAction->getActionBar(), bar);
            EXPECT_EQ(pAction->getButtonIndex(), button);
        }
    }
    EXPECT_EQ(actionButtonTriggerActionName(2, 17), QStringLiteral("TriggerActionButton_2.17"));
    for (const QString& missing : {actionButtonTriggerActionName(10, 1), actionButtonTriggerActionName(1, 51),
                                   actionButtonTriggerActionName(1, 0), QStringLiteral("TriggerActionButton_1.01")}) {
        EXPECT_EQ(hotkeyActionTable().count(missing), 0u) << missing.toStdString();
    }
}

TEST_F(HotkeyActionTable, IsBuiltOnceAndSharesItsActions)
{
    const std::shared_ptr<gameactions::IGameAction> pFirst = findHotkeyAction(QStringLiteral("ToggleBattlelist"));
    marok::chat::initHotkeyActionTable();
    EXPECT_EQ(findHotkeyAction(QStringLiteral("ToggleBattlelist")), pFirst);
}

TEST(HotkeyKeyTexts, BacktabIsShownAsTabOnlyInItsOwnSpelling)
{
    EXPECT_EQ(normalizeBacktabKeyText(QStringLiteral("Shift+Backtab")), QStringLiteral("Shift+Tab"));
    EXPECT_EQ(normalizeBacktabKeyText(QStringLiteral("Shift+backtab")), QStringLiteral("Shift+backtab"));
    EXPECT_EQ(normalizeBacktabKeyText(QStringLiteral("Backtab, Backtab")), QStringLiteral("Tab, Tab"));
}

TEST(HotkeyActionBarOptions, OptionsMapToTheirBarsAndOthersToNone)
{
    const std::pair<int, quint32> cases[] = {{3, 1},  {4, 2},  {5, 3},  {7, 4}, {8, 5},  {9, 6},
                                             {11, 7}, {12, 8}, {13, 9}, {6, 0}, {10, 0}, {14, 0}};
    for (const auto& [option, bar] : cases) {
        EXPECT_EQ(actionBarIdForOption(option), bar) << option;
    }
}

}  // namespace
}  // namespace marok::input
