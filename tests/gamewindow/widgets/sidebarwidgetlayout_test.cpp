// The saved arrangement of the sidebar widgets: what a capture records, and what a restore
// rebuilds for windows of several widths and saved left counts.
#include "widgetsmanagerfixture.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "gameactions/gameaction.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/battlelist/battlelistcontrollerstorage.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "main/casenames.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace marok::gamewindow::test {

namespace sidebarwidgetlayout_test {

using TPlaced = std::map<int, std::vector<int>>;

struct TRestoreCase
{
    std::string name;
    int gameWindowWidth;
    config::TSidebarWidgetLayout saved;
    int rightCount;
    int leftCount;
    TPlaced placed;
};

const config::TSidebarWidgetLayout THREE_WITH_ONE_LEFT = widgetsLayout(
    {{{WIDGET_BOSS_TRACKER, 0}}, {}, {{WIDGET_BESTIARY_TRACKER, 0}}}, 1);

const TRestoreCase RESTORE_CASES[] = {
    // 3 × 176 + 240 = 768 px are needed for three sidebars.
    {"WideEnoughForAll",
     800,
     THREE_WITH_ONE_LEFT,
     2,
     1,
     {{0, {WIDGET_BOSS_TRACKER}}, {1, {}}, {100, {WIDGET_BESTIARY_TRACKER}}}},
    {"TooNarrowKeepsTheFirstSidebarOnly", 700, THREE_WITH_ONE_LEFT, 1, 0, {{0, {WIDGET_BOSS_TRACKER}}}},
    {"WidthNotKnownYetLimitsNothing",
     0,
     THREE_WITH_ONE_LEFT,
     2,
     1,
     {{0, {WIDGET_BOSS_TRACKER}}, {1, {}}, {100, {WIDGET_BESTIARY_TRACKER}}}},
    {"LeftCountNotBelowTheSidebarsOpensAllOnTheRight",
     800,
     widgetsLayout({{{WIDGET_BESTIARY_TRACKER, 0}}, {{WIDGET_BOSS_TRACKER, 0}}}, 2),
     2,
     0,
     {{0, {WIDGET_BESTIARY_TRACKER}}, {1, {WIDGET_BOSS_TRACKER}}}},
    {"SavedOrderWithinOneSidebar",
     800,
     widgetsLayout({{{WIDGET_BESTIARY_TRACKER, 0}, {WIDGET_BOSS_TRACKER, 0}}}, 0),
     1,
     0,
     {{0, {WIDGET_BESTIARY_TRACKER, WIDGET_BOSS_TRACKER}}}},
};

}  // namespace sidebarwidgetlayout_test

class WidgetLayoutRestore
    : public WidgetsManagerTest
    , public ::testing::WithParamInterface<sidebarwidgetlayout_test::TRestoreCase>
{
};

TEST_P(WidgetLayoutRestore, RebuildsTheSidebarsTheWindowHasRoomFor)
{
    const auto& restoreCase = GetParam();
    createWidgetsManager(restoreCase.gameWindowWidth);

    sidebarOptions()->setSidebarWidgetsManagerOptions(restoreCase.saved);

    EXPECT_EQ(m_pManager->sidebarCount(TSidebarManager::RIGHT), restoreCase.rightCount);
    EXPECT_EQ(m_pManager->sidebarCount(TSidebarManager::LEFT), restoreCase.leftCount);
    sidebarwidgetlayout_test::TPlaced placed;
    for (const auto& [sidebarId, pSidebar] : m_pManager->sidebars())
        placed[sidebarId] = widgetTypesIn(sidebarId);
    EXPECT_EQ(placed, restoreCase.placed);
}

INSTANTIATE_TEST_SUITE_P(Windows, WidgetLayoutRestore, ::testing::ValuesIn(sidebarwidgetlayout_test::RESTORE_CASES),
                         marok::test::TCaseNameMember());

using WidgetLayout = WidgetsManagerTest;

TEST_F(WidgetLayout, ARestoreOfTheLayoutOnScreenClosesAndPublishesNothing)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    toggle(WIDGET_BOSS_TRACKER);
    widgets.saveCurrentOpenWidgets();
    TSidebarWidgetControllerBase* pBossTracker = widgets.openWidget(WIDGET_BOSS_TRACKER);
    QSignalSpy published(&widgets, &TSidebarWidgetsManager::publishGameAction);

    widgets.restoreSidebarConfigurationFromOptions();

    EXPECT_EQ(published.count(), 0);
    EXPECT_EQ(widgets.openWidget(WIDGET_BOSS_TRACKER), pBossTracker);
}

// A stored layout keeps its sizes: the battle list grows into the free room only when the player
// opens it.
TEST_F(WidgetLayout, ARestoredBattleListKeepsItsHeightWhereAnOpenedOneFillsTheFreeRoom)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    // 254: the primary battle list, as a capture names it.
    sidebarOptions()->setSidebarWidgetsManagerOptions(
        widgetsLayout({{{WIDGET_SKILLS, 0}, {WIDGET_BATTLE_LIST, 254}}}, 0));
    QCoreApplication::processEvents();
    TSidebarWidgetControllerBase* pRestored = openedWidgetOf(WIDGET_BATTLE_LIST);
    ASSERT_NE(pRestored, nullptr);
    const QQuickItem* pItem = pRestored->getWidgetQuickItem();
    EXPECT_EQ(pItem->property("contentHeight").toInt(), pItem->property("initialContentHeight").toInt());

    // A layout without it closes it; the player opens it again.
    sidebarOptions()->setSidebarWidgetsManagerOptions(widgetsLayout({{{WIDGET_SKILLS, 0}}}, 0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(openedWidgetOf(WIDGET_BATTLE_LIST), nullptr);
    toggle(WIDGET_BATTLE_LIST);
    QCoreApplication::processEvents();
    TSidebarWidgetControllerBase* pOpened = openedWidgetOf(WIDGET_BATTLE_LIST);
    ASSERT_NE(pOpened, nullptr);
    TSidebarController* pSidebar = m_pManager->sidebar(FIRST_RIGHT_SIDEBAR_ID);
    EXPECT_EQ(pSidebar->remainingHeight(), 0);
    EXPECT_GT(pOpened->getWidgetQuickItem()->property("contentHeight").toInt(),
              pOpened->getWidgetQuickItem()->property("initialContentHeight").toInt());
    static_cast<void>(widgets);
}

TEST_F(WidgetLayout, AnOpenWidgetThatIsNotSavedEndsClosed)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    toggle(WIDGET_BOSS_TRACKER);

    sidebarOptions()->setSidebarWidgetsManagerOptions(widgetsLayout({{{WIDGET_BESTIARY_TRACKER, 0}}}, 0));

    EXPECT_EQ(widgets.openWidget(WIDGET_BOSS_TRACKER), nullptr);
    EXPECT_NE(widgets.openWidget(WIDGET_BESTIARY_TRACKER), nullptr);
}

TEST_F(WidgetLayout, TheCaptureListsEachSidebarByPositionAndTheLeftCount)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    m_pManager->openAdditionalSidebar(QStringLiteral("left"));
    toggle(WIDGET_BOSS_TRACKER, 0);
    toggle(WIDGET_BESTIARY_TRACKER, 0);

    EXPECT_EQ(widgets.captureCurrentWidgetLayout(),
              widgetsLayout({{{WIDGET_BOSS_TRACKER, 0}, {WIDGET_BESTIARY_TRACKER, 0}}, {}}, 1));
}

TEST_F(WidgetLayout, ARestoreThatHadToDropSidebarsDoesNotReplaceTheSavedLayout)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager(700);
    const config::TSidebarWidgetLayout saved = sidebarwidgetlayout_test::THREE_WITH_ONE_LEFT;
    sidebarOptions()->setSidebarWidgetsManagerOptions(saved);
    ASSERT_EQ(widgets.captureCurrentWidgetLayout(), widgetsLayout({{{WIDGET_BOSS_TRACKER, 0}}}, 0));

    // What the sidebars tell after the rebuild is what the restore built.
    widgets.saveCurrentOpenWidgets();
    EXPECT_EQ(sidebarOptions()->getSidebarWidgetsManagerOptions(), saved);

    // The player's own change is saved once the sidebars tell it.
    QSignalSpy layoutChanged(sidebarOptions().get(), &config::TSidebarOptions::sidebarWidgetsManagerOptionsChanged);
    toggle(WIDGET_BESTIARY_TRACKER);
    ASSERT_TRUE(layoutChanged.wait());
    EXPECT_EQ(sidebarOptions()->getSidebarWidgetsManagerOptions(),
              widgetsLayout({{{WIDGET_BOSS_TRACKER, 0}, {WIDGET_BESTIARY_TRACKER, 0}}}, 0));
}

TEST_F(WidgetLayout, TheCaptureListsBattleListsWidgetsAndContainersByPosition)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    // A secondary battle list needs premium time.
    letEveryKindOpen();
    addContainer(2, QStringLiteral("bag"));
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar>(0, 5));
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenContainerInSpecificSidebar>(0, 2));
    toggle(WIDGET_SKILLS, 0);

    EXPECT_EQ(widgets.captureCurrentWidgetLayout(),
              widgetsLayout({{{WIDGET_BATTLE_LIST, 5}, {WIDGET_CONTAINER, 2}, {WIDGET_SKILLS, 0}}}, 0));
}

TEST_F(WidgetLayout, TheDefaultLayoutOpensThePrimaryBattleListWhenTheCharacterLogsIn)
{
    QTemporaryDir userData;
    ASSERT_TRUE(userData.isValid());
    m_services.pFileSystemHelper->setUserDataDirectory(QDir(userData.path()));
    TSidebarWidgetsManager& widgets = createWidgetsManager();

    m_pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(3);

    ASSERT_NE(widgets.battleListStorage().primaryBattleList(), nullptr);
    EXPECT_EQ(widgetTypesIn(0), (std::vector<int>{WIDGET_BATTLE_LIST}));
}

TEST_F(WidgetLayout, ARestoreKeepsTheOpenContainersAndPutsThemWhereTheyWereSaved)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager(800);
    addContainer(2, QStringLiteral("bag"));
    addContainer(3, QStringLiteral("box"));
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenContainerInSpecificSidebar>(0, 2));
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenContainerInSpecificSidebar>(0, 3));
    TSidebarWidgetControllerBase* pBag = m_pContainers->openWidget(2);

    sidebarOptions()->setSidebarWidgetsManagerOptions(
        widgetsLayout({{{WIDGET_SKILLS, 0}}, {{WIDGET_CONTAINER, 2}}}, 0));

    EXPECT_EQ(m_pContainers->openWidget(2), pBag);
    EXPECT_EQ(widgetTypesIn(0), (std::vector<int>{WIDGET_SKILLS, WIDGET_CONTAINER}));
    EXPECT_EQ(widgetTypesIn(1), (std::vector<int>{WIDGET_CONTAINER}));
    ASSERT_NE(m_pContainers->openWidget(3), nullptr);
    EXPECT_EQ(m_pContainers->openWidget(3)->getParentSidebarId(), 0);
    static_cast<void>(widgets);
}

TEST_F(WidgetLayout, WithoutOptionsTheCaptureIsTheDefaultBattleList)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    widgets.connectToGameSession(nullptr);

    EXPECT_EQ(widgets.captureCurrentWidgetLayout(), widgetsLayout({{{WIDGET_BATTLE_LIST, 254}}}, 0));
}

}  // namespace marok::gamewindow::test

namespace marok::gamewindow::test {

TEST_F(WidgetLayout, LoggingTheCharacterInAgainBringsItsWidgetsBackInTheirPlacesAndOrder)
{
    constexpr quint32 CHARACTER_ID = 7;
    QTemporaryDir userData;
    ASSERT_TRUE(userData.isValid());
    m_services.pFileSystemHelper->setUserDataDirectory(QDir(userData.path()));
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    m_pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(CHARACTER_ID);
    m_pManager->openAdditionalSidebar(QStringLiteral("right"));
    m_pManager->openAdditionalSidebar(QStringLiteral("left"));
    toggle(WIDGET_BESTIARY_TRACKER, 1);
    toggle(WIDGET_BOSS_TRACKER, 1);
    toggle(WIDGET_SKILLS, 100);
    toggle(WIDGET_VIP, 100);
    widgets.saveCurrentOpenWidgets();
    m_pSession->getCharacterConfigurationManager()->saveConfiguration();

    // Another session of the same character reads the files anew.
    m_pSession = makeSession();
    widgets.connectToGameSession(m_pSession);
    ASSERT_EQ(widgets.openWidget(WIDGET_BOSS_TRACKER), nullptr);
    m_pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(CHARACTER_ID);

    EXPECT_EQ(m_pManager->sidebarCount(TSidebarManager::RIGHT), 2);
    EXPECT_EQ(m_pManager->sidebarCount(TSidebarManager::LEFT), 1);
    EXPECT_EQ(widgetTypesIn(0), (std::vector<int>{WIDGET_BATTLE_LIST}));
    EXPECT_EQ(widgetTypesIn(1), (std::vector<int>{WIDGET_BESTIARY_TRACKER, WIDGET_BOSS_TRACKER}));
    EXPECT_EQ(widgetTypesIn(100), (std::vector<int>{WIDGET_SKILLS, WIDGET_VIP}));
    EXPECT_EQ(sidebarOptions()->getSidebarWidgetsManagerOptions(),
              widgetsLayout({{{WIDGET_BATTLE_LIST, 0}},
                             {{WIDGET_BESTIARY_TRACKER, 0}, {WIDGET_BOSS_TRACKER, 0}},
                             {{WIDGET_SKILLS, 0}, {WIDGET_VIP, 0}}},
                            1));
}


// Widget after widget into the one sidebar of a window at the client's default size, after the
// character logged in: each widget opened so far lies whole inside the window, the one just
// opened with its content showing.
TEST_F(WidgetsManagerTest, WidgetsOpenedOneAfterAnotherIntoOneSidebarLieWholeInTheWindow)
{
    createWidgetsManager();
    letEveryKindOpen();
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    const QRectF windowArea(0, 0, 1280, 960);
    window().resize(windowArea.size().toSize());
    TSidebarController* pSidebar = m_pManager->sidebar(FIRST_RIGHT_SIDEBAR_ID);
    ASSERT_NE(pSidebar, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSidebar->sidebarQuickItem()->height() == windowArea.height(); }));

    const std::pair<EWidgetType, const char*> kinds[] = {
        {WIDGET_SKILLS, "skills"},
        {WIDGET_BATTLE_LIST, "battle list"},
        {WIDGET_VIP, "VIP"},
        {WIDGET_SPELL_LIST, "spell list"},
        {WIDGET_HUNTING_SESSION_ANALYSER, "hunting session analyser"},
        {WIDGET_LOOT_ANALYSER, "loot analyser"},
        {WIDGET_WASTE_ANALYSER, "waste analyser"},
        {WIDGET_IMPACT_ANALYSER, "impact analyser"},
        {WIDGET_DAMAGE_INPUT_ANALYSER, "damage input analyser"},
        {WIDGET_PROGRESS_ANALYSER, "progress analyser"},
        {WIDGET_PARTY_HUNT_ANALYSER, "party hunt analyser"},
    };
    std::vector<std::pair<EWidgetType, const char*>> opened;
    for (const auto& kind : kinds) {
        toggle(kind.first);
        TSidebarWidgetControllerBase* pOpened = openedWidgetOf(kind.first);
        ASSERT_NE(pOpened, nullptr) << kind.second;
        opened.push_back(kind);
        // The fit runs again once the widget's controller had its turn.
        QCoreApplication::processEvents();
        EXPECT_TRUE(pOpened->getWidgetQuickItem()->property("maximized").toBool()) << kind.second;
        for (const auto& [type, name] : opened) {
            QQuickItem* pItem = openedWidgetOf(type)->getWidgetQuickItem();
            ASSERT_NE(pItem, nullptr) << name;
            const QRectF area = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
            EXPECT_TRUE(windowArea.contains(area))
                << name << " at " << area.y() << "+" << area.height() << " after opening " << kind.second;
        }
    }
    saveScreenshot(QStringLiteral("widgets"), QStringLiteral("one_sidebar_of_eleven_widgets"));
}

}  // namespace marok::gamewindow::test
