// The fixed panels moved by the mouse in the real first right sidebar: a panel dragged by its grip
// lands among the movable panels where it is dropped, the others make room while it is dragged,
// and the new order is stored once the sidebar has settled.
#include "sidebarpanelsfixture.h"

#include "config/clientoption.h"
#include "config/sidebaroptions.h"
#include "gamewindow/minimap/minimapcontroller.h"
#include "gamewindow/panels/buttonbarcontroller.h"
#include "gamewindow/panels/hitpointmanabarcontroller.h"
#include "gamewindow/panels/playerinventoryandstatuscontroller.h"
#include "gamewindow/panels/premiumpanelcontroller.h"
#include "main/casenames.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace marok::gamewindow::test {

namespace sidebarpanelsdrag_test {

constexpr int PREMIUM = SHOWN_PREMIUM_PANEL;

// Where the dragged panel's top is let go: at the top of the anchor panel, which puts it before
// the anchor, or where its bottom meets the anchor's bottom, which puts it after the anchor.
enum class EDropPlace { BeforeAnchor, AfterAnchor };

struct TDragCase
{
    std::string name;
    int dragged;
    EDropPlace place;
    int anchor;
    bool hitpointsShown;
    std::vector<qint32> stored;
    std::vector<int> shown;
};

const TDragCase DRAG_CASES[] = {
    {"ButtonBarToTheTop", 3, EDropPlace::BeforeAnchor, 0, true, {3, 0, 1, 2}, {3, 0, 1, 2, PREMIUM}},
    {"MinimapBelowTheHitpoints", 0, EDropPlace::AfterAnchor, 2, true, {1, 2, 0, 3}, {1, 2, 0, 3, PREMIUM}},
    {"HitpointsAboveTheInventory", 2, EDropPlace::BeforeAnchor, 1, true, {0, 2, 1, 3}, {0, 2, 1, 3, PREMIUM}},
    // The premium panel always comes last: a drop below it lands above it.
    {"InventoryBelowThePremiumPanelStaysAboveIt",
     1,
     EDropPlace::AfterAnchor,
     PREMIUM,
     true,
     {0, 2, 3, 1},
     {0, 2, 3, 1, PREMIUM}},
    // Switched off, the hitpoints keep their third place among the four.
    {"ButtonBarToTheTopPastHiddenHitpoints",
     3,
     EDropPlace::BeforeAnchor,
     0,
     false,
     {3, 0, 2, 1},
     {3, 0, 2, 1, PREMIUM}},
};

}  // namespace sidebarpanelsdrag_test

class SidebarPanelsDragTest : public SidebarPanelsTest
{
protected:
    // The panels made, given the session, and the order their placing stores at first stored.
    void createPanelsAndSettle(bool hitpointsShown)
    {
        m_pClientOptions->setBoolOption(config::EClientOption::StatusPanelEnabled, hitpointsShown);
        createPanels().connectToGameSession(m_pSession);
        m_pStored = std::make_unique<QSignalSpy>(sidebarOptions().get(),
                                                 &config::TSidebarOptions::sidebarPanelsManagerOptionsChanged);
        ASSERT_TRUE(m_pStored->wait());
        ASSERT_EQ(sidebarOptions()->getSidebarPanelsManagerOptions(), (std::vector<qint32>{0, 1, 2, 3}));
        m_pStored->clear();
        waitForPlacedItems();
    }

    TSidebarPanelControllerBase& panel(int number) const
    {
        switch (number) {
        case 0:
            return m_pPanels->minimapPanel();
        case 1:
            return m_pPanels->inventoryPanel();
        case 2:
            return m_pPanels->hitpointsManaPanel();
        case 3:
            return m_pPanels->buttonBarPanel();
        default:
            return m_pPanels->premiumPanel();
        }
    }

    QQuickItem* item(int number) const { return panel(number).panelQuickItem(); }

    // The shown panels as numbers, top first, by where they stand in the window.
    std::vector<int> orderOnScreen() const
    {
        std::vector<std::pair<qreal, int>> byTop;
        for (int number = 0; number <= SHOWN_PREMIUM_PANEL; ++number) {
            if (item(number)->isVisible())
                byTop.emplace_back(item(number)->mapToScene(QPointF(0, 0)).y(), number);
        }
        std::sort(byTop.begin(), byTop.end());
        std::vector<int> order;
        for (const auto& [top, number] : byTop)
            order.push_back(number);
        return order;
    }

    QPoint gripCentreOf(int number) const
    {
        QQuickItem* pGrip = findItem(item(number), QStringLiteral("sidebarPanelGrip"));
        EXPECT_NE(pGrip, nullptr);
        return pGrip ? pGrip->mapToScene(QPointF(pGrip->width() / 2, pGrip->height() / 2)).toPoint() : QPoint();
    }

    // Presses on the panel's grip and moves in steps by `offset`, the button still down.
    void pressGripAndMove(int number, int offset)
    {
        const QPoint start = gripCentreOf(number);
        QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, start);
        moveInSteps(start, offset);
    }

    void moveInSteps(const QPoint& from, int offset)
    {
        constexpr int steps = 12;
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(&window(), from + QPoint(0, offset * step / steps));
    }

    std::unique_ptr<QSignalSpy> m_pStored;
};

class SidebarPanelsDrag
    : public SidebarPanelsDragTest
    , public ::testing::WithParamInterface<sidebarpanelsdrag_test::TDragCase>
{
};

TEST_P(SidebarPanelsDrag, ThePanelLandsWhereItIsDroppedAndTheNewOrderIsStoredOnce)
{
    using sidebarpanelsdrag_test::EDropPlace;
    const sidebarpanelsdrag_test::TDragCase& drag = GetParam();
    createPanelsAndSettle(drag.hitpointsShown);
    QSignalSpy moved(&panel(drag.dragged), &TSidebarPanelControllerBase::positionInSidebarChanged);
    QQuickItem* pDragged = item(drag.dragged);
    QQuickItem* pAnchor = item(drag.anchor);
    const qreal anchorTop = pAnchor->mapToScene(QPointF(0, 0)).y();
    const qreal draggedTop = pDragged->mapToScene(QPointF(0, 0)).y();
    const qreal targetTop = drag.place == EDropPlace::BeforeAnchor ? anchorTop
                                                                   : anchorTop + pAnchor->height() - pDragged->height();

    pressGripAndMove(drag.dragged, static_cast<int>(targetTop - draggedTop));
    saveScreenshot(QStringLiteral("panels"), QStringLiteral("panel_drag_") + QString::fromStdString(drag.name));
    const QPoint end = gripCentreOf(drag.dragged);
    QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, end);

    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(shownOrder(), drag.shown);
    ASSERT_TRUE(m_pStored->wait());
    EXPECT_EQ(sidebarOptions()->getSidebarPanelsManagerOptions(), drag.stored);
    EXPECT_EQ(m_pStored->count(), 1);
    // The stored order, read back, places the panels as the drop did.
    std::vector<int> shownAfterDrop = drag.shown;
    shownAfterDrop.erase(std::remove_if(shownAfterDrop.begin(), shownAfterDrop.end(),
                                        [this](int number) { return !item(number)->isVisible(); }),
                         shownAfterDrop.end());
    EXPECT_EQ(orderOnScreen(), shownAfterDrop);
    EXPECT_EQ(shownOrder(), drag.shown);
    saveScreenshot(QStringLiteral("panels"), QStringLiteral("panel_dropped_") + QString::fromStdString(drag.name));
}

INSTANTIATE_TEST_SUITE_P(Drops, SidebarPanelsDrag, ::testing::ValuesIn(sidebarpanelsdrag_test::DRAG_CASES),
                         marok::test::TCaseNameMember());

TEST_F(SidebarPanelsDragTest, WhileDraggedThePanelsMakeRoomWhereItWouldLand)
{
    createPanelsAndSettle(true);
    const qreal minimapTop = item(0)->mapToScene(QPointF(0, 0)).y();
    const qreal inventoryTop = item(1)->mapToScene(QPointF(0, 0)).y();
    const qreal hitpointsTop = item(2)->mapToScene(QPointF(0, 0)).y();
    const qreal buttonBarTop = item(3)->mapToScene(QPointF(0, 0)).y();

    // Over the lower half of the inventory: the room opens above the hitpoints.
    const int overInventory = static_cast<int>(hitpointsTop - buttonBarTop - item(1)->height() / 4);
    pressGripAndMove(3, overInventory);
    saveScreenshot(QStringLiteral("panels"), QStringLiteral("panel_drag_halfway"));
    EXPECT_DOUBLE_EQ(item(1)->mapToScene(QPointF(0, 0)).y(), inventoryTop);
    EXPECT_DOUBLE_EQ(item(2)->mapToScene(QPointF(0, 0)).y(), hitpointsTop + item(3)->height());

    // On to the top: the room there is the button bar's height; the minimap stands below it.
    moveInSteps(gripCentreOf(3), static_cast<int>(minimapTop - item(3)->mapToScene(QPointF(0, 0)).y()));
    EXPECT_DOUBLE_EQ(item(0)->mapToScene(QPointF(0, 0)).y(), minimapTop + item(3)->height());
    EXPECT_DOUBLE_EQ(item(3)->mapToScene(QPointF(0, 0)).y(), minimapTop);
    QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, gripCentreOf(3));
}

TEST_F(SidebarPanelsDragTest, ADropWhereThePanelStoodTakesItBackAndStoresNothing)
{
    createPanelsAndSettle(true);
    QSignalSpy moved(&panel(3), &TSidebarPanelControllerBase::positionInSidebarChanged);
    const std::vector<int> before = orderOnScreen();
    const qreal buttonBarTop = item(3)->mapToScene(QPointF(0, 0)).y();

    // Up by less than half the hitpoints panel above it.
    pressGripAndMove(3, -static_cast<int>(item(2)->height() / 2) + 2);
    ASSERT_LT(item(3)->mapToScene(QPointF(0, 0)).y(), buttonBarTop) << "the panel follows the mouse";
    QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, gripCentreOf(3));

    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(orderOnScreen(), before);
    EXPECT_DOUBLE_EQ(item(3)->mapToScene(QPointF(0, 0)).y(), buttonBarTop);
}

}  // namespace marok::gamewindow::test
