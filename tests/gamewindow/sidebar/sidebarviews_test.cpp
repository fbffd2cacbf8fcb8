// The sidebars as the player sees them: the buttons beside each side, their texts, and what a
// click on them does.
#include "sidebarviewfixture.h"

#include "gamewindow/sidebar/sidebarcontroller.h"

#include <QQuickItem>
#include <QTest>

namespace marok::gamewindow::test {

namespace sidebarviews_test {
// The click lands on the item's centre, mapped to scene coordinates because QTest::mouseClick
// takes a position in the window: an item 20 by 20 at scene position (100, 50) is clicked at (110,
// 60). The item must exist and be on screen in that window.
void clickItem(QQuickWindow& window, QQuickItem* pItem)
{
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
}

// Reads the text set on the item's attached tooltip whether or not the tooltip is open. The
// attached object is found among the item's children by its class name, and the result is empty
// when there is none.
QString toolTipOf(QQuickItem* pItem)
{
    QObject* pToolTip = nullptr;
    for (QObject* pChild : pItem->children())
        if (QString::fromLatin1(pChild->metaObject()->className()).contains(QLatin1String("ToolTipAttached")))
            pToolTip = pChild;
    return pToolTip != nullptr ? pToolTip->property("text").toString() : QString();
}

// The text of the tooltip the pointer brought up over `pItem`, as the player reads it; empty while
// none is open.
QString shownToolTip(QQuickItem* pItem)
{
    for (QObject* pChild : pItem->children()) {
        if (!QString::fromLatin1(pChild->metaObject()->className()).contains(QLatin1String("ToolTipAttached")))
            continue;
        // Goes one step further than toolTipOf(): from the attached object to the popup it shares,
        // then to the popup's content, which holds the text on screen. Either step may give null,
        // and then nothing counts as shown.
        const auto* pToolTip = pChild->property("toolTip").value<QObject*>();
        const auto* pContent = pToolTip != nullptr ? pToolTip->property("contentItem").value<QQuickItem*>() : nullptr;
        if (pContent != nullptr && pToolTip->property("opened").toBool() && pContent->isVisible())
            return pContent->property("text").toString();
    }
    return QString();
}
}  // namespace sidebarviews_test

using SidebarViews = SidebarViewTest;

// Walks the left side from no sidebar to one and back to none, while the right side goes from one
// to two.
TEST_F(SidebarViews, TheButtonsOpenAndCloseSidebarsOnTheirSideWhenThereIsRoom)
{
    using sidebarviews_test::clickItem;
    TSidebarManager& manager = createManager();
    QQuickItem* pLeftSide = findItem(root(), QStringLiteral("leftSidebarManager"));
    QQuickItem* pRightSide = findItem(root(), QStringLiteral("rightSidebarManager"));
    QQuickItem* pLeftAdd = findItem(pLeftSide, QStringLiteral("sidebarManagerAddButton"));
    QQuickItem* pLeftRemove = findItem(pLeftSide, QStringLiteral("sidebarManagerRemoveButton"));
    QQuickItem* pRightAdd = findItem(pRightSide, QStringLiteral("sidebarManagerAddButton"));
    ASSERT_TRUE(pLeftAdd && pLeftRemove && pRightAdd);

    // No room beside the map: the button says so and does nothing.
    clickItem(window(), pLeftAdd);
    EXPECT_EQ(manager.sidebarCount(TSidebarManager::LEFT), 0);
    EXPECT_EQ(sidebarviews_test::toolTipOf(pLeftAdd), englishText("sidebar_manager_add_not_possible_tooltip"));
    EXPECT_EQ(sidebarviews_test::toolTipOf(pLeftRemove), englishText("sidebar_manager_remove_not_possible_tooltip"));

    // The test reports the room by hand: 400 pixels hold the two sidebars of 176 that the next
    // clicks open, 352 together.
    manager.onUnusedWidthChanged(400);
    clickItem(window(), pLeftAdd);
    clickItem(window(), pRightAdd);
    EXPECT_EQ(manager.sidebarCount(TSidebarManager::LEFT), 1);
    EXPECT_EQ(manager.sidebarCount(TSidebarManager::RIGHT), 2);
    EXPECT_EQ(sidebarviews_test::toolTipOf(pRightAdd), englishText("sidebar_manager_add_tooltip"));
    EXPECT_EQ(sidebarviews_test::toolTipOf(pLeftRemove), englishText("sidebar_manager_remove_tooltip"));

    // Sidebar 1 is the one the click on the right just opened. The widget is a local, so it is
    // destroyed at the end of the test body, before TearDown() destroys the manager.
    auto pWidget = createWidget(120);
    manager.addWidget(1, pWidget.get());
    // The screenshot lays the rows out.
    saveScreenshot(QStringLiteral("sidebar"), QStringLiteral("sidebar_manager_views"));
    // The new right sidebar stands between the first one and the map.
    const qreal firstX = manager.sidebar(0)->sidebarQuickItem()->mapToScene(QPointF()).x();
    const qreal secondX = manager.sidebar(1)->sidebarQuickItem()->mapToScene(QPointF()).x();
    // Right sidebars are placed from the window's right edge inwards, after the strip of buttons.
    // With a strip of 20 the first would start at 1100 - 20 - 176 = 904 and the second at 904 -
    // 176 = 728.
    const qreal buttonsWidth = findItem(pRightSide, QStringLiteral("sidebarManagerButtons"))->width();
    EXPECT_EQ(firstX, WINDOW_WIDTH - buttonsWidth - 176);
    EXPECT_EQ(secondX, firstX - 176);
    // Sidebar 100 is the one opened on the left. It starts right of the window's edge, not on it.
    EXPECT_GT(manager.sidebar(100)->sidebarQuickItem()->mapToScene(QPointF()).x(), 0);

    clickItem(window(), pLeftRemove);
    EXPECT_EQ(manager.sidebarCount(TSidebarManager::LEFT), 0);
}

// Greyed or not, each button of the strip says what it does once the pointer rests on it.
TEST_F(SidebarViews, EveryButtonOfTheStripShowsItsTooltipWhenHovered)
{
    // The manager is not used by name here, but creating it also shows the window, which hovering
    // needs. No unused width is reported, so the add and remove buttons are expected with their
    // "not possible" texts.
    createManager();
    QQuickItem* pLeftSide = findItem(root(), QStringLiteral("leftSidebarManager"));
    const std::pair<const char*, QString> buttons[] = {
        {"sidebarManagerAddButton", englishText("sidebar_manager_add_not_possible_tooltip")},
        {"sidebarManagerRemoveButton", englishText("sidebar_manager_remove_not_possible_tooltip")},
        {"sidebarManagerHelpButton",
         englishText("sidebar_manager_lenshelp_caption") + QStringLiteral("\n")
             + englishText("sidebar_manager_lenshelp")},
    };
    for (const auto& [objectName, text] : buttons) {
        SCOPED_TRACE(objectName);
        QQuickItem* pButton = findItem(pLeftSide, QString::fromLatin1(objectName));
        ASSERT_NE(pButton, nullptr);
        QTest::mouseMove(&window(),
                         pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint());
        // A tooltip opens some time after the pointer arrives, so the event loop runs until the
        // text matches or the wait times out. On a failure the text then showing is printed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sidebarviews_test::shownToolTip(pButton) == text; }))
            << sidebarviews_test::shownToolTip(pButton).toStdString();
        // Both sides are the same pointer from the array on the first pass, so comparing addresses
        // is enough to take one screenshot, of the add button.
        if (objectName == buttons[0].first)
            saveScreenshot(QStringLiteral("sidebar"), QStringLiteral("sidebar_manager_greyed_add_tooltip"));
        // The pointer goes to (550, 300), between the two sides, and the tooltip must be gone
        // before the next button is hovered. Otherwise a text left open could be mistaken for a
        // new one.
        QTest::mouseMove(&window(), QPoint(WINDOW_WIDTH / 2, 300));
        EXPECT_TRUE(QTest::qWaitFor([&] { return sidebarviews_test::shownToolTip(pButton).isEmpty(); }));
    }
}

}  // namespace marok::gamewindow::test
