// The widgets the manager opens, in the real sidebars of a window: their captions show, and a
// click on a widget's close button reaches the manager, which closes it.
#include "widgetsmanagerfixture.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace widgetsmanagerview_test {

void clickCentreOf(QQuickWindow& window, QQuickItem* pItem)
{
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
}

}  // namespace widgetsmanagerview_test

using WidgetsManagerView = WidgetsManagerTest;

TEST_F(WidgetsManagerView, TheTrackersShowInTwoSidebarsAndTheCloseButtonClosesOne)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    m_pManager->openAdditionalSidebar(QStringLiteral("left"));
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    toggle(WIDGET_BOSS_TRACKER, 0);
    toggle(WIDGET_BESTIARY_TRACKER, 100);

    QQuickItem* pBossItem = widgets.openWidget(WIDGET_BOSS_TRACKER)->getWidgetQuickItem();
    QQuickItem* pBestiaryItem = widgets.openWidget(WIDGET_BESTIARY_TRACKER)->getWidgetQuickItem();
    ASSERT_TRUE(pBossItem->isVisible());
    ASSERT_TRUE(pBestiaryItem->isVisible());
    QQuickItem* pCaption = findItem(pBossItem, QStringLiteral("sidebarWidgetCaptionText"));
    ASSERT_NE(pCaption, nullptr);
    EXPECT_FALSE(pCaption->property("text").toString().isEmpty());
    saveScreenshot(QStringLiteral("widgets"), QStringLiteral("trackers_in_two_sidebars"));

    QSignalSpy hidden(&widgets, &TSidebarWidgetsManager::widgetHidden);
    QQuickItem* pCloseButton = findItem(pBossItem, QStringLiteral("sidebarWidgetCloseButton"));
    ASSERT_NE(pCloseButton, nullptr);
    widgetsmanagerview_test::clickCentreOf(window(), pCloseButton);

    // The click's own event processing may already have run the queued close.
    ASSERT_TRUE(hidden.count() == 1 || hidden.wait());
    EXPECT_EQ(widgets.openWidget(WIDGET_BOSS_TRACKER), nullptr);
    EXPECT_NE(widgets.openWidget(WIDGET_BESTIARY_TRACKER), nullptr);
    saveScreenshot(QStringLiteral("widgets"), QStringLiteral("boss_tracker_closed"));
}

}  // namespace marok::gamewindow::test
