// The inventory panel's slotObjects through the signals of its real view: target selection, the store
// inbox button and a drop with nothing dragged; and through the mouse on the real view: the
// context menu, hovering, dragging from slot to slot and a target selection run by the
// application's target selection controller.
#include "sidebarpanelsfixture.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "config/clientoption.h"
#include "container/containergameactionprovider.h"
#include "container/containerslotqmlinformation.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/targetselection/targetselectioncontroller.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputmapper.h"
#include "kitappearances.h"
#include "kitspritesinview.h"
#include "main/testwaits.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

namespace marok::gamewindow::test {

namespace inventoryslots_test {

constexpr int OPEN_IN_NEW_WINDOW = 27;
// A slot position, unlike its neighbours, which are type ids of simple actions.
constexpr int STORE_INBOX = 11;
constexpr int LOOK = 9;
constexpr int USE = 3;
constexpr int QUICK_LOOT = 12;
constexpr int SMART_CLICK = 198;
// Stands in the drag cases where a count would be. No move has a negative count, so it cannot be
// mistaken for one.
constexpr int SPLIT_STACK_DIALOG_CHECK = -1;

// Offers, for every slot, the context menu, a move of `moveCount`, a target selection, a look, a
// use, a smart click, a quick loot and, for the store inbox, opening it in a new window; it
// remembers which slotObjects were asked for.
class TSlotActionsProvider : public container::TContainerGameActionProvider
{
public:
    // The override below builds its answer by itself, so none of the base class's six
    // collaborators is needed.
    TSlotActionsProvider()
        : TContainerGameActionProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }

    gameactions::TGameActions getInventorySlotGameActions(int slot) const override
    {
        // Noted on every call, so a test can tell from the first, last or whole list which slot
        // the panel asked about.
        askedSlots.push_back(slot);
        // Serves as both places of the move and of the target action. A move offered for slot 5
        // therefore names slot 5 twice, and a drop elsewhere has to bring in another destination.
        auto pHere = std::make_shared<gameactions::TLocationInventoryGameActionContext>(slot);
        // The order matters to the context menu test: use is offered before look, but the menu
        // lists look first.
        gameactions::TGameActions actions = {
            std::make_shared<gameactions::TGameActionContextMenu>(),
            std::make_shared<gameactions::TGameActionMoveObject>(pHere, pHere, moveCount),
            std::make_shared<gameactions::TGameActionTargetSelected>(pHere, pHere),
            std::make_shared<gameactions::TGameActionSimple>(SMART_CLICK),
            std::make_shared<gameactions::TGameActionSimple>(USE),
            std::make_shared<gameactions::TGameActionSimple>(LOOK),
            std::make_shared<gameactions::TGameActionSimple>(QUICK_LOOT)};
        // Only slot 11 offers this action, so its publication proves that the inbox slot was
        // asked.
        if (slot == STORE_INBOX)
            actions.push_back(std::make_shared<gameactions::TGameActionSimple>(OPEN_IN_NEW_WINDOW));
        return actions;
    }

    // Mutable because the overridden method is const but has to record the call.
    mutable std::vector<int> askedSlots;
    // The size of the stack that a move offers. The drag test raises it to 10 to tell a whole
    // stack from a single object.
    int moveCount = 1;
};

// A session whose only difference is the provider it hands out, so the panel takes its normal way
// through the session to the slot actions.
class TSlotActionsSession : public marok::test::TGameSessionDouble
{
public:
    using TGameSessionDouble::TGameSessionDouble;

    std::shared_ptr<container::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        // The same provider every time, so a test can change moveCount or read askedSlots after
        // the panel is connected.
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
        // Replaces the session of the base fixture. It must be initialised and stored in
        // m_pSession before the panels are connected to it.
        m_pSlotSession = std::make_shared<inventoryslots_test::TSlotActionsSession>(m_services);
        m_pSlotSession->initialize(std::make_shared<game::TSessiondumpGameSessionMetaInfo>());
        m_pSession = m_pSlotSession;
        // A new mapper is given its bindings here. The mouse tests rely on the default ones, such
        // as Ctrl with the right button for the context menu.
        input::insertBuiltInControlSchemes(*m_pMapper);
        // Before the view, whose object pictures take the sprites when they are made.
        m_pKitSprites = std::make_unique<marok::test::assetkit::TKitSpritesInView>(engine(), window());
        createPanels(m_pMapper).connectToGameSession(m_pSession);
        // The actions are kept as well as their types: the drag test looks into the published move
        // for its count and destination. Shared ownership keeps them alive until then.
        QObject::connect(&inventory(), &TGameActionPanelController::publishGameAction,
                         [this](std::shared_ptr<gameactions::IGameAction> pAction) {
                             m_published.push_back(pAction);
                             m_publishedTypes.push_back(pAction->getType());
                         });
    }

    void TearDown() override
    {
        // The views that drew the kit's sprites go before the sprites do.
        m_pPanels.reset();
        // The sprites were made with the engine and window of the base fixture, so they go before
        // its own TearDown runs.
        m_pKitSprites.reset();
        SidebarPanelsTest::TearDown();
    }

    TPlayerInventoryAndStatusController& inventory() { return m_pPanels->inventoryPanel(); }
    QQuickItem* view() { return inventory().panelQuickItem(); }

    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    // The same object as m_pSession under its full type, which gives the tests access to pProvider
    // without a cast.
    std::shared_ptr<inventoryslots_test::TSlotActionsSession> m_pSlotSession;
    std::vector<std::shared_ptr<gameactions::IGameAction>> m_published;
    std::vector<int> m_publishedTypes;
    std::unique_ptr<marok::test::assetkit::TKitSpritesInView> m_pKitSprites;
};

// The same panel with the application's context menu, mouse cursor and drag and drop, driven by
// the mouse on the view.
class InventorySlotsMouseTest : public InventorySlotsTest
{
protected:
    void SetUp() override
    {
        // This already creates the panels. The controllers made below therefore come after the
        // view, and the panel finds them when the mouse is used.
        InventorySlotsTest::SetUp();
        m_pContextMenu = std::make_shared<TContextMenuController>(
            &engine(), contentItem(), std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr));
        // The context menu and the cursor are reached through global instances, so they outlast a
        // test unless TearDown clears them.
        contextMenuControllerInstance = m_pContextMenu;
        // The menu's actions join the same list of types as the panel's but not m_published, which
        // holds the panel's own actions alone.
        QObject::connect(m_pContextMenu.get(), &TContextMenuController::publishGameAction,
                         [this](std::shared_ptr<gameactions::IGameAction> pAction) {
                             m_publishedTypes.push_back(pAction->getType());
                         });
        mouseCursorControllerInstance = std::make_shared<TMouseCursorController>(nullptr, m_pClientOptions);
        m_pDragAndDrop = std::make_unique<TDragAndDropController>(contentItem(), nullptr, nullptr);
        // The view reaches drag and drop by this name. The context does not own the object;
        // m_pDragAndDrop does.
        engine().rootContext()->setContextProperty(TDragAndDropController::CONTEXT_PROPERTY_NAME, m_pDragAndDrop.get());
    }

    void TearDown() override
    {
        m_pDragAndDrop.reset();
        mouseCursorControllerInstance.reset();
        // Only the global reference goes here. m_pContextMenu still holds the controller while the
        // panels and their view are taken down, and releases it last.
        contextMenuControllerInstance.reset();
        InventorySlotsTest::TearDown();
        m_pContextMenu.reset();
    }

    // A point in window coordinates, as the mouse functions of QTest expect. It is worked out anew
    // on each call, after the layout has settled.
    QPoint slotCentre(int position)
    {
        waitForPlacedItems();
        QQuickItem* pSlot = findItem(view(), QStringLiteral("inventorySlot%1").arg(position));
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. A
        // slot that is not found gives the point (0, 0) and a recorded failure.
        EXPECT_NE(pSlot, nullptr) << position;
        return pSlot ? pSlot->mapToScene(QPointF(pSlot->width() / 2, pSlot->height() / 2)).toPoint() : QPoint();
    }

    // Moves the system cursor as well, which the drag follows.
    void moveMouseTo(const QPoint& point)
    {
        // The system cursor takes screen coordinates, while the simulated move below takes window
        // coordinates, hence the mapping.
        QCursor::setPos(window().mapToGlobal(point));
        QTest::mouseMove(&window(), point);
        // Handles the move and then whatever it posted, so hover and drag states are current when
        // this returns.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    // Drags with the left button from one slot to the other and drops with the modifiers held.
    void dragSlot(int from, int to, Qt::KeyboardModifiers modifiers)
    {
        const QPoint start = slotCentre(from);
        // Pressed without modifiers: they are held only at the release, because the drop is what
        // decides between the whole stack, one object and the dialog.
        QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, start);
        // A short move of 6 pixels each way, which is enough to turn the press into a drag while
        // the cursor is still near the slot's centre.
        moveMouseTo(start + QPoint(6, 6));
        // Checked before moving on, so a drag that never began is reported here and not as a wrong
        // drop.
        ASSERT_TRUE(m_pDragAndDrop->isDragging());
        moveMouseTo(slotCentre(to));
        QTest::mouseRelease(&window(), Qt::LeftButton, modifiers, slotCentre(to));
        // The drop may be completed by events that the release posts, so they are handled before
        // the test looks at the result.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    std::shared_ptr<TContextMenuController> m_pContextMenu;
    std::unique_ptr<TDragAndDropController> m_pDragAndDrop;
};

TEST_F(InventorySlotsTest, TargetSelectionOnASlotPublishesTheSlotsTargetAction)
{
    // Calling the view's signal by name emits it, which tests the panel's side without mouse or
    // layout.
    ASSERT_TRUE(QMetaObject::invokeMethod(view(), "slotTargetSelected", Q_ARG(int, 6)));

    // The provider offers seven actions for the slot and the panel has to pick just this one.
    EXPECT_EQ(m_publishedTypes, (std::vector<int>{gameactions::TGameActionTargetSelected::TYPE_ID}));
    EXPECT_EQ(m_pSlotSession->pProvider->askedSlots.back(), 6);
}

TEST_F(InventorySlotsTest, TheStoreInboxButtonOpensTheInboxInANewWindow)
{
    QQuickItem* pButton = findItem(view(), QStringLiteral("storeInboxButton"));
    ASSERT_NE(pButton, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));

    EXPECT_EQ(m_publishedTypes, (std::vector<int>{inventoryslots_test::OPEN_IN_NEW_WINDOW}));
    // The whole list is compared: one click asks once, and about the inbox slot only.
    EXPECT_EQ(m_pSlotSession->pProvider->askedSlots, (std::vector<int>{inventoryslots_test::STORE_INBOX}));
}

TEST_F(InventorySlotsTest, ADropWithNothingDraggedAndActionsWithoutSessionDoNothing)
{
    // No drag was started, so there is no source and the drop must be ignored.
    ASSERT_TRUE(QMetaObject::invokeMethod(view(), "slotDragDropped", Q_ARG(int, 4)));
    EXPECT_TRUE(m_publishedTypes.empty());

    // Without a session there is no provider to ask. The stop, which needs no slot, is held back
    // too.
    m_pPanels->connectToGameSession(nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(view(), "slotTargetSelected", Q_ARG(int, 6)));
    ASSERT_TRUE(QMetaObject::invokeMethod(view(), "stopClicked"));
    EXPECT_TRUE(m_publishedTypes.empty());
}

TEST_F(InventorySlotsTest, EverySlotHasItsBackgroundAndReachesTheView)
{
    const QList<QObject*>& slotObjects = inventory().inventorySlots();
    // An ASSERT, because the fixed indices below would reach past the end of a shorter list.
    ASSERT_EQ(slotObjects.size(), TPlayerInventoryAndStatusController::INVENTORY_SLOT_COUNT);
    // The index is the slot position. Position 0 has no picture of its own.
    EXPECT_EQ(slotObjects[0]->property("backgroundImage").toString(), QString());
    EXPECT_EQ(slotObjects[5]->property("backgroundImage").toString(), "/images/inventory-right-hand.png");
    EXPECT_EQ(slotObjects[11]->property("backgroundImage").toString(), "/images/inventory-store-inbox.png");
    QVariant inView;
    // Functions written in QML take and return QVariant, so both the argument and the result are
    // wrapped.
    ASSERT_TRUE(QMetaObject::invokeMethod(view(), "slotInfo", Q_RETURN_ARG(QVariant, inView), Q_ARG(QVariant, 5)));
    // Compares pointers: the view works on the panel's own slot objects, so a change to one of
    // them reaches the view.
    EXPECT_EQ(inView.value<QObject*>(), slotObjects[5]);
}

// What the equipment shows: an equipped object in its slot with its count, and the slot's own
// picture, loaded, where nothing is equipped.
TEST_F(InventorySlotsTest, EachSlotDrawsItsEquippedObjectOrItsOwnPictureWhenEmpty)
{
    const appearances::TAppearanceInstanceFactory factory(marok::test::appearances::sharedKitAppearances());
    constexpr quint16 SATCHEL = 112;
    constexpr quint16 PELT = 140;
    // Puts an object straight into the slot object, without a container or a server message, so
    // the test covers only the way from the slot to the drawn item.
    const auto equip = [this](int position, std::shared_ptr<appearances::TObjectAppearanceInstance> pObject,
                              const QString& text) {
        container::TContainerSlotRenderInfo info;
        info.slotId = position;
        info.pObject = std::move(pObject);
        info.text = text;
        static_cast<container::TContainerSlotQmlInformation*>(inventory().inventorySlots()[position])
            ->setSlotRenderInfo(info);
    };
    equip(3, factory.createContainerObject(SATCHEL, false, {}, false, 0, appearances::TAnimationInfo{}), QString());
    // The count is given twice: 7 to the object and "7" as the slot's text, which is what the text
    // item shows.
    equip(10, factory.createCumulativeObject(PELT, 7, appearances::TAnimationInfo{}), QStringLiteral("7"));
    waitForPlacedItems();

    // An object of 0 means an empty slot, and an empty picture name means that the slot's own
    // picture must be hidden. In every row exactly one of the two is set.
    struct TShown
    {
        int position;
        int object;
        QString text;
        QString picture;
    };
    // Covers positions 1 to 10 with two of them equipped, so filled slots are checked next to
    // empty ones.
    const TShown cases[] = {
        {1, 0, "", "inventory-head.png"},
        {2, 0, "", "inventory-neck.png"},
        {3, SATCHEL, "", ""},
        {4, 0, "", "inventory-torso.png"},
        {5, 0, "", "inventory-right-hand.png"},
        {6, 0, "", "inventory-left-hand.png"},
        {7, 0, "", "inventory-legs.png"},
        {8, 0, "", "inventory-feet.png"},
        {9, 0, "", "inventory-finger.png"},
        {10, PELT, "7", ""},
    };
    for (const TShown& shown : cases) {
        QQuickItem* pSlot = findItem(view(), QStringLiteral("inventorySlot%1").arg(shown.position));
        ASSERT_NE(pSlot, nullptr) << shown.position;
        QQuickItem* pObject = findItem(pSlot, QStringLiteral("slotObject"));
        QQuickItem* pPicture = findItem(pSlot, QStringLiteral("slotBackground"));
        QQuickItem* pText = findItem(pSlot, QStringLiteral("slotText"));
        // All three are dereferenced below, so one that is not found has to end the test here.
        ASSERT_TRUE(pObject && pPicture && pText) << shown.position;
        // Together with the check of the picture below: the object and the slot's picture are
        // never visible at the same time.
        EXPECT_EQ(pObject->isVisible(), shown.object != 0) << shown.position;
        EXPECT_EQ(pObject->property("typeid").toInt(), shown.object) << shown.position;
        EXPECT_EQ(pText->property("text").toString(), shown.text) << shown.position;
        EXPECT_EQ(pPicture->isVisible(), !shown.picture.isEmpty()) << shown.position;
        // A hidden picture may have any source, so the source and loading are checked only for
        // empty slots.
        if (shown.picture.isEmpty())
            continue;
        // The slot names its picture by a path such as "/images/inventory-head.png". In the view
        // it is resolved to the resource address starting with "qrc:".
        EXPECT_EQ(pPicture->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/") + shown.picture))
            << shown.position;
        // Ready: the picture is there to draw, not only named.
        EXPECT_TRUE(QTest::qWaitFor([pPicture] { return pPicture->property("status").toInt() == 1; }))
            << shown.position;
    }
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
    saveScreenshot(QStringLiteral("panels"), QStringLiteral("inventory_equipped"));
}

TEST_F(InventorySlotsMouseTest, ARightClickForTheMenuShowsTheSlotsEntriesWithoutMenuAndSmartClick)
{
    // The default scheme binds the context menu to a right click with Ctrl.
    QTest::mouseClick(&window(), Qt::RightButton, Qt::ControlModifier, slotCentre(5));

    std::vector<TContextMenuEntryItem*> actionEntries;
    // The entries include separators, which are skipped. The cast is valid only for the others.
    for (QObject* pEntry : m_pContextMenu->entries())
        if (!pEntry->property("isSeparator").toBool())
            actionEntries.push_back(static_cast<TContextMenuEntryItem*>(pEntry));
    // Seven actions are offered for slot 5 and two remain. The menu itself, the move, the target
    // action, the smart click and the quick loot get no entry.
    ASSERT_EQ(actionEntries.size(), 2u);
    for (TContextMenuEntryItem* pEntry : actionEntries)
        Q_EMIT pEntry->triggered();
    // Look comes before use although the provider offers them the other way round, so the menu
    // follows its own order.
    EXPECT_EQ(m_publishedTypes, (std::vector<int>{inventoryslots_test::LOOK, inventoryslots_test::USE}));
    EXPECT_EQ(m_pSlotSession->pProvider->askedSlots.front(), 5);
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(InventorySlotsMouseTest, HoveringASlotSetsTheContainerCursorFromTheLeftClickAction)
{
    // No button is pressed: hovering alone makes the panel ask for the slot's actions, to find out
    // what a left click would do.
    moveMouseTo(slotCentre(4));

    EXPECT_EQ(mouseCursorControllerInstance->enteredRegions().back(), MOUSE_CURSOR_REGION_CONTAINER);
    // Brings the shape up to date at once, so the next line sees the result of the hover.
    mouseCursorControllerInstance->updateCursor();
    EXPECT_EQ(mouseCursorControllerInstance->currentShape(), MOUSE_CURSOR_QUICK_LOOT);
    EXPECT_EQ(m_pSlotSession->pProvider->askedSlots.back(), 4);

    // A point outside the slots. Leaving must remove the region again, or the container cursor
    // would stay on elsewhere in the window.
    moveMouseTo(QPoint(1, 1));
    EXPECT_TRUE(mouseCursorControllerInstance->enteredRegions().isEmpty());
}

TEST_F(InventorySlotsMouseTest, ADragBetweenSlotsMovesTheStackOrAsksHowManyAsTheOptionSays)
{
    using gameactions::TGameActionMoveObject;
    // A stack of 10, so that the whole stack (10), a single object (1) and the dialog are three
    // distinct results.
    m_pSlotSession->pProvider->moveCount = 10;
    // Whole stack by default, or the split dialog by default; Ctrl swaps, Shift moves one.
    const struct
    {
        bool moveAllByDefault;
        Qt::KeyboardModifiers modifiers;
        int expectedCount;  // or the split dialog
    } cases[] = {
        {true, Qt::NoModifier, 10},
        {true, Qt::ControlModifier, inventoryslots_test::SPLIT_STACK_DIALOG_CHECK},
        {false, Qt::NoModifier, inventoryslots_test::SPLIT_STACK_DIALOG_CHECK},
        {false, Qt::ControlModifier, 10},
        {false, Qt::ShiftModifier, 1},
    };
    for (const auto& dragCase : cases) {
        m_pClientOptions->setBoolOption(config::EClientOption::DragAndDropDefaultActionIsMoveAll,
                                        dragCase.moveAllByDefault);
        // Each case starts from an empty record, so the check for exactly one action holds for
        // this drag alone.
        m_published.clear();
        dragSlot(5, 9, dragCase.modifiers);
        ASSERT_EQ(m_published.size(), 1u) << dragCase.moveAllByDefault << " " << int(dragCase.modifiers);
        // Null when the dialog was published. It is checked only after the dialog cases have been
        // dealt with.
        const auto* pMove = dynamic_cast<const TGameActionMoveObject*>(m_published.front().get());
        // The dialog leaves the count open, so there is no number to compare and the case ends
        // here.
        if (dragCase.expectedCount == inventoryslots_test::SPLIT_STACK_DIALOG_CHECK) {
            EXPECT_NE(dynamic_cast<const gameactions::TGameActionShowSplitStackDialog*>(m_published.front().get()),
                      nullptr)
                << int(dragCase.modifiers);
            continue;
        }
        ASSERT_NE(pMove, nullptr) << int(dragCase.modifiers);
        // The offered move always has 10. For Shift the published one must have 1, so the count is
        // replaced on the way.
        EXPECT_EQ(pMove->getCount(), dragCase.expectedCount);
        const auto* pDestination = dynamic_cast<const gameactions::TLocationInventoryGameActionContext*>(
            pMove->getExtra().get());
        ASSERT_NE(pDestination, nullptr);
        // The move offered for slot 5 names slot 5 as its destination. The 9 can therefore come
        // only from the slot where the drag ended.
        EXPECT_EQ(pDestination->slot(), 9);
    }
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(InventorySlotsMouseTest, AClickOnASlotWhileATargetIsSoughtPublishesTheSlotsTargetAction)
{
    // Built on the window's root item, not the panel's view, so that it sees the click on its way
    // to the slot.
    TTargetSelectionController selection(&engine(), root());
    // Records the controller's own actions apart from the panel's, since the test expects one from
    // each side.
    std::vector<int> selectionPublished;
    QObject::connect(&selection, &TTargetSelectionController::publishGameAction,
                     [&selectionPublished](std::shared_ptr<gameactions::IGameAction> pAction) {
                         selectionPublished.push_back(pAction->getType());
                     });
    selection.handleGameAction(std::make_shared<gameactions::TGameActionStartTargetSelection>());
    // If the selection were not running, the click below would be an ordinary left click and the
    // test would prove nothing.
    ASSERT_TRUE(selection.isSelecting());

    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, slotCentre(6));

    const std::vector<int> finished{TTargetSelectionController::TARGET_SELECTION_FINISHED_ACTION_TYPE_ID};
    // The result is dropped on purpose: after a timeout the comparison below fails as well, and it
    // prints the actions that did arrive.
    static_cast<void>(
        QTest::qWaitFor([&] { return selectionPublished == finished; }, marok::test::waitLimitMilliseconds()));
    ASSERT_EQ(selectionPublished, finished);
    // The selection took the click: the slot's own left-click action never ran.
    EXPECT_EQ(m_publishedTypes, (std::vector<int>{gameactions::TGameActionTargetSelected::TYPE_ID}));
    // Calling back() on an empty list is undefined, so this has to be an ASSERT.
    ASSERT_FALSE(m_pSlotSession->pProvider->askedSlots.empty());
    EXPECT_EQ(m_pSlotSession->pProvider->askedSlots.back(), 6);
    // One click ends the selection, so the next one is an ordinary click again.
    EXPECT_FALSE(selection.isSelecting());
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

}  // namespace marok::gamewindow::test
