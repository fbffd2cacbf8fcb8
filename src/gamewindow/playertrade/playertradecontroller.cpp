/*
 * Shows both sides of a player trade and sends the player's answers to the session's trade
 * handler. The trade storage signals a changed offer, the matching slot rebuilds that side's list
 * of objects, and the change signal makes the view read the list and the name again. Input from
 * the view comes back as a side and a slot index, which is checked against the shown list before
 * it leads to a look, an inspection or a context menu. The handler is fetched from the current
 * session on each use, so nothing here outlives a session change.
 */
#include "gamewindow/playertrade/playertradecontroller.h"

#include "game/igamesession.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "gamewindow/playertrade/playertradeobject.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPlayerTrade, "marok.gamewindow.playertrade")

namespace marok::gamewindow {

namespace {

// Makes one object per entry, with the index as its slot ID: three entries give slots 0, 1 and 2.
// No entry may be skipped, because isShownSlot compares a slot with the size of this list; with
// one left out, slot 2 would be refused.
std::vector<std::unique_ptr<trade::TPlayerTradeObject>> tradeObjectsOf(const trade::TPlayerTradeStorage::TOffer& offer)
{
    std::vector<std::unique_ptr<trade::TPlayerTradeObject>> objects;
    for (std::size_t slot = 0; slot < offer.size(); ++slot) {
        auto pObject = std::make_unique<trade::TPlayerTradeObject>();
        pObject->setSlotID(quint32(slot));
        pObject->setItem(offer[slot]);
        objects.push_back(std::move(pObject));
    }
    return objects;
}

}  // namespace

const char* const TPlayerTradeController::WIDGET_URL = "qrc:/qml/playertrade.qml";

TPlayerTradeController::TPlayerTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine)
{
    publishControllerToItem();
}

TPlayerTradeController::~TPlayerTradeController()
{
    // The lists are emptied before the signals, so that a view reading them in response gets empty
    // lists and no pointers to deleted objects. This has to happen here, while the getters and
    // members still exist.
    m_ownOffer.clear();
    m_counterOffer.clear();
    Q_EMIT ownOfferChanged();
    Q_EMIT counterOfferChanged();
}

std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> TPlayerTradeController::handler() const
{
    return m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr;
}

void TPlayerTradeController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    resetGameSession(pGameSession);
    // Done before looking for the new storage, so that a session without one, or no session, does
    // not leave the previous trade on display.
    m_ownOffer.clear();
    m_counterOffer.clear();
    Q_EMIT ownOfferChanged();
    Q_EMIT counterOfferChanged();
    const auto pHandler = handler();
    const auto pStorage = pHandler ? pHandler->getPlayerTradeStorage() : nullptr;
    if (!pStorage)
        return;
    m_SessionConnections.addConnection(connect(pStorage.get(), &trade::TPlayerTradeStorage::ownOfferChanged, this,
                                               &TPlayerTradeController::onOwnOfferChanged));
    m_SessionConnections.addConnection(connect(pStorage.get(), &trade::TPlayerTradeStorage::counterOfferChanged, this,
                                               &TPlayerTradeController::onCounterOfferChanged));
    // The connections report only later changes, so whatever the storage already holds is fetched
    // once by hand.
    onOwnOfferChanged();
    onCounterOfferChanged();
}

void TPlayerTradeController::onOwnOfferChanged()
{
    const auto pHandler = handler();
    // Without a handler the shown list stays as it is and nothing is signalled; with a handler but
    // no storage the list becomes empty and is signalled.
    if (!pHandler)
        return;
    const auto pStorage = pHandler->getPlayerTradeStorage();
    // The assignment deletes the previous objects, so pointers handed out by getOwnOffer before it
    // are no longer valid. The signal follows at once to have the view fetch the new ones.
    m_ownOffer = pStorage ? tradeObjectsOf(pStorage->getOwnOffer()) : TObjects{};
    Q_EMIT ownOfferChanged();
}

void TPlayerTradeController::onCounterOfferChanged()
{
    const auto pHandler = handler();
    if (!pHandler)
        return;
    const auto pStorage = pHandler->getPlayerTradeStorage();
    m_counterOffer = pStorage ? tradeObjectsOf(pStorage->getCounterOffer()) : TObjects{};
    Q_EMIT counterOfferChanged();
}

// The name has no change signal of its own: the property is read again with ownOfferChanged, as
// the partner's name is with counterOfferChanged. Without a storage a translated placeholder is
// returned.
QString TPlayerTradeController::getOwnName() const
{
    const auto pHandler = handler();
    const auto pStorage = pHandler ? pHandler->getPlayerTradeStorage() : nullptr;
    return pStorage ? pStorage->getOwnName() : qtTrId("dummy_unknown");
}

QString TPlayerTradeController::getTradePartnerName() const
{
    const auto pHandler = handler();
    const auto pStorage = pHandler ? pHandler->getPlayerTradeStorage() : nullptr;
    return pStorage ? pStorage->getPartnerName() : qtTrId("dummy_unknown");
}

// The list holds plain pointers; the objects stay owned by the vector and live until that side is
// next rebuilt or cleared.
QList<QObject*> TPlayerTradeController::asList(const TObjects& objects)
{
    QList<QObject*> list;
    for (const auto& pObject : objects)
        list.append(pObject.get());
    return list;
}

QList<QObject*> TPlayerTradeController::getOwnOffer() const
{
    return asList(m_ownOffer);
}

QList<QObject*> TPlayerTradeController::getCounterOffer() const
{
    return asList(m_counterOffer);
}

// Only passes the answer on. Unlike rejectTrade it does not emit widgetClosed.
void TPlayerTradeController::acceptTrade()
{
    if (const auto pHandler = handler())
        pHandler->acceptTrade();
}

void TPlayerTradeController::rejectTrade()
{
    if (const auto pHandler = handler())
        pHandler->rejectTrade();
    // Emitted even when there is no handler to tell, so that the widget can be closed without a
    // session.
    Q_EMIT widgetClosed();
}

bool TPlayerTradeController::isShownSlot(int side, int slotIndex) const
{
    // A slot outside the shown offer would reach the server as another slot, or as 255.
    const TObjects* pObjects = side == SIDE_OWN ? &m_ownOffer : side == SIDE_COUNTER ? &m_counterOffer : nullptr;
    // With three objects shown, slots 0 to 2 pass, while 3 and -1 are refused; an empty offer
    // refuses every slot.
    if (pObjects != nullptr && slotIndex >= 0 && std::size_t(slotIndex) < pObjects->size())
        return true;
    qCWarning(lcPlayerTrade) << "refused side" << side << "slot" << slotIndex;
    return false;
}

void TPlayerTradeController::look(int side, int slotIndex)
{
    if (!isShownSlot(side, slotIndex))
        return;
    // The check above rules out negative indexes, so the cast keeps the value.
    if (const auto pHandler = handler())
        pHandler->lookAtTradeObject(quint32(slotIndex), side);
}

void TPlayerTradeController::inspect(int side, int slotIndex)
{
    if (!isShownSlot(side, slotIndex))
        return;
    // The inspection dialog answers the action.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionInspectObject>(
        std::make_shared<gameactions::TLocationPlayerTradeGameActionContext>(side, slotIndex)));
}

void TPlayerTradeController::showContextMenu(int side, int slotIndex)
{
    if (!isShownSlot(side, slotIndex))
        return;
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    Q_EMIT pMenu->entriesChanged();
    // The entries copy side and slot, and look and inspect check them again when chosen, since the
    // offer may have shrunk while the menu was open.
    addMenuEntry(*pMenu, qtTrId("context_look"), this, [this, side, slotIndex] { look(side, slotIndex); });
    addMenuEntry(*pMenu, qtTrId("context_inspect_object"), this, [this, side, slotIndex] { inspect(side, slotIndex); });
    pMenu->showContextMenu();
}

void TPlayerTradeController::lookOwnTradeSide(int SlotIndex)
{
    look(SIDE_OWN, SlotIndex);
}

void TPlayerTradeController::lookCounterOfferTradeSide(int SlotIndex)
{
    look(SIDE_COUNTER, SlotIndex);
}

void TPlayerTradeController::showContextMenuOwnTradeSide(int SlotIndex)
{
    showContextMenu(SIDE_OWN, SlotIndex);
}

void TPlayerTradeController::showContextMenuCounterOfferTradeSide(int SlotIndex)
{
    showContextMenu(SIDE_COUNTER, SlotIndex);
}

void TPlayerTradeController::onCloseClicked()
{
    rejectTrade();
}

void TPlayerTradeController::onRequestClose()
{
    rejectTrade();
}

}  // namespace marok::gamewindow
