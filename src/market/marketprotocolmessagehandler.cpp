/*
 * Translates between the market's protobuf messages and the records the client keeps. Incoming
 * messages are converted by the helper functions and written into the shared TMarketStorage, or
 * turned into a request signal for the dialog. The player's requests run the other way: a request
 * fills a message and emits it as a send signal, and sending changes nothing in the storage.
 * Conversion is finished before the first storage call, so an exception thrown on the way cannot
 * leave half an update behind.
 */
#include "market/marketprotocolmessagehandler.h"

#include "market/marketstorage.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/shared_forge.pb.h"
#include "protobuf/protocol/shared_market.pb.h"

#include <stdexcept>

namespace marok::market {

namespace marketprotocolmessagehandler {

using namespace marok::protobuf::protocol;

// The one mode handleMessageMessage reacts to; texts of other modes pass without effect.
constexpr int MARKET_MESSAGE_MODE = 42;

// Narrows the wire fields to the widths of the market records and keeps "no tier" apart from "tier
// 0" through has_tier(). Offers, details, object counts and browse answers all get their item
// through here, so their keys stay comparable.
TMarketBrowseKey browseKeyOf(const AppearanceTypeUpgradeable& objectType)
{
    return TMarketBrowseKey{quint16(objectType.type_id()), objectType.has_tier(), quint8(objectType.tier())};
}

// The counterpart of browseKeyOf. The tier field is left unset for an item without one, because
// setting it to 0 would make has_tier() true and name a different item.
void setObjectType(AppearanceTypeUpgradeable& objectType, quint16 typeId, bool hasTier, quint8 tier)
{
    objectType.set_type_id(typeId);
    if (hasTier)
        objectType.set_tier(tier);
}

// Both halves must go out together, since offers ending in the same second differ only in the
// counter.
void setOfferId(MarketOfferID& offerId, quint32 terminationTimestamp, quint32 uniqueIdentifier)
{
    offerId.set_timestamp(terminationTimestamp);
    offerId.set_counter(uniqueIdentifier);
}

// A missing state means the offer still runs. Any state that is present must be one of the three
// end states; another number throws and so ends the conversion of the whole message.
quint8 offerStateOf(const MarketOffer& offer)
{
    if (!offer.has_state())
        return MARKET_OFFER_STATE_ACTIVE;
    switch (int(offer.state())) {
    case MARKET_OFFER_CANCELLED:
        return MARKET_OFFER_STATE_CANCELLED;
    case MARKET_OFFER_EXPIRED:
        return MARKET_OFFER_STATE_EXPIRED;
    case MARKET_OFFER_EXECUTED:
        return MARKET_OFFER_STATE_EXECUTED;
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

// The kind comes from the caller because the side is told by which list of the message holds the
// offer, not by a field read from the offer. Offers with amount 0 are kept here: the storage needs
// them to see which known offers to remove.
std::vector<TMarketOffer> convertOffers(const google::protobuf::RepeatedPtrField<MarketOffer>& offers, qint32 kind)
{
    std::vector<TMarketOffer> converted;
    converted.reserve(std::size_t(offers.size()));
    for (const MarketOffer& offer : offers) {
        TMarketOffer record;
        record.terminationTimestamp = offer.offer_id().timestamp();
        record.terminationTimestampUniqueIdentifier = offer.offer_id().counter();
        record.offerKind = kind;
        const TMarketBrowseKey item = browseKeyOf(offer.object_type());
        record.appearanceTypeId = item.appearanceTypeId;
        record.hasTier = item.hasTier;
        record.tier = item.tier;
        record.amount = offer.amount();
        record.piecePrice = offer.piece_price();
        record.state = offerStateOf(offer);
        // Without a name in the message the record keeps its empty default.
        if (offer.has_character_name())
            record.characterName = QString::fromStdString(offer.character_name());
        converted.push_back(std::move(record));
    }
    return converted;
}

// Copies the days in message order; the TMarketStatistics constructor then computes the summary
// from them.
TMarketStatistics convertStatistics(
    const google::protobuf::RepeatedPtrField<MarketTransactionStatisticsForOneDay>& days)
{
    std::vector<TMarketDayStatistics> converted;
    converted.reserve(std::size_t(days.size()));
    // The braces fill TMarketDayStatistics by position, lowest price before highest. Both are
    // quint64, so swapping them would still compile and give wrong extremes.
    for (const MarketTransactionStatisticsForOneDay& day : days)
        converted.push_back(
            TMarketDayStatistics{day.transactions(), day.total_price(), day.lowest_price(), day.highest_price()});
    return TMarketStatistics(std::move(converted));
}

// An attribute's place in this list is its index in the result: armor is 0, attack 1, tier 21.
// Whoever reads the texts by index depends on that order.
std::array<QString, MARKET_ITEM_ATTRIBUTE_COUNT> convertAttributes(const MarketAssetInfo& info)
{
    // Pointers avoid copying the strings and stay valid while info lives. The list must fill all
    // 22 places: with fewer entries the rest would be null pointers, which the loop below
    // dereferences.
    const std::array<const std::string*, MARKET_ITEM_ATTRIBUTE_COUNT> fields{&info.armor(),
                                                                             &info.attack(),
                                                                             &info.capacity(),
                                                                             &info.defence(),
                                                                             &info.description(),
                                                                             &info.expires_after(),
                                                                             &info.protection(),
                                                                             &info.minimum_level(),
                                                                             &info.minimum_magic_level(),
                                                                             &info.vocations(),
                                                                             &info.spell(),
                                                                             &info.skill_boost(),
                                                                             &info.charges(),
                                                                             &info.weapon_type(),
                                                                             &info.weight(),
                                                                             &info.imbuement_slots(),
                                                                             &info.magic_shield_capacity(),
                                                                             &info.cleave(),
                                                                             &info.damage_reflection(),
                                                                             &info.maximum_range_bonus(),
                                                                             &info.classification(),
                                                                             &info.tier()};
    std::array<QString, MARKET_ITEM_ATTRIBUTE_COUNT> texts;
    for (std::size_t index = 0; index < fields.size(); ++index)
        texts[index] = QString::fromStdString(*fields[index]);
    return texts;
}

}  // namespace marketprotocolmessagehandler

namespace mph = marketprotocolmessagehandler;
using namespace marok::protobuf::protocol;

// The storage must not be null, as the enter, detail and browse handlers use it unchecked.
TMarketProtocolMessageHandler::TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pMarketStorage,
                                                             QObject* pParent)
    : QObject(pParent)
    , m_pMarketStorage(std::move(pMarketStorage))
{
}

TMarketProtocolMessageHandler::~TMarketProtocolMessageHandler() = default;

// Only sends the question. A browse message that arrives later is filed under the object type it
// carries itself, not under what was asked for here.
void TMarketProtocolMessageHandler::browseObject(quint16 typeId, bool hasTier, quint8 tier)
{
    if (typeId == 0)
        return;
    GameclientMessageMarketBrowse message;
    message.set_browse_type(SINGLE_OBJECT);
    mph::setObjectType(*message.mutable_object_type(), typeId, hasTier, tier);
    Q_EMIT sendMarketBrowse(message);
}

// The browse type alone selects the list, so no object type is set.
void TMarketProtocolMessageHandler::browseOwnOffers()
{
    GameclientMessageMarketBrowse message;
    message.set_browse_type(ACTIVE_OFFER);
    Q_EMIT sendMarketBrowse(message);
}

// EXPIRED_OFFER is also the type handleMarketBrowseMessage files as history, whose offers may be
// cancelled or executed as well as expired.
void TMarketProtocolMessageHandler::browseHistory()
{
    GameclientMessageMarketBrowse message;
    message.set_browse_type(EXPIRED_OFFER);
    Q_EMIT sendMarketBrowse(message);
}

// Does not close the dialog; that request is emitted when the server's leave message is handled.
void TMarketProtocolMessageHandler::leaveMarket()
{
    Q_EMIT sendMarketLeave(GameclientMessageMarketLeave());
}

// The stored offer stays until a browse message brings it with amount 0 or replaces its list.
void TMarketProtocolMessageHandler::cancelOffer(quint32 terminationTimestamp,
                                                quint32 terminationTimestampUniqueIdentifier)
{
    GameclientMessageMarketCancel message;
    mph::setOfferId(*message.mutable_offer(), terminationTimestamp, terminationTimestampUniqueIdentifier);
    Q_EMIT sendMarketCancel(message);
}

// The amount is sent as given, and the stored offer keeps its old amount until the server reports
// a new one.
void TMarketProtocolMessageHandler::acceptOffer(quint32 terminationTimestamp,
                                                quint32 terminationTimestampUniqueIdentifier, quint32 amount)
{
    GameclientMessageMarketAccept message;
    mph::setOfferId(*message.mutable_offer(), terminationTimestamp, terminationTimestampUniqueIdentifier);
    message.set_amount(amount);
    Q_EMIT sendMarketAccept(message);
}

// The price is per piece, not for the whole offer. Amount and price go out unchanged; the limits
// are worked out by the storage's getMaximumOfferAmount.
void TMarketProtocolMessageHandler::createOffer(qint32 offerKind, quint16 typeId, bool hasTier, quint8 tier,
                                                quint32 amount, quint64 piecePrice, bool anonymous)
{
    GameclientMessageMarketCreate message;
    message.set_offer_kind(offerKind != MARKET_OFFER_KIND_BUY ? OFFER_TYPE_SELL : OFFER_TYPE_BUY);
    mph::setObjectType(*message.mutable_object_type(), typeId, hasTier, tier);
    message.set_amount(amount);
    message.set_piece_price(piecePrice);
    message.set_anonymous(anonymous);
    Q_EMIT sendMarketCreate(message);
}

// Fills the storage first and asks for the dialog last, so a slot that runs directly on the
// request already finds the new counts.
void TMarketProtocolMessageHandler::handleMarketEnterMessage(const GameserverMessageMarketEnter& MarketEnterMessage)
{
    marok::container::TObjectCountStorage::TObjectCounts counts;
    for (const UpgradeableAppearanceTypeAndCount& entry : MarketEnterMessage.object_counts()) {
        const TMarketBrowseKey item = mph::browseKeyOf(entry.object());
        // An item without a tier is counted under tier 0, the same key the storage looks up for
        // it. If two entries share a key, the later count replaces the earlier one; they are not
        // added.
        counts[marok::container::TObjectCountKey{item.appearanceTypeId, item.hasTier ? item.tier : quint8(0)}] =
            entry.count();
    }
    m_pMarketStorage->setActiveOfferCount(TActiveOfferCount(MarketEnterMessage.active_offer_count()));
    m_pMarketStorage->setObjectCounts(counts);
    Q_EMIT requestOpenMarketDialog();
}

// Starts from an empty record, so nothing of the item shown before carries over. Without a details
// block the 22 texts stay empty, while the statistics are still taken.
void TMarketProtocolMessageHandler::handleMarketDetailMessage(const GameserverMessageMarketDetail& MarketDetailMessage)
{
    TMarketItemDetails details;
    const TMarketBrowseKey item = mph::browseKeyOf(MarketDetailMessage.object_type());
    details.appearanceTypeId = item.appearanceTypeId;
    details.hasTier = item.hasTier;
    details.tier = item.tier;
    if (MarketDetailMessage.has_details())
        details.attributes = mph::convertAttributes(MarketDetailMessage.details());
    details.buyStatistics = mph::convertStatistics(MarketDetailMessage.buy_statistics());
    details.sellStatistics = mph::convertStatistics(MarketDetailMessage.sell_statistics());
    m_pMarketStorage->setItemDetails(details);
}

// The stored offers and counts are kept; only the dialog is asked to close.
void TMarketProtocolMessageHandler::handleMarketLeaveMessage(const GameserverMessageMarketLeave&)
{
    Q_EMIT requestCloseMarketDialog();
}

void TMarketProtocolMessageHandler::handleMarketBrowseMessage(const GameserverMessageMarketBrowse& MarketBrowseMessage)
{
    // Both sides are converted before anything is stored, so a bad offer leaves the storage as it was.
    const TMarketOfferList offers{mph::convertOffers(MarketBrowseMessage.buy_offers(), MARKET_OFFER_KIND_BUY),
                                  mph::convertOffers(MarketBrowseMessage.sell_offers(), MARKET_OFFER_KIND_SELL)};
    // The object type is read for SINGLE_OBJECT only, as the other two lists do not belong to one
    // item.
    switch (int(MarketBrowseMessage.browse_type())) {
    case SINGLE_OBJECT:
        m_pMarketStorage->setMarketOffers(mph::browseKeyOf(MarketBrowseMessage.object_type()), offers);
        break;
    case ACTIVE_OFFER:
        m_pMarketStorage->setMarketOwnOffers(offers);
        break;
    case EXPIRED_OFFER:
        m_pMarketStorage->setMarketHistory(offers);
        break;
    // A browse type not listed above is ignored without an error, though its offers have already
    // been converted and could have thrown.
    default:
        break;
    }
}

void TMarketProtocolMessageHandler::handleMessageMessage(const GameserverMessageMessage& MessageMessage)
{
    if (int(MessageMessage.mode()) == mph::MARKET_MESSAGE_MODE)
        Q_EMIT requestMarketMessageDialog(QString::fromStdString(MessageMessage.text()));
}

}  // namespace marok::market
