// The hit points and mana panel with its real view in the first right sidebar: the bars show
// the player data, each value announces only its own change, and the panel's own menu switches
// the status bar and the panel through the client options.
#include "sidebarpanelsfixture.h"

#include "config/clientoption.h"
#include "game/playerdata.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "input/eventfiltermanager.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

// Adds a real context menu controller to the panel fixture, so that right clicks on the panel can
// be followed through to the menu's entries and the options they write.
class HitpointsManaPanelTest : public SidebarPanelsTest
{
protected:
    void SetUp() override
    {
        SidebarPanelsTest::SetUp();
        m_pContextMenu = std::make_shared<TContextMenuController>(
            &engine(), contentItem(), std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr));
        // The global is set before the panels are created, and the fixture keeps its own reference
        // so that tests can read the entries.
        contextMenuControllerInstance = m_pContextMenu;
        // The panel shows only while the player asked for it.
        m_pClientOptions->setBoolOption(config::EClientOption::StatusPanelEnabled, true);
        createPanels();
    }
    void TearDown() override
    {
        // The global lets go first, but the fixture's reference keeps the controller alive until
        // the base class has finished its own teardown.
        contextMenuControllerInstance.reset();
        SidebarPanelsTest::TearDown();
        m_pContextMenu.reset();
    }

    THitpointManabarController& panel() const { return m_pPanels->hitpointsManaPanel(); }
    game::TPlayerData& playerData() { return *m_pSession->getPlayerData(); }
    QQuickItem* panelItem(const char* name) { return findItem(panel().panelQuickItem(), QString::fromLatin1(name)); }

    void setPlayerValues(quint32 hitpoints, quint32 maxHitpoints, quint32 mana, quint32 maxMana)
    {
        playerData().setCurrentHitpoints(hitpoints);
        playerData().setMaxHitpoints(maxHitpoints);
        playerData().setCurrentMana(mana);
        playerData().setMaxMana(maxMana);
        // The player data announces its changes once per event-loop pass.
        QSignalSpy announced(&playerData(), &game::TPlayerData::playerDataChanged);
        ASSERT_TRUE(announced.wait());
    }

    // The value text and the filled width of a bar, as the user sees them.
    std::pair<QString, double> shownBar(const char* barName)
    {
        QQuickItem* pBar = panelItem(barName);
        // A missing bar gives an empty text and a width of 0, so the caller's comparison reports
        // the problem.
        if (pBar == nullptr)
            return {};
        return {findItem(pBar, QStringLiteral("energyBarValue"))->property("text").toString(),
                findItem(pBar, QStringLiteral("energyBarFill"))->width()};
    }

    void rightClickPanel()
    {
        QQuickItem* pArea = panelItem("hitpointsManaMenuArea");
        ASSERT_NE(pArea, nullptr);
        QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier,
                          pArea->mapToScene(QPointF(pArea->width() / 2, pArea->height() / 2)).toPoint());
    }

    // Entry 0 switches the status bar and entry 1 the status panel. The pointer belongs to the
    // entries now in the menu, so fetch it again after the menu has been opened anew.
    TContextMenuEntryItem* menuEntry(int index) const
    {
        return static_cast<TContextMenuEntryItem*>(m_pContextMenu->entries().at(index));
    }

    std::shared_ptr<TContextMenuController> m_pContextMenu;
};

TEST_F(HitpointsManaPanelTest, TheBarsShowTheValuesAndTheirShareOfTheMaximum)
{
    panel().setGameSession(m_pSession);
    setPlayerValues(135, 450, 630, 900);

    EXPECT_EQ(panel().currentHitpoints(), 135);
    EXPECT_EQ(panel().maxMana(), 900);
    const auto hitpoints = shownBar("hitpointsBar");
    const auto mana = shownBar("manaBar");
    EXPECT_EQ(hitpoints.first, QStringLiteral("135"));
    EXPECT_EQ(mana.first, QStringLiteral("630"));
    // A full bar is 94 wide. 135 of 450 is 0.3, or 28.2, and 630 of 900 is 0.7, or 65.8; the
    // tolerance of 0.5 allows for rounding to pixels.
    EXPECT_NEAR(hitpoints.second, 94 * 0.3, 0.5) << "30 %";
    EXPECT_NEAR(mana.second, 94 * 0.7, 0.5) << "70 %";
    saveScreenshot(QStringLiteral("panels"), QStringLiteral("hitpoints_mana_30_70"));

    // More than the maximum fills the bar, no more.
    setPlayerValues(500, 450, 0, 0);
    // 500 of 450 would come to about 104, so the fill has to stop at 94.
    EXPECT_EQ(shownBar("hitpointsBar").second, 94.0);
    // A maximum of 0 must give an empty bar, not the result of dividing 0 by 0.
    EXPECT_EQ(shownBar("manaBar").second, 0.0);
}

TEST_F(HitpointsManaPanelTest, PlayerDataThatChangesOnlyTheManaEmitsOnlyTheManaSignals)
{
    panel().setGameSession(m_pSession);
    setPlayerValues(100, 200, 50, 80);
    // The spies are made after the first values have been announced, so only the later changes
    // count.
    QSignalSpy hitpoints(&panel(), &THitpointManabarController::currentHitpointsChanged);
    QSignalSpy maxHitpoints(&panel(), &THitpointManabarController::maxHitpointsChanged);
    QSignalSpy mana(&panel(), &THitpointManabarController::currentManaChanged);
    QSignalSpy maxMana(&panel(), &THitpointManabarController::maxManaChanged);

    setPlayerValues(100, 200, 60, 80);
    EXPECT_EQ(std::vector<int>({hitpoints.count(), maxHitpoints.count(), mana.count(), maxMana.count()}),
              std::vector<int>({0, 0, 1, 0}));
    // The counts add up over both steps. This one changes the mana from 60 to 70 and its maximum
    // from 80 to 90, so they go from 1 and 0 to 2 and 1, and the hit points stay silent.
    setPlayerValues(100, 200, 70, 90);
    EXPECT_EQ(std::vector<int>({hitpoints.count(), maxHitpoints.count(), mana.count(), maxMana.count()}),
              std::vector<int>({0, 0, 2, 1}));
}

TEST_F(HitpointsManaPanelTest, UntickingThePanelInItsOwnMenuHidesItAndTheOptionShowsItAgain)
{
    m_pPanels->connectToGameSession(m_pSession);
    QQuickItem* pItem = panel().panelQuickItem();
    ASSERT_TRUE(pItem->isVisible());

    rightClickPanel();
    ASSERT_EQ(m_pContextMenu->entries().size(), 2);
    EXPECT_EQ(menuEntry(1)->property("text").toString(), englishText("optionsmenu_statuspanel_enabled"));
    EXPECT_TRUE(menuEntry(1)->property("checked").toBool());
    // Emits the entry's own signal instead of clicking it, so the test does not depend on where
    // the menu is placed.
    Q_EMIT menuEntry(1)->triggered();

    // The option holds its new value at once, but the panel hides only after the announcement, so
    // visibility is checked after the wait.
    EXPECT_FALSE(m_pClientOptions->getBoolOption(config::EClientOption::StatusPanelEnabled));
    // The options announce their changes once the event loop turns.
    QSignalSpy announced(m_pClientOptions.get(), &config::TClientOptions::statusPanelEnabledChanged);
    ASSERT_TRUE(announced.wait());
    EXPECT_FALSE(pItem->isVisible());
    EXPECT_FALSE(panel().isVisible());
    m_pClientOptions->setBoolOption(config::EClientOption::StatusPanelEnabled, true);
    // The same spy serves again: wait() returns true only for a signal that arrives during this
    // call, not for the one counted earlier.
    ASSERT_TRUE(announced.wait());
    EXPECT_TRUE(pItem->isVisible());
}

TEST_F(HitpointsManaPanelTest, TheStatusBarEntryShowsTheOptionAsTheMenuOpens)
{
    m_pPanels->connectToGameSession(m_pSession);
    // Going from true to false and back shows that the tick is read from the option on each
    // opening and not kept from the first.
    for (const bool statusBar : {true, false, true}) {
        SCOPED_TRACE(statusBar);
        m_pClientOptions->setBoolOption(config::EClientOption::StatusBarEnabled, statusBar);
        rightClickPanel();
        ASSERT_EQ(m_pContextMenu->entries().size(), 2);
        EXPECT_EQ(menuEntry(0)->property("text").toString(), englishText("optionsmenu_statusbar_enabled"));
        EXPECT_TRUE(menuEntry(0)->property("checkable").toBool());
        EXPECT_EQ(menuEntry(0)->property("checked").toBool(), statusBar);
        // The open menu's shield would take the next click.
        m_pContextMenu->onRequestClose();
    }
    // The last pass left the option at true, and the entries can still be reached after closing,
    // so triggering the entry must turn the option off.
    Q_EMIT menuEntry(0)->triggered();
    EXPECT_FALSE(m_pClientOptions->getBoolOption(config::EClientOption::StatusBarEnabled));
}

TEST_F(HitpointsManaPanelTest, WithoutASessionTheMenuDoesNotOpenAndWithoutTheOptionThePanelHides)
{
    // No session is connected in this test. The entry placed here is a marker: were the menu
    // rebuilt by the right click, the count would no longer be 1.
    m_pContextMenu->addEntry(QStringLiteral("left from before"));
    rightClickPanel();
    ASSERT_EQ(m_pContextMenu->entries().size(), 1);
    EXPECT_FALSE(m_pContextMenu->isShown());

    // Off by default: a new player sees no status panel.
    EXPECT_FALSE(config::TClientOptions().getBoolOption(config::EClientOption::StatusPanelEnabled));
    m_pClientOptions->setBoolOption(config::EClientOption::StatusPanelEnabled, false);
    QSignalSpy announced(m_pClientOptions.get(), &config::TClientOptions::statusPanelEnabledChanged);
    ASSERT_TRUE(announced.wait());
    EXPECT_FALSE(panel().panelQuickItem()->isVisible());
    // Hiding is not enough: the height must also drop to 0 so that the panel takes up no room in
    // the sidebar.
    EXPECT_EQ(panel().panelQuickItem()->height(), 0.0);
}

}  // namespace marok::gamewindow::test
