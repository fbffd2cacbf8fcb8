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
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace marok::gamewindow::test {

namespace sidebarwidgetlayout_test {

using TPlaced = std::map<int, std::vector<int>>;

// Where the widgets of the first sidebar end, and where the sidebar does: a widget that took the
// free room makes them meet.
qreal lowerPaneBottom(const TSidebarManager& manager)
{
    const QQuickItem* pPane = manager.sidebar(FIRST_RIGHT_SIDEBAR_ID)->lowerPane();
    return pPane->y() + pPane->height();
}
qreal sidebarHeight(const TSidebarManager& manager)
{
    return manager.sidebar(FIRST_RIGHT_SIDEBAR_ID)->sidebarQuickItem()->height();
}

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
    {{{WIDGET_BOSS_TRACKER, 0}}, {{WIDGET_SKILLS, 0}}, {{WIDGET_BESTIARY_TRACKER, 0}}}, 1);

const TRestoreCase RESTORE_CASES[] = {
    // 3 × 176 + 240 = 768 px are needed for three sidebars.
    {"WideEnoughForAll",
     800,
     THREE_WITH_ONE_LEFT,
     2,
     1,
     {{0, {WIDGET_BOSS_TRACKER}}, {1, {WIDGET_SKILLS}}, {100, {WIDGET_BESTIARY_TRACKER}}}},
    {"TooNarrowKeepsTheFirstSidebarOnly", 700, THREE_WITH_ONE_LEFT, 1, 0, {{0, {WIDGET_BOSS_TRACKER}}}},
    {"WidthNotKnownYetLimitsNothing",
     0,
     THREE_WITH_ONE_LEFT,
     2,
     1,
     {{0, {WIDGET_BOSS_TRACKER}}, {1, {WIDGET_SKILLS}}, {100, {WIDGET_BESTIARY_TRACKER}}}},
    {"LeftCountNotBelowTheSidebarsOpensAllOnTheRight",
     800,
     widgetsLayout({{{WIDGET_BESTIARY_TRACKER, 0}}, {{WIDGET_BOSS_TRACKER, 0}}}, 2),
     2,
     0,
     {{0, {WIDGET_BESTIARY_TRACKER}}, {1, {WIDGET_BOSS_TRACKER}}}},
    // An emptied sidebar is not brought back, on either side; the first right one holds the
    // panels and stays.
    {"AnEmptiedRightSidebarIsNotBroughtBack",
     1200,
     widgetsLayout({{{WIDGET_BOSS_TRACKER, 0}}, {}}, 0),
     1,
     0,
     {{0, {WIDGET_BOSS_TRACKER}}}},
    {"AnEmptiedRightSidebarBeforeALeftOneIsNotBroughtBack",
     1200,
     widgetsLayout({{{WIDGET_BOSS_TRACKER, 0}}, {}, {{WIDGET_BESTIARY_TRACKER, 0}}}, 1),
     1,
     1,
     {{0, {WIDGET_BOSS_TRACKER}}, {100, {WIDGET_BESTIARY_TRACKER}}}},
    {"AnEmptiedLeftSidebarIsNotBroughtBack",
     1200,
     widgetsLayout({{{WIDGET_BOSS_TRACKER, 0}}, {{WIDGET_BESTIARY_TRACKER, 0}}, {}}, 1),
     2,
     0,
     {{0, {WIDGET_BOSS_TRACKER}}, {1, {WIDGET_BESTIARY_TRACKER}}}},
    {"AnEmptyFirstSidebarStays", 1200, widgetsLayout({{}, {}}, 0), 1, 0, {{0, {}}}},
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
    EXPECT_EQ(sidebarwidgetlayout_test::lowerPaneBottom(*m_pManager),
              sidebarwidgetlayout_test::sidebarHeight(*m_pManager));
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
    m_pRouter->handleGameAction(
        std::make_shared<gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar>(0, 5));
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
    createWidgetsManager();

    m_pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(3);

    ASSERT_NE(m_pBattleLists->primaryBattleList(), nullptr);
    EXPECT_EQ(widgetTypesIn(0), (std::vector<int>{WIDGET_BATTLE_LIST}));
    // A character without a stored layout has no sizes to keep: its battle list takes the free room.
    QCoreApplication::processEvents();
    const QQuickItem* pItem = openedWidgetOf(WIDGET_BATTLE_LIST)->getWidgetQuickItem();
    EXPECT_EQ(sidebarwidgetlayout_test::lowerPaneBottom(*m_pManager),
              sidebarwidgetlayout_test::sidebarHeight(*m_pManager));
    EXPECT_GT(pItem->property("contentHeight").toInt(), pItem->property("initialContentHeight").toInt());

    // The room it only grew into goes to the next widget, in the same sidebar.
    toggle(WIDGET_SKILLS);
    QCoreApplication::processEvents();
    EXPECT_EQ(widgetTypesIn(0), (std::vector<int>{WIDGET_BATTLE_LIST, WIDGET_SKILLS}));
    EXPECT_TRUE(m_pManager->sidebar(FIRST_RIGHT_SIDEBAR_ID)->widgetsFit());
    EXPECT_GE(pItem->property("contentHeight").toInt(), pItem->property("initialContentHeight").toInt());
}

// The game screen is hidden until the world entry shows it, and a hidden sidebar lays its
// widgets out at no height: the battle list that takes the free room takes what the shown
// sidebar has, not a sidebar's height below its own top.
TEST_F(WidgetLayout, TheDefaultBattleListOpenedBehindTheHiddenScreenFillsOnlyTheSidebarOnceShown)
{
    QTemporaryDir userData;
    ASSERT_TRUE(userData.isValid());
    m_services.pFileSystemHelper->setUserDataDirectory(QDir(userData.path()));
    createWidgetsManager();
    QQuickItem* pScreen = m_pManager->sidebar(FIRST_RIGHT_SIDEBAR_ID)->sidebarQuickItem()->parentItem();
    ASSERT_NE(pScreen, nullptr);
    pScreen->setVisible(false);

    m_pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(3);
    QCoreApplication::processEvents();
    pScreen->setVisible(true);
    QCoreApplication::processEvents();

    const QQuickItem* pItem = openedWidgetOf(WIDGET_BATTLE_LIST)->getWidgetQuickItem();
    EXPECT_EQ(sidebarwidgetlayout_test::lowerPaneBottom(*m_pManager),
              sidebarwidgetlayout_test::sidebarHeight(*m_pManager));
    EXPECT_GT(pItem->property("contentHeight").toInt(), pItem->property("initialContentHeight").toInt());
}

// The same layout read from the character's file is the player's: its sizes hold.
TEST_F(WidgetLayout, AStoredLayoutOfTheBattleListAloneKeepsItsHeightWhenTheCharacterLogsIn)
{
    QTemporaryDir userData;
    ASSERT_TRUE(userData.isValid());
    m_services.pFileSystemHelper->setUserDataDirectory(QDir(userData.path()));
    const QDir characterDirectory = m_services.pFileSystemHelper->getCharacterDataSubdirectory(QStringLiteral("3"));
    QFile stored(characterDirectory.filePath(sidebarOptions()->getKey() + QStringLiteral(".json")));
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
    stored.write("{}");
    stored.close();
    createWidgetsManager();

    m_pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(3);

    ASSERT_EQ(widgetTypesIn(0), (std::vector<int>{WIDGET_BATTLE_LIST}));
    QCoreApplication::processEvents();
    const QQuickItem* pItem = openedWidgetOf(WIDGET_BATTLE_LIST)->getWidgetQuickItem();
    EXPECT_EQ(pItem->property("contentHeight").toInt(), pItem->property("initialContentHeight").toInt());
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

namespace sidebarwidgetlayout_test {

// Widgets that fill one sidebar of a window at the client's default size.
const std::pair<EWidgetType, const char*> SIDEBAR_FILLING_KINDS[] = {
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

}  // namespace sidebarwidgetlayout_test

class WidgetsInOneSidebar : public WidgetsManagerTest
{
protected:
    // The manager after the character logged in, in a window of `size`; the sidebar's height
    // follows the window's.
    TSidebarController* enterTheWorldInAWindowOf(QSize size)
    {
        createWidgetsManager();
        letEveryKindOpen();
        m_pSession->onMessageAtEndOfLoginRampUpReceived();
        window().resize(size);
        TSidebarController* pSidebar = m_pManager->sidebar(FIRST_RIGHT_SIDEBAR_ID);
        EXPECT_NE(pSidebar, nullptr);
        if (pSidebar != nullptr) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return pSidebar->sidebarQuickItem()->height() == size.height(); }));
        }
        return pSidebar;
    }

    // The named widgets that do not lie whole inside a window of `size`, with their places.
    std::vector<std::string> widgetsOutsideTheWindow(const std::vector<std::pair<EWidgetType, const char*>>& kinds,
                                                     QSize size) const
    {
        std::vector<std::string> outside;
        for (const auto& [type, name] : kinds) {
            const TSidebarWidgetControllerBase* pWidget = openedWidgetOf(type);
            QQuickItem* pItem = pWidget != nullptr ? pWidget->getWidgetQuickItem() : nullptr;
            if (pItem == nullptr) {
                outside.push_back(std::string(name) + " is not open");
                continue;
            }
            const QRectF area = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
            if (!QRectF(QPointF(0, 0), QSizeF(size)).contains(area))
                outside.push_back(name + (" at " + std::to_string(area.y()) + "+" + std::to_string(area.height())));
        }
        return outside;
    }
};

// Widget after widget into the one sidebar of a window at the client's default size, after the
// character logged in: each widget opened so far lies whole inside the window, the one just
// opened with its content showing.
TEST_F(WidgetsInOneSidebar, WidgetsOpenedOneAfterAnotherIntoOneSidebarLieWholeInTheWindow)
{
    const QSize windowSize(1280, 960);
    ASSERT_NE(enterTheWorldInAWindowOf(windowSize), nullptr);
    std::vector<std::pair<EWidgetType, const char*>> opened;
    for (const auto& kind : sidebarwidgetlayout_test::SIDEBAR_FILLING_KINDS) {
        toggle(kind.first);
        TSidebarWidgetControllerBase* pOpened = openedWidgetOf(kind.first);
        ASSERT_NE(pOpened, nullptr) << kind.second;
        opened.push_back(kind);
        // The fit runs again once the widget's controller had its turn.
        QCoreApplication::processEvents();
        EXPECT_TRUE(pOpened->getWidgetQuickItem()->property("maximized").toBool()) << kind.second;
        EXPECT_EQ(widgetsOutsideTheWindow(opened, windowSize), std::vector<std::string>())
            << "after opening " << kind.second;
    }
    saveScreenshot(QStringLiteral("widgets"), QStringLiteral("one_sidebar_of_eleven_widgets"));
}

// The player makes the window lower: once its height settled, the widgets of the full sidebar
// give up their room again and lie whole inside, without anyone asking for a fit.
TEST_F(WidgetsInOneSidebar, AFullSidebarFitsAgainWhenTheWindowIsMadeLower)
{
    ASSERT_NE(enterTheWorldInAWindowOf(QSize(1280, 960)), nullptr);
    const std::vector<std::pair<EWidgetType, const char*>> kinds(
        std::begin(sidebarwidgetlayout_test::SIDEBAR_FILLING_KINDS),
        std::end(sidebarwidgetlayout_test::SIDEBAR_FILLING_KINDS));
    for (const auto& kind : kinds)
        toggle(kind.first);
    QCoreApplication::processEvents();
    ASSERT_EQ(widgetsOutsideTheWindow(kinds, QSize(1280, 960)), std::vector<std::string>());

    const QSize lower(1024, 768);
    window().resize(lower);
    EXPECT_TRUE(QTest::qWaitFor([&] { return widgetsOutsideTheWindow(kinds, lower).empty(); }, 3000))
        << ::testing::PrintToString(widgetsOutsideTheWindow(kinds, lower));
    saveScreenshot(QStringLiteral("widgets"), QStringLiteral("one_full_sidebar_made_lower"));
}

}  // namespace marok::gamewindow::test
