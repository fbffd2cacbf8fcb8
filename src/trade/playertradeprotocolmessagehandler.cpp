/*
 * Translates between the player trade's storage and its protocol messages. Player actions become
 * messages handed out through the send signals, and server messages fill or clear the storage and
 * ask for the widget to open or close. Slot indices tie the two directions together: offerObjects
 * keeps the message's order, and the look and inspect requests name an object by that index and
 * its side.
 */
#include "trade/playertradeprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "trade/playertradestorage.h"
#include "trade/tradeobjects.h"

#include <stdexcept>

namespace marok::trade {

namespace playertradeprotocolmessagehandler_detail {
marok::protobuf::protocol::TRADE_SIDE playerTradeSide(int side)
{
    // Checked because the cast below would let any integer into a message.
    if (!marok::protobuf::protocol::TRADE_SIDE_IsValid(side))
        throw std::runtime_error("unhandled enum value");
    return marok::protobuf::protocol::TRADE_SIDE(side);
}
}  // namespace playertradeprotocolmessagehandler_detail

// The storage must not be null, as rejectTrade and the server message handlers use it without a
// check.
TPlayerTradeProtocolMessageHandler::TPlayerTradeProtocolMessageHandler(
    std::shared_ptr<TPlayerTradeStorage> pPlayerTradeStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pPlayerTradeStorage(std::move(pPlayerTradeStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TPlayerTradeProtocolMessageHandler::~TPlayerTradeProtocolMessageHandler() = default;

void TPlayerTradeProtocolMessageHandler::acceptTrade()
{
    // The storage stays as it is; the trade ends here only with the server's close message.
    Q_EMIT sendAcceptTrade(marok::protobuf::protocol::GameclientMessageAcceptTrade());
}

void TPlayerTradeProtocolMessageHandler::rejectTrade()
{
    Q_EMIT sendRejectTrade(marok::protobuf::protocol::GameclientMessageRejectTrade());
    m_pPlayerTradeStorage->clearTrade();
}

void TPlayerTradeProtocolMessageHandler::lookAtTradeObject(quint32 slotIndex, int side)
{
    marok::protobuf::protocol::GameclientMessageLookTrade message;
    // The side is converted before the emit, so a throw leaves nothing sent.
    message.set_side(playertradeprotocolmessagehandler_detail::playerTradeSide(side));
    message.set_index(slotIndex);
    Q_EMIT sendLookTrade(message);
}

void TPlayerTradeProtocolMessageHandler::inspectTradeObject(quint32 slotIndex, int side)
{
    marok::protobuf::protocol::GameclientMessageInspectObject message;
    message.set_trade_side(playertradeprotocolmessagehandler_detail::playerTradeSide(side));
    // The location type tells the server to read the side and index as a place in a trade.
    message.set_location_type(marok::protobuf::protocol::LOCATION_IDENTIFIER_SAFE_TRADE);
    message.set_trade_index(slotIndex);
    Q_EMIT sendInspectObject(message);
}

// Appends one element for each object of the message, whatever createTradeObject returns, so that
// positions match the server's slots. The definition stands in this source file, which suffices as
// long as only the two offer handlers below use it.
template <typename Message>
std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> TPlayerTradeProtocolMessageHandler::offerObjects(
    const Message& message) const
{
    std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> objects;
    objects.reserve(size_t(message.objects_size()));
    for (const auto& instance : message.objects())
        objects.push_back(createTradeObject(m_pAppearanceInstanceFactory.get(), m_pClockService.get(), instance));
    return objects;
}

void TPlayerTradeProtocolMessageHandler::handleOwnOfferMessage(
    const marok::protobuf::protocol::GameserverMessageOwnOffer& Message)
{
    // The storage is filled before the widget is requested, so the widget finds the offer when it
    // opens. This also drops any counter offer, so the partner's offer has to be handled after the
    // own one.
    m_pPlayerTradeStorage->setOwnOffer(QString::fromStdString(Message.player_name()), offerObjects(Message));
    Q_EMIT requestOpenPlayerTradeWidget();
}

void TPlayerTradeProtocolMessageHandler::handleCounterOfferMessage(
    const marok::protobuf::protocol::GameserverMessageCounterOffer& Message)
{
    m_pPlayerTradeStorage->setCounterOffer(QString::fromStdString(Message.player_name()), offerObjects(Message));
}

void TPlayerTradeProtocolMessageHandler::handleCloseTradeMessage(
    const marok::protobuf::protocol::GameserverMessageCloseTrade&)
{
    // Listeners connected directly still see both offers here, since the clearing follows. After
    // rejectTrade the storage is already empty and clearing it again changes nothing.
    Q_EMIT requestClosePlayerTradeWidget();
    m_pPlayerTradeStorage->clearTrade();
}

}  // namespace marok::trade
