// The inventory and status panel with its real view in the first right sidebar: what the player
// data shows, how the fight modes go to the server, and what the buttons publish.
#include "sidebarpanelsfixture.h"

#include "config/clientoption.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "gameactions/combatactions.h"
#include "gamewindow/panels/playerstateinfo.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace inventorypanel_test {

// What the panel published: one entry per tactics action (mode, chase, secure, PvP); other
// actions by their type id alone.
struct TPublished
{
    // Kept as plain integers, so a test compares a whole run of publications, order included, with
    // one EXPECT_EQ.
    std::vector<std::vector<int>> tactics;
    std::vector<int> otherTypes;
};

}  // namespace inventorypanel_test

class InventoryPanelTest : public SidebarPanelsTest
{
protected:
    // The base fixture comes first because it provides the session and its player data. The
    // listener is attached last, after the panel is connected, so m_published holds only what is
    // published from then on.
    void SetUp() override
    {
        SidebarPanelsTest::SetUp();
        // Hunger would add an icon to every case.
        playerData().setFoodTime(3600);
        createPanels().connectToGameSession(m_pSession);
        QObject::connect(&inventory(), &TGameActionPanelController::publishGameAction,
                         [this](std::shared_ptr<gameactions::IGameAction> pAction) {
                             // The static_cast below has no runtime check, so this comparison of
                             // type ids is what makes it valid. Other actions must return before
                             // reaching it.
                             if (pAction->getType() != gameactions::TGameActionSetTactics::TYPE_ID) {
                                 m_published.otherTypes.push_back(pAction->getType());
                                 return;
                             }
                             const auto& tactics = static_cast<const gameactions::TGameActionSetTactics&>(*pAction);
                             // An action carries all four settings, not just the changed one. A
                             // click on offensive with chase and secure on and PvP mode 0 is
                             // stored as {1, 1, 1, 0}.
                             m_published.tactics.push_back(
                                 {static_cast<int>(tactics.getAttackMode()), static_cast<int>(tactics.getChaseMode()),
                                  static_cast<int>(tactics.getSecureMode()), static_cast<int>(tactics.getPvpMode())});
                         });
    }

    // Dereferences m_pPanels, so it may be used only after createPanels() in SetUp.
    TPlayerInventoryAndStatusController& inventory() { return m_pPanels->inventoryPanel(); }
    game::TPlayerData& playerData() { return *m_pSession->getPlayerData(); }
    // Searches below the panel's own root item and may yield null, which click() and shownValue()
    // check for.
    QQuickItem* panelItem(const char* name)
    {
        return findItem(inventory().panelQuickItem(), QString::fromLatin1(name));
    }

    // The player data announces its changes once per event-loop pass.
    void deliverPlayerData()
    {
        // The spy may be made after the setters have run, because the signal comes only with a
        // later pass of the event loop, which wait() runs.
        QSignalSpy announced(&playerData(), &game::TPlayerData::playerDataChanged);
        // A failed ASSERT leaves only this helper. The calling test goes on with the old values
        // and fails at its next comparison.
        ASSERT_TRUE(announced.wait());
    }

    // Sends a real mouse click to the window at the item's centre: an item of 40 by 20 is hit at
    // its local point (20, 10), mapped to the scene. The layout has to be settled first, or the
    // mapped point would belong to an old position.
    void click(const char* name)
    {
        waitForPlacedItems();
        QQuickItem* pItem = panelItem(name);
        ASSERT_NE(pItem, nullptr) << name;
        // A hidden item still has a position, and a click there would land on whatever is shown in
        // its place.
        ASSERT_TRUE(pItem->isVisible()) << name;
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }

    // A box that is not found gives an empty string, so the caller's comparison fails instead of
    // the test crashing. The box itself must contain an item named "value".
    QString shownValue(const char* boxName)
    {
        QQuickItem* pBox = panelItem(boxName);
        return pBox ? findItem(pBox, QStringLiteral("value"))->property("text").toString() : QString();
    }

    inventorypanel_test::TPublished m_published;
};

TEST_F(InventoryPanelTest, ShowsSoulPointsCapacityStatesAndBlessingsFromThePlayerData)
{
    playerData().setFoodTime(3600);
    playerData().setSoulpoints(87);
    // The box shows hundredths with the remainder dropped: 12345 becomes "123".
    playerData().setFreeCapacity(12345);
    playerData().setBaseCapacity(400000);
    // The total of 450000 lies above the base of 400000, which is what counts as a boost.
    playerData().setTotalCapacity(450000);
    playerData().setPlayerStates({1, PLAYER_STATE_PZ});
    playerData().setBlessings({8, 1});
    playerData().setBlessingCompletion(1);
    // One pass delivers all the values set above. Until then the panel still shows the earlier
    // ones.
    deliverPlayerData();

    EXPECT_EQ(shownValue("soulpointsBox"), "87");
    EXPECT_EQ(shownValue("capacityBox"), "123");
    EXPECT_FALSE(inventory().hasZeroCapacity());
    EXPECT_TRUE(inventory().hasCapacityBoost());
    EXPECT_TRUE(inventory().hasAdventurersBlessing());
    EXPECT_EQ(inventory().blessingButtonColor(), "gold");
    // Both blessing names go into the tooltip's single placeholder, joined by a line break.
    EXPECT_EQ(
        panelItem("blessingsButton")->property("tooltip").toString(),
        englishText("inventory_blessing_tooltip")
            .arg(englishText("blessing_adventurers_blessing") + "\n" + englishText("blessing_spark_of_the_phoenix")));
    QStringList stateTooltips;
    for (QObject* pState : inventory().playerStates())
        stateTooltips << pState->property("tooltip").toString();
    // The icons keep the order in which the states were given.
    EXPECT_EQ(stateTooltips, (QStringList{playerStateTooltip(1), playerStateTooltip(PLAYER_STATE_PZ)}));
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
    saveScreenshot(QStringLiteral("panels"), QStringLiteral("inventory_maximized"));

    // The earlier 12345 left the flag false, so this also shows that it follows later changes.
    playerData().setFreeCapacity(0);
    deliverPlayerData();
    EXPECT_EQ(shownValue("capacityBox"), "0");
    EXPECT_TRUE(inventory().hasZeroCapacity());
}

TEST_F(InventoryPanelTest, TheBlessingStateColoursTheButton)
{
    // Nothing has been delivered yet: without blessings the tooltip has a text of its own instead
    // of an empty list.
    EXPECT_EQ(inventory().blessingsTooltip(), englishText("inventory_blessing_tooltip_empty"));
    // 5 is a state without a colour of its own and falls back to grey, as 0 does.
    const std::vector<std::pair<int, QString>> cases = {{2, "green"}, {1, "gold"}, {0, "grey"}, {5, "grey"}};
    for (const auto& [state, colour] : cases) {
        // The soul points set along with it are 12, 11, 10 and 15 in turn, so every round brings a
        // value that differs from the one before.
        playerData().setBlessingCompletion(state);
        // A change of nothing else still needs a pass to arrive.
        playerData().setSoulpoints(static_cast<quint8>(state + 10));
        deliverPlayerData();
        EXPECT_EQ(inventory().blessingButtonColor(), colour) << state;
    }
}

TEST_F(InventoryPanelTest, AServerCombatModeIsAdoptedAndPersistedWithoutSendingTactics)
{
    playerData().setCombatMode(TPlayerInventoryAndStatusController::COMBAT_DEFENSIVE);
    deliverPlayerData();

    EXPECT_TRUE(inventory().isCombatDefensive());
    EXPECT_EQ(sidebarOptions()->getSidebarPanelsOptions().combatMode,
              TPlayerInventoryAndStatusController::COMBAT_DEFENSIVE);
    // Sending the mode back would only repeat to the server what it has just said. The listener
    // has been attached since SetUp, so an answer would be recorded here.
    EXPECT_TRUE(m_published.tactics.empty());
}

TEST_F(InventoryPanelTest, TheButtonsPublishTheChangedTacticsAndTheStop)
{
    QSignalSpy combatModeChanged(&inventory(), &TPlayerInventoryAndStatusController::combatModeChanged);
    // Read rather than assumed, because it decides which of the two chase buttons changes
    // anything.
    const bool chase = inventory().isChaseEnabled();

    click("balancedButton");  // already balanced: nothing to send, but the view hears it
    EXPECT_EQ(combatModeChanged.count(), 1);
    EXPECT_TRUE(m_published.tactics.empty());

    click("offensiveButton");
    click(chase ? "standButton" : "followButton");
    click("secureButton");
    click("stopButton");

    // Each entry builds on the one before. If chase starts on, the clicks give {1, 1, 1, 0}, then
    // {1, 0, 1, 0}, then {1, 0, 0, 0}.
    EXPECT_EQ(m_published.tactics,
              (std::vector<std::vector<int>>{{1, chase, 1, 0}, {1, !chase, 1, 0}, {1, !chase, 0, 0}}));
    // The stop travels as a simple action of type 192 and adds no tactics entry.
    EXPECT_EQ(m_published.otherTypes, (std::vector<int>{192}));
    EXPECT_TRUE(inventory().isCombatOffensive());
    EXPECT_EQ(panelItem("offensiveButton")->property("checked").toBool(), true);
    EXPECT_EQ(sidebarOptions()->getSidebarPanelsOptions().chaseModeEnabled, !chase);
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(InventoryPanelTest, GameActionsSetTheTacticsAndIgnoreUnknownModes)
{
    // Fixes chase to on whatever it was before, so the second number below is known. The record is
    // then cleared of anything this published.
    inventory().onChaseModeChangeRequested(true);
    m_published = {};
    using gameactions::TGameActionSetCombatMode;
    // 7 is no combat mode: it is dropped without a publication, and the mode stays valid for the
    // next action.
    inventory().handleGameAction(std::make_shared<TGameActionSetCombatMode>(7));
    EXPECT_TRUE(m_published.tactics.empty());

    inventory().handleGameAction(std::make_shared<TGameActionSetCombatMode>(3));
    inventory().handleGameAction(std::make_shared<gameactions::TGameActionSetPvPMode>(3));
    inventory().handleGameAction(std::make_shared<gameactions::TGameActionSimple>(120));
    // The three actions change one number each: the attack mode to 3, the PvP mode to 3, and the
    // simple action 120 switches secure from 1 to 0.
    EXPECT_EQ(m_published.tactics, (std::vector<std::vector<int>>{{3, 1, 1, 0}, {3, 1, 1, 3}, {3, 1, 0, 3}}));
}

TEST_F(InventoryPanelTest, WalkingWhileAttackingStopsTheChaseOnceWithoutAutoChase)
{
    // With automatic chase off, walking is taken as the wish to stop chasing.
    m_pClientOptions->setBoolOption(config::EClientOption::AutoChaseEnabled, false);
    // The creature is stored before its id is made the attack target. The rule under test needs
    // both an attack target and active chase.
    m_pSession->getCreatureStorage()->createCreature(0x40000001);
    m_pSession->getCreatureStorage()->setAttackTarget(0x40000001);
    inventory().onChaseModeChangeRequested(true);
    m_published = {};
    const auto walk = std::make_shared<gameactions::TGameActionSimple>(146);

    inventory().handleGameAction(walk);
    inventory().handleGameAction(walk);

    // The first walk turns chase off and publishes it, with mode 2 and secure unchanged. The
    // second finds chase already off and has nothing to send.
    EXPECT_EQ(m_published.tactics, (std::vector<std::vector<int>>{{2, 0, 1, 0}}));
    EXPECT_FALSE(inventory().isChaseEnabled());
}

TEST_F(InventoryPanelTest, TheMinimisedFormKeepsTheFightModesAndIsRemembered)
{
    click("minimizeButton");

    EXPECT_TRUE(inventory().isInventoryMinimized());
    EXPECT_TRUE(sidebarOptions()->getSidebarPanelsOptions().minimizeInventory);
    // Both forms stay in the view and can be found by name. Only their visibility changes.
    EXPECT_FALSE(panelItem("inventoryMaximized")->isVisible());
    EXPECT_TRUE(panelItem("inventoryMinimized")->isVisible());
    saveScreenshot(QStringLiteral("panels"), QStringLiteral("inventory_minimized"));

    // This button can be clicked only in the minimised form, since click() insists on a visible
    // item.
    click("maximizeButton");
    EXPECT_FALSE(inventory().isInventoryMinimized());
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

}  // namespace marok::gamewindow::test
