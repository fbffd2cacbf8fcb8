/*
 * Drives the window of one open container, identified by its container id. Render information
 * comes in through updateFromRenderInfo, which refreshes the properties, the icon and the slot
 * model; the view's signals come back as slot calls. Clicks, drops and target selections look up
 * the slot's possible game actions and publish the chosen one, while closing, paging and moving up
 * send requests through the session's protocol handler. The hovered slot and m_isUpdatable
 * together decide the mouse cursor region, so the two have to change in step. Most paths need a
 * session and do nothing without one.
 */
#include "gamewindow/container/containercontroller.h"

#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "container/containergameactionprovider.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerrenderprovider.h"
#include "container/containerstorage.h"
#include "game/igamesession.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuorders.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "gamewindow/framework/gameactionsearch.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "input/mouseinputmapper.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

namespace marok::gamewindow {

namespace containercontroller {

// The cursor for a hovered slot on which a left click would do nothing.
constexpr int NO_ACTION_CURSOR = 3;

}  // namespace containercontroller

const char* const TContainerController::WIDGET_URL = "qrc:/qml/container.qml";

// The options pointer is copied into the model and then moved into its own member. Members are
// initialised in the order of their declaration, so the model has to stay declared before
// m_pClientOptions, or it would receive a null pointer.
TContainerController::TContainerController(quint8 containerId,
                                           std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper,
                                           std::shared_ptr<config::TClientOptions> pClientOptions,
                                           QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine)
    , m_appearanceTypeListModel(pClientOptions, 0, false)
    , m_containerId(containerId)
    , m_pMouseInputMapper(std::move(pMouseInputMapper))
    , m_pClientOptions(std::move(pClientOptions))
{
    // With a single shot and an interval of 0 the timer fires once control is back in the event
    // loop. Ten values changed by one update thus cause one containerPropertyChanged, not ten.
    m_propertyChangeTimer.setSingleShot(true);
    m_propertyChangeTimer.setInterval(0);
    publishControllerToItem();
    connectWidgetSignals();
    connect(&m_propertyChangeTimer, &QTimer::timeout, this, &TContainerController::containerPropertyChanged);
}

TContainerController::~TContainerController()
{
    // A window destroyed under the mouse may get no exit signal any more, so it leaves the cursor
    // region here; otherwise the region would outlive its window.
    if (m_hoveredSlot >= 0 && mouseCursorControllerInstance) {
        mouseCursorControllerInstance->onExitRegion(cursorRegion());
        mouseCursorControllerInstance->updateCursor();
    }
    m_widgetConnections.disconnectAll();
}

void TContainerController::connectWidgetSignals()
{
    QQuickItem* pItem = getWidgetQuickItem();
    if (pItem == nullptr)
        return;
    // The view's signals are QML signals; they have no member-function pointers.
    const std::pair<const char*, const char*> signalsToSlots[] = {
        {SIGNAL(slotClicked(int, int, int)), SLOT(onSlotClicked(int, int, int))},
        {SIGNAL(slotEntered(int)), SLOT(onSlotEntered(int))},
        {SIGNAL(slotExited(int)), SLOT(onSlotExited(int))},
        {SIGNAL(nextPageClicked()), SLOT(onNextPageClicked())},
        {SIGNAL(previousPageClicked()), SLOT(onPreviousPageClicked())},
        {SIGNAL(slotStartDrag(int, QObject*)), SLOT(onSlotStartDrag(int, QObject*))},
        {SIGNAL(slotDragDropped(int)), SLOT(onSlotDragDropped(int))},
        {SIGNAL(slotTargetSelected(int)), SLOT(onSlotTargetSelected(int))},
        {SIGNAL(searchButtonClicked()), SLOT(onSearchButtonClicked())},
    };
    // SIGNAL and SLOT are compared as text at run time: a slot renamed or given other parameters
    // still compiles, but its connection fails with a warning. The connections are collected so
    // that the destructor can end them.
    for (const auto& [signal, slot] : signalsToSlots)
        m_widgetConnections.addConnection(connect(pItem, signal, this, slot));
}

void TContainerController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The model gives up the former session's storages before the session is replaced. With a null
    // session the method ends after that, and the model stays without storages.
    m_appearanceTypeListModel.clearStorages();
    resetGameSession(pGameSession);
    if (!m_pGameSession)
        return;
    takeSidebarOptionsFollowing(&config::TSidebarOptions::optionsForAllContainersChanged);
    m_appearanceTypeListModel.setStorages(m_pGameSession->getItemPriceStorage(), nullptr);
    // Applies the options already saved for this container, without waiting for a change to them.
    onWidgetOptionsChanged();
}

// Stores the value and starts the timer only on a difference, so an update that repeats the known
// state announces nothing.
template <typename T>
void TContainerController::takeValue(T& stored, const T& value)
{
    if (stored == value)
        return;
    stored = value;
    m_propertyChangeTimer.start();
}

void TContainerController::updateFromRenderInfo(const container::TContainerRenderInfo& renderInfo)
{
    // takeValue deduces one type from both arguments, hence the casts to uint: a different integer
    // type in the render information would not compile.
    takeValue(m_indexOfFirstVisibleObject, uint(renderInfo.indexOfFirstVisibleObject));
    takeValue(m_tutorialMarkerIDs, renderInfo.tutorialMarkerIDs);
    takeValue(m_caption, renderInfo.caption);
    takeValue(m_numberOfPages, uint(renderInfo.numberOfPages));
    takeValue(m_currentPage, uint(renderInfo.currentPage));
    takeValue(m_numberOfContainerSlots, uint(renderInfo.numberOfContainerSlots));
    takeValue(m_numberOfFilledContainerSlots, uint(renderInfo.numberOfFilledContainerSlots));
    takeValue(m_levelUpButtonVisible, renderInfo.hasParent);
    takeValue(m_searchButtonVisible, renderInfo.isDepotSearchAvailable);
    // This must run before m_isUpdatable changes. cursorRegion depends on that flag, so a later
    // exit would name the new region and leave the one that was entered active.
    if (renderInfo.isUpdatable != m_isUpdatable && m_hoveredSlot >= 0)
        onSlotExited(m_hoveredSlot);
    takeValue(m_isUpdatable, renderInfo.isUpdatable);
    takeValue(m_hasPossiblyMorePages, renderInfo.hasPossiblyMorePages);
    // The pointers are compared, so the icon is announced when another instance arrives, and at
    // once instead of through the timer.
    if (renderInfo.containerObject != m_pContainerObject) {
        m_pContainerObject = renderInfo.containerObject;
        Q_EMIT containerIconChanged();
    }
    // The slot count is passed as the least number of rows, and acceptsSlot judges slots by the
    // model's row count.
    m_appearanceTypeListModel.setMinimumRowCount(static_cast<int>(renderInfo.numberOfContainerSlots));
    m_appearanceTypeListModel.setEntries(renderInfo.objects);
    if (renderInfo.callerFlag && getWidgetQuickItem() != nullptr)
        QMetaObject::invokeMethod(getWidgetQuickItem(), "resetScrollView");
    // The object under a resting mouse may have changed without any hover signal, so the cursor is
    // worked out again.
    updateHoveredSlotCursor();
}

uint TContainerController::objectID() const
{
    // 0 stands for no container object.
    return m_pContainerObject ? m_pContainerObject->getAppearanceType().m_id : 0;
}

uint TContainerController::objectCount() const
{
    // The cast gives null both for a missing object and for one that is not a stack, so either
    // counts as 1.
    const auto* pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(
        m_pContainerObject.get());
    return pStack != nullptr ? pStack->getCount() : 1;
}

qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType TContainerController::liquidType() const
{
    return qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(m_pContainerObject);
}

qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection TContainerController::hookDirection() const
{
    return qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(m_pContainerObject);
}

// Checks a slot number from the view against the rows now in the model. With 20 rows, 0 to 19
// pass, while -1 and 20 are logged, with the last argument naming the refused input.
bool TContainerController::acceptsSlot(int slot, const char* what) const
{
    if (slot >= 0 && slot < m_appearanceTypeListModel.rowCount())
        return true;
    qWarning().nospace() << "The window of container " << int(m_containerId) << " ignores a " << what << " on slot "
                         << slot << ", which it does not show";
    return false;
}

// Gives an empty list when there is no session or provider, so callers find no action instead of
// having to test for null.
gameactions::TGameActions TContainerController::slotCandidates(int slot) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    return pProvider ? pProvider->getContainerSlotGameActions(m_containerId, slot) : gameactions::TGameActions();
}

// Entering and leaving have to see the same m_isUpdatable, or they would name different regions.
int TContainerController::cursorRegion() const
{
    return m_isUpdatable ? MOUSE_CURSOR_REGION_CONTAINER : MOUSE_CURSOR_REGION_CONTAINER_NO_DROP;
}

void TContainerController::onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pMouseInputMapper || !acceptsSlot(SlotIDRaw, "click"))
        return;
    const gameactions::TGameActions candidates = slotCandidates(SlotIDRaw);
    // The mapper picks one of the slot's actions by mouse button and modifiers; null means that
    // this input has no action here.
    const auto pAction = m_pMouseInputMapper->getGameActionForMouseInput(
        input::MOUSE_INPUT_AREA_ITEM_SLOT, MouseButtonRaw, KeyboardModifiersRaw, candidates);
    if (!pAction)
        return;
    // The context menu action is not published. It opens a menu built from the same candidates,
    // and an empty arrangement opens none.
    if (pAction->getType() != gameactions::TGameActionContextMenu::TYPE_ID) {
        Q_EMIT publishGameAction(pAction);
        return;
    }
    const gameactions::TGameActions entries = gameactions::arrangeContextMenuGameActions(candidates,
                                                                                         OBJECT_CONTEXT_MENU_ORDER);
    if (!entries.empty() && contextMenuControllerInstance)
        contextMenuControllerInstance->showContextMenuForObject(entries, input::MOUSE_INPUT_AREA_ITEM_SLOT,
                                                                *m_pMouseInputMapper);
}

void TContainerController::onSlotEntered(int SlotIDRaw)
{
    if (!acceptsSlot(SlotIDRaw, "hover"))
        return;
    m_hoveredSlot = SlotIDRaw;
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->onEnterRegion(cursorRegion());
    updateHoveredSlotCursor();
}

void TContainerController::onSlotExited(int SlotIDRaw)
{
    // The next slot may be entered before this one is left: if 5 is entered and then 4 is left,
    // m_hoveredSlot stays 5. No range check is made, so a slot that has since vanished can still
    // be left.
    if (m_hoveredSlot == SlotIDRaw)
        m_hoveredSlot = -1;
    if (mouseCursorControllerInstance) {
        mouseCursorControllerInstance->onExitRegion(cursorRegion());
        mouseCursorControllerInstance->updateCursor();
    }
}

void TContainerController::updateHoveredSlotCursor()
{
    if (m_hoveredSlot < 0 || !mouseCursorControllerInstance)
        return;
    // Asks for the same input area as onSlotClicked with the left button and the modifiers held
    // right now, so the cursor foretells what a click would do.
    const auto pAction = m_pMouseInputMapper && m_pGameSession
        ? m_pMouseInputMapper->getGameActionForMouseInput(input::MOUSE_INPUT_AREA_ITEM_SLOT, Qt::LeftButton,
                                                          int(QGuiApplication::queryKeyboardModifiers()),
                                                          slotCandidates(m_hoveredSlot))
        : nullptr;
    mouseCursorControllerInstance->setCursorForRegion(
        cursorRegion(), pAction ? cursorTypeForGameAction(pAction) : containercontroller::NO_ACTION_CURSOR);
}

void TContainerController::onSlotStartDrag(int SlotIDRaw, QObject* pSource)
{
    if (!m_pGameSession || !acceptsSlot(SlotIDRaw, "drag"))
        return;
    TDragAndDropController* pDragAndDrop = TDragAndDropController::fromQmlContext(
        m_pQmlEngine != nullptr ? m_pQmlEngine->rootContext() : nullptr);
    if (pDragAndDrop == nullptr)
        return;
    // A slot without a move action, such as one with nothing movable, starts no drag.
    if (auto pMove = findMoveObjectGameAction(slotCandidates(SlotIDRaw), gameactions::TGameActionMoveObject::TYPE_ID))
        pDragAndDrop->startDrag(pSource, pMove);
}

void TContainerController::onSlotDragDropped(int SlotIDRaw)
{
    // EMPTY_AREA_SLOT marks a drop beside the slots and is no row, so it skips the range check
    // that would refuse it.
    if (SlotIDRaw != EMPTY_AREA_SLOT && !acceptsSlot(SlotIDRaw, "drop"))
        return;
    TDragAndDropController* pDragAndDrop = TDragAndDropController::fromQmlContext(
        m_pQmlEngine != nullptr ? m_pQmlEngine->rootContext() : nullptr);
    const auto pMove = pDragAndDrop != nullptr ? pDragAndDrop->takeDragData() : nullptr;
    // A move that is not null also proves that pDragAndDrop is not null, which its use further
    // down relies on.
    if (!pMove || !m_pGameSession)
        return;
    int slotIndex = EMPTY_AREA_SLOT_INDEX;
    if (SlotIDRaw != EMPTY_AREA_SLOT) {
        // The view counts shown positions, while the move needs the container's slot, so the
        // storage translates one into the other. Without a storage the position is used as it is.
        const auto pStorage = m_pGameSession->getContainerStorage();
        slotIndex = pStorage ? pStorage->getSlotOfIndex(m_containerId, SlotIDRaw) : SlotIDRaw;
    }
    // The drag began with the source only; the target container and slot are added to the move
    // here, before the final action is made from it.
    pMove->setExtra(
        std::make_shared<gameactions::TLocationContainerWithSlotGameActionContext>(m_containerId, slotIndex));
    const bool moveAll = m_pClientOptions
        && m_pClientOptions->getBoolOption(config::EClientOption::DragAndDropDefaultActionIsMoveAll);
    // The modifiers at the drop and the client option decide between moving and splitting; a null
    // result publishes nothing.
    if (auto pAction = makeMoveOrSplitStackAction(pMove, pDragAndDrop->dropModifiers(), moveAll))
        Q_EMIT publishGameAction(pAction);
}

void TContainerController::onSlotTargetSelected(int SlotIDRaw)
{
    if (!m_pGameSession || !acceptsSlot(SlotIDRaw, "target selection"))
        return;
    if (auto pTarget = findTargetSelectedGameAction(slotCandidates(SlotIDRaw),
                                                    gameactions::TGameActionTargetSelected::TYPE_ID))
        Q_EMIT publishGameAction(pTarget);
}

void TContainerController::onRequestClose()
{
    if (!m_pGameSession)
        return;
    // The saved options go first and the signal comes last, so its listeners find the options
    // removed and the widget hidden. The window does not wait for an answer to the close request
    // and hides even without a handler.
    removeThisContainersOptions();
    if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler())
        pHandler->requestCloseContainer(m_containerId);
    hideWidget();
    Q_EMIT widgetClosed();
}

void TContainerController::onLevelUpClicked()
{
    // Only a request is sent; the shown container changes when updateFromRenderInfo brings new
    // data. The two paging slots work the same way.
    const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr;
    if (pHandler)
        pHandler->requestUpContainer(m_containerId);
}

void TContainerController::onNextPageClicked()
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr;
    if (pHandler)
        pHandler->requestNextPageForContainer(m_containerId);
}

void TContainerController::onPreviousPageClicked()
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr;
    if (pHandler)
        pHandler->requestPreviousPageForContainer(m_containerId);
}

void TContainerController::onSearchButtonClicked()
{
    if (m_pGameSession)
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(SEARCH_DEPOT_GAME_ACTION_TYPE));
}

void TContainerController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Works on a copy of the whole map and stores it back, so the entries of other containers
    // survive. The index operator adds an entry when this container has none yet.
    config::TContainersOptions containers = m_pSidebarOptions->getContainersOptions();
    fillContentOptions(containers[m_containerId]);
    m_pSidebarOptions->setContainersOptions(containers);
}

void TContainerController::removeThisContainersOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TContainersOptions containers = m_pSidebarOptions->getContainersOptions();
    // erase returns 0 when there was no entry; the options are then not set again, as nothing has
    // changed.
    if (containers.erase(m_containerId) != 0)
        m_pSidebarOptions->setContainersOptions(containers);
}

void TContainerController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TContainersOptions& containers = m_pSidebarOptions->getContainersOptions();
    const auto found = containers.find(m_containerId);
    // A container without saved options keeps its present state.
    if (found != containers.end())
        applyContentOptions(found->second);
}

}  // namespace marok::gamewindow
