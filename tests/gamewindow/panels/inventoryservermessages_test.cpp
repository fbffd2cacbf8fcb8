// The inventory panel fed by the session's real protocol handlers: the player data and the
// resting-area state as the server sends them, and the expiry options the slots follow.
#include "sidebarpanelsfixture.h"

#include "config/clientoption.h"
#include "container/containerslotqmlinformation.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "game/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace marok::gamewindow::test {

class InventoryServerMessagesTest : public SidebarPanelsTest
{
protected:
    void SetUp() override
    {
        SidebarPanelsTest::SetUp();
        // The panel has to be connected before a test sends its messages, as the tests count the
        // signals that those messages cause.
        createPanels().connectToGameSession(m_pSession);
    }

    TPlayerInventoryAndStatusController& inventory() { return m_pPanels->inventoryPanel(); }

    QString shownValue(const char* boxName)
    {
        QQuickItem* pBox = findItem(inventory().panelQuickItem(), QString::fromLatin1(boxName));
        return pBox ? findItem(pBox, QStringLiteral("value"))->property("text").toString() : QString();
    }

    // The player handler stores the values; the player data announces them on the next pass.
    void receivePlayerData(quint32 freeCapacity, quint32 soulPoints)
    {
        marok::protobuf::protocol::GameserverMessagePlayerDataCurrent body;
        body.set_free_capacity(freeCapacity);
        body.set_soul_points(soulPoints);
        // The same in every call, so that only the two values passed in differ between cases.
        body.set_food_seconds(600);
        // The spy listens before the handler runs. wait() accepts only a signal that arrives while
        // it is waiting, so an announcement made inside the handler call would not satisfy it.
        QSignalSpy announced(m_pSession->getPlayerData().get(), &game::TPlayerData::playerDataChanged);
        m_pSession->getPlayerProtocolMessageHandler()->handlePlayerDataCurrentMessage(body);
        ASSERT_TRUE(announced.wait());
    }

    // Needs no wait, unlike the player data: the panel has taken over the state by the time the
    // handler returns, and the tests look at it at once.
    void receiveRestingAreaState(bool inRestingArea, bool hasBonus, const std::string& bonusText)
    {
        marok::protobuf::protocol::GameserverMessageRestingAreaState body;
        body.set_in_resting_area(inRestingArea);
        body.set_has_bonus(hasBonus);
        body.set_bonus_text(bonusText);
        m_pSession->getDailyRewardProtocolMessageHandler()->handleRestingAreaStateMessage(body);
    }

    // The options announce a group of changes on the next pass.
    void setExpiryOption(config::EClientOption option, bool value)
    {
        // Waits for the signal of the option group that the slots follow, so a test that continues
        // finds the slots up to date.
        QSignalSpy announced(m_pClientOptions.get(), &config::TClientOptions::containerStorageControllerOptionsChanged);
        m_pClientOptions->setBoolOption(option, value);
        ASSERT_TRUE(announced.wait());
    }

    container::TContainerSlotQmlInformation& slotObject(int position)
    {
        // The panel lists its slots as plain QObject pointers for the view. The position is the
        // index in that list and is not checked here, so it must be below INVENTORY_SLOT_COUNT.
        return *static_cast<container::TContainerSlotQmlInformation*>(inventory().inventorySlots()[position]);
    }
};

TEST_F(InventoryServerMessagesTest, PlayerDataFromTheServerShowsSoulPointsAndCapacity)
{
    // 99 is the telling case: it is shown as "0", since 99 / 100 drops to 0, yet it does not count
    // as zero capacity. The flag follows the raw value, not the displayed one.
    const std::vector<std::tuple<quint32, quint32, QString, bool>> cases = {
        {12345, 87, "123", false}, {0, 0, "0", true}, {99, 200, "0", false}, {4200000, 1, "42000", false}};
    for (const auto& [freeCapacity, soulPoints, shownCapacity, zero] : cases) {
        receivePlayerData(freeCapacity, soulPoints);
        EXPECT_EQ(shownValue("capacityBox"), shownCapacity) << freeCapacity;
        EXPECT_EQ(shownValue("soulpointsBox"), QString::number(soulPoints)) << freeCapacity;
        EXPECT_EQ(inventory().hasZeroCapacity(), zero) << freeCapacity;
    }
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(InventoryServerMessagesTest, TheRestingAreaStateShowsItsPlainBonusTextOnceAndGoesAway)
{
    QSignalSpy statesChanged(&inventory(), &TPlayerInventoryAndStatusController::playerStatesChanged);
    // Contains a tag and an ampersand, so escaping the text or reading it as markup would change
    // it visibly.
    const std::string bonusText = "<b>Rest</b> & regain";

    receiveRestingAreaState(true, true, bonusText);
    receiveRestingAreaState(true, true, bonusText);

    // The second, identical message changes nothing and must not make the view rebuild its icons.
    EXPECT_EQ(statesChanged.count(), 1);
    ASSERT_FALSE(inventory().playerStates().isEmpty());
    // The resting area takes the first place among the state icons.
    EXPECT_EQ(inventory().playerStates().front()->property("tooltip").toString(), QString::fromStdString(bonusText));
    // The view's tooltips never read markup, so the server's text reaches the icon unchanged.
    QQuickItem* pFirstIcon = findItem(inventory().panelQuickItem(), QStringLiteral("stateIcon"));
    ASSERT_NE(pFirstIcon, nullptr);
    EXPECT_EQ(pFirstIcon->property("tooltip").toString(), QString::fromStdString(bonusText));

    // Other states may have icons too, so the test compares against this count rather than a fixed
    // number.
    const int iconsInRestingArea = inventory().playerStates().size();
    receiveRestingAreaState(false, false, "");
    EXPECT_EQ(statesChanged.count(), 2);
    EXPECT_EQ(inventory().playerStates().size(), iconsInRestingArea - 1);

    // A new session starts outside any resting area.
    receiveRestingAreaState(true, false, "");
    // The session is the same object, yet connecting again resets what the panel remembers of the
    // resting area.
    m_pPanels->connectToGameSession(m_pSession);
    EXPECT_EQ(inventory().playerStates().size(), iconsInRestingArea - 1);
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(InventoryServerMessagesTest, TheSlotsFollowTheExpiryOptions)
{
    // Compared with the option itself, so the test does not depend on its default here.
    for (int position = 0; position < TPlayerInventoryAndStatusController::INVENTORY_SLOT_COUNT; ++position)
        EXPECT_EQ(slotObject(position).getShowExpiry(),
                  m_pClientOptions->getBoolOption(config::EClientOption::ShowExpireInInventory))
            << position;
    // The two options are independent: switching this one off leaves the expiry in the inventory
    // shown.
    setExpiryOption(config::EClientOption::ShowExpireWhenUnused, false);
    EXPECT_TRUE(slotObject(0).getShowExpiry());
    container::TContainerSlotRenderInfo expiring;
    expiring.slotId = 3;
    expiring.text = QStringLiteral("12:00");
    // Filled in before the spies are made, so this change of text is not counted below.
    slotObject(3).setSlotRenderInfo(expiring);
    QSignalSpy textChanged(&slotObject(3), &container::TContainerSlotQmlInformation::textChanged);
    QSignalSpy showExpiryChanged(&slotObject(3), &container::TContainerSlotQmlInformation::showExpiryChanged);

    setExpiryOption(config::EClientOption::ShowExpireInInventory, false);

    // The slot withholds "12:00" once expiry is no longer shown, and announces the text and the
    // setting once each.
    EXPECT_EQ(slotObject(3).getText(), QString());
    EXPECT_EQ(textChanged.count(), 1);
    EXPECT_EQ(showExpiryChanged.count(), 1);
    EXPECT_FALSE(slotObject(0).getShowExpiry());
    // Slots 0 and 11 are checked besides slot 3, because an option applies to the whole inventory
    // and not just to slots holding something.
    EXPECT_FALSE(slotObject(11).getShowExpiryWhenUnused());

    setExpiryOption(config::EClientOption::ShowExpireWhenUnused, true);
    EXPECT_TRUE(slotObject(11).getShowExpiryWhenUnused());
    // Still the one signal from before: the option for unused objects does not touch this setting.
    EXPECT_EQ(showExpiryChanged.count(), 1);
}

}  // namespace marok::gamewindow::test
