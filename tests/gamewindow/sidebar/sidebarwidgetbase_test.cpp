// The widget base: the save after the user stopped resizing, the sizes it passes to its item,
// its move requests, and how it leaves a sidebar that closes.
#include "sidebarviewfixture.h"

#include "gamewindow/sidebar/sidebarcontroller.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace marok::gamewindow::test {

namespace sidebarwidgetbase_test {
// Calls the item's manuallyResizing by name through the meta-object, standing in for the user
// dragging the resizer. The name is looked up at run time, so renaming it in the QML does not
// break the build but leaves these tests without a resize.
void resizeByHand(QQuickItem* pItem)
{
    QMetaObject::invokeMethod(pItem, "manuallyResizing");
}
}  // namespace sidebarwidgetbase_test

using SidebarWidgetBase = SidebarViewTest;

// A resize signal starts the settle time afresh, so a run of them has to end in one
// contentSizeChanged and one save.
TEST_F(SidebarWidgetBase, TenResizeSignalsFiftyMillisecondsApartSaveOnceAfterTheLast)
{
    auto pWidget = createWidget(100);
    QSignalSpy settled(pWidget.get(), &TSidebarWidgetControllerBase::contentSizeChanged);

    QElapsedTimer sinceLastSignal;
    qint64 longestGap = 0;
    for (int i = 0; i < 10; ++i) {
        // The gap is measured from the previous signal to just before the next, so it includes any
        // delay beyond the 50 ms wait. The first pass has no earlier signal to measure from.
        if (i > 0)
            longestGap = std::max(longestGap, sinceLastSignal.elapsed());
        sidebarwidgetbase_test::resizeByHand(pWidget->getWidgetQuickItem());
        sinceLastSignal.start();
        QTest::qWait(50);
    }
    // Had a gap reached the settle time, the widget could rightly have settled in the middle of
    // the run. The counts below would then say nothing about it, so the test is skipped instead of
    // failing.
    if (longestGap >= TSidebarWidgetControllerBase::RESIZE_SETTLE_MILLISECONDS)
        GTEST_SKIP() << "The machine was too busy to keep the signals 50 ms apart: " << longestGap << " ms";
    EXPECT_EQ(settled.count(), 0);
    ASSERT_TRUE(settled.wait(2000));
    // The save follows on the next turn of the event loop.
    EXPECT_EQ(pWidget->saveCount(), 0);
    // Three more settle periods leave time for a second settle or save to show up, so the counts
    // of 1 below mean exactly once.
    QTest::qWait(3 * TSidebarWidgetControllerBase::RESIZE_SETTLE_MILLISECONDS);

    EXPECT_EQ(settled.count(), 1);
    EXPECT_EQ(pWidget->saveCount(), 1);
}

// Follows the height from 100 through a resize: both setters are ignored while the user resizes,
// and the same call with 300 is taken once the resize has settled.
TEST_F(SidebarWidgetBase, TheInitialHeightWaitsWhileTheUserResizes)
{
    auto pWidget = createWidget(100);
    QQuickItem* pItem = pWidget->getWidgetQuickItem();

    // A height of 0 is not passed on: the item keeps the 100 it was created with.
    pWidget->setInitialContentHeight(0);
    EXPECT_EQ(pItem->property("initialContentHeight").toInt(), 100);
    sidebarwidgetbase_test::resizeByHand(pItem);
    pWidget->setInitialContentHeight(300);
    // This call carries a height and a state, and neither may get through during the resize: the
    // height stays 100 and the widget stays maximized.
    pWidget->setInitialContentHeightAndMaximized(300, false);
    EXPECT_EQ(pItem->property("initialContentHeight").toInt(), 100);
    EXPECT_TRUE(pWidget->isMaximized());

    QSignalSpy settled(pWidget.get(), &TSidebarWidgetControllerBase::contentSizeChanged);
    ASSERT_TRUE(settled.wait(2000));
    pWidget->setInitialContentHeight(300);
    EXPECT_EQ(pWidget->getMaximizedContentHeight(), 300);
}

// Unlike a resize, minimizing does not wait for the settle time: the signal has been emitted by
// the time minimize() returns. The save is still queued, so one turn of the event loop must pass
// before it is counted.
TEST_F(SidebarWidgetBase, AMaximizedChangeAsksForASaveAtOnce)
{
    auto pWidget = createWidget(100);
    QSignalSpy settled(pWidget.get(), &TSidebarWidgetControllerBase::contentSizeChanged);

    pWidget->minimize();

    EXPECT_EQ(settled.count(), 1);
    EXPECT_FALSE(pWidget->isMaximized());
    QTest::qWait(0);
    EXPECT_EQ(pWidget->saveCount(), 1);
}

TEST_F(SidebarWidgetBase, AMoveToANegativeSidebarIsIgnoredAnotherEndsTheDragFirst)
{
    auto pWidget = createWidget(100);
    // Gives the widget a sidebar to leave, so that the end of the drag can be seen to name the old
    // sidebar, 1, and not the target, 101.
    pWidget->setParentSidebarId(1);
    std::vector<std::string> events;
    // Both handlers write into one list because the order between the two signals is what matters,
    // and two separate spies would not show it.
    QObject::connect(pWidget.get(), &TSidebarWidgetControllerBase::widgetDragChanged,
                     [&events](TSidebarID sidebarId, bool dragging) {
                         events.push_back("drag " + std::to_string(sidebarId) + (dragging ? " on" : " off"));
                     });
    QObject::connect(pWidget.get(), &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar,
                     [&events, &pWidget](TSidebarID target, TSidebarWidgetControllerBase* pMoved) {
                         events.push_back("move " + std::to_string(target) + (pMoved == pWidget.get() ? " self" : ""));
                     });

    pWidget->onRequestMoveToSidebar(-1);
    EXPECT_TRUE(events.empty());
    pWidget->onRequestMoveToSidebar(101);

    // The drag in sidebar 1 ends before the move is announced, so a receiver of the move no longer
    // meets a dragged widget.
    EXPECT_EQ(events, (std::vector<std::string>{"drag 1 off", "move 101 self"}));
}

TEST_F(SidebarWidgetBase, SettingTheSameSidebarAnnouncesNothing)
{
    auto pWidget = createWidget(100);
    QSignalSpy changed(pWidget.get(), &TSidebarWidgetControllerBase::sidebarIdChanged);

    // A new widget already has NO_SIDEBAR_ID, so this call changes nothing. Of the three calls
    // just the first with 3 is a change, which gives the count of 1.
    pWidget->setParentSidebarId(NO_SIDEBAR_ID);
    pWidget->setParentSidebarId(3);
    pWidget->setParentSidebarId(3);

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(pWidget->property("parentSidebarId").toUInt(), 3U);
}

TEST_F(SidebarWidgetBase, ClosingTheHoldingSidebarDetachesTheItemBeforeTheSidebarGoes)
{
    TSidebarManager& manager = createManager();
    // The second sidebar on the right gets id 1 and is the one next to the map, so the close
    // request below takes it and not sidebar 0.
    manager.openAdditionalSidebar(QStringLiteral("right"));
    auto pWidget = createWidget(100);
    manager.addWidget(1, pWidget.get());
    // A QPointer turns null when its object is destroyed. That lets the test tell the sidebar's
    // item, which must be gone at once, from the widget's item, which sat inside it and must
    // survive without a parent.
    QPointer<QQuickItem> pItem = pWidget->getWidgetQuickItem();
    QPointer<QQuickItem> pSidebarItem = manager.sidebar(1)->sidebarQuickItem();
    QSignalSpy closed(pWidget.get(), &TSidebarWidgetControllerBase::widgetClosed);

    manager.closeSidebarClosestToGamewindow(QStringLiteral("right"));

    EXPECT_TRUE(pSidebarItem.isNull());
    ASSERT_FALSE(pItem.isNull());
    EXPECT_EQ(pItem->parentItem(), nullptr);
    // Once through the base's close request, once for the sidebar; owners close queued.
    EXPECT_EQ(closed.count(), 2);
}

// Deleting the item under the controller counts as a close and is announced once. From then on the
// getters answer with fixed defaults instead of reading the item.
TEST_F(SidebarWidgetBase, WithoutItemTheWidgetReportsItsDefaults)
{
    auto pWidget = createWidget(100);
    QSignalSpy closed(pWidget.get(), &TSidebarWidgetControllerBase::widgetClosed);

    delete pWidget->getWidgetQuickItem();

    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(pWidget->getWidgetQuickItem(), nullptr);
    EXPECT_EQ(pWidget->getIdentifier(), -1);
    EXPECT_EQ(pWidget->getInitialHeight(), 57);
    EXPECT_EQ(pWidget->getMaximizedContentHeight(), 0);
    EXPECT_TRUE(pWidget->isMaximized());
    // Both calls must do nothing without an item. In particular, the sidebar going away must not
    // announce a second close, so the count stays at 1.
    pWidget->setInitialContentHeightAndMaximized(100, false);
    pWidget->onSidebarDestroyed();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(SidebarWidgetBase, TheCloseButtonAsksTheOwnerToClose)
{
    TSidebarManager& manager = createManager();
    auto pWidget = createWidget(100);
    // Placing the widget in sidebar 0 puts its item into the shown window, without which the mouse
    // click could not reach the close button.
    manager.addWidget(0, pWidget.get());
    QQuickItem* pCloseButton = findItem(pWidget->getWidgetQuickItem(), QStringLiteral("sidebarWidgetCloseButton"));
    ASSERT_NE(pCloseButton, nullptr);
    QSignalSpy closed(pWidget.get(), &TSidebarWidgetControllerBase::widgetClosed);

    QTest::mouseClick(
        &window(), Qt::LeftButton, Qt::NoModifier,
        pCloseButton->mapToScene(QPointF(pCloseButton->width() / 2, pCloseButton->height() / 2)).toPoint());

    EXPECT_EQ(closed.count(), 1);
}

}  // namespace marok::gamewindow::test
