// The inventory panel's slotObjects through the signals of its real view: target selection, the store
// inbox button and a drop with nothing dragged.
#include "sidebarpanelsfixture.h"

#include "container/containergameactionprovider.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"

#include <QQuickItem>

namespace marok::gamewindow::test {

namespace inventoryslots_test {

constexpr int OPEN_IN_NEW_WINDOW = 27;
constexpr int STORE_INBOX = 11;

// Offers, for every slot, the context menu, a move, a target selection and, for the store inbox,
// opening it in a new window; it remembers which slotObjects were asked for.
class TSlotActionsProvider : public container::TContainerGameActionProvider
{
public:
    TSlotActionsProvider()
        : TContainerGameActionProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }

    gameactions::TGameActions getInventorySlotGameActions(int slot) const override
    {
        askedSlots.push_back(slot);
        auto pHere = std::make_shared<gameactions::TLocationInventoryGameActionContext>(slot);
        gameactions::TGameActions actions = {
            std::make_shared<gameactions::TGameActionContextMenu>(),
            std::make_shared<gameactions::TGameActionMoveObject>(pHere, pHere, 1),
            std::make_shared<gameactions::TGameActionTargetSelected>(pHere, pHere)};
        if (slot == STORE_INBOX)
            actions.push_back(std::make_shared<gameactions::TGameActionSimple>(OPEN_IN_NEW_WINDOW));
        return actions;
    }

    mutable std::vector<int> askedSlots;
};

class TSlotActionsSession : public marok::test::TGameSessionDouble
{
public:
    using TGameSessionDouble::TGameSessionDouble;

    std::shared_ptr<container::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        return pProvider;
    }

    std::shared_ptr<TSlotActionsProvider> pProvider = std::make_shared<TSlotActionsProvider>();
};

}  // namespace inventoryslots_test

class InventorySlotsTest : public SidebarPanelsTest
{
protected:
    void SetUp() override
    {
        SidebarPanelsTest::SetUp();
        m_pSlotSession = std::make_shared<inventoryslots_test::TSlotActionsSession>(m_services);
        m_pSlotSession->initialize(std::make_shared<game::TSessiondumpGameSessionMetaInfo>());
        m_pSession = m_pSlotSession;
        createPanels().connectToGameSession(m_pSession);
        QObject::connect(&inventory(), &TGameActionPanelController::publishGameAction,
                         [this](std::shared_ptr<gameactions::IGameAction> pAction) {
                             m_publishedTypes.push_back(pAction->getType());
                         });
    }

    TPlayerInventoryAndStatusController& inventory() { return m_pPanels->inventoryPanel(); }
    QQuickItem* view() { return inventory().panelQuickItem(); }

    std::shared_ptr<inventoryslots_test::TSlotActionsSession> m_pSlotSession;
    std::vector<int> m_publishedTypes;
};

TEST_F(InventorySlotsTest, TargetSelectionOnASlotPublishesTheSlotsTargetAction)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(view(), "slotTargetSelected", Q_ARG(int, 6)));

    EXPECT_EQ(m_publishedTypes, (std::vector<int>{gameactions::TGameActionTargetSelected::TYPE_ID}));
    EXPECT_EQ(m_pSlotSession->pProvider->askedSlots.back(), 6);
}

TEST_F(InventorySlotsTest, TheStoreInboxButtonOpensTheInboxInANewWindow)
{
    QQuickItem* pButton = findItem(view(), QStringLiteral("storeInboxButton"));
    ASSERT_NE(pButton, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));

    EXPECT_EQ(m_publishedTypes, (std::vector<int>{inventoryslots_test::OPEN_IN_NEW_WINDOW}));
    EXPECT_EQ(m_pSlotSession->pProvider->askedSlots, (std::vector<int>{inventoryslots_test::STORE_INBOX}));
}

TEST_F(InventorySlotsTest, ADropWithNothingDraggedAndActionsWithoutSessionDoNothing)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(view(), "slotDragDropped", Q_ARG(int, 4)));
    EXPECT_TRUE(m_publishedTypes.empty());

    m_pPanels->connectToGameSession(nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(view(), "slotTargetSelected", Q_ARG(int, 6)));
    ASSERT_TRUE(QMetaObject::invokeMethod(view(), "stopClicked"));
    EXPECT_TRUE(m_publishedTypes.empty());
}

TEST_F(InventorySlotsTest, EverySlotHasItsBackgroundAndReachesTheView)
{
    const QList<QObject*>& slotObjects = inventory().inventorySlots();
    ASSERT_EQ(slotObjects.size(), TPlayerInventoryAndStatusController::INVENTORY_SLOT_COUNT);
    EXPECT_EQ(slotObjects[0]->property("backgroundImage").toString(), QString());
    EXPECT_EQ(slotObjects[5]->property("backgroundImage").toString(), "/images/inventory-right-hand.png");
    EXPECT_EQ(slotObjects[11]->property("backgroundImage").toString(), "/images/inventory-store-inbox.png");
    QVariant inView;
    ASSERT_TRUE(QMetaObject::invokeMethod(view(), "slotInfo", Q_RETURN_ARG(QVariant, inView), Q_ARG(QVariant, 5)));
    EXPECT_EQ(inView.value<QObject*>(), slotObjects[5]);
}

}  // namespace marok::gamewindow::test
