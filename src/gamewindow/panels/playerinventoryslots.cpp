// The inventory panel's slots: what the session shows in them, and what clicks, hovers, drags,
// drops and target selections on them ask the game to do.
#include "gamewindow/panels/playerinventoryandstatuscontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/containergameactionprovider.h"
#include "container/containerrenderprovider.h"
#include "container/containerslotqmlinformation.h"
#include "game/igamesession.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "gamewindow/framework/gameactionsearch.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "input/mouseinputmapper.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace marok::gamewindow {

namespace playerinventoryslots {

// Cursor shape used when a left click on the hovered slot would do nothing.
constexpr int INVENTORY_CURSOR_SHAPE_NO_ACTION = 3;
constexpr int INVENTORY_STORE_INBOX_POSITION = 11;
// The action type the store inbox button looks for among the candidates of position 11.
constexpr int INVENTORY_OPEN_IN_NEW_WINDOW = 27;
constexpr int INVENTORY_SMART_CLICK = 198;

// The entries a slot offers, in menu order; 1 separates groups.
const std::vector<int> INVENTORY_SLOT_ACTION_TYPES = {9,   11, 246, 3,   4,   27, 2,   1,   144, 275,
                                                      198, 1,  253, 259, 260, 1,  271, 269, 1,   153};

// The full list decides what a click may trigger. The menu leaves out the action that opens the
// menu itself and the smart click, so 198 between 275 and 1 falls away, and the order of the rest
// is kept.
std::vector<int> inventoryContextMenuTypes()
{
    std::vector<int> types;
    for (int type : INVENTORY_SLOT_ACTION_TYPES)
        if (type != gameactions::TGameActionContextMenu::TYPE_ID && type != INVENTORY_SMART_CLICK)
            types.push_back(type);
    return types;
}

container::TContainerSlotRenderInfo toSlotRenderInfo(const container::TInventorySlotRenderInfo& info)
{
    container::TContainerSlotRenderInfo slot;
    slot.slotId = static_cast<qint32>(info.position);
    // The object is taken only if hasObject is set; otherwise null marks the slot as empty.
    slot.pObject = info.hasObject ? info.object : nullptr;
    slot.text = info.text;
    // Every inventory position takes drops; whether the move is allowed is not decided here.
    slot.acceptsDrop = true;
    slot.tutorialMarkerId = static_cast<qint32>(info.tutorialMarker);
    slot.lootContainerTooltip = info.tooltip;
    return slot;
}

// Finds the controller through the root context of the item's QML engine. Without an item or
// engine a null context is passed on, and callers must test the result for null.
TDragAndDropController* inventoryDragAndDrop(const QQuickItem* pItem)
{
    QQmlEngine* pEngine = pItem ? qmlEngine(pItem) : nullptr;
    return TDragAndDropController::fromQmlContext(pEngine ? pEngine->rootContext() : nullptr);
}

}  // namespace playerinventoryslots

namespace inventoryslots = playerinventoryslots;

// QQuickItem itself declares none of these signals, so they are connected by name at run time. The
// compiler cannot check the strings: a renamed signal or changed parameter in the view only shows
// up as a failed connect.
void TPlayerInventoryAndStatusController::connectSlotSignals(QQuickItem* pPanelQuickItem)
{
    const std::pair<const char*, const char*> signalsToSlots[] = {
        {SIGNAL(slotClicked(int, int, int)), SLOT(onSlotClicked(int, int, int))},
        {SIGNAL(slotEntered(int)), SLOT(onSlotEntered(int))},
        {SIGNAL(slotExited(int)), SLOT(onSlotExited(int))},
        {SIGNAL(slotStartDrag(int, QObject*)), SLOT(onSlotStartDrag(int, QObject*))},
        {SIGNAL(slotDragDropped(int)), SLOT(onSlotDragDropped(int))},
        {SIGNAL(slotTargetSelected(int)), SLOT(onSlotTargetSelected(int))},
        {SIGNAL(stopClicked()), SLOT(onStopButtonClicked())},
    };
    for (const auto& [signal, slot] : signalsToSlots)
        m_ConnectionManager.addConnection(connect(pPanelQuickItem, signal, this, slot));
}

// The common source for clicks, cursor, drags and targets. An absent session or provider yields an
// empty list, so callers need no test of their own for that.
gameactions::TGameActions TPlayerInventoryAndStatusController::slotCandidates(int slot) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    return pProvider ? pProvider->getInventorySlotGameActions(slot) : gameactions::TGameActions();
}

void TPlayerInventoryAndStatusController::onInventoryChanged()
{
    if (!m_pGameSession || !panelQuickItem())
        return;
    const auto pRenderProvider = m_pGameSession->getContainerRenderProvider();
    if (!pRenderProvider)
        return;
    // Positions beyond the slot list are skipped: with 12 slots, position 12 is ignored instead of
    // reading past the end.
    for (const auto& [position, info] : pRenderProvider->createInventoryRenderInfos())
        if (position < static_cast<quint32>(m_inventorySlots.size()))
            static_cast<container::TContainerSlotQmlInformation*>(m_inventorySlots[static_cast<int>(position)])
                ->setSlotRenderInfo(inventoryslots::toSlotRenderInfo(info));
    // The object under a resting mouse may have changed, so the cursor is worked out again without
    // waiting for a mouse move.
    updateMouseCursorForCurrentSlot();
}

void TPlayerInventoryAndStatusController::onSlotClicked(int slot, int mouseButton, int keyboardModifiers)
{
    if (!m_pGameSession || !panelQuickItem() || !m_pMouseMapper)
        return;
    // Filtering first means the mapper can only choose an action that the inventory panel
    // supports.
    const gameactions::TGameActions candidates = gameactions::filterGameActionsByTypes(
        slotCandidates(slot), inventoryslots::INVENTORY_SLOT_ACTION_TYPES);
    const auto pAction = m_pMouseMapper->getGameActionForMouseInput(input::MOUSE_INPUT_AREA_ITEM_SLOT, mouseButton,
                                                                    keyboardModifiers, candidates);
    if (!pAction)
        return;
    // Opening the menu is handled here because it needs the whole candidate list; any other action
    // is published for the game to carry out.
    if (pAction->getType() == gameactions::TGameActionContextMenu::TYPE_ID)
        showSlotContextMenu(candidates);
    else
        Q_EMIT publishGameAction(pAction);
}

// Arranges the candidates in the menu's order and opens the menu only if an entry remains, so no
// empty menu appears.
void TPlayerInventoryAndStatusController::showSlotContextMenu(const gameactions::TGameActions& candidates)
{
    if (candidates.empty() || !contextMenuControllerInstance)
        return;
    const gameactions::TGameActions entries = gameactions::arrangeContextMenuGameActions(
        candidates, inventoryslots::inventoryContextMenuTypes());
    if (!entries.empty())
        contextMenuControllerInstance->showContextMenuForObject(entries, input::MOUSE_INPUT_AREA_ITEM_SLOT,
                                                                *m_pMouseMapper);
}

void TPlayerInventoryAndStatusController::onSlotEntered(int slot)
{
    // Set before the cursor update below, which reads the hovered slot from this member.
    m_hoveredSlot = slot;
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->onEnterRegion(MOUSE_CURSOR_REGION_CONTAINER);
    updateMouseCursorForCurrentSlot();
}

void TPlayerInventoryAndStatusController::onSlotExited(int slot)
{
    // Entering a neighbour may be reported before leaving the old slot. If slot 5 was entered and
    // the exit of slot 4 comes after it, the 5 must stay.
    if (m_hoveredSlot == slot)
        m_hoveredSlot = -1;
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->onExitRegion(MOUSE_CURSOR_REGION_CONTAINER);
}

// Shows what a left click would do right now, by asking the same mapper as onSlotClicked. Runs on
// entering a slot and after inventory changes.
void TPlayerInventoryAndStatusController::updateMouseCursorForCurrentSlot()
{
    if (m_hoveredSlot < 0 || !m_pGameSession || !mouseCursorControllerInstance)
        return;
    // queryKeyboardModifiers asks for the keys held at this moment, as no input event need have
    // come before this call.
    const auto pAction = m_pMouseMapper
        ? m_pMouseMapper->getGameActionForMouseInput(input::MOUSE_INPUT_AREA_ITEM_SLOT, Qt::LeftButton,
                                                     int(QGuiApplication::queryKeyboardModifiers()),
                                                     slotCandidates(m_hoveredSlot))
        : nullptr;
    mouseCursorControllerInstance->setCursorForRegion(MOUSE_CURSOR_REGION_CONTAINER,
                                                      pAction ? cursorTypeForGameAction(pAction)
                                                              : inventoryslots::INVENTORY_CURSOR_SHAPE_NO_ACTION);
}

void TPlayerInventoryAndStatusController::onSlotStartDrag(int slot, QObject* pSourceItem)
{
    auto* pDragAndDrop = inventoryslots::inventoryDragAndDrop(panelQuickItem());
    if (!pDragAndDrop || !m_pGameSession)
        return;
    // A slot without a move action, such as an empty one, starts no drag. The action found travels
    // with the drag as its data.
    if (auto pMove = findMoveObjectGameAction(slotCandidates(slot), gameactions::TGameActionMoveObject::TYPE_ID))
        pDragAndDrop->startDrag(pSourceItem, pMove);
}

void TPlayerInventoryAndStatusController::onSlotDragDropped(int slot)
{
    auto* pDragAndDrop = inventoryslots::inventoryDragAndDrop(panelQuickItem());
    // The drag data is taken only when a session exists to act on it; null covers a drop without a
    // running drag.
    const auto pMove = pDragAndDrop && m_pGameSession ? pDragAndDrop->takeDragData() : nullptr;
    if (!pMove)
        return;
    // Gives the move its destination. The action came from the drag's source and does not know
    // where it was dropped until now.
    pMove->setExtra(std::make_shared<gameactions::TLocationInventoryGameActionContext>(slot));
    const bool moveAll = m_pClientOptions
        && m_pClientOptions->getBoolOption(config::EClientOption::DragAndDropDefaultActionIsMoveAll);
    // The held keys and the option decide between moving and splitting the stack. A null result
    // means there is nothing to publish yet.
    if (auto pAction = makeMoveOrSplitStackAction(pMove, pDragAndDrop->dropModifiers(), moveAll))
        Q_EMIT publishGameAction(pAction);
}

// Used while the player picks a target, for example for an object to be used on another: the
// slot's object becomes that target if the session offers such an action.
void TPlayerInventoryAndStatusController::onSlotTargetSelected(int slot)
{
    if (auto pTarget = findTargetSelectedGameAction(slotCandidates(slot),
                                                    gameactions::TGameActionTargetSelected::TYPE_ID))
        Q_EMIT publishGameAction(pTarget);
}

// Opens the store inbox as if its slot had been used with "open in new window". If the session
// does not offer that action for position 11, the button has no effect.
void TPlayerInventoryAndStatusController::onStoreInboxButtonClicked()
{
    const gameactions::TGameActions candidates = gameactions::filterGameActionsByTypes(
        slotCandidates(inventoryslots::INVENTORY_STORE_INBOX_POSITION), {inventoryslots::INVENTORY_OPEN_IN_NEW_WINDOW});
    if (!candidates.empty())
        Q_EMIT publishGameAction(candidates.front());
}

}  // namespace marok::gamewindow
