// Where widgets land: by the room the real sidebar views report, by the sidebar asked for, at the
// bottom after a move, and which sidebars take a dragged widget.
#include "sidebarviewfixture.h"

#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarpanelcontrollerbase.h"
#include "qmlcomponents/quickitemfactory.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

using SidebarPlacement = SidebarViewTest;

// Every widget takes its content height plus 24 px, and sidebars are tried in the order 0, 1, 100,
// 101. 524 px leave 76 in sidebar 0, too little for the second widget's 224, which goes to 1 and
// leaves 376. The two of 574 px need 100 and 101, leaving 26 each. The last one, 584 px, fits
// nowhere and lands in 101.
TEST_F(SidebarPlacement, TheFirstSidebarWithRoomTakesTheWidgetAndTheClosestLeftOneTakesWhatFitsNowhere)
{
    TSidebarManager& manager = createManager();
    manager.openAdditionalSidebar(QStringLiteral("right"));
    manager.openAdditionalSidebar(QStringLiteral("left"));
    manager.openAdditionalSidebar(QStringLiteral("left"));
    // The heights are chosen against the window's 600 px: 0 keeps 76 px after the first widget.
    auto pFirst = createWidget(500);
    auto pSecond = createWidget(200);
    auto pThird = createWidget(550);
    auto pFourth = createWidget(550);
    auto pTooTall = createWidget(560);
    // Guards the arithmetic of the whole test: if the 24 px around the content changed, the chosen
    // heights would no longer force these places.
    ASSERT_EQ(pFirst->getInitialHeight(), 524);

    // The order of the list matters, as each widget is placed by the room the earlier ones left.
    for (auto* pWidget : {pFirst.get(), pSecond.get(), pThird.get(), pFourth.get(), pTooTall.get()})
        manager.addWidgetToSidebarWithSpace(pWidget);

    EXPECT_EQ(pFirst->getParentSidebarId(), 0);
    EXPECT_EQ(pSecond->getParentSidebarId(), 1);
    EXPECT_EQ(pThird->getParentSidebarId(), 100);
    EXPECT_EQ(pFourth->getParentSidebarId(), 101);
    EXPECT_EQ(pTooTall->getParentSidebarId(), 101);
    EXPECT_EQ(manager.sidebar(0)->remainingHeight(), WINDOW_HEIGHT - 524);
    EXPECT_EQ(widgetItemsOf(101),
              (std::vector<QQuickItem*>{pFourth->getWidgetQuickItem(), pTooTall->getWidgetQuickItem()}));
}

// Each widget needs 560 + 24 = 584 px, so one leaves just 16 px in a sidebar. The third finds both
// full and goes to 1, the right sidebar nearest the map.
TEST_F(SidebarPlacement, WithoutLeftSidebarsWhatFitsNowhereGoesToTheClosestRightOne)
{
    TSidebarManager& manager = createManager();
    manager.openAdditionalSidebar(QStringLiteral("right"));
    auto pFirst = createWidget(560);
    auto pSecond = createWidget(560);
    auto pTooTall = createWidget(560);

    for (auto* pWidget : {pFirst.get(), pSecond.get(), pTooTall.get()})
        manager.addWidgetToSidebarWithSpace(pWidget);

    EXPECT_EQ(pFirst->getParentSidebarId(), 0);
    EXPECT_EQ(pSecond->getParentSidebarId(), 1);
    EXPECT_EQ(pTooTall->getParentSidebarId(), 1);
}

TEST_F(SidebarPlacement, NoSidebarAndASidebarThatIsNotOpenPlaceByRoomAnOpenOneAtItsBottom)
{
    TSidebarManager& manager = createManager();
    manager.openAdditionalSidebar(QStringLiteral("right"));
    // Takes 584 of the 600 px in sidebar 0, so a widget of 100 + 24 px placed by room has to go to
    // sidebar 1.
    auto pFiller = createWidget(560);
    manager.addWidget(0, pFiller.get());
    auto pAnywhere = createWidget(100);
    auto pClosedSidebar = createWidget(100);
    auto pAsked = createWidget(100);

    manager.addWidget(NO_SIDEBAR_ID, pAnywhere.get());
    manager.addWidget(101, pClosedSidebar.get());
    // Asking for an open sidebar wins over room: only 16 px are left in 0, and the widget still
    // goes there.
    manager.addWidget(0, pAsked.get());

    EXPECT_EQ(pAnywhere->getParentSidebarId(), 1);
    EXPECT_EQ(pClosedSidebar->getParentSidebarId(), 1);
    EXPECT_EQ(pAsked->getParentSidebarId(), 0);
    // Positions are counted per sidebar: the filler has 1 and this widget 2, whatever went into
    // sidebar 1 in between.
    EXPECT_EQ(pAsked->getIdentifier(), 2);
    EXPECT_EQ(widgetItemsOf(0).back(), pAsked->getWidgetQuickItem());
}

TEST_F(SidebarPlacement, AWidgetMovedToItsOwnSidebarGoesToTheBottom)
{
    TSidebarManager& manager = createManager();
    auto pUpper = createWidget(100);
    auto pLower = createWidget(100);
    manager.addWidget(0, pUpper.get());
    manager.addWidget(0, pLower.get());
    ASSERT_EQ(widgetItemsOf(0), (std::vector<QQuickItem*>{pUpper->getWidgetQuickItem(), pLower->getWidgetQuickItem()}));

    pUpper->onRequestMoveToSidebar(0);

    EXPECT_EQ(widgetItemsOf(0), (std::vector<QQuickItem*>{pLower->getWidgetQuickItem(), pUpper->getWidgetQuickItem()}));
    // Positions are not renumbered after a move: the widgets started with 1 and 2, and the moved
    // one gets the next number, 3, though there are still only two.
    EXPECT_EQ(pUpper->getIdentifier(), 3);
    EXPECT_EQ(pUpper->getParentSidebarId(), 0);
    // Moved once more: the manager listens to the widget once, not once per move.
    pUpper->onRequestMoveToSidebar(0);
    // Had each move added another connection, this request would have run twice and the number
    // would be 5.
    EXPECT_EQ(pUpper->getIdentifier(), 4);
}

TEST_F(SidebarPlacement, DuringADragOnlyTheOtherSidebarsAcceptTheWidget)
{
    TSidebarManager& manager = createManager();
    manager.openAdditionalSidebar(QStringLiteral("right"));
    manager.openAdditionalSidebar(QStringLiteral("left"));
    auto pWidget = createWidget(100);
    manager.addWidget(0, pWidget.get());
    // Lists the ids of the sidebars that take a drop at the moment of the call, in the order in
    // which the manager holds them.
    auto accepting = [&manager] {
        std::vector<int> ids;
        for (const auto& [id, pSidebar] : manager.sidebars())
            if (pSidebar->property("acceptsWidgetDrops").toBool())
                ids.push_back(id);
        return ids;
    };

    pWidget->onSetDragActive(true);
    // Sidebar 0 is left out because it already holds the widget.
    EXPECT_EQ(accepting(), (std::vector<int>{1, 100}));

    pWidget->onRequestMoveToSidebar(100);
    // The move alone ends the acceptance; the drag is never switched off here by a separate call.
    EXPECT_EQ(accepting(), std::vector<int>{});
    EXPECT_EQ(pWidget->getParentSidebarId(), 100);
    EXPECT_EQ(widgetItemsOf(0), std::vector<QQuickItem*>{});
    // The item keeps its size for its new place.
    EXPECT_EQ(pWidget->getMaximizedContentHeight(), 100);
}

TEST_F(SidebarPlacement, AWidgetDraggedByItsCaptionOntoAnotherSidebarMovesThere)
{
    TSidebarManager& manager = createManager();
    manager.openAdditionalSidebar(QStringLiteral("right"));
    auto pWidget = createWidget(100);
    manager.addWidget(0, pWidget.get());
    QQuickItem* pCaption = findItem(pWidget->getWidgetQuickItem(), QStringLiteral("sidebarWidgetCaption"));
    ASSERT_NE(pCaption, nullptr);
    // The test mouse works in window coordinates, so points inside the items are mapped to the
    // scene first.
    const QPoint start = pCaption->mapToScene(QPointF(20, 10)).toPoint();
    QQuickItem* pTarget = manager.sidebar(1)->sidebarQuickItem();
    const QPoint end = pTarget->mapToScene(QPointF(pTarget->width() / 2, 200)).toPoint();

    QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, start);
    // Qt Quick starts a drag only after the pointer has moved some distance, so it travels in ten
    // small steps; the tenth lands exactly on the end point.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&window(), start + (end - start) * step / 10, 5);
    QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, end);

    EXPECT_EQ(pWidget->getParentSidebarId(), 1);
    EXPECT_EQ(widgetItemsOf(1), std::vector<QQuickItem*>{pWidget->getWidgetQuickItem()});
}

// Panels are stacked in the upper pane of sidebar 0 by their identifiers, and their height is
// taken from the room left for widgets.
TEST_F(SidebarPlacement, PanelsGoIntoTheFirstRightSidebarInTheOrderOfTheirPositions)
{
    TSidebarManager& manager = createManager();
    // The controllers live on the stack and are destroyed before the fixture is torn down, so the
    // manager must cope with panels that go before it does.
    TSidebarPanelControllerBase upper;
    TSidebarPanelControllerBase lower;
    for (auto* pPanel : {&upper, &lower}) {
        pPanel->setPanelQuickItem(qmlcomponents::createQuickItem(
            QUrl(QStringLiteral("qrc:/qmlcomponents/MarokSidebarPanel.qml")), &engine(), nullptr, nullptr));
        pPanel->panelQuickItem()->setHeight(50);
    }
    // Set up before the panels are added, so that each announcement they cause is counted.
    QSignalSpy panelsChanged(&manager, &TSidebarManager::panelConfigurationChanged);

    manager.addPanel(&upper);
    manager.addPanel(&lower);
    EXPECT_EQ(upper.getPanelIdentifier(), 1);
    EXPECT_EQ(lower.getPanelIdentifier(), 2);
    EXPECT_EQ(upper.panelQuickItem()->parentItem(), manager.sidebar(0)->upperPane());
    // Given a later position, the upper panel goes below the other one.
    manager.assignPanelPosition(&upper);
    EXPECT_EQ(upper.getPanelIdentifier(), 3);
    EXPECT_GT(upper.panelQuickItem()->y(), lower.panelQuickItem()->y());
    // Two panels of 50 px take 100 of the 600 px; unlike widgets they add nothing to the height
    // they were given.
    EXPECT_EQ(manager.sidebar(0)->remainingHeight(), WINDOW_HEIGHT - 100);

    ASSERT_TRUE(panelsChanged.wait(2000));
    // Two adds and one new position have to share one announcement. Waiting on after the first
    // gives a second one time to show up.
    QTest::qWait(2 * TSidebarManager::CONFIGURATION_SETTLE_MILLISECONDS);
    EXPECT_EQ(panelsChanged.count(), 1);
}

// A sidebar the widgets opened closes once its last widget left it, and the map gets its width
// back; one between the first and the closest one takes the widgets of those beside it, so that the
// closest one closes. A sidebar the player opened stays empty until a widget came into it.
TEST_F(SidebarPlacement, ASidebarEmptiedOfItsWidgetsClosesAndAnEmptyOneThePlayerOpenedStays)
{
    TSidebarManager& manager = createManager();
    // Leaves room for exactly two more sidebars. Each widget needs 584 of 600 px, so the first
    // fills sidebar 0 and the other two each have a new right sidebar opened for them, 1 and 2.
    manager.onUnusedWidthChanged(2 * TSidebarManager::SIDEBAR_WIDTH);
    auto pFiller = createWidget(560);
    auto pSecond = createWidget(560);
    auto pThird = createWidget(560);
    for (auto* pWidget : {pFiller.get(), pSecond.get(), pThird.get()})
        manager.addWidgetToSidebarWithSpace(pWidget);
    ASSERT_EQ(manager.sidebarCount(TSidebarManager::RIGHT), 3);
    ASSERT_EQ(pThird->getParentSidebarId(), 2);
    QSignalSpy countChanged(&manager, &TSidebarManager::numberOfSidebarsChanged);

    // Takes the widget out of the sidebar but leaves the object with the test, which places it
    // again further down.
    ASSERT_TRUE(manager.sidebar(1)->removeWidget(pSecond.get()));
    // The sidebar closes some time after the removal and not within the call, so the count is
    // polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager.sidebarCount(TSidebarManager::RIGHT) == 2; }, 2000));
    // The third widget moved from 2 to 1, so that 2 could close and the right ids stay without a
    // gap: 0 and 1.
    EXPECT_EQ(pThird->getParentSidebarId(), 1);
    EXPECT_EQ(widgetItemsOf(1), std::vector<QQuickItem*>{pThird->getWidgetQuickItem()});
    EXPECT_EQ(pThird->getMaximizedContentHeight(), 560);

    ASSERT_TRUE(manager.sidebar(1)->removeWidget(pThird.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager.sidebarCount(TSidebarManager::RIGHT) == 1; }, 2000));
    EXPECT_GE(countChanged.count(), 2);

    manager.openAdditionalSidebar(QStringLiteral("left"));
    // Long enough for a pending closing to happen, so that a count still at 1 means the empty
    // sidebar is being kept.
    QTest::qWait(2 * TSidebarManager::CONFIGURATION_SETTLE_MILLISECONDS);
    EXPECT_EQ(manager.sidebarCount(TSidebarManager::LEFT), 1);
    // From here on the sidebar has held a widget, so emptying it again closes it like one the
    // widgets opened, and no left sidebar remains.
    manager.addWidget(100, pSecond.get());
    ASSERT_TRUE(manager.sidebar(100)->removeWidget(pSecond.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager.sidebarCount(TSidebarManager::LEFT) == 0; }, 2000));
}

}  // namespace marok::gamewindow::test
