// The fixed panels of the first right sidebar, in the real sidebars of a window: the order they
// come in, with or without a saved one, the order the player's move stores, and the game actions
// they hear.
#include "sidebarpanelsfixture.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "game/premiumtimestorage.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/minimap/minimapcontroller.h"
#include "gamewindow/panels/buttonbarcontroller.h"
#include "gamewindow/panels/hitpointmanabarcontroller.h"
#include "gamewindow/panels/playerinventoryandstatuscontroller.h"
#include "gamewindow/panels/premiumpanelcontroller.h"
#include "gamewindow/panels/sidebarpanelsmanager.h"
#include "main/casenames.h"
#include "main/fakeclock.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <algorithm>

namespace marok::gamewindow::test {

namespace sidebarpanelsmanager_test {

constexpr int PREMIUM = SHOWN_PREMIUM_PANEL;

struct TOrderCase
{
    std::string name;
    std::vector<qint32> saved;
    std::vector<int> shown;
};

const TOrderCase ORDER_CASES[] = {
    {"NoSavedOrder", {}, {0, 1, 2, 3, PREMIUM}},
    {"ButtonBarThenMinimap", {3, 0}, {3, 0, 1, 2, PREMIUM}},
    {"RepeatsAndUnknownNumbersAreSkipped", {2, 2, 7, 1}, {2, 1, 0, 3, PREMIUM}},
};

}  // namespace sidebarpanelsmanager_test

class SidebarPanelsOrder
    : public SidebarPanelsTest
    , public ::testing::WithParamInterface<sidebarpanelsmanager_test::TOrderCase>
{
};

TEST_P(SidebarPanelsOrder, FollowsTheSavedOrderWithTheMissingPanelsAndThePremiumPanelLast)
{
    TSidebarPanelsManager& panels = createPanels();
    if (!GetParam().saved.empty())
        sidebarOptions()->setSidebarPanelsManagerOptions(GetParam().saved);

    panels.connectToGameSession(m_pSession);

    EXPECT_EQ(shownOrder(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(SavedOrders, SidebarPanelsOrder, ::testing::ValuesIn(sidebarpanelsmanager_test::ORDER_CASES),
                         marok::test::TCaseNameMember());

using SidebarPanels = SidebarPanelsTest;

TEST_F(SidebarPanels, TheFivePanelsShowInTheFirstRightSidebar)
{
    // The status panel shows only while the player asked for it.
    m_pClientOptions->setBoolOption(config::EClientOption::StatusPanelEnabled, true);
    createPanels().connectToGameSession(m_pSession);

    for (const char* name :
         {"minimapPanel", "inventoryPanel", "hitpointsManaPanel", "buttonBarPanel", "premiumPanel"}) {
        QQuickItem* pPanel = findItem(root(), QString::fromLatin1(name));
        ASSERT_NE(pPanel, nullptr) << name;
        EXPECT_TRUE(pPanel->isVisible()) << name;
        EXPECT_GT(pPanel->height(), 0) << name;
    }
    saveScreenshot(QStringLiteral("panels"), QStringLiteral("five_panels"));
}

TEST_F(SidebarPanels, MovingTheButtonBarToTheTopStoresAnOrderThatBeginsWithIt)
{
    TSidebarPanelsManager& panels = createPanels();
    panels.connectToGameSession(m_pSession);
    QSignalSpy stored(sidebarOptions().get(), &config::TSidebarOptions::sidebarPanelsManagerOptionsChanged);
    // The placing of the panels itself tells the sidebar a change, which stores the first order.
    ASSERT_TRUE(stored.wait());
    ASSERT_EQ(sidebarOptions()->getSidebarPanelsManagerOptions(), (std::vector<qint32>{0, 1, 2, 3}));
    stored.clear();

    // What a drop at the top does: the smallest identifier, then the item tells it moved.
    QQuickItem* pButtonBar = panels.buttonBarPanel().panelQuickItem();
    pButtonBar->setProperty("identifier", 0);
    QMetaObject::invokeMethod(pButtonBar, "positionInSidebarChanged");

    ASSERT_TRUE(stored.wait());
    EXPECT_EQ(sidebarOptions()->getSidebarPanelsManagerOptions(), (std::vector<qint32>{3, 0, 1, 2}));
    EXPECT_EQ(stored.count(), 1);
}

TEST_F(SidebarPanels, AGameActionReachesTheMinimapInventoryPremiumAndButtonBarOnce)
{
    TSidebarPanelsManager& panels = createPanels();
    std::vector<std::pair<int, int>> heard;

    panels.handleGameAction(std::make_shared<gameactions::TGameActionToggleWidget>(5));

    for (TGameActionPanelController* pPanel : std::initializer_list<TGameActionPanelController*>{
             &panels.minimapPanel(), &panels.inventoryPanel(), &panels.premiumPanel(), &panels.buttonBarPanel()})
        heard.emplace_back(pPanel->handledGameActionCount(), pPanel->lastHandledGameActionType());
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>(4, {1, gameactions::TGameActionToggleWidget::TYPE_ID})));
}

}  // namespace marok::gamewindow::test
