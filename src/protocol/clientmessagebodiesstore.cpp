// The client bodies of one feature group: Store and currency, market, cyclopedia, bestiary and bosstiary.
#include "protocol/clientbodywritergroups.h"

#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"

#include <QString>

#include <limits>

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

using TMessage = google::protobuf::MessageLite;

// An enumeration value as its wire byte. A value the enumeration does not know (only possible
// when a caller bypassed the generated setters' checks) has no byte: the message is refused
// rather than sent with a kind the server would misread.
template <typename Enum>
quint32 enumByte(Enum value, bool (*isValid)(int), const char* fieldName)
{
    // The generated validity functions take a plain int, so the value is converted once and that
    // number is used for the check, the error text and the result.
    const int number = static_cast<int>(value);
    // A declared value can still miss the byte range, since protobuf enumerations are 32 bits
    // wide. A declared 300 would pass the first test but is refused by the last, where a plain
    // cast to a byte would turn it into 44.
    if (!isValid(number) || number < 0 || number > std::numeric_limits<quint8>::max()) {
        // The field name fills the first placeholder and the number the second, giving for
        // instance "StoreEvent.event_type value 300 has no wire byte". The name is there for the
        // error text only and plays no part in the check.
        throw TClientMessageEncodingError(
            QStringLiteral("%1 value %2 has no wire byte").arg(QLatin1String(fieldName)).arg(number).toStdString());
    }
    return static_cast<quint32>(number);
}

// ---- Store and currency ----

void writeRequestStoreOffers(TClientBodyWriter& body, const TMessage& message)
{
    // A reference into the message, not a copy, so it holds as long as the message does. If the
    // parameters were never set, protobuf hands out the default instance and the fields read as
    // defaults.
    const StoreOpenParameters& parameters =
        clientBodyAs<GameclientMessageRequestStoreOffers>(message).open_parameters();
    // The open type leads because it tells the reader which deep link data, if any, comes next.
    body.u8(enumByte(parameters.open_type(), &STORE_OPEN_TYPE_IsValid, "StoreOpenParameters.open_type"));
    // The generated oneof accessors read as their default while another member is set.
    switch (parameters.open_type()) {
    case STORE_CATEGORY_DEEPLINK:
        body.u8(enumByte(parameters.category_deeplink(), &STORE_CATEGORY_DEEPLINK_TYPE_IsValid,
                         "StoreOpenParameters.category_deeplink"));
        break;
    // Two texts go out, category and then filter. An unset filter is still written as an empty
    // text so that the sort order behind it stays in place.
    case STORE_CATEGORY_NAME_DEEPLINK:
        body.text(parameters.store_category_and_filter().category_name());
        body.text(parameters.store_category_and_filter().filter_name());
        break;
    case STORE_OFFER_DEEPLINK:
        body.u8(enumByte(parameters.offer_deeplink(), &STORE_OFFER_DEEPLINK_TYPE_IsValid,
                         "StoreOpenParameters.offer_deeplink"));
        break;
    // A 32-bit offer id, while the plain offer deep link above sends an enumeration byte.
    case STORE_OFFERID_DEEPLINK:
        body.u32(parameters.offer_id());
        break;
    case STORE_OFFER_NAME_SEARCH_DEEPLINK:
        body.text(parameters.search_text());
        break;
    // Open types without deep link data go straight on to the sort order.
    default:
        break;
    }
    // Sort order and source close the message for every open type, so they stand after the switch.
    // A case that returned early would cut them off.
    body.u8(enumByte(parameters.sort_order(), &STORE_SORT_ORDER_IsValid, "StoreOpenParameters.sort_order"));
    body.u8(
        enumByte(parameters.deeplink_source(), &STORE_DEEPLINK_SOURCE_IsValid, "StoreOpenParameters.deeplink_source"));
}

void writeBuyStoreOffer(TClientBodyWriter& body, const TMessage& message)
{
    const auto& buy = clientBodyAs<GameclientMessageBuyStoreOffer>(message);
    body.u32(buy.offer_id());
    // Offer id and purchase type are common to all purchases. The type then selects which extra
    // details follow.
    body.u8(enumByte(buy.offer_type(), &PurchaseDataType_IsValid, "BuyStoreOffer.offer_type"));
    switch (buy.offer_type()) {
    case CHARACTER_NAME_CHANGE:
        body.text(buy.new_name());
        break;
    case CHARACTER_WORLD_CHANGE:
        body.text(buy.world_name());
        break;
    // Shares the new name field with the character name change, and adds the sex behind it.
    case HIRELING:
        body.text(buy.new_name());
        // An unset sex reads as the enumeration's first value, male.
        body.u8(enumByte(buy.hireling_sex(), &CREATURE_SEX_IsValid, "BuyStoreOffer.hireling_sex"));
        break;
    case MAIN_CHARACTER_CHANGE:
        body.text(buy.main_character_name());
        break;
    // Region, vocation and starting location must keep this order, since the vocation byte sits
    // between two texts of variable length.
    case TOURNAMENT_TICKET:
        body.text(buy.region_name());
        body.u8(enumByte(buy.vocation(), &VOCATION_IsValid, "BuyStoreOffer.vocation"));
        body.text(buy.starting_location_name());
        break;
    // A purchase that needs no details is complete after its type byte.
    default:
        break;
    }
}

void writeOpenTransactionHistory(TClientBodyWriter& body, const TMessage& message)
{
    // Opening the history sends just the page size, with no page number.
    body.u8(clientBodyAs<GameclientMessageOpenTransactionHistory>(message).entries_per_page());
}

void writeGetTransactionHistory(TClientBodyWriter& body, const TMessage& message)
{
    const auto& history = clientBodyAs<GameclientMessageGetTransactionHistory>(message);
    // The page number has 32 bits and the page size one byte. Opening the history above sends the
    // size alone, so the two messages cannot share a layout.
    body.u32(history.page());
    body.u8(history.entries_per_page());
}

void writeGetTransactionDetails(TClientBodyWriter& body, const TMessage& message)
{
    body.u32(clientBodyAs<GameclientMessageGetTransactionDetails>(message).transaction_id());
}

void writeGetOfferDescription(TClientBodyWriter& body, const TMessage& message)
{
    body.u32(clientBodyAs<GameclientMessageGetOfferDescription>(message).offer_id());
}

void writeStoreEvent(TClientBodyWriter& body, const TMessage& message)
{
    const auto& event = clientBodyAs<GameclientMessageStoreEvent>(message);
    body.u8(enumByte(event.event_type(), &STORE_EVENT_TYPE_IsValid, "StoreEvent.event_type"));
    // The event type picks the single value that follows: an offer id, a filter name, a sort order
    // byte or the closing value. Fields that belong to other events are not sent.
    switch (event.event_type()) {
    case STORE_EVENT_TYPE_VIEWOFFER:
        body.u32(event.offer_id());
        break;
    case STORE_EVENT_TYPE_FILTER_USED:
        body.text(event.filter_name());
        break;
    // The sort order is checked against the same enumeration as when offers are requested, so both
    // messages use the same byte for the same order.
    case STORE_EVENT_TYPE_SORT_USED:
        body.u8(enumByte(event.sort_order(), &STORE_SORT_ORDER_IsValid, "StoreEvent.sort_order"));
        break;
    case STORE_EVENT_TYPE_STORECLOSED:
        body.u32(event.closed_value());
        break;
    // Other events carry no value and end after the type byte.
    default:
        break;
    }
}

void writeTransferCurrency(TClientBodyWriter& body, const TMessage& message)
{
    const auto& transfer = clientBodyAs<GameclientMessageTransferCurrency>(message);
    // The recipient is given by name and not by id; the amount follows the text.
    body.text(transfer.recipient_name());
    body.u32(transfer.amount());
}

void writeRequestResourceBalance(TClientBodyWriter& body, const TMessage& message)
{
    body.u8(enumByte(clientBodyAs<GameclientMessageRequestResourceBalance>(message).resource_type(),
                     &ResourceType_IsValid, "RequestResourceBalance.resource_type"));
}

// ---- Market ----

// The u16 type id, followed by the tier byte only for objects that have tiers.
void writeUpgradeableType(TClientBodyWriter& body, const AppearanceTypeUpgradeable& objectType)
{
    body.u16(objectType.type_id());
    // Tests whether the caller set a tier, not whether it is above zero. A tier set to 0 gives
    // three bytes, an unset one gives two.
    if (objectType.has_tier())
        body.u8(objectType.tier());
}

void writeMarketOfferId(TClientBodyWriter& body, const MarketOfferID& offer)
{
    // Timestamp and counter together identify an offer, so both go out, in this order. Cancelling
    // and accepting share this helper and therefore name an offer in the same way.
    body.u32(offer.timestamp());
    body.u16(offer.counter());
}

void writeMarketBrowse(TClientBodyWriter& body, const TMessage& message)
{
    const auto& browse = clientBodyAs<GameclientMessageMarketBrowse>(message);
    body.u8(enumByte(browse.browse_type(), &MarketBrowseType_IsValid, "MarketBrowse.browse_type"));
    // Browsing one object needs to know which one. The other browse types are fully described by
    // their own byte, and an object type set for them is ignored.
    if (browse.browse_type() == SINGLE_OBJECT)
        writeUpgradeableType(body, browse.object_type());
}

void writeMarketCreate(TClientBodyWriter& body, const TMessage& message)
{
    const auto& create = clientBodyAs<GameclientMessageMarketCreate>(message);
    body.u8(enumByte(create.offer_kind(), &OFFER_TYPE_IsValid, "MarketCreate.offer_kind"));
    // The tier may or may not be present, so amount, price and flag start one byte later for a
    // tiered object.
    writeUpgradeableType(body, create.object_type());
    body.u16(create.amount());
    // The price is for one piece, not for the whole amount, and is sent with 64 bits.
    body.u64(create.piece_price());
    body.boolean(create.anonymous());
}

void writeMarketCancel(TClientBodyWriter& body, const TMessage& message)
{
    writeMarketOfferId(body, clientBodyAs<GameclientMessageMarketCancel>(message).offer());
}

void writeMarketAccept(TClientBodyWriter& body, const TMessage& message)
{
    const auto& accept = clientBodyAs<GameclientMessageMarketAccept>(message);
    // The same six identifying bytes as when cancelling, followed by how many pieces to take.
    writeMarketOfferId(body, accept.offer());
    body.u16(accept.amount());
}

// ---- Cyclopedia, bestiary and bosstiary ----

void writeOpenMonsterCyclopediaMonsters(TClientBodyWriter& body, const TMessage& message)
{
    const auto& open = clientBodyAs<GameclientMessageOpenMonsterCyclopediaMonsters>(message);
    body.u8(enumByte(open.search_type(), &MONSTER_SEARCH_IsValid, "OpenMonsterCyclopediaMonsters.search_type"));
    // A search by classification sends a name, a search by race sends a counted list of ids. Other
    // search types have no criteria.
    switch (open.search_type()) {
    case MONSTER_SEARCH_CLASSIFICATION:
        body.text(open.classification_name());
        break;
    case MONSTER_SEARCH_RACEID:
        // The count precedes the ids. Three races give a count of 3 and then three 16-bit ids; an
        // empty list gives a count of 0.
        body.count16(open.race_ids_size());
        for (const quint32 raceId : open.race_ids())
            body.u16(raceId);
        break;
    default:
        break;
    }
}

void writeOpenMonsterCyclopediaRace(TClientBodyWriter& body, const TMessage& message)
{
    body.u16(clientBodyAs<GameclientMessageOpenMonsterCyclopediaRace>(message).race_id());
}

void writeMonsterBonusEffectAction(TClientBodyWriter& body, const TMessage& message)
{
    const auto& action = clientBodyAs<GameclientMessageMonsterBonusEffectAction>(message);
    // The effect's id comes before the action here, unlike most messages in this file, where the
    // selecting byte leads its details.
    body.u8(action.bonus_effect_id());
    body.u8(enumByte(action.action(), &BONUS_EFFECT_ACTION_IsValid, "MonsterBonusEffectAction.action"));
    // Assigning ties the effect to a race, so the race id follows. With any other action a race id
    // set by the caller is left out.
    if (action.action() == BONUS_EFFECT_ACTION_ASSIGN)
        body.u16(action.race_id());
}

void writeOpenCyclopediaCharacterInfo(TClientBodyWriter& body, const TMessage& message)
{
    const auto& open = clientBodyAs<GameclientMessageOpenCyclopediaCharacterInfo>(message);
    body.u32(open.character_id());
    body.u8(enumByte(open.data_type(), &CharacterInfoData_IsValid, "OpenCyclopediaCharacterInfo.data_type"));
    // Deaths and kills are lists read in pages, so page size and page number follow, size first.
    // The other data types stop after the type byte.
    if (open.data_type() == CHARACTERINFO_DATA_DEATHS || open.data_type() == CHARACTERINFO_DATA_KILLS) {
        body.u16(open.entries_per_page());
        body.u16(open.page());
    }
}

// The action byte is not a field: it follows from which area the message names.
constexpr quint32 CyclopediaMapActionResetViewpoints = 0;
// These two numbers go on the wire, so they may not be renumbered freely.
constexpr quint32 CyclopediaMapActionDonateArea = 1;

void writeCyclopediaMapAction(TClientBodyWriter& body, const TMessage& message)
{
    const auto& action = clientBodyAs<GameclientMessageCyclopediaMapAction>(message);
    // Presence is what counts, so an area id explicitly set to 0 still selects this action. The
    // reset is tested first, and the chain writes at most one action.
    if (action.has_reset_area_id()) {
        body.u8(CyclopediaMapActionResetViewpoints);
        body.u16(action.reset_area_id());
    } else if (action.has_donation_area_id()) {
        // A donation also states its amount, written behind the area id with 32 bits.
        body.u8(CyclopediaMapActionDonateArea);
        body.u16(action.donation_area_id());
        body.u32(static_cast<quint32>(action.donation_amount()));
    }
}

void writeEditBossSlot(TClientBodyWriter& body, const TMessage& message)
{
    const auto& edit = clientBodyAs<GameclientMessageEditBossSlot>(message);
    // The slot comes first and then the boss, whose race id takes 32 bits here as in the podium
    // configuration below, but 16 bits for races elsewhere in this file.
    body.u8(edit.slot());
    body.u32(edit.boss_race_id());
}

void writeSetBossConfiguration(TClientBodyWriter& body, const TMessage& message)
{
    const auto& configure = clientBodyAs<GameclientMessageSetBossConfiguration>(message);
    const ShowOffSocketConfiguration& podium = configure.podium_configuration();
    // Podium and target are nested messages. Protobuf returns default instances for those that
    // were not set, so the fields below then go out as zeros or false and the layout keeps its
    // length.
    const ShowOffSocketTarget& target = podium.target();
    body.u32(configure.boss_race_id());
    // The target is spelled out as coordinate, type id and stack position. The height takes one
    // byte, while x and y take two each.
    body.u16(target.coordinate().x());
    body.u16(target.coordinate().y());
    body.u8(target.coordinate().z());
    body.u16(target.type_id());
    body.u8(target.stack_position());
    // The direction is the one checked value here. It is tested after the target has been written,
    // so a refusal leaves a partly filled body behind.
    body.u8(enumByte(podium.direction(), &CREATURE_DIRECTION_IsValid, "SetBossConfiguration.direction"));
    body.boolean(podium.show_socket());
    body.boolean(podium.show_outfit());
}

}  // namespace

// Connects each message type of this group with its writer, which is otherwise not visible outside
// this source. The type in an entry must be the one its writer casts to, because the common
// function signature hides a mismatch from the compiler.
TClientBodyWriterEntries storeMarketAndCyclopediaClientBodyWriters()
{
    return {
        clientBodyEntry<GameclientMessageRequestStoreOffers>(&writeRequestStoreOffers),
        clientBodyEntry<GameclientMessageBuyStoreOffer>(&writeBuyStoreOffer),
        clientBodyEntry<GameclientMessageOpenTransactionHistory>(&writeOpenTransactionHistory),
        clientBodyEntry<GameclientMessageGetTransactionHistory>(&writeGetTransactionHistory),
        clientBodyEntry<GameclientMessageGetTransactionDetails>(&writeGetTransactionDetails),
        clientBodyEntry<GameclientMessageGetOfferDescription>(&writeGetOfferDescription),
        clientBodyEntry<GameclientMessageStoreEvent>(&writeStoreEvent),
        clientBodyEntry<GameclientMessageTransferCurrency>(&writeTransferCurrency),
        clientBodyEntry<GameclientMessageRequestResourceBalance>(&writeRequestResourceBalance),
        clientBodyEntry<GameclientMessageMarketBrowse>(&writeMarketBrowse),
        clientBodyEntry<GameclientMessageMarketCreate>(&writeMarketCreate),
        clientBodyEntry<GameclientMessageMarketCancel>(&writeMarketCancel),
        clientBodyEntry<GameclientMessageMarketAccept>(&writeMarketAccept),
        clientBodyEntry<GameclientMessageOpenMonsterCyclopediaMonsters>(&writeOpenMonsterCyclopediaMonsters),
        clientBodyEntry<GameclientMessageOpenMonsterCyclopediaRace>(&writeOpenMonsterCyclopediaRace),
        clientBodyEntry<GameclientMessageMonsterBonusEffectAction>(&writeMonsterBonusEffectAction),
        clientBodyEntry<GameclientMessageOpenCyclopediaCharacterInfo>(&writeOpenCyclopediaCharacterInfo),
        clientBodyEntry<GameclientMessageCyclopediaMapAction>(&writeCyclopediaMapAction),
        clientBodyEntry<GameclientMessageEditBossSlot>(&writeEditBossSlot),
        clientBodyEntry<GameclientMessageSetBossConfiguration>(&writeSetBossConfiguration),
    };
}

}  // namespace marok::protocol
