// The sidebar manager through the invokables its buttons call: which sidebars are open, what the
// buttons may do, and what is announced.
#include "sidebarviewfixture.h"

#include "gamewindow/sidebar/sidebarcontroller.h"
#include "main/casenames.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <ostream>
#include <string>
#include <vector>

namespace marok::gamewindow::test {

namespace sidebarmanager_test {

struct TStep
{
    enum EKind {
        OPEN,
        CLOSE,
        UNUSED_WIDTH,
        SET_RIGHT_COUNT,
    } kind;
    QString position;
    int value = 0;
};

struct TManagerCase
{
    std::string name;
    std::vector<TStep> steps;
    std::vector<int> expectedIds;
    bool canOpen;
    bool canCloseRight;
    bool canCloseLeft;
    // The counts of the sidebars announced after the construction.
    std::vector<std::size_t> announcedCounts;
    int optionsChanges;
};

std::ostream& operator<<(std::ostream& stream, const TManagerCase& managerCase)
{
    return stream << managerCase.name;
}

TStep open(const char* position)
{
    return {TStep::OPEN, QString::fromLatin1(position)};
}
TStep close(const char* position)
{
    return {TStep::CLOSE, QString::fromLatin1(position)};
}
TStep unusedWidth(int width)
{
    return {TStep::UNUSED_WIDTH, QString(), width};
}
TStep rightCount(int count)
{
    return {TStep::SET_RIGHT_COUNT, QString(), count};
}

const TManagerCase MANAGER_CASES[] = {
    {"AfterConstruction", {}, {0}, false, false, false, {}, 0},
    {"UnusedWidth175CannotOpen", {unusedWidth(175)}, {0}, false, false, false, {}, 1},
    {"UnusedWidth176CanOpen", {unusedWidth(176)}, {0}, true, false, false, {}, 1},
    {"TwoLeftSidebars", {open("left"), open("left")}, {0, 100, 101}, false, false, true, {2, 3}, 2},
    {"CloseLeftRemovesTheClosest",
     {open("left"), open("left"), close("left")},
     {0, 100},
     false,
     false,
     true,
     {2, 3, 2},
     3},
    {"CapitalLeftOpensOnTheRight", {open("Left")}, {0, 1}, false, true, false, {2}, 1},
    {"TheOnlyRightSidebarStays", {close("right")}, {0}, false, false, false, {}, 0},
    {"NoLeftSidebarToClose", {close("left")}, {0}, false, false, false, {}, 0},
    {"SetRightCountThree", {rightCount(3)}, {0, 1, 2}, false, true, false, {3}, 1},
    {"SetRightCountUnchanged", {rightCount(1)}, {0}, false, false, false, {}, 0},
    {"SetRightCountDown", {rightCount(3), rightCount(1)}, {0}, false, false, false, {3, 1}, 2},
};

}  // namespace sidebarmanager_test

class SidebarManagerTable
    : public SidebarViewTest
    , public ::testing::WithParamInterface<sidebarmanager_test::TManagerCase>
{
};

TEST_P(SidebarManagerTable, OpensClosesAndAnnounces)
{
    using sidebarmanager_test::TStep;
    const auto& managerCase = GetParam();
    TSidebarManager& manager = createManager();
    std::vector<std::size_t> announced;
    QObject::connect(&manager, &TSidebarManager::numberOfSidebarsChanged,
                     [&announced](std::size_t count) { announced.push_back(count); });
    QSignalSpy options(&manager, &TSidebarManager::sidebarMangerOptionsChanged);

    for (const TStep& step : managerCase.steps) {
        switch (step.kind) {
        case TStep::OPEN:
            manager.openAdditionalSidebar(step.position);
            break;
        case TStep::CLOSE:
            manager.closeSidebarClosestToGamewindow(step.position);
            break;
        case TStep::UNUSED_WIDTH:
            manager.onUnusedWidthChanged(step.value);
            break;
        case TStep::SET_RIGHT_COUNT:
            manager.setSidebarCount(TSidebarManager::RIGHT, step.value);
            break;
        }
    }

    std::vector<int> ids;
    for (const auto& entry : manager.sidebars())
        ids.push_back(entry.first);
    EXPECT_EQ(ids, managerCase.expectedIds);
    for (int id : ids)
        EXPECT_TRUE(manager.isSidebarOpen(static_cast<TSidebarID>(id))) << id;
    EXPECT_FALSE(manager.isSidebarOpen(static_cast<TSidebarID>(ids.back() + 1)));
    // The QML buttons read the three properties.
    EXPECT_EQ(manager.property("canOpenSidebar").toBool(), managerCase.canOpen);
    EXPECT_EQ(manager.property("canCloseRightSidebar").toBool(), managerCase.canCloseRight);
    EXPECT_EQ(manager.property("canCloseLeftSidebar").toBool(), managerCase.canCloseLeft);
    EXPECT_EQ(announced, managerCase.announcedCounts);
    EXPECT_EQ(options.count(), managerCase.optionsChanges);
}

INSTANTIATE_TEST_SUITE_P(Steps, SidebarManagerTable, ::testing::ValuesIn(sidebarmanager_test::MANAGER_CASES),
                         marok::test::TCaseNameMember());

using SidebarManagerDebounce = SidebarViewTest;

TEST_F(SidebarManagerDebounce, ABurstOfChangesIsAnnouncedOnceAfterTheLastChange)
{
    TSidebarManager& manager = createManager();
    QSignalSpy changed(&manager, &TSidebarManager::widgetConfigurationChanged);
    // The first right sidebar came with the construction.
    ASSERT_TRUE(changed.wait(2000));
    changed.clear();

    std::vector<std::unique_ptr<TSidebarTestWidget>> widgets;
    manager.openAdditionalSidebar(QStringLiteral("right"));
    manager.openAdditionalSidebar(QStringLiteral("left"));
    manager.openAdditionalSidebar(QStringLiteral("left"));
    for (int i = 0; i < 10; ++i) {
        widgets.push_back(createWidget(40));
        manager.addWidget(NO_SIDEBAR_ID, widgets.back().get());
    }
    // Nothing yet: the announcement waits for the arrangement to settle.
    EXPECT_EQ(changed.count(), 0);

    ASSERT_TRUE(changed.wait(2000));
    QTest::qWait(3 * TSidebarManager::CONFIGURATION_SETTLE_MILLISECONDS);
    EXPECT_EQ(changed.count(), 1);
}

// A widget that comes into a full sidebar shows whole: the widgets above it give up their room.
TEST_F(SidebarManagerDebounce, AWidgetAddedToAFullSidebarIsFittedInKeepingItsHeight)
{
    TSidebarManager& manager = createManager();
    auto pTall = createWidget(400);
    auto pTaller = createWidget(300);
    manager.addWidgetToSidebar(0, pTall.get());
    manager.addWidgetToSidebar(0, pTaller.get());
    TSidebarController* pSidebar = manager.sidebar(0);

    EXPECT_LE(pSidebar->lowerPane()->height(), pSidebar->sidebarQuickItem()->height());
    EXPECT_EQ(pTaller->getMaximizedContentHeight(), 300);
    EXPECT_LT(pTall->getMaximizedContentHeight(), 400);
    EXPECT_TRUE(pTall->isMaximized());
}

TEST_F(SidebarManagerDebounce, CheckBoundsFitsTheWidgetsIntoTheSidebar)
{
    TSidebarManager& manager = createManager();
    auto pTall = createWidget(200);
    auto pTaller = createWidget(300);
    manager.addWidgetToSidebar(0, pTall.get());
    manager.addWidgetToSidebar(0, pTaller.get());
    TSidebarController* pSidebar = manager.sidebar(0);
    // The window shrinks below the widgets.
    window().resize(WINDOW_WIDTH, 400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSidebar->sidebarQuickItem()->height() <= 400; }));

    manager.checkBounds();

    EXPECT_LE(pSidebar->lowerPane()->height(), pSidebar->sidebarQuickItem()->height());
    // The widget used less recently gave up its room; the one placed last kept its height.
    EXPECT_EQ(pTall->getMaximizedContentHeight(), 400 - 2 * 24 - 300);
    EXPECT_EQ(pTaller->getMaximizedContentHeight(), 300);
    // What is stored is the height the widget had before the window shrank.
    EXPECT_EQ(pTall->getPlayersContentHeight(), 200);
}

// Dragging the window's edge makes many small changes of its height: the sidebars are fitted
// once, after the height settled, and then whole inside the window.
TEST_F(SidebarManagerDebounce, AWindowMadeLowerStepByStepIsFittedOnceItsHeightSettled)
{
    TSidebarManager& manager = createManager();
    auto pTall = createWidget(200);
    auto pTaller = createWidget(300);
    manager.addWidgetToSidebar(0, pTall.get());
    manager.addWidgetToSidebar(0, pTaller.get());
    TSidebarController* pSidebar = manager.sidebar(0);
    QSignalSpy fitted(pSidebar, &TSidebarController::checkBounds);

    for (int height = WINDOW_HEIGHT - 20; height >= 400; height -= 20) {
        window().resize(WINDOW_WIDTH, height);
        QTest::qWait(10);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSidebar->sidebarQuickItem()->height() <= 400; }));
    EXPECT_EQ(fitted.count(), 0);

    ASSERT_TRUE(fitted.wait(2000));
    QTest::qWait(2 * TSidebarManager::WINDOW_HEIGHT_SETTLE_MILLISECONDS);
    EXPECT_EQ(fitted.count(), 1);
    EXPECT_LE(pSidebar->lowerPane()->height(), pSidebar->sidebarQuickItem()->height());
}

// Where no sidebar has room, nor the window the width for another, the widget still goes next to
// the map, the least recently used widgets are minimised for it, and the player is told why they
// are; widgets that find room say nothing.
TEST_F(SidebarManagerDebounce, AWidgetThatFindsNoRoomAnywhereTellsThePlayer)
{
    TSidebarManager& manager = createManager();
    window().resize(WINDOW_WIDTH, 240);
    TSidebarController* pSidebar = manager.sidebar(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSidebar->sidebarQuickItem()->height() <= 240; }));
    ASSERT_FALSE(manager.canOpenSidebar());
    QSignalSpy noRoom(&manager, &TSidebarManager::noRoomForWidget);

    std::vector<std::unique_ptr<TSidebarTestWidget>> widgets;
    widgets.push_back(createWidget(40));
    manager.addWidget(NO_SIDEBAR_ID, widgets.back().get());
    EXPECT_EQ(noRoom.count(), 0);
    while (widgets.size() < 20 && noRoom.count() == 0) {
        widgets.push_back(createWidget(40));
        manager.addWidget(NO_SIDEBAR_ID, widgets.back().get());
    }
    EXPECT_EQ(noRoom.count(), 1);
    EXPECT_LE(pSidebar->lowerPane()->height(), pSidebar->sidebarQuickItem()->height());
    EXPECT_FALSE(widgets.front()->getWidgetQuickItem()->property("shown").toBool());
}

}  // namespace marok::gamewindow::test
