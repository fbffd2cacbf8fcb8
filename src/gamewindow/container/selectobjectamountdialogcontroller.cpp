/*
 * Holds back a move, stow or retrieve action until the player has chosen an amount. A request
 * arrives through handleGameAction and askForAmount stores its action, while the slot data carries
 * both the object shown and the amount chosen. Confirming writes that amount into the stored
 * action and publishes it; closing in any other way drops it. The pending action, the slot data
 * and the maximum belong together and are cleared together in forgetPendingAction.
 */
#include "gamewindow/container/selectobjectamountdialogcontroller.h"

#include "container/containerprotocolmessagehandler.h"
#include "container/qmlitemslotdata.h"
#include "game/gameactionrouter.h"
#include "game/igamesession.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gameactions/stashactions.h"

#include <QtDebug>

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

namespace selectobjectamount {

using gameactions::IGameAction;
using gameactions::TGameActionMoveObject;
using gameactions::TGameActionStashRetrieve;
using gameactions::TGameActionStashStowStack;

// A context that is null or of another kind gives type 0.
quint16 objectTypeIdOf(const std::shared_ptr<gameactions::IGameActionContext>& pObject)
{
    const auto* pType = dynamic_cast<const gameactions::TObjectApperanceTypeGameActionContext*>(pObject.get());
    return pType != nullptr ? pType->getAppearanceTypeId() : 0;
}

// The largest amount the action's field carries: moves and stows send one byte.
quint32 amountFieldLimit(const IGameAction& action)
{
    return action.getType() == TGameActionStashRetrieve::TYPE_ID ? std::numeric_limits<quint32>::max() : 255u;
}

// Casts to the width of the action's own field. The amount must already lie within
// amountFieldLimit, otherwise a stow of 300 would be cut to 44.
void writeAmount(IGameAction& action, quint32 amount)
{
    if (auto* pMove = dynamic_cast<TGameActionMoveObject*>(&action))
        pMove->setCount(static_cast<int>(amount));
    else if (auto* pStow = dynamic_cast<TGameActionStashStowStack*>(&action))
        pStow->setCount(static_cast<quint8>(amount));
    else if (auto* pRetrieve = dynamic_cast<TGameActionStashRetrieve*>(&action))
        pRetrieve->setCount(amount);
}

// A null action counts as no stash action, so callers may pass the pending action unchecked.
bool isStashAction(const std::shared_ptr<IGameAction>& pAction)
{
    return pAction
        && (pAction->getType() == TGameActionStashStowStack::TYPE_ID
            || pAction->getType() == TGameActionStashRetrieve::TYPE_ID);
}

}  // namespace selectobjectamount

const char* const TSelectObjectAmountDialogController::DIALOG_URL = "qrc:/qml/SelectObjectAmountDialog.qml";

TSelectObjectAmountDialogController::TSelectObjectAmountDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

TSelectObjectAmountDialogController::~TSelectObjectAmountDialogController()
{
    m_sessionConnections.disconnectAll();
}

void TSelectObjectAmountDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Closed first, so that an action asked for in the old session can't be confirmed in the new
    // one.
    closeDialog();
    m_sessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr;
    if (pHandler)
        m_sessionConnections.addConnection(
            connect(pHandler.get(), &container::TContainerProtocolMessageHandler::requestCloseStashDialog, this,
                    &TSelectObjectAmountDialogController::onStashNoLongerAvailable));
}

void TSelectObjectAmountDialogController::createDialogItem()
{
    createDialogItemFromUrl(QUrl(QString::fromLatin1(DIALOG_URL)));
}

// With nothing pending the type is 0, which matches neither stash action, so the text for a move
// is used. The same holds for message().
QString TSelectObjectAmountDialogController::caption() const
{
    const int type = m_pPendingAction ? m_pPendingAction->getType() : 0;
    if (type == gameactions::TGameActionStashStowStack::TYPE_ID)
        return qtTrId("selectamount_stow_caption");
    if (type == gameactions::TGameActionStashRetrieve::TYPE_ID)
        return qtTrId("selectamount_retrieve_caption");
    return qtTrId("selectamount_move_caption");
}

QString TSelectObjectAmountDialogController::message() const
{
    const int type = m_pPendingAction ? m_pPendingAction->getType() : 0;
    QString verb = qtTrId("selectamount_move");
    if (type == gameactions::TGameActionStashStowStack::TYPE_ID)
        verb = qtTrId("selectamount_stow");
    else if (type == gameactions::TGameActionStashRetrieve::TYPE_ID)
        verb = qtTrId("selectamount_retrieve");
    return qtTrId("selectamount_set_desired_number").arg(verb);
}

QObject* TSelectObjectAmountDialogController::slotData() const
{
    return m_pSlotData.get();
}

// Reads 0 when no object is shown, and also for a negative count, which would otherwise become a
// huge unsigned number.
uint TSelectObjectAmountDialogController::currentAmount() const
{
    return m_pSlotData ? static_cast<uint>(std::max(m_pSlotData->getCount(), 0)) : 0;
}

// Unpacks the action wrapped in one of the three dialog requests and hands it on with its object
// type and its count as the upper bound. Requests without a wrapped action and actions of other
// types are ignored.
void TSelectObjectAmountDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case gameactions::TGameActionShowSplitStackDialog::TYPE_ID: {
        const auto* pShow = dynamic_cast<const gameactions::TGameActionShowSplitStackDialog*>(pGameAction.get());
        const auto pMove = pShow != nullptr ? pShow->getMove() : nullptr;
        if (!pMove)
            return;
        // A dropped stack of one never asks, but the router may bring anything.
        askForAmount(pMove, selectobjectamount::objectTypeIdOf(pMove->getTarget()),
                     static_cast<quint32>(std::max(pMove->getCount(), 0)));
        break;
    }
    case gameactions::TGameActionStashOpenStowStackDialog::TYPE_ID: {
        const auto* pOpen = dynamic_cast<const gameactions::TGameActionStashOpenStowStackDialog*>(pGameAction.get());
        const auto pStow = pOpen != nullptr ? pOpen->getStowStack() : nullptr;
        if (pStow)
            askForAmount(pStow, selectobjectamount::objectTypeIdOf(pStow->getObject()), pStow->getCount());
        break;
    }
    case gameactions::TGameActionStashOpenRetrieveDialog::TYPE_ID: {
        const auto* pOpen = dynamic_cast<const gameactions::TGameActionStashOpenRetrieveDialog*>(pGameAction.get());
        const auto pRetrieve = pOpen != nullptr ? pOpen->getRetrieve() : nullptr;
        if (pRetrieve)
            askForAmount(pRetrieve, static_cast<quint16>(pRetrieve->getObjectTypeId()), pRetrieve->getCount());
        break;
    }
    default:
        break;
    }
}

// Decides whether a question is needed. An amount of 0 is dropped, and a stow or retrieve of 1 is
// published at once since there is nothing to choose. A move of 1 still opens the dialog. The
// action must not be null.
void TSelectObjectAmountDialogController::askForAmount(std::shared_ptr<gameactions::IGameAction> pAction,
                                                       quint16 typeId, quint32 amount)
{
    if (amount == 0)
        return;
    if (amount == 1 && pAction->getType() != gameactions::TGameActionMoveObject::TYPE_ID) {
        Q_EMIT publishGameAction(std::move(pAction));
        return;
    }
    // Stored before showForObject, which reads the pending action's type to find the limit. A
    // request that was still waiting is replaced.
    m_pPendingAction = std::move(pAction);
    showForObject(typeId, amount);
}

void TSelectObjectAmountDialogController::showForObject(quint16 typeId, quint32 amount)
{
    // The slot data counts in a signed 32-bit number, so even a retrieve is held to 2147483647.
    // For a stow of 300 the limit is 255, and so m_maxAmount becomes 255.
    const quint32 limit = std::min<quint32>(selectobjectamount::amountFieldLimit(*m_pPendingAction),
                                            std::numeric_limits<qint32>::max());
    m_maxAmount = std::min(amount, limit);
    m_pSlotData = std::make_unique<container::TQMLItemSlotData>();
    m_pSlotData->setTypeIDs(typeId, typeId);
    // The dialog starts at the largest amount allowed.
    m_pSlotData->setCount(static_cast<qint32>(m_maxAmount));
    Q_EMIT dialogDataChanged();
    Q_EMIT currentAmountChanged();
    try {
        createDialogItem();
    } catch (const std::exception& error) {
        // Without a dialog nobody could confirm or cancel, so the stored action is dropped instead
        // of being left pending.
        qWarning() << "The amount dialog could not be shown:" << error.what();
        forgetPendingAction();
        return;
    }
    showDialog();
}

// Keeps the amount between 1 and the maximum: with a maximum of 100, 0 becomes 1 and 500 becomes
// 100. An unchanged amount emits nothing, which stops a view that writes the value back from
// looping.
void TSelectObjectAmountDialogController::setCurrentAmount(uint NewAmount)
{
    // A maximum of 0 would also give clamp an upper bound below its lower one, which is undefined.
    if (!m_pSlotData || m_maxAmount == 0)
        return;
    const auto amount = static_cast<qint32>(std::clamp<uint>(NewAmount, 1, m_maxAmount));
    if (amount == m_pSlotData->getCount())
        return;
    m_pSlotData->setCount(amount);
    Q_EMIT currentAmountChanged();
}

void TSelectObjectAmountDialogController::okButtonClicked()
{
    if (m_pPendingAction && m_pSlotData) {
        // Written before closing, because closeDialog clears the slot data and currentAmount()
        // would then be 0.
        selectobjectamount::writeAmount(*m_pPendingAction, currentAmount());
        // The dialog is gone before the action goes, so that a new request may open it again.
        auto pAction = std::exchange(m_pPendingAction, nullptr);
        // The action has already been moved out, so the clearing done in here can't discard it.
        closeDialog();
        Q_EMIT publishGameAction(std::move(pAction));
        return;
    }
    closeDialog();
}

void TSelectObjectAmountDialogController::cancelButtonClicked()
{
    closeDialog();
}

// Closing also forgets the request, so cancelling, a change of session and a stash that is no
// longer available all end without publishing the action.
void TSelectObjectAmountDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    forgetPendingAction();
}

void TSelectObjectAmountDialogController::forgetPendingAction()
{
    // Noted before the members are cleared. A second close finds nothing to clear and emits no
    // signals.
    const bool hadData = m_pSlotData != nullptr || m_maxAmount != 0;
    m_pPendingAction.reset();
    m_maxAmount = 0;
    // The view may still read it until it is gone.
    if (m_pSlotData)
        m_pSlotData.release()->deleteLater();
    // Emitted after the reset, so a view that reads again gets a null slot and amount 0 before the
    // old object is deleted.
    if (hadData) {
        Q_EMIT dialogDataChanged();
        Q_EMIT currentAmountChanged();
    }
}

// Ends a waiting stow or retrieve; a pending move doesn't depend on the stash and stays open.
void TSelectObjectAmountDialogController::onStashNoLongerAvailable()
{
    if (selectobjectamount::isStashAction(m_pPendingAction))
        closeDialog();
}

std::unique_ptr<TSelectObjectAmountDialogPart> createSelectObjectAmountDialogPart(const TFeaturePartContext& context)
{
    auto pPart = std::make_unique<TSelectObjectAmountDialogPart>(
        std::make_unique<TSelectObjectAmountDialogController>(context.pEngine, context.pDialogPlaceholder));
    // The controller is connected both ways: as a handler it receives the requests to open the
    // dialog, as a publisher it sends the finished action back. Without a router the part is still
    // returned, but unconnected.
    if (context.pGameActionRouter != nullptr) {
        context.pGameActionRouter->connectGameActionPublisher(&pPart->controller());
        context.pGameActionRouter->connectGameActionHandler(&pPart->controller());
    }
    return pPart;
}

}  // namespace marok::gamewindow
