// The player's store requests, each sent as one client message.
#include "store/storeprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_store.pb.h"
#include "protocol/protocolenumconversions.h"
#include "protocol/protocolstructureconversions.h"
#include "store/storestorage.h"

#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace marok::store {

using namespace marok::protobuf::protocol;

namespace {

constexpr int STORE_OPEN_TYPE_SEARCH = 5;
// The largest number a 32-bit field of the wire carries.
constexpr qint64 LARGEST_TRANSFERABLE_AMOUNT = 4294967295LL;

// Sets the two fields that every purchase has. Callers add only what their kind needs, so a new
// kind of purchase starts here and ends in sendPurchase.
GameclientMessageBuyStoreOffer storePurchase(TOfferID offerId, PurchaseDataType kind)
{
    GameclientMessageBuyStoreOffer message;
    message.set_offer_id(offerId);
    message.set_offer_type(kind);
    return message;
}

// Sets the type alone; each event method must add the field that belongs to its type before
// emitting.
GameclientMessageStoreEvent storeEvent(STORE_EVENT_TYPE type)
{
    GameclientMessageStoreEvent message;
    message.set_event_type(type);
    return message;
}

}  // namespace

void TStoreProtocolMessageHandler::openStore(const TStoreOpenParameters& parameters)
{
    // Converted first, so that parameters the protocol cannot carry leave the storage as it was.
    GameclientMessageRequestStoreOffers offers;
    *offers.mutable_open_parameters() = marok::protocol::convertStoreOpenParametersToProtocol(parameters);
    // Categories are requested once and then reused while the storage has them. Their request
    // leaves before the one for the offers, so on a first opening the server sees the category
    // request first.
    if (!m_pStoreStorage->hasCategories()) {
        m_pStoreStorage->clearCategories();
        Q_EMIT sendRequestStoreCategories(GameclientMessageRequestStoreCategories());
    }
    Q_EMIT sendRequestStoreOffers(offers);
    // categoryNameOrSearchText has two meanings, and only for this open type is it a search text.
    // Without the test, opening a category would put its name into the storage as the search.
    if (parameters.openType == STORE_OPEN_TYPE_SEARCH) {
        m_pStoreStorage->setSearchText(parameters.categoryNameOrSearchText);
        m_searchRefreshedAfterPurchase = false;
    }
}

void TStoreProtocolMessageHandler::buyOffer(TOfferID offerId)
{
    sendPurchase(storePurchase(offerId, REGULAR_OFFER));
}

void TStoreProtocolMessageHandler::buyCharacterNameChange(TOfferID offerId, const QString& newName)
{
    GameclientMessageBuyStoreOffer message = storePurchase(offerId, CHARACTER_NAME_CHANGE);
    message.set_new_name(newName.toStdString());
    sendPurchase(message);
}

void TStoreProtocolMessageHandler::buyCharacterWorldTransfer(TOfferID offerId, const QString& worldName)
{
    GameclientMessageBuyStoreOffer message = storePurchase(offerId, CHARACTER_WORLD_CHANGE);
    message.set_world_name(worldName.toStdString());
    sendPurchase(message);
}

void TStoreProtocolMessageHandler::buyMainCharacterChange(TOfferID offerId, const QString& characterName)
{
    GameclientMessageBuyStoreOffer message = storePurchase(offerId, MAIN_CHARACTER_CHANGE);
    message.set_main_character_name(characterName.toStdString());
    sendPurchase(message);
}

// Repeats the offer id with the confirmation kind and no further fields, so details such as a new
// name are not sent again.
void TStoreProtocolMessageHandler::confirmPurchase(TOfferID offerId)
{
    sendPurchase(storePurchase(offerId, CONFIRMATION_NEEDED));
}

void TStoreProtocolMessageHandler::buyHireling(TOfferID offerId, const QString& hirelingName, int sex)
{
    // Rejects other values before a message is built. The choice further down relies on this:
    // whatever is not male there must be female.
    if (sex != HIRELING_SEX_MALE && sex != HIRELING_SEX_FEMALE)
        throw std::runtime_error("unhandled enum value");
    GameclientMessageBuyStoreOffer message = storePurchase(offerId, HIRELING);
    message.set_new_name(hirelingName.toStdString());
    message.set_hireling_sex(sex == HIRELING_SEX_MALE ? CREATURE_SEX_MALE : CREATURE_SEX_FEMALE);
    sendPurchase(message);
}

void TStoreProtocolMessageHandler::buyTournamentTicket(TOfferID offerId, const QString& regionName,
                                                       unsigned char vocationNameIndex,
                                                       const QString& startingLocationName)
{
    GameclientMessageBuyStoreOffer message = storePurchase(offerId, TOURNAMENT_TICKET);
    message.set_region_name(regionName.toStdString());
    // The index is the client's own numbering and has to be converted before the cast to the
    // protocol's enumeration. This happens ahead of sendPurchase, so a conversion that throws
    // sends nothing.
    message.set_vocation(VOCATION(marok::protocol::convertVocationToProtocol(vocationNameIndex)));
    message.set_starting_location_name(startingLocationName.toStdString());
    sendPurchase(message);
}

// Starts the history afresh, unlike requestTransactionHistoryPage, which leaves the stored page
// alone.
void TStoreProtocolMessageHandler::openTransactionHistory(int entriesPerPage)
{
    GameclientMessageOpenTransactionHistory message;
    message.set_entries_per_page(quint32(entriesPerPage));
    Q_EMIT sendOpenTransactionHistory(message);
    // A default page has current page 0, page count 0 and no entries, so the previous history is
    // no longer shown as if it were the answer to this request.
    m_pStoreStorage->setTransactionHistory(TTransactionHistoryPage());
}

void TStoreProtocolMessageHandler::requestTransactionHistoryPage(int entriesPerPage, int page)
{
    GameclientMessageGetTransactionHistory message;
    // Page and entry count must not be negative, as the cast would turn -1 into 4294967295. The
    // page number is sent as given, with no shift between counting from 0 and from 1.
    message.set_page(quint32(page));
    message.set_entries_per_page(quint32(entriesPerPage));
    Q_EMIT sendGetTransactionHistory(message);
}

void TStoreProtocolMessageHandler::transferCredits(const QString& recipient, TStoreCredits amount)
{
    // Tested on the 64-bit amount, before the cast. Cast first, 4294967296 would become 0 and
    // 4294967297 would become a transfer of 1 coin. A refused transfer is only logged; the caller
    // gets no return value to tell it from a sent one.
    if (amount <= 0 || amount > LARGEST_TRANSFERABLE_AMOUNT) {
        qWarning() << "A coin transfer of" << amount << "coins is refused: it must be 1 to"
                   << LARGEST_TRANSFERABLE_AMOUNT;
        return;
    }
    GameclientMessageTransferCurrency message;
    message.set_recipient_name(recipient.toStdString());
    message.set_amount(quint32(amount));
    Q_EMIT sendTransferCurrency(message);
}

void TStoreProtocolMessageHandler::requestOfferDescription(TOfferID offerId)
{
    GameclientMessageGetOfferDescription message;
    message.set_offer_id(offerId);
    Q_EMIT sendGetOfferDescription(message);
}

void TStoreProtocolMessageHandler::sendViewOfferEvent(TOfferID offerId)
{
    GameclientMessageStoreEvent message = storeEvent(STORE_EVENT_TYPE_VIEWOFFER);
    message.set_offer_id(offerId);
    Q_EMIT sendStoreEvent(message);
}

void TStoreProtocolMessageHandler::sendFilterUsedEvent(const QString& filterTag)
{
    GameclientMessageStoreEvent message = storeEvent(STORE_EVENT_TYPE_FILTER_USED);
    message.set_filter_name(filterTag.toStdString());
    Q_EMIT sendStoreEvent(message);
}

void TStoreProtocolMessageHandler::sendSortUsedEvent(int sortOrder)
{
    GameclientMessageStoreEvent message = storeEvent(STORE_EVENT_TYPE_SORT_USED);
    // The cast below accepts any number, so this is what keeps an unknown order off the wire. The
    // range matches checkedStoreSortOrder, and nothing has been emitted when it throws.
    if (sortOrder < 0 || sortOrder > 3)
        throw std::runtime_error("unhandled enum value");
    message.set_sort_order(STORE_SORT_ORDER(sortOrder));
    Q_EMIT sendStoreEvent(message);
}

// Clamps where transferCredits refuses, because a rough duration is still useful: -5 is sent as 0,
// and 5000000000 as 4294967295.
void TStoreProtocolMessageHandler::sendStoreClosedEvent(qint64 openSeconds)
{
    GameclientMessageStoreEvent message = storeEvent(STORE_EVENT_TYPE_STORECLOSED);
    // The wire carries 32 bits; a clock that went backwards counts as no time.
    message.set_closed_value(quint32(std::clamp<qint64>(openSeconds, 0, LARGEST_TRANSFERABLE_AMOUNT)));
    Q_EMIT sendStoreEvent(message);
}

void TStoreProtocolMessageHandler::setStoreDialogOpen(bool open)
{
    m_storeDialogOpen = open;
}

// Records hold the id as quint32 while this takes an int. An id above 2147483647 arrives here as a
// negative number, and the cast restores it: -1 is sent as 4294967295.
void TStoreProtocolMessageHandler::requestTransactionDetails(int transactionId)
{
    GameclientMessageGetTransactionDetails message;
    message.set_transaction_id(quint32(transactionId));
    Q_EMIT sendRequestTransactionDetails(message);
}

// The single way out for purchases and confirmations, so anything that must happen for each of
// them belongs here.
void TStoreProtocolMessageHandler::sendPurchase(const GameclientMessageBuyStoreOffer& message)
{
    Q_EMIT sendBuyStoreOffer(message);
}

}  // namespace marok::store
