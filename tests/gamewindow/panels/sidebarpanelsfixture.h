#pragma once

#include "gamesessiondouble.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "sidebarviewfixture.h"

#include "config/clientoptions.h"
#include "config/rendererchoice.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/lenshelp/lenshelpquickitem.h"
#include "gamewindow/minimap/minimapcontroller.h"
#include "gamewindow/panels/buttonbarcontroller.h"
#include "gamewindow/panels/hitpointmanabarcontroller.h"
#include "gamewindow/panels/playerinventoryandstatuscontroller.h"
#include "gamewindow/panels/premiumpanelcontroller.h"
#include "gamewindow/panels/sidebarpanelsmanager.h"
#include "main/checkoutpaths.h"
#include "main/fakeclock.h"
#include "main/scenegrab.h"
#include "qmlcomponents/registerqmltypes.h"
#include "shared/product/imageproviders.h"

#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <vector>

namespace marok::gamewindow::test {

// Stands for the premium panel in an order of shown panels.
constexpr int SHOWN_PREMIUM_PANEL = 4;

// The five fixed panels made by the real panels manager in the real sidebars of a window, with
// a session double to follow.
class SidebarPanelsTest : public SidebarViewTest
{
protected:
    static void SetUpTestSuite()
    {
        // The slots use the target selection item of the client's own QML types.
        static const bool typesRegistered = [] {
            marok::gamewindow::registerEveryFeatureQml();
            // The minimap scales its tiles itself for the software scene graph only.
            marok::config::setActiveRenderer(marok::test::openGlSceneGraphRequested()
                                                 ? marok::config::EQtRenderer::OpenGL
                                                 : marok::config::EQtRenderer::Software);
            return true;
        }();
        static_cast<void>(typesRegistered);
        ASSERT_TRUE(QResource::registerResource(marok::test::graphicsResourcesFile()));
    }
    static void TearDownTestSuite() { QResource::unregisterResource(marok::test::graphicsResourcesFile()); }

    void SetUp() override
    {
        SidebarViewTest::SetUp();
        // The state icons come from the client's image strips.
        marok::shared::registerImageProviders(&engine());
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<game::TSessiondumpGameSessionMetaInfo>());
    }
    void TearDown() override
    {
        m_pPanels.reset();
        SidebarViewTest::TearDown();
    }

    TSidebarPanelsManager& createPanels(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper = {})
    {
        TSidebarManager& sidebars = createManager();
        std::shared_ptr<TSidebarManager> pSidebars(std::shared_ptr<TSidebarManager>(), &sidebars);
        m_pPanels = std::make_unique<TSidebarPanelsManager>(
            pSidebars, m_pClientOptions, &engine(), m_pPremiumTimeStorage, std::move(pMouseMapper), contentItem());
        return *m_pPanels;
    }

    // Rows, columns and grids place their items when the window polishes them before its next
    // frame: a view made or changed just now has its final geometry, which the mouse aims at,
    // only once a frame has passed. A busy machine may not have drawn one yet.
    void waitForPlacedItems()
    {
        QSignalSpy swapped(&window(), &QQuickWindow::frameSwapped);
        window().update();
        ASSERT_TRUE(swapped.wait());
    }

    std::shared_ptr<config::TSidebarOptions> sidebarOptions() const
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    }

    // The panels by their place in the sidebar, top first, as numbers (the premium panel as 4).
    std::vector<int> shownOrder() const
    {
        const std::vector<std::pair<int, TSidebarPanelControllerBase*>> numbered = {
            {0, &m_pPanels->minimapPanel()},
            {1, &m_pPanels->inventoryPanel()},
            {2, &m_pPanels->hitpointsManaPanel()},
            {3, &m_pPanels->buttonBarPanel()},
            {SHOWN_PREMIUM_PANEL, &m_pPanels->premiumPanel()}};
        std::vector<std::pair<int, int>> byIdentifier;
        for (const auto& [number, pPanel] : numbered)
            byIdentifier.emplace_back(pPanel->getPanelIdentifier(), number);
        std::sort(byIdentifier.begin(), byIdentifier.end());
        std::vector<int> order;
        for (const auto& [identifier, number] : byIdentifier)
            order.push_back(number);
        return order;
    }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<config::TClientOptions> m_pClientOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage = std::make_shared<game::TPremiumTimeStorage>(
        m_services.pClock);
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::unique_ptr<TSidebarPanelsManager> m_pPanels;
};

}  // namespace marok::gamewindow::test
