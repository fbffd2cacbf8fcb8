#include "chat/chatchannelidentifier.h"
#include "chat/chatgameactions.h"
#include "chat/hotkeychatchannelactions.h"
#include "input/gameactions.h"
#include "input/hotkeyactiontable.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace marok::input {
namespace {

// What an entry must carry beyond its id; true when the action has it.
using TPayloadCheck = std::function<bool(const IGameAction&)>;

template <typename TAction, typename TGetter, typename TValue>
TPayloadCheck payload(TGetter getter, TValue expected)
{
    return [getter, expected](const IGameAction& action) {
        const auto* pTyped = dynamic_cast<const TAction*>(&action);
        return pTyped != nullptr && (pTyped->*getter)() == expected;
    };
}

template <typename TAction>
TPayloadCheck ofClass()
{
    return [](const IGameAction& action) { return dynamic_cast<const TAction*>(&action) != nullptr; };
}

TPayloadCheck channel(int kind, const char* displayNameId)
{
    return [kind, displayNameId](const IGameAction& action) {
        const auto* pChannel = dynamic_cast<const TGameActionChatChannel*>(&action);
        return pChannel != nullptr && pChannel->getChannel() && pChannel->getChannel()->getType() == kind
            && pChannel->getChannel()->getDisplayName() == qtTrId(displayNameId);
    };
}

struct TEntryCase
{
    const char* name;
    int typeId;
    TPayloadCheck check;
};

TPayloadCheck widget(int widgetType)
{
    return [widgetType](const IGameAction& action) {
        const auto* pWidget = dynamic_cast<const TGameActionToggleWidget*>(&action);
        return pWidget != nullptr && pWidget->getWidgetType() == widgetType && pWidget->getSidebarId() == 255;
    };
}

std::vector<TEntryCase> namedEntryCases()
{
    using marok::chat::TChatChannelIdentifierBase;
    std::vector<TEntryCase> cases = {
        {"ToggleBattlelist", 72, widget(1)},
        {"TogglePartyBattlelist", 72, widget(2)},
        {"ToggleVipWidget", 72, widget(3)},
        {"ToggleSkillsWidget", 72, widget(0)},
        {"ToggleSpellListWidget", 72, widget(6)},
        {"TogglePreyWidget", 72, widget(5)},
        {"ToggleAnalyticsSelectorWidget", 72, widget(20)},
        {"ToggleBestiaryTrackerWidget", 72, widget(11)},
        {"ToggleQuestTrackerWidget", 72, widget(10)},
        {"ToggleLootTrackerWidget", 72, widget(13)},
        {"ToggleLootAnalyserWidget", 72, widget(15)},
        {"ToggleSupplyAnalyserWidget", 72, widget(16)},
        {"ToggleImpactAnalyserWidget", 72, widget(17)},
        {"ToggleDamageInputAnalyserWidget", 72, widget(18)},
        {"ToggleXPAnalyserWidget", 72, widget(14)},
        {"ToggleHuntingSessionAnalyserWidget", 72, widget(19)},
        {"ToggleBossCooldownsWidget", 72, widget(12)},
        {"PartyHuntAnalyserWidget", 72, widget(22)},
        {"ImbuementTrackerWidget", 72, widget(23)},
        {"ToggleTournamentLeaderboardWidget", 72, widget(21)},
        {"OpenSecondaryBattleList", 74,
         payload<TGameActionOpenSecondaryBattleListInSpecificSidebar>(
             &TGameActionOpenSecondaryBattleListInSpecificSidebar::getSidebarId, 255u)},
        {"ToggleMounted", 66, ofClass<TGameActionToggleMounted>()},
        {"RequestOutfitsFromServer", 102,
         [](const IGameAction& action) {
             const auto* pRequest = dynamic_cast<const TGameActionRequestOutfitsFromServer*>(&action);
             return pRequest != nullptr && pRequest->getPurpose() == 0 && pRequest->getFirstValue() == 0
                 && pRequest->getSecondValue() == 0;
         }},
        {"Logout", 68, payload<TGameActionQuitGame>(&TGameActionQuitGame::isLogout, true)},
        {"ShowOptions", 81, payload<TGameActionOpenOptionsMenuDialog>(&TGameActionOpenOptionsMenuDialog::getPage, 0)},
        {"ShowOptionsHotkeys", 81,
         payload<TGameActionOpenOptionsMenuDialog>(&TGameActionOpenOptionsMenuDialog::getPage, 1)},
        {"SelectAll", 139, ofClass<TGameActionSelectAllText>()},
        {"Copy", 140, ofClass<TGameActionRequestCopySelectedTextToClipboard>()},
        {"ClearOldestMessage", 100, ofClass<TGameActionClearOldestMessageFromMapwindow>()},
        {"ToggleCreatureHudsVisible", 101, ofClass<TGameActionToggleCreatureHudsVisible>()},
        {"OpenHelpChannel", 43, channel(TChatChannelIdentifierBase::ChannelId, "chat_channel_name_help")},
        {"ShowDefaultChannel", 43, channel(TChatChannelIdentifierBase::LocalChat, "chat_channel_name_local_chat")},
        {"OpenServerChannel", 43, channel(TChatChannelIdentifierBase::ServerLog, "chat_channel_name_server_log")},
        {"OpenNPCChannel", 43, channel(TChatChannelIdentifierBase::Npc, "chat_channel_name_npcs")},
        {"OpenLootChannel", 43, channel(TChatChannelIdentifierBase::Loot, "chat_channel_name_loot")},
        {"OpenChannelList", 42, ofClass<TGameActionGetChatChannelList>()},
        {"CloseCurrentChannel", 46, ofClass<TGameActionCloseCurrentChatChannel>()},
        {"ToggleShowServermessagesInCurrentChannel", 55,
         ofClass<TGameActionToggleServerLogSubscriptionInCurrentChatChannel>()},
        {"NextChannel", 107, ofClass<TGameActionDisplayNextChatChannelTab>()},
        {"PreviousChannel", 108, ofClass<TGameActionDisplayPreviousChatChannelTab>()},
        {"AttackNextTarget", 159, ofClass<TGameActionAttackNextTarget>()},
        {"AttackPreviousTarget", 160, ofClass<TGameActionAttackPreviousTarget>()},
        {"ChangeCharacter", 145, ofClass<TGameActionChangeCharacter>()},
        {"OpenTournamentDialog", 248,
         payload<TGameActionOpenTournamentDialog>(&TGameActionOpenTournamentDialog::getPage, 0u)},
        {"ShowPrey", 82, payload<TGameActionOpenPreyDialog>(&TGameActionOpenPreyDialog::getPage, 0u)},
        {"ShowCompendium", 226, payload<TGameActionOpenNewsDialog>(&TGameActionOpenNewsDialog::getCategory, 0u)},
        {"TakeScreenshot", 266, ofClass<TGameActionTakeManualScreenshot>()},
    };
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
        cases.push_back({name, typeId, ofClass<TGameActionSimple>()});
    }
    const std::pair<const char*, int> cyclopediaTabs[] = {{"ShowItemInformation", 0},
                                                          {"ShowBestiary", 1},
                                                          {"ShowCharacterInfo", 2},
                                                          {"ShowCharms", 3},
                                                          {"ShowCyclopediaMap", 4}};
    for (const auto& [name, tab] : cyclopediaTabs) {
        cases.push_back({name, 246, payload<TGameActionOpenCyclopedia>(&TGameActionOpenCyclopedia::getTab, tab)});
    }
    for (const auto& [name, mode] :
         {std::pair{"SetCombatModeOffensive", 1}, {"SetCombatModeBalanced", 2}, {"SetCombatModeDefensive", 3}}) {
        cases.push_back({name, 116, payload<TGameActionSetCombatMode>(&TGameActionSetCombatMode::getMode, mode)});
    }
    for (const auto& [name, mode] : {std::pair{"SetPvPModeDove", 0},
                                     {"SetPvPModeWhiteHand", 1},
                                     {"SetPvPModeYellowHand", 2},
                                     {"SetPvPModeRedFist", 3}}) {
        cases.push_back({name, 117, payload<TGameActionSetPvPMode>(&TGameActionSetPvPMode::getMode, mode)});
    }
    for (const auto& [name, mode] : {std::pair{"ChatModeOff", 0}, {"ChatModeOn", 1}, {"ChatModeTemporaryOn", 2}}) {
        cases.push_back({name, 230, payload<TGameActionSwitchChatMode>(&TGameActionSwitchChatMode::getMode, mode)});
    }
    const std::pair<const char*, quint32> actionBars[] = {
        {"ToggleActionBar1", 1},      {"ToggleActionBar2", 2},      {"ToggleActionBar3", 3},
        {"ToggleLeftActionBar1", 4},  {"ToggleLeftActionBar2", 5},  {"ToggleLeftActionBar3", 6},
        {"ToggleRightActionBar1", 7}, {"ToggleRightActionBar2", 8}, {"ToggleRightActionBar3", 9}};
    for (const auto& [name, bar] : actionBars) {
        cases.push_back(
            {name, 232, payload<TGameActionToggleActionBar>(&TGameActionToggleActionBar::getActionBarId, bar)});
    }
    for (const auto& [name, group] :
         {std::pair{"ToggleBottomActionBars", 0u}, {"ToggleLeftActionBars", 1u}, {"ToggleRightActionBars", 2u}}) {
        cases.push_back(
            {name, 233, payload<TGameActionToggleActionBars>(&TGameActionToggleActionBars::getGroup, group)});
    }
    const std::pair<const char*, int> socialTabs[] = {
        {"FriendList", 0},           {"FriendInvites", 1}, {"AccountSearch", 2}, {"Badges", 3},
        {"FriendsConfiguration", 4}, {"JoinTeam", 5},      {"AssembleTeam", 6}};
    for (const auto& [name, tab] : socialTabs) {
        cases.push_back({name, 282, payload<TGameActionOpenSocialDialog>(&TGameActionOpenSocialDialog::getTab, tab)});
    }
    return cases;
}

const char* const MOVEMENT_NAMES[] = {"GoNorth",     "GoWest",      "GoSouth",     "GoEast",
                                      "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast"};

class HotkeyActionTable : public ::testing::Test
{
protected:
    void SetUp() override { marok::chat::initHotkeyActionTable(); }
};

TEST_F(HotkeyActionTable, EveryNamedEntryCarriesItsClassIdAndPayload)
{
    const std::vector<TEntryCase> cases = namedEntryCases();
    ASSERT_EQ(cases.size() + std::size(MOVEMENT_NAMES), 118u);
    for (const TEntryCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const std::shared_ptr<IGameAction> pAction = findHotkeyAction(QLatin1String(entry.name));
        ASSERT_TRUE(pAction);
        EXPECT_EQ(pAction->getType(), entry.typeId);
        EXPECT_TRUE(entry.check(*pAction));
    }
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
