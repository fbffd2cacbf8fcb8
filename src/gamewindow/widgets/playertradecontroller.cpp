/*
 * Mirrors the session's trade storage into two lists of QML objects, one for each side of the
 * trade. A change signal of the storage makes the matching slot reread name and offer, rebuild its
 * list and announce it; both slots also run once when a session connects. Accepting, looking and
 * rejecting go the other way, through the session's protocol message handler. A missing handler or
 * storage leaves the lists empty and the requests unsent.
 */
#include "gamewindow/widgets/playertradecontroller.h"

#include "game/igamesession.h"
#include "gamewindow/playertrade/playertradeobject.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPlayerTrade, "marok.gamewindow.playertrade")

namespace marok::gamewindow {

namespace {

// Builds one object per slot, whatever the slot holds, so an object's place in the vector equals
// its slot number: an offer of 3 slots gives the slot IDs 0, 1 and 2. lookAtObject relies on this
// when it checks an index against the vector's size.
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
    : TContentOptionsWidgetController(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
                                      TWidgetContentOptionsAccess{})
{
    publishControllerToItem();
}

TPlayerTradeController::~TPlayerTradeController() = default;

void TPlayerTradeController::onGameSessionConnected()
{
    const auto pHandler = m_pGameSession->getPlayerTradeProtocolMessageHandler();
    const auto pStorage = pHandler ? pHandler->getPlayerTradeStorage() : nullptr;
    if (pStorage) {
        m_SessionConnections.addConnection(connect(pStorage.get(), &trade::TPlayerTradeStorage::ownOfferChanged, this,
                                                   &TPlayerTradeController::onOwnOfferChanged));
        m_SessionConnections.addConnection(connect(pStorage.get(), &trade::TPlayerTradeStorage::counterOfferChanged,
                                                   this, &TPlayerTradeController::onCounterOfferChanged));
    }
    // Both run even without a storage, to clear what an earlier session left; with one, they show
    // offers it held before the signals were connected.
    onOwnOfferChanged();
    onCounterOfferChanged();
}

void TPlayerTradeController::onOwnOfferChanged()
{
    // A gap anywhere in the chain of session, handler and storage ends in an empty name and an
    // empty offer, not in stale ones.
    const auto pHandler = m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr;
    const auto pStorage = pHandler ? pHandler->getPlayerTradeStorage() : nullptr;
    m_ownName = pStorage ? pStorage->getOwnName() : QString();
    m_ownOffer = pStorage ? tradeObjectsOf(pStorage->getOwnOffer()) : TObjects{};
    // Name and offer share this signal, so both are set before it goes out and a binding reads a
    // matching pair.
    Q_EMIT ownOfferChanged();
}

void TPlayerTradeController::onCounterOfferChanged()
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr;
    const auto pStorage = pHandler ? pHandler->getPlayerTradeStorage() : nullptr;
    m_counterName = pStorage ? pStorage->getPartnerName() : QString();
    m_counterOffer = pStorage ? tradeObjectsOf(pStorage->getCounterOffer()) : TObjects{};
    Q_EMIT counterOfferChanged();
}

// The list only lends the pointers; the vector keeps owning the objects. They last until the next
// change of that side replaces the vector, so a caller must neither delete nor keep them.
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

void TPlayerTradeController::acceptTrade()
{
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getPlayerTradeProtocolMessageHandler())
        pHandler->acceptTrade();
}

void TPlayerTradeController::lookAtObject(int Side, int SlotIndex)
{
    // A slot outside the shown offer would reach the server as another slot, or as 255.
    const TObjects* pObjects = Side == SIDE_OWN ? &m_ownOffer : Side == SIDE_COUNTER ? &m_counterOffer : nullptr;
    // With 3 shown slots, 0 to 2 pass while -1 and 3 are refused, as is a Side that is neither
    // constant, which leaves pObjects null. An empty offer refuses every slot.
    if (pObjects == nullptr || SlotIndex < 0 || std::size_t(SlotIndex) >= pObjects->size()) {
        qCWarning(lcPlayerTrade) << "refused a look at side" << Side << "slot" << SlotIndex;
        return;
    }
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getPlayerTradeProtocolMessageHandler())
        pHandler->lookAtTradeObject(quint32(SlotIndex), Side);
}

void TPlayerTradeController::onRequestClose()
{
    // Closing the widget rejects the trade; the server's close message follows.
    if (m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getPlayerTradeProtocolMessageHandler())
            pHandler->rejectTrade();
    }
    // The base's handling runs in either case, with or without a session to reject the trade in.
    TContentOptionsWidgetController::onRequestClose();
}

}  // namespace marok::gamewindow
