// The houses' share of the cyclopedia handler: its requests and the replies that fill the
// houses storage.
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"

#include "cyclopedia/housesstorage.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

namespace marok::cyclopedia {

namespace cyclopediahousereplies {

using namespace marok::protobuf::protocol;

// Keeps the lowest 8 bits, for storage setters that take a byte where the message field is wider.
// Values up to 255 pass unchanged; 300 would become 44.
quint8 lowByte(quint32 value)
{
    return static_cast<quint8>(value);
}

// Writes one house of a reply into the storage. The availability is set for any state; the state
// then decides which further setters run. An unknown state changes nothing beyond the
// availability.
void storeHouse(THousesStorage& houses, const HouseData& house)
{
    const THouseID houseId = house.house_id();
    houses.setHouseAvailable(houseId, house.is_rentable());
    switch (house.state()) {
    case HOUSE_STATE_AUCTIONED: {
        const QString bidder = QString::fromStdString(house.highest_bidder_name());
        // The highest bid counts only together with a bidder: with an empty name 0 is stored,
        // whatever amount the message holds. The own limit works alike, as it is taken over when
        // own_limit_set is true and is 0 otherwise.
        houses.setHouseAuctioned(houseId, bidder, house.own_limit_set() ? 1 : 0, lowByte(house.bid_disabled_reason()),
                                 house.auction_end(), bidder.isEmpty() ? 0 : static_cast<qint64>(house.highest_bid()),
                                 house.own_limit_set() ? static_cast<qint64>(house.own_bid_limit()) : 0);
        return;
    }
    case HOUSE_STATE_UNOCCUPIED:
        houses.setHouseUnoccupied(houseId);
        return;
    // These three states have a renter in common, so they leave the switch and share the code
    // below, while the other cases return from within it.
    case HOUSE_STATE_RENTED:
    case HOUSE_STATE_TRANSFERPENDING:
    case HOUSE_STATE_MOVEOUTPENDING:
        break;
    default:
        return;
    }
    // The reasons that block moving out or transferring are taken over for the player's own house;
    // for someone else's house both are stored as 0.
    const bool own = house.is_own_house();
    houses.setHouseRented(houseId, QString::fromStdString(house.renter_name()), house.paid_until(), own ? 1 : 0,
                          own ? lowByte(house.move_out_disabled_reason()) : 0,
                          own ? lowByte(house.transfer_disabled_reason()) : 0);
    // A pending transfer or move-out is stored on top of the rented data, so setHouseRented has to
    // come first. A house in the plain rented state is finished at this point.
    if (house.state() == HOUSE_STATE_TRANSFERPENDING) {
        houses.setHouseTransferPending(
            houseId, static_cast<int>(house.transfer_time()), QString::fromStdString(house.new_owner_name()),
            house.new_owner_accepted() ? 1 : 0, static_cast<qint64>(house.transfer_price()),
            house.is_offered_to_me() ? 1 : 0, lowByte(house.accept_transfer_disabled_reason()),
            lowByte(house.reject_transfer_disabled_reason()), lowByte(house.cancel_transfer_disabled_reason()));
    } else if (house.state() == HOUSE_STATE_MOVEOUTPENDING) {
        houses.setHouseMoveOutPending(houseId, static_cast<int>(house.move_out_time()),
                                      lowByte(house.cancel_move_out_disabled_reason()));
    }
}

// Starts a request with the two fields that the house actions share; callers add gold, date or
// name as needed. The action is cast by number, so EHouseAction and the protocol's HouseAction
// must keep equal values: a new action needs the same number in both.
GameclientMessageCyclopediaHouseAction houseAction(EHouseAction action, THouseID houseId)
{
    GameclientMessageCyclopediaHouseAction message;
    message.set_action(static_cast<HouseAction>(action));
    message.set_house_id(houseId);
    return message;
}

}  // namespace cyclopediahousereplies

// Replaces the previous observer. A null pointer switches the notification off, because the static
// data handler tests it before calling.
void TCyclopediaProtocolMessageHandler::setStaticHouseDataObserver(std::shared_ptr<IStaticHouseDataObserver> pObserver)
{
    m_pStaticHouseDataObserver = std::move(pObserver);
}

// Stores the counts, the limits and the list markers, and then tells the observer.
void TCyclopediaProtocolMessageHandler::handleCyclopediaStaticHouseDataMessage(
    const marok::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData& Message)
{
    using cyclopediahousereplies::lowByte;
    m_pHousesStorage->setCharacterHousesInfo(static_cast<int>(Message.bid_reference_time()),
                                             lowByte(Message.general_count()), lowByte(Message.house_count()),
                                             lowByte(Message.guildhall_count()));
    m_pHousesStorage->setHousesLimits(lowByte(Message.general_limit()), lowByte(Message.house_limit()),
                                      lowByte(Message.guildhall_limit()));
    // Primary houses get marker 0 and secondary ones marker 1. The secondary list runs last, so
    // for an id in both lists the final call passes 1.
    for (const quint32 houseId : Message.primary_house_ids())
        m_pHousesStorage->setHouseListMarker(houseId, 0);
    for (const quint32 houseId : Message.secondary_house_ids())
        m_pHousesStorage->setHouseListMarker(houseId, 1);
    // Called once everything above is stored, since the observer receives the storage itself and
    // may read any of it at once.
    if (m_pStaticHouseDataObserver)
        m_pStaticHouseDataObserver->onStaticHouseDataReceived(*m_pHousesStorage);
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaCurrentHouseDataMessage(
    const marok::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData& Message)
{
    // An empty reply returns before beginHouseUpdate, so it neither opens an update nor touches
    // the houses already stored.
    if (Message.houses_size() == 0)
        return;
    // All houses of a reply are stored between this call and endHouseUpdate, which makes them one
    // update. A new early exit in between would leave the update open.
    m_pHousesStorage->beginHouseUpdate();
    for (const auto& house : Message.houses())
        cyclopediahousereplies::storeHouse(*m_pHousesStorage, house);
    m_pHousesStorage->endHouseUpdate();
}

// Stores nothing and hands the outcome on to the dialog. The action is cast back by number, the
// reverse of the cast in houseAction.
void TCyclopediaProtocolMessageHandler::handleCyclopediaHouseActionResulMessage(
    const marok::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult& Message)
{
    Q_EMIT requestHouseActionResultDialog(Message.house_id(), static_cast<EHouseAction>(Message.action()),
                                          Message.error_code(), Message.has_been_outbidden());
}

void TCyclopediaProtocolMessageHandler::handleLoginSuccessMessage(
    const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message)
{
    // Turns a percentage into a factor: 150 becomes 1.5. With a tournament type of 0 the factor is
    // 1.0 and the percentage in the message is ignored.
    m_pHousesStorage->setRentAdjustment(
        Message.world_tournament_type() != 0 ? Message.tournament_cyclopedia_percent() * 0.01 : 1.0);
}

// Asks for the houses of one town, or for the player's own houses if the town is the translated
// "my houses" entry.
void TCyclopediaProtocolMessageHandler::requestHouseData(const QString& town)
{
    // Built by hand and not with houseAction, because this request names a town and has no house
    // id to set.
    marok::protobuf::protocol::GameclientMessageCyclopediaHouseAction message;
    message.set_action(marok::protobuf::protocol::HOUSE_ACTION_REQUESTHOUSEDATA);
    // The comparison is with the translated text, so the caller must pass the entry as it is shown
    // in the current language; upper and lower case do not matter. That entry is no town, so an
    // empty name is sent in its place.
    const bool ownHouses = town.compare(qtTrId("houses_my_houses_town_name"), Qt::CaseInsensitive) == 0;
    message.set_town_name(ownHouses ? std::string() : town.toStdString());
    Q_EMIT sendCyclopediaHouseAction(message);
}

void TCyclopediaProtocolMessageHandler::requestHouseBid(THouseID houseId, quint64 amount)
{
    auto message = cyclopediahousereplies::houseAction(HouseActionBid, houseId);
    message.set_gold_amount(amount);
    Q_EMIT sendCyclopediaHouseAction(message);
}

void TCyclopediaProtocolMessageHandler::requestHouseMoveOut(THouseID houseId, quint32 time)
{
    auto message = cyclopediahousereplies::houseAction(HouseActionMoveOut, houseId);
    message.set_date(time);
    Q_EMIT sendCyclopediaHouseAction(message);
}

// Reuses the gold field of a bid for the price and the date field of a move-out for the time, and
// adds the name of the new owner.
void TCyclopediaProtocolMessageHandler::requestHouseTransfer(THouseID houseId, quint32 time, const QString& character,
                                                             quint64 price)
{
    auto message = cyclopediahousereplies::houseAction(HouseActionTransfer, houseId);
    message.set_gold_amount(price);
    message.set_date(time);
    message.set_new_owner_name(character.toStdString());
    Q_EMIT sendCyclopediaHouseAction(message);
}

// Sends an action that needs nothing but the house. Bids, move-outs and transfers have methods of
// their own because this one leaves amount, date and name unset.
void TCyclopediaProtocolMessageHandler::requestHouseAction(EHouseAction action, THouseID houseId)
{
    Q_EMIT sendCyclopediaHouseAction(cyclopediahousereplies::houseAction(action, houseId));
}

void TCyclopediaProtocolMessageHandler::requestCancelHouseMoveOut(THouseID houseId)
{
    requestHouseAction(HouseActionCancelMoveOut, houseId);
}

// Cancelling, accepting and rejecting all concern a pending transfer. Such a house is stored with
// a separate disabled reason for each of the three.
void TCyclopediaProtocolMessageHandler::requestCancelHouseTransfer(THouseID houseId)
{
    requestHouseAction(HouseActionCancelTransfer, houseId);
}

void TCyclopediaProtocolMessageHandler::requestAcceptHouseTransfer(THouseID houseId)
{
    requestHouseAction(HouseActionAcceptTransfer, houseId);
}

void TCyclopediaProtocolMessageHandler::requestRejectHouseTransfer(THouseID houseId)
{
    requestHouseAction(HouseActionRejectTransfer, houseId);
}

}  // namespace marok::cyclopedia
