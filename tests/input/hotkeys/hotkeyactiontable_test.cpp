#include "chat/chatchannelidentifier.h"
#include "chat/chatgameactions.h"
#include "chat/hotkeychatchannelactions.h"
#include "input/gameactions.h"
#include "input/hotkeyactiontable.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>
#include <typeinfo>

namespace marok::input {
namespace {

// What an entry must carry beyond its id; true when the action has it.
using TPayloadCheck = std::function<bool(const IGameAction&)>;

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
    return [](const IGameAction& action) { return typeid(action) == typeid(TAction); };
}

// An action of exactly this class whose payload getter gives `expected`.
template <typename TAction, typename TGetter, typename TValue>
TPayloadCheck carrying(TGetter getter, TValue expected)
{
    return [getter, expected](const IGameAction& action) {
        return typeid(action) == typeid(TAction) && (static_cast<const TAction&>(action).*getter)() == expected;
    };
}

TPayloadCheck sidebarWidget(int widgetType)
{
    return [widgetType](const IGameAction& action) {
        if (typeid(action) != typeid(TGameActionToggleWidget))
            return false;
        const auto& toggle = static_cast<const TGameActionToggleWidget&>(action);
        return toggle.getWidgetType() == widgetType && toggle.getSidebarId() == 255;
    };
}

template <typename TIdentifier>
TPayloadCheck chatChannel(const char* displayNameId)
{
    return [displayNameId](const IGameAction& action) {
        if (typeid(action) != typeid(TGameActionChatChannel))
            return false;
        const auto pChannel = static_cast<const TGameActionChatChannel&>(action).getChannel();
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
         carrying<TGameActionOpenSecondaryBattleListInSpecificSidebar>(
             &TGameActionOpenSecondaryBattleListInSpecificSidebar::getSidebarId, 255u)},
        {"ToggleMounted", 66, exactly<TGameActionToggleMounted>()},
        {"RequestOutfitsFromServer", 102,
         [](const IGameAction& action) {
             if (typeid(action) != typeid(TGameActionRequestOutfitsFromServer))
                 return false;
             const auto& request = static_cast<const TGameActionRequestOutfitsFromServer&>(action);
             return request.getPurpose() == 0 && request.getFirstValue() == 0 && request.getSecondValue() == 0;
         }},
        {"Logout", 68, carrying<TGameActionQuitGame>(&TGameActionQuitGame::isLogout, true)},
        {"ShowOptions", 81, carrying<TGameActionOpenOptionsMenuDialog>(&TGameActionOpenOptionsMenuDialog::getPage, 0)},
        {"ShowOptionsHotkeys", 81,
         carrying<TGameActionOpenOptionsMenuDialog>(&TGameActionOpenOptionsMenuDialog::getPage, 1)},
        {"SelectAll", 139, exactly<TGameActionSelectAllText>()},
        {"Copy", 140, exactly<TGameActionRequestCopySelectedTextToClipboard>()},
        {"ClearOldestMessage", 100, exactly<TGameActionClearOldestMessageFromMapwindow>()},
        {"ToggleCreatureHudsVisible", 101, exactly<TGameActionToggleCreatureHudsVisible>()},
        {"OpenHelpChannel", 43, chatChannel<THelpChannelIdentifier>("chat_channel_name_help")},
        {"ShowDefaultChannel", 43, chatChannel<TLocalChatChannelIdentifier>("chat_channel_name_local_chat")},
        {"OpenServerChannel", 43, chatChannel<TServerLogChannelIdentifier>("chat_channel_name_server_log")},
        {"OpenNPCChannel", 43, chatChannel<TNpcChatChannelIdentifier>("chat_channel_name_npcs")},
        {"OpenLootChannel", 43, chatChannel<TLootChannelIdentifier>("chat_channel_name_loot")},
        {"OpenChannelList", 42, exactly<TGameActionGetChatChannelList>()},
        {"CloseCurrentChannel", 46, exactly<TGameActionCloseCurrentChatChannel>()},
        {"ToggleShowServermessagesInCurrentChannel", 55,
         exactly<TGameActionToggleServerLogSubscriptionInCurrentChatChannel>()},
        {"NextChannel", 107, exactly<TGameActionDisplayNextChatChannelTab>()},
        {"PreviousChannel", 108, exactly<TGameActionDisplayPreviousChatChannelTab>()},
        {"AttackNextTarget", 159, exactly<TGameActionAttackNextTarget>()},
        {"AttackPreviousTarget", 160, exactly<TGameActionAttackPreviousTarget>()},
        {"ChangeCharacter", 145, exactly<TGameActionChangeCharacter>()},
        {"StopPlayer", 192, exactly<TGameActionSimple>()},
        {"MinimapFloorUp", 90, exactly<TGameActionSimple>()},
        {"MinimapFloorDown", 91, exactly<TGameActionSimple>()},
        {"MinimapZoomOut", 93, exactly<TGameActionSimple>()},
        {"MinimapZoomIn", 92, exactly<TGameActionSimple>()},
        {"MinimapScrollWest", 97, exactly<TGameActionSimple>()},
        {"MinimapScrollEast", 95, exactly<TGameActionSimple>()},
        {"MinimapScrollNorth", 94, exactly<TGameActionSimple>()},
        {"MinimapScrollSouth", 96, exactly<TGameActionSimple>()},
        {"MinimapCenter", 98, exactly<TGameActionSimple>()},
        {"ShowIgnorelist", 154, exactly<TGameActionSimple>()},
        {"ShowExivaOptions", 155, exactly<TGameActionSimple>()},
        {"NextHotkeyPreset", 190, exactly<TGameActionSimple>()},
        {"PreviousHotkeyPreset", 191, exactly<TGameActionSimple>()},
        {"ToggleFPSLagIndicator", 164, exactly<TGameActionSimple>()},
        {"ToggleDailyRemainingTournamentPlaytimeIndicator", 165, exactly<TGameActionSimple>()},
        {"Bugreport", 170, exactly<TGameActionSimple>()},
        {"ToggleFullscreen", 193, exactly<TGameActionSimple>()},
        {"ShowLenshelp", 194, exactly<TGameActionSimple>()},
        {"ShowQuestlog", 147, exactly<TGameActionSimple>()},
        {"OpenRewardWall", 236, exactly<TGameActionSimple>()},
        {"OpenManageLootContainer", 253, exactly<TGameActionSimple>()},
        {"PressEnterInChat", 63, exactly<TGameActionSimple>()},
        {"ToggleChaseOpponents", 119, exactly<TGameActionSimple>()},
        {"ToggleSecureMode", 120, exactly<TGameActionSimple>()},
        {"ToggleExiaAllowAll", 261, exactly<TGameActionSimple>()},
        {"OpenExaltationForgeDialog", 289, exactly<TGameActionSimple>()},
        {"ToggleSound", 303, exactly<TGameActionSimple>()},
        {"OpenOwnSkillWheel", 309, exactly<TGameActionSimple>()},
        {"OpenTournamentDialog", 248,
         carrying<TGameActionOpenTournamentDialog>(&TGameActionOpenTournamentDialog::getPage, 0u)},
        {"ShowPrey", 82, carrying<TGameActionOpenPreyDialog>(&TGameActionOpenPreyDialog::getPage, 0u)},
        {"ShowCompendium", 226, carrying<TGameActionOpenNewsDialog>(&TGameActionOpenNewsDialog::getCategory, 0u)},
        {"ShowItemInformation", 246, carrying<TGameActionOpenCyclopedia>(&TGameActionOpenCyclopedia::getTab, 0)},
        {"ShowBestiary", 246, carrying<TGameActionOpenCyclopedia>(&TGameActionOpenCyclopedia::getTab, 1)},
        {"ShowCharacterInfo", 246, carrying<TGameActionOpenCyclopedia>(&TGameActionOpenCyclopedia::getTab, 2)},
        {"ShowCharms", 246, carrying<TGameActionOpenCyclopedia>(&TGameActionOpenCyclopedia::getTab, 3)},
        {"ShowCyclopediaMap", 246, carrying<TGameActionOpenCyclopedia>(&TGameActionOpenCyclopedia::getTab, 4)},
        {"SetCombatModeOffensive", 116, carrying<TGameActionSetCombatMode>(&TGameActionSetCombatMode::getMode, 1)},
        {"SetCombatModeBalanced", 116, carrying<TGameActionSetCombatMode>(&TGameActionSetCombatMode::getMode, 2)},
        {"SetCombatModeDefensive", 116, carrying<TGameActionSetCombatMode>(&TGameActionSetCombatMode::getMode, 3)},
        {"SetPvPModeDove", 117, carrying<TGameActionSetPvPMode>(&TGameActionSetPvPMode::getMode, 0)},
        {"SetPvPModeWhiteHand", 117, carrying<TGameActionSetPvPMode>(&TGameActionSetPvPMode::getMode, 1)},
        {"SetPvPModeYellowHand", 117, carrying<TGameActionSetPvPMode>(&TGameActionSetPvPMode::getMode, 2)},
        {"SetPvPModeRedFist", 117, carrying<TGameActionSetPvPMode>(&TGameActionSetPvPMode::getMode, 3)},
        {"ChatModeOff", 230, carrying<TGameActionSwitchChatMode>(&TGameActionSwitchChatMode::getMode, 0)},
        {"ChatModeOn", 230, carrying<TGameActionSwitchChatMode>(&TGameActionSwitchChatMode::getMode, 1)},
        {"ChatModeTemporaryOn", 230, carrying<TGameActionSwitchChatMode>(&TGameActionSwitchChatMode::getMode, 2)},
        {"ToggleActionBar1", 232,
         carrying<TGameActionToggleActionBar>(&TGameActionToggleActionBar::getActionBarId, 1u)},
        {"ToggleActionBar2", 232,
         carrying<TGameActionToggleActionBar>(&TGameActionToggleActionBar::getActionBarId, 2u)},
        {"ToggleActionBar3", 232,
         carrying<TGameActionToggleActionBar>(&TGameActionToggleActionBar::getActionBarId, 3u)},
        {"ToggleLeftActionBar1", 232,
         carrying<TGameActionToggleActionBar>(&TGameActionToggleActionBar::getActionBarId, 4u)},
        {"ToggleLeftActionBar2", 232,
         carrying<TGameActionToggleActionBar>(&TGameActionToggleActionBar::getActionBarId, 5u)},
        {"ToggleLeftActionBar3", 232,
         carrying<TGameActionToggleActionBar>(&TGameActionToggleActionBar::getActionBarId, 6u)},
        {"ToggleRightActionBar1", 232,
         carrying<TGameActionToggleActionBar>(&TGameActionToggleActionBar::getActionBarId, 7u)},
        {"ToggleRightActionBar2", 232,
         carrying<TGameActionToggleActionBar>(&TGameActionToggleActionBar::getActionBarId, 8u)},
        {"ToggleRightActionBar3", 232,
         carrying<TGameActionToggleActionBar>(&TGameActionToggleActionBar::getActionBarId, 9u)},
        {"ToggleBottomActionBars", 233,
         carrying<TGameActionToggleActionBars>(&TGameActionToggleActionBars::getGroup, 0u)},
        {"ToggleLeftActionBars", 233,
         carrying<TGameActionToggleActionBars>(&TGameActionToggleActionBars::getGroup, 1u)},
        {"ToggleRightActionBars", 233,
         carrying<TGameActionToggleActionBars>(&TGameActionToggleActionBars::getGroup, 2u)},
        {"TakeScreenshot", 266, exactly<TGameActionTakeManualScreenshot>()},
        {"FriendList", 282, carrying<TGameActionOpenSocialDialog>(&TGameActionOpenSocialDialog::getTab, 0)},
        {"FriendInvites", 282, carrying<TGameActionOpenSocialDialog>(&TGameActionOpenSocialDialog::getTab, 1)},
        {"AccountSearch", 282, carrying<TGameActionOpenSocialDialog>(&TGameActionOpenSocialDialog::getTab, 2)},
        {"Badges", 282, carrying<TGameActionOpenSocialDialog>(&TGameActionOpenSocialDialog::getTab, 3)},
        {"FriendsConfiguration", 282, carrying<TGameActionOpenSocialDialog>(&TGameActionOpenSocialDialog::getTab, 4)},
        {"JoinTeam", 282, carrying<TGameActionOpenSocialDialog>(&TGameActionOpenSocialDialog::getTab, 5)},
        {"AssembleTeam", 282, carrying<TGameActionOpenSocialDialog>(&TGameActionOpenSocialDialog::getTab, 6)},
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
        const std::shared_ptr<IGameAction> pAction = findHotkeyAction(QLatin1String(entry.name));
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
            const auto pAction = std::dynamic_pointer_cast<TGameActionActionButtonTriggered>(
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
    const std::shared_ptr<IGameAction> pFirst = findHotkeyAction(QStringLiteral("ToggleBattlelist"));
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
