// Every widget the manager opens, with its real view in the real sidebars of a window: it shows
// its caption, and a click on its close button reaches the manager, which closes it once the
// event loop turns. The widgets the server opens come up on their handlers' requests.
#include "widgetsmanagerfixture.h"

#include "container/containerprotocolmessagehandler.h"
#include "container/containerstorage.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/battlelist/battlelistcontrollerstorage.h"
#include "main/casenames.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace widgetviews_test {

struct TViewCase
{
    std::string name;
    EWidgetType type;
    const char* captionId;
};

const TViewCase VIEW_CASES[] = {
    {"Skills", WIDGET_SKILLS, "skills_widget_caption"},
    {"Vip", WIDGET_VIP, "vip_caption"},
    {"UnjustifiedPoints", WIDGET_UNJUSTIFIED_POINTS, "unjustified_caption"},
    {"Prey", WIDGET_PREY, "prey_caption"},
    {"SpellList", WIDGET_SPELL_LIST, "spell_list_widget_caption"},
    {"QuestTracker", WIDGET_QUEST_TRACKER, "quest_tracker_widget_caption"},
    {"BestiaryTracker", WIDGET_BESTIARY_TRACKER, "bestiary_tracker_caption"},
    {"BossTracker", WIDGET_BOSS_TRACKER, "bosstracker_caption"},
    {"LootTracker", WIDGET_LOOT_TRACKER, "loot_tracker_widget_caption"},
    {"ProgressAnalyser", WIDGET_PROGRESS_ANALYSER, "progress_analyser_widget_caption"},
    {"LootAnalyser", WIDGET_LOOT_ANALYSER, "loot_analyser_widget_caption"},
    {"WasteAnalyser", WIDGET_WASTE_ANALYSER, "waste_analyser_widget_caption"},
    {"ImpactAnalyser", WIDGET_IMPACT_ANALYSER, "impact_analyser_widget_caption"},
    {"DamageInputAnalyser", WIDGET_DAMAGE_INPUT_ANALYSER, "damage_input_analyser_widget_caption"},
    {"HuntingSessionAnalyser", WIDGET_HUNTING_SESSION_ANALYSER, "hunting_session_analyser_widget_caption"},
    {"AnalyticsSelector", WIDGET_ANALYTICS_SELECTOR, "analytics_selector_caption"},
    {"TournamentLeaderboard", WIDGET_TOURNAMENT_LEADERBOARD, "tournament_leaderboard_widget_caption"},
    {"PartyHuntAnalyser", WIDGET_PARTY_HUNT_ANALYSER, "party_hunt_analyser_widget_caption"},
    {"ImbuementTracker", WIDGET_IMBUEMENT_TRACKER, "imbuement_tracker_widget_caption"},
};

void clickCentreOf(QQuickWindow& window, QQuickItem* pItem)
{
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
}

}  // namespace widgetviews_test

class WidgetView
    : public WidgetsManagerTest
    , public ::testing::WithParamInterface<widgetviews_test::TViewCase>
{
};

TEST_P(WidgetView, ShowsItsCaptionAndItsCloseButtonClosesIt)
{
    const widgetviews_test::TViewCase& viewCase = GetParam();
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    letEveryKindOpen();
    m_pSession->onMessageAtEndOfLoginRampUpReceived();

    toggle(viewCase.type);

    TSidebarWidgetControllerBase* pWidget = widgets.openWidget(viewCase.type);
    ASSERT_NE(pWidget, nullptr);
    ASSERT_TRUE(pWidget->getWidgetQuickItem()->isVisible());
    EXPECT_EQ(captionOf(*pWidget), englishText(viewCase.captionId));
    saveScreenshot(QStringLiteral("widgets"), QString::fromStdString("widget_" + viewCase.name));

    QSignalSpy hidden(&widgets, &TSidebarWidgetsManager::widgetHidden);
    QQuickItem* pCloseButton = findItem(pWidget->getWidgetQuickItem(), QStringLiteral("sidebarWidgetCloseButton"));
    ASSERT_NE(pCloseButton, nullptr);
    widgetviews_test::clickCentreOf(window(), pCloseButton);
    ASSERT_TRUE(hidden.count() == 1 || hidden.wait());
    EXPECT_EQ(widgets.openWidget(viewCase.type), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryToggledKind, WidgetView, ::testing::ValuesIn(widgetviews_test::VIEW_CASES),
                         marok::test::TCaseNameMember());

using ServerOpenedWidgetView = WidgetsManagerTest;

TEST_F(ServerOpenedWidgetView, TradesDepotSearchBattleListAndContainerShowTheirCaptions)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    m_pManager->openAdditionalSidebar(QStringLiteral("right"));
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    addContainer(2, QStringLiteral("brown bag"));

    Q_EMIT m_pSession->getNPCTradeProtocolMessageHandler()->requestOpenNPCTradeWidget();
    Q_EMIT m_pSession->getPlayerTradeProtocolMessageHandler()->requestOpenPlayerTradeWidget();
    Q_EMIT m_pSession->getContainerProtocolMessageHandler()->requestOpenDepotSearchWidget();
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar>(1, 254));
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenContainerInSpecificSidebar>(1, 2));
    // The container window announces its caption once the event loop turns.
    QTest::qWait(0);

    ASSERT_NE(widgets.npcTradeWidget(), nullptr);
    ASSERT_NE(widgets.playerTradeWidget(), nullptr);
    ASSERT_NE(widgets.depotSearchWidget(), nullptr);
    ASSERT_NE(widgets.battleListStorage().openWidget(254), nullptr);
    ASSERT_NE(m_pContainers->openWidget(2), nullptr);
    EXPECT_EQ(captionOf(*widgets.npcTradeWidget()), englishText("npc_trade_widget_caption"));
    EXPECT_EQ(captionOf(*widgets.playerTradeWidget()), englishText("player_trade_widget_caption"));
    EXPECT_EQ(captionOf(*widgets.depotSearchWidget()), englishText("depot_search_widget_caption"));
    EXPECT_EQ(captionOf(*widgets.battleListStorage().openWidget(254)), englishText("battlelist_caption"));
    // The window shows the container's caption: its name with capital initials.
    EXPECT_EQ(captionOf(*m_pContainers->openWidget(2)), QStringLiteral("Brown Bag"));
    EXPECT_EQ(m_pContainers->openWidget(2)->getParentSidebarId(), 1);
    saveScreenshot(QStringLiteral("widgets"), QStringLiteral("server_opened_widgets"));

    Q_EMIT m_pSession->getNPCTradeProtocolMessageHandler()->requestCloseNPCTradeWidget();
    Q_EMIT m_pSession->getPlayerTradeProtocolMessageHandler()->requestClosePlayerTradeWidget();
    Q_EMIT m_pSession->getContainerProtocolMessageHandler()->requestCloseDepotSearchWidget();
    m_pSession->getContainerStorage()->removeContainer(2);
    EXPECT_EQ(widgets.npcTradeWidget(), nullptr);
    EXPECT_EQ(widgets.playerTradeWidget(), nullptr);
    EXPECT_EQ(widgets.depotSearchWidget(), nullptr);
    EXPECT_EQ(m_pContainers->openWidget(2), nullptr);
}

}  // namespace marok::gamewindow::test
