// The container windows with their real view in the real sidebars of a window and the amount
// dialog with its real view: what a window shows of a container, that clicks, drags, drops,
// page, up, search and close buttons reach the controller, and how the storage controller
// places, refreshes and drops the windows as the session's containers change.
#include "../dialogs/clientkeyfilters.h"
#include "widgetsmanagerfixture.h"

#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/expireobjectappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "container/container.h"
#include "container/containergameactionprovider.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerrenderprovider.h"
#include "container/containerstorage.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/stashactions.h"
#include "gamewindow/container/containercontroller.h"
#include "gamewindow/container/selectobjectamountdialogcontroller.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputmapper.h"
#include "kitappearances.h"
#include "main/messagecapture.h"
#include "main/viewcheck.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"

#include <QCursor>
#include <QPointer>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace containerview_test {

using container::TContainer;
using TObjectPtr = container::TContainer::TObjectPtr;

constexpr quint16 SATCHEL = 112;
constexpr quint16 PEBBLE = 100;
constexpr quint16 PELT = 140;
constexpr quint16 TORCH = 151;
// Action types as routedTypes reports them. LOOK, USE, OPEN and REPORT also build the provider's
// simple actions; STOW_DIALOG and SEARCH_DEPOT appear just in expected lists.
constexpr int LOOK = 9;
constexpr int USE = 3;
constexpr int OPEN = 26;
constexpr int STOW_DIALOG = 271;
constexpr int REPORT = 153;
constexpr int SEARCH_DEPOT = 30;

const appearances::TAppearanceType& kitObject(quint16 id)
{
    return marok::test::appearances::sharedKitAppearances()->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                                               id);
}

// Makes a cumulative instance whatever the count, so even a single pebble takes the stack branch
// in TSlotActionsProvider.
TObjectPtr kitStack(quint16 id, quint8 count)
{
    return std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(kitObject(id), count,
                                                                              appearances::TAnimationInfo{});
}

// Offers for every filled slot, in an order of its own: the context menu, a report, a stow of
// the stack, a look, a move of the stack, a use, a target selection and an open; it remembers
// the slots it was asked for.
class TSlotActionsProvider : public container::TContainerGameActionProvider
{
public:
    // The storage is the one collaborator the override below needs, so the others are null.
    explicit TSlotActionsProvider(std::shared_ptr<container::TContainerStorage> pStorage)
        : TContainerGameActionProvider(std::move(pStorage), nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }

    gameactions::TGameActions getContainerSlotGameActions(int containerId, int slot) const override
    {
        // Noted before the slot is looked up, so a request for an empty slot or a missing
        // container is recorded too. An empty list therefore proves that the controller never
        // asked.
        askedSlots.push_back(slot);
        const auto pContainer = getContainerStorage()->getContainer(static_cast<quint8>(containerId));
        const auto pObject = pContainer ? pContainer->getObjectAt(slot) : nullptr;
        if (!pObject)
            return {};
        const auto* pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pObject.get());
        // The pelts give their stack size of 7. The torch is no cumulative instance, so it counts
        // as one object.
        const int count = pStack != nullptr ? pStack->getCount() : 1;
        auto pHere = std::make_shared<gameactions::TLocationContainerWithSlotGameActionContext>(quint8(containerId),
                                                                                                slot);
        auto pType = std::make_shared<gameactions::TObjectApperanceTypeGameActionContext>(
            pObject->getAppearanceType().m_id);
        // The order is unlike the one expected in the context menu, so a menu that listed the
        // actions as they come would fail the test of the right click.
        return {std::make_shared<gameactions::TGameActionContextMenu>(),
                std::make_shared<gameactions::TGameActionSimple>(REPORT),
                std::make_shared<gameactions::TGameActionStashOpenStowStackDialog>(
                    std::make_shared<gameactions::TGameActionStashStowStack>(pHere, pType, quint8(count))),
                std::make_shared<gameactions::TGameActionSimple>(LOOK),
                std::make_shared<gameactions::TGameActionMoveObject>(pHere, pType, count),
                std::make_shared<gameactions::TGameActionSimple>(USE),
                std::make_shared<gameactions::TGameActionTargetSelected>(pHere, pType),
                std::make_shared<gameactions::TGameActionSimple>(OPEN)};
    }

    mutable std::vector<int> askedSlots;
};

class TSlotActionsSession : public marok::test::TGameSessionDouble
{
public:
    using TGameSessionDouble::TGameSessionDouble;

    std::shared_ptr<container::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        // Made on the first request, so pProvider stays null until something asks for slot
        // actions. Later calls return the same object, which keeps the record of asked slots in
        // one place.
        if (!pProvider)
            pProvider = std::make_shared<TSlotActionsProvider>(getContainerStorage());
        return pProvider;
    }

    mutable std::shared_ptr<TSlotActionsProvider> pProvider;
};

// What the client's router publishes.
class TRoutedActions : public QObject
{
public:
    void handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
    {
        actions.push_back(std::move(pGameAction));
    }

    std::vector<std::shared_ptr<gameactions::IGameAction>> actions;
};

}  // namespace containerview_test

using namespace containerview_test;

class ContainerView : public WidgetsManagerTest
{
protected:
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        // The slots draw the kit's sprites, so that a wrong picture shows in the screenshots.
        provideWidgetImages();
        auto pSession = std::make_shared<TSlotActionsSession>(m_services);
        pSession->initialize(std::make_shared<game::TSessiondumpGameSessionMetaInfo>());
        // Both pointers share one session: m_pSlotSession keeps the derived type, through which
        // the tests reach pProvider.
        m_pSlotSession = pSession;
        m_pSession = pSession;
        input::insertBuiltInControlSchemes(*m_pMouseMapper);
        m_pContextMenu = std::make_shared<TContextMenuController>(
            &engine(), contentItem(), std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr));
        // The controllers are also published through global pointers, which outlive the test
        // object; TearDown has to clear them so that the next test does not meet the old ones.
        contextMenuControllerInstance = m_pContextMenu;
        mouseCursorControllerInstance = std::make_shared<TMouseCursorController>(nullptr, m_services.pClientOptions);
        m_pDragAndDrop = std::make_unique<TDragAndDropController>(contentItem(), nullptr, nullptr);
        // Set before createWidgetsManager, so that views created from then on find the drag
        // controller under its name. The context keeps a plain pointer, and m_pDragAndDrop stays
        // the owner.
        engine().rootContext()->setContextProperty(TDragAndDropController::CONTEXT_PROPERTY_NAME, m_pDragAndDrop.get());
        createWidgetsManager();
        m_pAmountDialog = std::make_unique<TSelectObjectAmountDialogController>(&engine(), root());
        // Connected in both directions: the dialog receives the requests that open it through the
        // router and publishes the confirmed action back into it.
        m_pRouter->connectGameActionPublisher(m_pAmountDialog.get());
        m_pRouter->connectGameActionHandler(m_pAmountDialog.get());
        m_pAmountDialog->connectToGameSession(m_pSession);
        m_pRouter->connectGameActionPublisher(m_pContextMenu.get());
        // The recorder is a handler like any other, so it sees the actions that open a dialog as
        // well as the ones that follow.
        m_pRouter->connectGameActionHandler(&m_routedActions);
    }

    void TearDown() override
    {
        m_pAmountDialog.reset();
        m_pDragAndDrop.reset();
        mouseCursorControllerInstance.reset();
        contextMenuControllerInstance.reset();
        WidgetsManagerTest::TearDown();
        // The reset of the global pointer above gave up one share; the fixture's own share keeps
        // the context menu alive until the base teardown has finished.
        m_pContextMenu.reset();
    }

    // The kit's satchel with a stack of 7 pelts, a pebble and a burning torch in 20 slots.
    void openSatchel(quint8 containerId, TContainer::TFlags flags = {false, false, true, false},
                     qint32 numberOfObjects = 3)
    {
        // Objects fill the slots in this order: pelts in 0, pebble in 1, torch in 2.
        // numberOfObjects may exceed the three given, which makes further pages: 36 objects at 20
        // a page are two pages.
        std::vector<TObjectPtr> objects{kitStack(PELT, 7), kitStack(PEBBLE, 1),
                                        std::make_shared<appearances::TExpireObjectAppearanceInstance>(
                                            kitObject(TORCH), 600000, false, false, appearances::TAnimationInfo{})};
        // Putting the container into the storage is what makes the storage controller create its
        // window; whether it is placed depends on the login having ended.
        m_pSession->getContainerStorage()->addContainer(
            std::make_shared<TContainer>(containerId, kitStack(SATCHEL, 1), QStringLiteral("leather satchel"), 20,
                                         flags, numberOfObjects, 0, objects));
    }

    bool amountDialogShown() const
    {
        return m_pAmountDialog->dialogItem() != nullptr && m_pAmountDialog->dialogItem()->isVisible();
    }

    // The longest variant of a multi-length text.
    static QString longestVariant(const QString& text) { return text.split(QChar(0x9c)).first(); }

    // Null when the container has no window. The overload would hide the base class's window(), so
    // a using declaration below brings that one back.
    TContainerController* window(quint8 containerId) const { return m_pContainers->containerController(containerId); }

    // The window, once the storage controller has placed it.
    TContainerController* placedWindow(quint8 containerId)
    {
        // A controller exists before it has a place, so both parts are needed: present, and in a
        // sidebar.
        const auto isPlaced = [this, containerId] {
            return window(containerId) != nullptr && window(containerId)->getParentSidebarId() != NO_SIDEBAR_ID;
        };
        // Asked once directly, then for at most 5000 ms while events run. A timeout is recorded as
        // a failure but still returns the pointer, which can be null, so callers assert on it.
        EXPECT_TRUE(isPlaced() || QTest::qWaitFor(isPlaced, 5000)) << int(containerId);
        QCoreApplication::processEvents();
        return window(containerId);
    }

    QQuickItem* slotItem(const TContainerController& container, int slot) const
    {
        return findItem(container.getWidgetQuickItem(), QStringLiteral("containerSlot%1").arg(slot));
    }

    QPoint centreOf(QQuickItem* pItem) const
    {
        // Records a missing item without ending the test; the point then falls back to the origin,
        // so a click goes to the window's corner.
        EXPECT_NE(pItem, nullptr);
        return pItem ? pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint() : QPoint();
    }

    void click(QQuickItem* pItem, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(&window(), button, modifiers, centreOf(pItem));
        QCoreApplication::processEvents();
    }

    // Moves the system cursor as well, which the drag follows.
    void moveMouseTo(const QPoint& point)
    {
        QCursor::setPos(window().mapToGlobal(point));
        QTest::mouseMove(&window(), point);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    void drag(QQuickItem* pFrom, const QPoint& to, Qt::KeyboardModifiers modifiers)
    {
        const QPoint start = centreOf(pFrom);
        QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, start);
        // The small step, 6 pixels each way, turns the press into a drag before the long move to
        // the target. A failed assertion here leaves this helper alone, so the calling test goes
        // on and checks the result itself.
        moveMouseTo(start + QPoint(6, 6));
        ASSERT_TRUE(m_pDragAndDrop->isDragging());
        moveMouseTo(to);
        // The modifiers are held at the release and not at the press, so they bear on the drop.
        QTest::mouseRelease(&window(), Qt::LeftButton, modifiers, to);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    std::vector<int> routedTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_routed)
            types.push_back(pAction->getType());
        return types;
    }

    QString textOf(QQuickItem* pRoot, const char* objectName) const
    {
        QQuickItem* pItem = findItem(pRoot, QString::fromLatin1(objectName));
        // An absent item gives a text of its own, so it cannot pass for an item whose text is
        // empty, as the pebble's is.
        return pItem ? pItem->property("text").toString() : QStringLiteral("<missing>");
    }

    using WidgetsManagerTest::window;

    std::shared_ptr<TSlotActionsSession> m_pSlotSession;
    std::shared_ptr<TContextMenuController> m_pContextMenu;
    std::unique_ptr<TDragAndDropController> m_pDragAndDrop;
    std::unique_ptr<TSelectObjectAmountDialogController> m_pAmountDialog;
    TRoutedActions m_routedActions;
    std::vector<std::shared_ptr<gameactions::IGameAction>>& m_routed = m_routedActions.actions;
};

TEST_F(ContainerView, AnOpenedSatchelShowsItsCaptionItsTwentyCellsAndTheCountOfItsStack)
{
    // Turns on the remaining time in container slots, which the check of the torch in slot 2
    // relies on.
    m_services.pClientOptions->setBoolOption(config::EClientOption::ShowExpireInContainers, true);
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    openSatchel(0);

    TContainerController* pWindow = placedWindow(0);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(captionOf(*pWindow), QStringLiteral("Leather Satchel"));
    QQuickItem* pGrid = findItem(pWindow->getWidgetQuickItem(), QStringLiteral("containerSlotGrid"));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(pGrid->property("count").toInt(), 20);
    EXPECT_EQ(pWindow->property("objectID").toUInt(), SATCHEL);
    int filled = 0;
    for (int slot = 0; slot < 20; ++slot) {
        QQuickItem* pSlot = slotItem(*pWindow, slot);
        if (pSlot != nullptr && pSlot->property("filled").toBool())
            ++filled;
    }
    EXPECT_EQ(filled, 3);
    EXPECT_EQ(longestVariant(textOf(slotItem(*pWindow, 0), "slotText")), QStringLiteral("7"));
    // The pebble is a cumulative instance too, but a count of 1 is not written on the slot.
    EXPECT_EQ(textOf(slotItem(*pWindow, 1), "slotText"), QString());
    // The torch's time, as a multi-length text of which the view shows what fits.
    EXPECT_FALSE(textOf(slotItem(*pWindow, 2), "slotText").isEmpty());
    EXPECT_FALSE(findItem(pWindow->getWidgetQuickItem(), QStringLiteral("containerPageRow"))->isVisible());
    EXPECT_FALSE(findItem(pWindow->getWidgetQuickItem(), QStringLiteral("containerUpButton"))->isVisible());
    saveScreenshot(QStringLiteral("container"), QStringLiteral("satchel"));
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(ContainerView, SlotClicksReachTheControllerAndARightClickShowsTheMenuInTheContainerOrder)
{
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    openSatchel(0);
    TContainerController* pWindow = placedWindow(0);
    ASSERT_NE(pWindow, nullptr);

    // The default scheme looks with Shift and opens the menu with Ctrl and the right button.
    click(slotItem(*pWindow, 1), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(m_pSlotSession->pProvider->askedSlots.back(), 1);
    // Of the eight actions offered for the slot, the click routes the look and nothing else.
    EXPECT_EQ(routedTypes(), (std::vector<int>{LOOK}));

    m_routed.clear();
    click(slotItem(*pWindow, 0), Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(m_pSlotSession->pProvider->askedSlots.back(), 0);
    int separators = 0;
    // Triggering an entry may change the menu, so the loop runs over a copy. The guarded pointers
    // turn null if an entry is deleted meanwhile, and the assertion then fails instead of the test
    // reading freed memory.
    std::vector<QPointer<QObject>> entries;
    for (QObject* pEntry : m_pContextMenu->entries())
        entries.emplace_back(pEntry);
    for (const QPointer<QObject>& pEntry : entries) {
        ASSERT_FALSE(pEntry.isNull());
        if (pEntry->property("isSeparator").toBool())
            ++separators;
        else
            Q_EMIT static_cast<TContextMenuEntryItem*>(pEntry.data())->triggered();
    }
    // Look, use and open, then the stow, then the report, each group apart; the move and the
    // target selection are no menu entries. Triggering the stow asks how many of the 7.
    EXPECT_EQ(routedTypes(), (std::vector<int>{LOOK, USE, OPEN, STOW_DIALOG, REPORT}));
    EXPECT_EQ(separators, 2);
    EXPECT_TRUE(amountDialogShown());
    EXPECT_EQ(m_pAmountDialog->maxAmount(), 7u);
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(ContainerView, PageUpSearchAndCloseButtonsReachTheServersRequests)
{
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    const auto pHandler = m_pSession->getContainerProtocolMessageHandler();
    using THandler = container::TContainerProtocolMessageHandler;
    int up = 0;
    // Starts at -1 so that a request for index 0 could be told from no request at all.
    int seekFirstIndex = -1;
    int close = 0;
    QObject::connect(pHandler.get(), &THandler::sendUpContainerMessage, [&up] { ++up; });
    QObject::connect(pHandler.get(), &THandler::sendSeekInContainerMessage,
                     [&seekFirstIndex](const protobuf::protocol::GameclientMessageSeekInContainer& message) {
                         seekFirstIndex = int(message.first_index());
                     });
    QObject::connect(pHandler.get(), &THandler::sendCloseContainerMessage, [&close] { ++close; });
    // 36 objects over 20 slots make two pages, so the text reads page 1 of 2 and the next page
    // begins at index 20.
    openSatchel(1, {true, true, true, true}, 36);
    TContainerController* pWindow = placedWindow(1);
    ASSERT_NE(pWindow, nullptr);
    QQuickItem* pView = pWindow->getWidgetQuickItem();
    EXPECT_EQ(textOf(pView, "containerPageText"), englishText("container_page_text").arg(1).arg(2));
    saveScreenshot(QStringLiteral("container"), QStringLiteral("paged_with_parent"));

    // Up and next page send a request and leave the window as it is, so the remaining buttons can
    // be clicked on the same view.
    click(findItem(pView, QStringLiteral("containerUpButton")));
    click(findItem(pView, QStringLiteral("containerNextPageButton")));
    click(findItem(pView, QStringLiteral("containerSearchButton")));
    EXPECT_EQ(up, 1);
    EXPECT_EQ(seekFirstIndex, 20);
    // The search is the one of these buttons that goes out as a game action; up, seek and close
    // are signals of the protocol handler.
    EXPECT_EQ(routedTypes(), (std::vector<int>{SEARCH_DEPOT}));

    QSignalSpy removed(m_pContainers, &TContainerStorageController::instanceRemoved);
    click(findItem(pView, QStringLiteral("sidebarWidgetCloseButton")));
    EXPECT_EQ(close, 1);
    // The window may go at once or on a later turn. The count is asked first, because wait() looks
    // for a further signal and would time out if the removal had already happened.
    ASSERT_TRUE(removed.count() == 1 || removed.wait());
    EXPECT_EQ(window(1), nullptr);
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(ContainerView, DraggingAStackAsksHowManyAndOkMovesThatManyToTheDroppedSlot)
{
    // With the option off, dragging a stack asks for the amount instead of moving the whole of it.
    m_services.pClientOptions->setBoolOption(config::EClientOption::DragAndDropDefaultActionIsMoveAll, false);
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    openSatchel(0);
    TContainerController* pWindow = placedWindow(0);
    ASSERT_NE(pWindow, nullptr);

    drag(slotItem(*pWindow, 0), centreOf(slotItem(*pWindow, 5)), Qt::NoModifier);
    ASSERT_TRUE(amountDialogShown()) << ::testing::PrintToString(routedTypes());
    QQuickItem* pDialog = m_pAmountDialog->dialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(m_pAmountDialog->maxAmount(), 7u);
    EXPECT_EQ(pDialog->property("caption").toString(), englishText("selectamount_move_caption"));
    EXPECT_EQ(textOf(pDialog, "messageText"),
              englishText("selectamount_set_desired_number").arg(englishText("selectamount_move")));
    EXPECT_EQ(textOf(pDialog, "amountText"), QStringLiteral("7"));
    // The first digit replaces the 7 on show; appended to it, it would make 73, which the dialog
    // would hold to 7.
    QTest::keyClick(&window(), Qt::Key_3);
    EXPECT_EQ(m_pAmountDialog->currentAmount(), 3u);
    EXPECT_EQ(textOf(pDialog, "amountText"), QStringLiteral("3"));
    saveScreenshot(QStringLiteral("container"), QStringLiteral("amount_dialog"));
    // The dialog itself: the widgets' check after a screenshot looks only at the sidebars.
    const QStringList faults = marok::test::unfinishedItemsAtClientSizesOf(window(), pDialog);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

    // Drops what the drag itself routed, so the single action counted next is the one OK
    // published.
    m_routed.clear();
    click(findItem(pDialog, QStringLiteral("okButton")));
    ASSERT_EQ(m_routed.size(), 1u);
    const auto* pMove = dynamic_cast<const gameactions::TGameActionMoveObject*>(m_routed.front().get());
    ASSERT_NE(pMove, nullptr);
    EXPECT_EQ(pMove->getCount(), 3);
    const auto* pDestination = dynamic_cast<const gameactions::TLocationContainerWithSlotGameActionContext*>(
        pMove->getExtra().get());
    ASSERT_NE(pDestination, nullptr);
    EXPECT_EQ(pDestination->slot(), 5);
    EXPECT_FALSE(amountDialogShown());

    // With the option on the whole stack moves; beside the slots it goes anywhere in the
    // container.
    m_services.pClientOptions->setBoolOption(config::EClientOption::DragAndDropDefaultActionIsMoveAll, true);
    // Releases the actions that pMove and pDestination point into, so both are fetched again
    // before they are read.
    m_routed.clear();
    QQuickItem* pGrid = findItem(pWindow->getWidgetQuickItem(), QStringLiteral("containerSlotGrid"));
    ASSERT_NE(pGrid, nullptr);
    // The drop point is 2 pixels in from the grid's right edge and, height less 2 plus 2, exactly
    // on its lower edge, so it lies past the last row of slots.
    drag(slotItem(*pWindow, 0),
         pGrid->mapToScene(QPointF(pGrid->width() - 2, pGrid->height() - 2)).toPoint() + QPoint(0, 2), Qt::NoModifier);
    ASSERT_EQ(m_routed.size(), 1u);
    pMove = dynamic_cast<const gameactions::TGameActionMoveObject*>(m_routed.front().get());
    ASSERT_NE(pMove, nullptr);
    EXPECT_EQ(pMove->getCount(), 7);
    pDestination = dynamic_cast<const gameactions::TLocationContainerWithSlotGameActionContext*>(
        pMove->getExtra().get());
    ASSERT_NE(pDestination, nullptr);
    EXPECT_EQ(pDestination->slot(), TContainerController::EMPTY_AREA_SLOT_INDEX);
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(ContainerView, SlotIndexesOutsideThePageAreLoggedAndChangeNothing)
{
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    openSatchel(0);
    TContainerController* pWindow = placedWindow(0);
    ASSERT_NE(pWindow, nullptr);
    QQuickItem* pView = pWindow->getWidgetQuickItem();
    // Begins here, so messages from the opening of the window do not count towards the twelve.
    marok::test::TMessageCapture messages;

    // Slots run from 0 to 19, so 20 is the first index too large. The view is called by name,
    // since no mouse click on a slot could send such an index.
    for (const int slot : {300, -2, 20}) {
        ASSERT_TRUE(QMetaObject::invokeMethod(pView, "slotClicked", Q_ARG(int, slot), Q_ARG(int, 1), Q_ARG(int, 0)));
        ASSERT_TRUE(QMetaObject::invokeMethod(pView, "slotEntered", Q_ARG(int, slot)));
        ASSERT_TRUE(QMetaObject::invokeMethod(pView, "slotTargetSelected", Q_ARG(int, slot)));
        ASSERT_TRUE(QMetaObject::invokeMethod(pView, "slotDragDropped", Q_ARG(int, slot)));
    }
    EXPECT_TRUE(m_routed.empty());
    // Either the provider was never made or it was never asked: the controller turned the indexes
    // away before reaching it.
    EXPECT_TRUE(!m_pSlotSession->pProvider || m_pSlotSession->pProvider->askedSlots.empty());
    EXPECT_EQ(pWindow->hoveredSlot(), -1);
    // Three indexes times four calls, one warning for each.
    EXPECT_EQ(messages.warnings().size(), 12);
    // The amount from the view is held to the stack.
    m_pAmountDialog->handleGameAction(std::make_shared<gameactions::TGameActionShowSplitStackDialog>(
        std::make_shared<gameactions::TGameActionMoveObject>(nullptr, nullptr, 7)));
    // The dialog was opened for 7 objects, so 0 is raised to 1 and 9 is lowered to 7.
    m_pAmountDialog->setCurrentAmount(0);
    EXPECT_EQ(m_pAmountDialog->currentAmount(), 1u);
    m_pAmountDialog->setCurrentAmount(9);
    EXPECT_EQ(m_pAmountDialog->currentAmount(), 7u);
}

TEST_F(ContainerView, TheAmountDialogMovesTheAmountItShowsWhateverIsTyped)
{
    // One number serves as the text expected in the dialog and as the count on the move: 12345 and
    // 101 are held to 100, and 0 is raised to 1.
    struct TCase
    {
        const char* name;
        const char* typed;
        bool pressReturn;
        int shownAndMoved;
    };
    // A stack of 100: five digits go past it, 0 is below the least that moves.
    const TCase cases[] = {
        {"one", "1", false, 1},
        {"one and Return", "1", true, 1},
        {"five digits", "12345", false, 100},
        {"five digits and Return", "12345", true, 100},
        {"the maximum", "100", false, 100},
        {"the maximum and Return", "100", true, 100},
        {"one above the maximum", "101", false, 100},
        {"one above the maximum and Return", "101", true, 100},
        {"zero", "0", false, 1},
        {"zero and Return", "0", true, 1},
    };
    // The keys go through the application's filters as the client installs them, which the
    // dialog stack tells when the dialog takes the keyboard.
    const auto pFilters = makeClientEventFilterManager();
    dialogStackControllerInstance = std::make_shared<TDialogStackController>(pFilters);
    // The stack is a global pointer, so the guard clears it on leaving the test, even when an
    // assertion returns early.
    const auto dropStack = qScopeGuard([] { dialogStackControllerInstance.reset(); });
    showWindow(QSize(WINDOW_WIDTH, WINDOW_HEIGHT));
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Opened anew for each case, so the typing meets a fresh amount and nothing entered
        // earlier is left.
        m_pAmountDialog->handleGameAction(std::make_shared<gameactions::TGameActionShowSplitStackDialog>(
            std::make_shared<gameactions::TGameActionMoveObject>(nullptr, nullptr, 100)));
        ASSERT_TRUE(QTest::qWaitFor([this] { return amountDialogShown(); }));
        QQuickItem* pDialog = m_pAmountDialog->dialogItem();
        for (const char digit : QByteArray(testCase.typed))
            QTest::keyClick(&window(), digit);
        // Read before the confirmation, which closes the dialog.
        const QString shown = textOf(pDialog, "amountText");
        // Drops what the request and the keys may have routed, so that exactly one action remains
        // to be counted after the confirmation.
        m_routed.clear();
        if (testCase.pressReturn)
            QTest::keyClick(&window(), Qt::Key_Return);
        else
            click(findItem(pDialog, QStringLiteral("okButton")));
        EXPECT_EQ(shown, QString::number(testCase.shownAndMoved));
        ASSERT_EQ(m_routed.size(), 1u);
        const auto* pMove = dynamic_cast<const gameactions::TGameActionMoveObject*>(m_routed.front().get());
        ASSERT_NE(pMove, nullptr);
        EXPECT_EQ(QString::number(pMove->getCount()), shown) << "moves what it showed";
        EXPECT_FALSE(amountDialogShown());
    }
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(ContainerView, ACaptionChangeIsAnnouncedOnceAfterTheTurnAndANewIconAtOnce)
{
    // The login has not ended, so the window exists without a place; window() is asked here, as
    // placedWindow would wait in vain.
    openSatchel(0);
    TContainerController* pWindow = window(0);
    ASSERT_NE(pWindow, nullptr);
    // Lets announcements left from the opening go out before the spies listen.
    QCoreApplication::processEvents();
    QSignalSpy properties(pWindow, &TContainerController::containerPropertyChanged);
    QSignalSpy icon(pWindow, &TContainerController::containerIconChanged);
    // A copy to edit: each update passes a changed render info to the window without touching the
    // container in the storage.
    container::TContainerRenderInfo info = m_pSession->getContainerRenderProvider()->createContainerRenderInfo(0,
                                                                                                               false);

    info.caption = QStringLiteral("Old Satchel");
    pWindow->updateFromRenderInfo(info);
    // A second change in the same turn. Both are held back, so the count is still 0 and then 1 for
    // the two together.
    info.numberOfContainerSlots = 8;
    pWindow->updateFromRenderInfo(info);
    EXPECT_EQ(properties.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(properties.count(), 1);
    EXPECT_EQ(icon.count(), 0);
    EXPECT_EQ(pWindow->itemModel().rowCount(), 8);

    // No events run between this update and the check, so the icon's signal has to come from
    // within the call.
    info.containerObject = kitStack(PEBBLE, 3);
    pWindow->updateFromRenderInfo(info);
    EXPECT_EQ(icon.count(), 1);
    EXPECT_EQ(pWindow->objectID(), PEBBLE);
    EXPECT_EQ(pWindow->objectCount(), 3u);
}

// The storage controller's placing and dropping of windows.
TEST_F(ContainerView, ThreeContainersOpenedInOneTurnArePlacedOnLaterTurnsInTheirOrder)
{
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    // Neither rising nor falling, so the final comparison tells the order of opening from an order
    // by id.
    const std::vector<quint8> opened{4, 2, 7};
    std::vector<quint8> placed;
    for (const quint8 containerId : opened) {
        openSatchel(containerId);
        ASSERT_NE(window(containerId), nullptr);
        QObject::connect(window(containerId), &TSidebarWidgetControllerBase::sidebarIdChanged,
                         [this, containerId, &placed] {
                             if (window(containerId)->getParentSidebarId() != NO_SIDEBAR_ID)
                                 placed.push_back(containerId);
                         });
    }
    EXPECT_TRUE(placed.empty());

    // Each turn of the event loop places one window, so that the sidebars lay out between them.
    for (std::size_t turn = 1; turn <= opened.size(); ++turn) {
        // Waits for at least this many; the equality after it then fails if one turn placed two
        // windows, giving 2 where 1 is expected.
        ASSERT_TRUE(QTest::qWaitFor([&placed, turn] { return placed.size() >= turn; }, 5000));
        EXPECT_EQ(placed.size(), turn);
    }
    EXPECT_EQ(placed, opened);
    EXPECT_EQ(widgetTypesIn(0), (std::vector<int>{WIDGET_CONTAINER, WIDGET_CONTAINER, WIDGET_CONTAINER}));
}

TEST_F(ContainerView, AfterTheLoginOnlyOpenContainersGetAWindowAndClosedOnesLoseTheirs)
{
    // Before the login ends, the restore opens a window the server has not opened; the login's
    // end drops it, and the window of the container the login opened is placed.
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenContainerInSpecificSidebar>(0, 3));
    ASSERT_NE(window(3), nullptr);
    // With no container 3 in the storage, the window shows a substitute caption.
    EXPECT_EQ(window(3)->caption(), englishText("container_not_found"));
    openSatchel(5);
    EXPECT_EQ(window(5)->getParentSidebarId(), NO_SIDEBAR_ID);
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    // Gone within the call, without a turn of the event loop, whereas the placing of 5 may have to
    // be waited for.
    EXPECT_EQ(window(3), nullptr);
    EXPECT_NE(placedWindow(5), nullptr);

    marok::test::TMessageCapture messages;
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenContainerInSpecificSidebar>(0, 9));
    // After the login the same request is refused with one warning, because container 9 is not
    // open.
    EXPECT_EQ(window(9), nullptr);
    EXPECT_EQ(messages.warnings().size(), 1);

    // A container closed before its turn to be placed is skipped.
    openSatchel(6);
    m_pSession->getContainerStorage()->removeContainer(6);
    // Lets the event loop run, so that the queued placing comes up and finds the container gone.
    QTest::qWait(0);
    EXPECT_EQ(window(6), nullptr);

    // Gives container 5 a stored entry, which the closing has to remove along with the window.
    sidebarOptions()->setContainersOptions({{5, {120, true}}});
    m_pSession->getContainerStorage()->removeContainer(5);
    EXPECT_EQ(window(5), nullptr);
    EXPECT_TRUE(sidebarOptions()->getContainersOptions().empty());

    openSatchel(1);
    // Container 1 belongs to the old session, so the change of session has to close its window.
    m_pContainers->connectToGameSession(makeSession());
    EXPECT_TRUE(m_pContainers->openWidgets().empty());
}

}  // namespace marok::gamewindow::test
