// Bodies of the in-game store: balances, categories, offer pages, purchase data and the
// transaction history.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/gameserver_resource_type.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_store_purchase.pb.h"
#include "protobuf/protocol/shared_creature_enums.pb.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// The resource types whose balance is a signed 32-bit value instead of an unsigned 64-bit one.
constexpr quint8 MONSTER_BONUS_EFFECT_POINTS = 30;
constexpr quint8 NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT = 60;
constexpr quint8 UNSPENT_SKILL_POINTS = 80;

// The purchase types that carry extra data after the type byte in parseRequestPurchaseData; any
// other type ends the body there.
constexpr quint8 CHARACTER_WORLD_CHANGE_PURCHASE = 2;
constexpr quint8 MAIN_CHARACTER_CHANGE_PURCHASE = 4;
constexpr quint8 TOURNAMENT_TICKET_PURCHASE = 5;
constexpr quint8 CONFIRMATION_NEEDED_PURCHASE = 6;

// The one highlight state after which a sale end and a base price follow in a quantity
// configuration.
constexpr quint8 SALE_OFFER_STATE = 2;

// The two pages whose offers are followed by more items, compared with the decoded name.
const char HOME_CATEGORY[] = "Home";
const char SEARCH_CATEGORY[] = "Search";

// Smallest wire sizes of the listed elements, for checking counts against the bytes left.
constexpr quint64 STORE_MIN_STRING_BYTES = 2;
// Name 2, state 1, image count 1 and parent name 2 make 6 bytes, with both strings empty and no
// images.
constexpr quint64 STORE_MIN_CATEGORY_BYTES = 2 + 1 + 1 + 2;
// In wire order: name, configuration count, visualisation kind, try-on, text, popularity, date,
// configuration flag and product count, 16 bytes in all. The lists count as empty, so a field
// added to readStoreOffer has to be added here too.
constexpr quint64 STORE_MIN_OFFER_BYTES = 2 + 1 + 1 + 1 + 2 + 2 + 4 + 1 + 2;
// Offer id, quantity, price, currency, disabled flag and state make 13 bytes; disabled reasons and
// sale values come on top only when present.
constexpr quint64 MIN_QUANTITY_CONFIGURATION_BYTES = 4 + 2 + 4 + 1 + 1 + 1;
// An empty name and a visualisation kind that brings no payload.
constexpr quint64 MIN_PRODUCT_BYTES = 2 + 1;
// An empty image name, then the open type, sort order and source bytes that
// readStoreOpenParameters reads for every open type.
constexpr quint64 MIN_FEATURED_OFFER_BYTES = 2 + 3;
// World name 2, two flags and the PvP type make 5.
constexpr quint64 MIN_TARGET_WORLD_BYTES = 2 + 1 + 1 + 1;
// Three strings of at least 2 bytes each and a 16-bit level make 8.
constexpr quint64 MIN_MAIN_CHARACTER_BYTES = 2 + 2 + 2 + 2;
// In wire order: id, timestamp, type, amount, currency, description and details flag, 17 bytes in
// all.
constexpr quint64 MIN_TRANSACTION_BYTES = 4 + 4 + 1 + 4 + 1 + 2 + 1;

}  // namespace

void TProtobufServerMessageTranslator::parseCreditBalance(GameserverMessageCreditBalance& message)
{
    const bool valid = m_cursor.readBool();
    message.set_balance_valid(valid);
    // An invalid balance ends the body after the flag. The balance message is then left absent, so
    // a reader can tell it from a balance of zero.
    if (!valid)
        return;
    ShopCreditBalance* pBalance = message.mutable_shop_credit_balance();
    // The four values are read as unsigned and reinterpreted as signed, so 0xFFFFFFFF becomes -1.
    pBalance->set_total_balance(static_cast<qint32>(m_cursor.readUInt32()));
    pBalance->set_confirmed_balance(static_cast<qint32>(m_cursor.readUInt32()));
    pBalance->set_reserved_coins(static_cast<qint32>(m_cursor.readUInt32()));
    pBalance->set_tournament_coin_balance(static_cast<qint32>(m_cursor.readUInt32()));
}

void TProtobufServerMessageTranslator::parseUpdatingShopBalance(GameserverMessageUpdatingShopBalance& message)
{
    // The wire carries the opposite flag.
    message.set_updating(!m_cursor.readBool());
}

void TProtobufServerMessageTranslator::parseOfferDescription(GameserverMessageOfferDescription& message)
{
    message.set_offer_id(m_cursor.readUInt32());
    m_cursor.readStringAsUtf8(*message.mutable_description());
}

void TProtobufServerMessageTranslator::parseResourceBalance(GameserverMessageResourceBalance& message)
{
    const quint8 resourceType = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageResourceBalance::set_resource_type, &ResourceType_IsValid, resourceType,
                   "ResourceBalance.resource_type");
    // The type decides the width and the field: type 30 reads 4 bytes into points, type 1 reads 8
    // bytes into balance. The raw byte is tested, so a type outside the enumeration also takes the
    // 8-byte path. A new 32-bit type needs its own case, or the read would take 4 bytes too many.
    switch (resourceType) {
    case MONSTER_BONUS_EFFECT_POINTS:
    case NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT:
    case UNSPENT_SKILL_POINTS:
        message.set_points(m_cursor.readInt32());
        break;
    default:
        message.set_balance(m_cursor.readUInt64());
        break;
    }
}

void TProtobufServerMessageTranslator::parseStoreCategories(GameserverMessageStoreCategories& message)
{
    const quint16 count = m_cursor.readUInt16();
    // 100 categories need at least 600 bytes left; the check comes before the first one is added.
    ensureCountFits(count, STORE_MIN_CATEGORY_BYTES);
    for (quint16 i = 0; i < count; ++i) {
        StoreCategory* pCategory = message.add_categories();
        m_cursor.readStringAsUtf8(*pCategory->mutable_name());
        setCheckedEnum(*pCategory, &StoreCategory::set_state, &STORE_OFFER_STATE_IsValid, m_cursor.readUInt8(),
                       "StoreCategory.state");
        const quint8 imageCount = m_cursor.readUInt8();
        // Each category has its own image list, checked again here because the outer check assumed
        // it to be empty.
        ensureCountFits(imageCount, STORE_MIN_STRING_BYTES);
        for (quint8 image = 0; image < imageCount; ++image)
            m_cursor.readStringAsUtf8(*pCategory->add_image_identifiers());
        // The parent's name is read even for a category without one; it is then simply an empty
        // string.
        m_cursor.readStringAsUtf8(*pCategory->mutable_parent_category());
    }
}

void TProtobufServerMessageTranslator::parseStoreOffers(GameserverMessageStoreOffers& message)
{
    // The name has to be stored first, since it decides at the end which data follows the offers.
    m_cursor.readStringAsUtf8(*message.mutable_category_name());
    const quint32 preselectedOfferId = m_cursor.readUInt32();
    // An id of 0 means that no offer is preselected, and the field stays unset.
    if (preselectedOfferId != 0)
        message.set_preselected_offer_id(preselectedOfferId);
    setCheckedEnum(message, &GameserverMessageStoreOffers::set_sort_order, &STORE_SORT_ORDER_IsValid,
                   m_cursor.readUInt8(), "StoreOffers.sort_order");
    const quint8 filterCount = m_cursor.readUInt8();
    ensureCountFits(filterCount, STORE_MIN_STRING_BYTES);
    for (quint8 i = 0; i < filterCount; ++i)
        m_cursor.readStringAsUtf8(*message.add_filter_tags());
    m_cursor.readStringAsUtf8(*message.mutable_active_filter_tag());
    // The reasons are listed here as texts, once for the page; the quantity configurations of the
    // offers carry 16-bit numbers in their own lists.
    const quint16 reasonCount = m_cursor.readUInt16();
    ensureCountFits(reasonCount, STORE_MIN_STRING_BYTES);
    for (quint16 i = 0; i < reasonCount; ++i)
        m_cursor.readStringAsUtf8(*message.add_disabled_reasons());
    const quint16 offerCount = m_cursor.readUInt16();
    ensureCountFits(offerCount, STORE_MIN_OFFER_BYTES);
    // Reserving comes after the count check, so the space asked for is limited by the bytes really
    // left: the largest count, 65535, passes only with 1048560 bytes still to read.
    message.mutable_offers()->Reserve(offerCount);
    for (quint16 i = 0; i < offerCount; ++i)
        readStoreOffer(*message.add_offers());

    // What follows the offers is not announced by a flag or a count; only the page's name tells.
    // The comparison is exact, including upper and lower case, and any other page ends with its
    // offers.
    if (message.category_name() == HOME_CATEGORY) {
        const quint8 featuredCount = m_cursor.readUInt8();
        ensureCountFits(featuredCount, MIN_FEATURED_OFFER_BYTES);
        for (quint8 i = 0; i < featuredCount; ++i) {
            StoreFeaturedOffer* pFeatured = message.add_featured_offers();
            m_cursor.readStringAsUtf8(*pFeatured->mutable_image_identifier());
            readStoreOpenParameters(*pFeatured->mutable_open_parameters());
        }
        // The display time follows the list even when it holds no featured offers.
        message.set_display_time_per_feature(m_cursor.readUInt8());
    } else if (message.category_name() == SEARCH_CATEGORY) {
        message.set_more_results_available(m_cursor.readBool());
    }
}

// Reads one offer, whose length depends on three nested parts: the quantity configurations, its
// own visualisation and the products, each product having a visualisation as well. None of them
// states its size in bytes, so a misread in one shifts everything after it, including the next
// offers of the page.
void TProtobufServerMessageTranslator::readStoreOffer(StoreOffer& offer)
{
    m_cursor.readStringAsUtf8(*offer.mutable_name());
    const quint8 configurationCount = m_cursor.readUInt8();
    ensureCountFits(configurationCount, MIN_QUANTITY_CONFIGURATION_BYTES);
    // At most 255 entries are reserved, as the count is a single byte.
    offer.mutable_store_offer_quantity_configurations()->Reserve(configurationCount);
    for (quint8 i = 0; i < configurationCount; ++i)
        readStoreOfferQuantityConfiguration(*offer.add_store_offer_quantity_configurations());
    readStoreVisualisation(*offer.mutable_visualisation());
    setCheckedEnum(offer, &StoreOffer::set_try_on, &STORE_TRY_ON_IsValid, m_cursor.readUInt8(), "StoreOffer.try_on");
    m_cursor.readStringAsUtf8(*offer.mutable_offer_text());
    offer.set_popularity(m_cursor.readUInt16());
    offer.set_date(m_cursor.readUInt32());
    offer.set_needs_user_configuration(m_cursor.readBool());
    // The product count has 16 bits, while the configuration count above has 8.
    const quint16 productCount = m_cursor.readUInt16();
    ensureCountFits(productCount, MIN_PRODUCT_BYTES);
    offer.mutable_store_products()->Reserve(productCount);
    for (quint16 i = 0; i < productCount; ++i) {
        StoreProduct* pProduct = offer.add_store_products();
        m_cursor.readStringAsUtf8(*pProduct->mutable_name());
        readStoreVisualisation(*pProduct->mutable_visualisation());
    }
}

// Takes 13 bytes for a plain entry, 21 for one on sale, and 18 for one that is disabled for two
// reasons, as the reason count and two 16-bit numbers are added.
void TProtobufServerMessageTranslator::readStoreOfferQuantityConfiguration(
    StoreOfferQuantityConfiguration& configuration)
{
    configuration.set_offer_id(m_cursor.readUInt32());
    configuration.set_quantity(m_cursor.readUInt16());
    configuration.set_price(m_cursor.readUInt32());
    setCheckedEnum(configuration, &StoreOfferQuantityConfiguration::set_currency, &STORE_CURRENCY_IsValid,
                   m_cursor.readUInt8(), "StoreOfferQuantityConfiguration.currency");
    const bool disabled = m_cursor.readBool();
    // The wire says whether the entry is disabled and the message whether it can be bought, so the
    // flag is inverted.
    configuration.set_can_be_bought(!disabled);
    // The reason count itself is on the wire only for a disabled entry; reading it otherwise would
    // swallow the state byte.
    if (disabled) {
        const quint8 reasonCount = m_cursor.readUInt8();
        ensureCountFits(reasonCount, 2);
        for (quint8 i = 0; i < reasonCount; ++i)
            configuration.add_disabled_reasons(m_cursor.readUInt16());
    }
    // Kept raw for the test below, which decides whether 8 more bytes belong to this entry.
    const quint8 state = m_cursor.readUInt8();
    setCheckedEnum(configuration, &StoreOfferQuantityConfiguration::set_highlight_state, &STORE_OFFER_STATE_IsValid,
                   state, "StoreOfferQuantityConfiguration.highlight_state");
    if (state == SALE_OFFER_STATE) {
        configuration.set_sale_valid_until(m_cursor.readUInt32());
        configuration.set_base_price(m_cursor.readUInt32());
    }
}

void TProtobufServerMessageTranslator::parseRequestPurchaseData(GameserverMessageRequestPurchaseData& message)
{
    message.set_offer_id(m_cursor.readUInt32());
    const quint8 purchaseType = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageRequestPurchaseData::set_purchase_data_type, &PurchaseDataType_IsValid,
                   purchaseType, "RequestPurchaseData.purchase_data_type");
    // Each case reads a different layout into its own part of the message, chosen by the raw type
    // byte. At most one of these parts is filled per message.
    switch (purchaseType) {
    case CHARACTER_WORLD_CHANGE_PURCHASE: {
        StoreServiceTypeCharacterWorldTransfer* pTransfer =
            message.mutable_store_service_type_character_world_transfer();
        pTransfer->set_express_transfer(m_cursor.readBool());
        const quint8 worldCount = m_cursor.readUInt8();
        ensureCountFits(worldCount, MIN_TARGET_WORLD_BYTES);
        for (quint8 i = 0; i < worldCount; ++i) {
            WorldTransferTargetWorld* pWorld = pTransfer->add_world_transfer_target_worlds();
            m_cursor.readStringAsUtf8(*pWorld->mutable_world_name());
            pWorld->set_premium_world(m_cursor.readBool());
            pWorld->set_locked_for_transfer(m_cursor.readBool());
            setCheckedEnum(*pWorld, &WorldTransferTargetWorld::set_pvp_type, &PVP_TYPE_IsValid, m_cursor.readUInt8(),
                           "WorldTransferTargetWorld.pvp_type");
        }
        // The five conditions come once, after the whole list of worlds, and describe the transfer
        // and not a single world.
        WorldTransferConditions* pConditions = pTransfer->mutable_conditions();
        pConditions->set_has_red_skull(m_cursor.readBool());
        pConditions->set_has_black_skull(m_cursor.readBool());
        pConditions->set_is_guild_leader(m_cursor.readBool());
        pConditions->set_is_house_owner(m_cursor.readBool());
        pConditions->set_has_coin_offers(m_cursor.readBool());
        break;
    }
    case MAIN_CHARACTER_CHANGE_PURCHASE: {
        const quint8 characterCount = m_cursor.readUInt8();
        ensureCountFits(characterCount, MIN_MAIN_CHARACTER_BYTES);
        for (quint8 i = 0; i < characterCount; ++i) {
            PossibleMainCharData* pCharacter = message.add_possible_main_char_data();
            m_cursor.readStringAsUtf8(*pCharacter->mutable_character_name());
            m_cursor.readStringAsUtf8(*pCharacter->mutable_world_name());
            m_cursor.readStringAsUtf8(*pCharacter->mutable_vocation());
            // The level follows the three strings, so it is found only after all of them have been
            // read.
            pCharacter->set_level(m_cursor.readUInt16());
        }
        break;
    }
    case TOURNAMENT_TICKET_PURCHASE: {
        StoreServiceTypeRestrictedTournamentTicket* pTicket =
            message.mutable_store_service_type_restricted_tournament_ticket();
        m_cursor.readStringAsUtf8(*pTicket->mutable_character_name());
        const quint8 regionCount = m_cursor.readUInt8();
        ensureCountFits(regionCount, STORE_MIN_STRING_BYTES);
        for (quint8 i = 0; i < regionCount; ++i)
            m_cursor.readStringAsUtf8(*pTicket->add_regions());
        // Each vocation is one byte, hence the minimum size of 1.
        const quint8 vocationCount = m_cursor.readUInt8();
        ensureCountFits(vocationCount, 1);
        for (quint8 i = 0; i < vocationCount; ++i) {
            // The byte is read as part of the condition, so the cursor moves on even when
            // checkedEnum yields no value. Such an entry is left out, and the list can be shorter
            // than its count.
            if (const auto vocation = checkedEnum<VOCATION>(m_cursor.readUInt8(), &VOCATION_IsValid,
                                                            "StoreServiceTypeRestrictedTournamentTicket.vocations"))
                pTicket->add_vocations(*vocation);
        }
        const quint8 locationCount = m_cursor.readUInt8();
        ensureCountFits(locationCount, STORE_MIN_STRING_BYTES);
        for (quint8 i = 0; i < locationCount; ++i)
            m_cursor.readStringAsUtf8(*pTicket->add_starting_locations());
        pTicket->set_late_registration(m_cursor.readBool());
        break;
    }
    case CONFIRMATION_NEEDED_PURCHASE:
        m_cursor.readStringAsUtf8(*message.mutable_confirmation_text());
        break;
    // The other types have no further data, so the message keeps only the offer id and, where the
    // check accepts it, the type.
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::parseTransactionHistory(GameserverMessageTransactionHistory& message)
{
    message.set_current_page(m_cursor.readUInt32());
    message.set_page_count(m_cursor.readUInt32());
    const quint8 count = m_cursor.readUInt8();
    // The largest count, 255, needs at least 4335 bytes left.
    ensureCountFits(count, MIN_TRANSACTION_BYTES);
    for (quint8 i = 0; i < count; ++i) {
        StoreTransactionHistory* pEntry = message.add_entries();
        pEntry->set_transaction_id(m_cursor.readUInt32());
        pEntry->set_timestamp(m_cursor.readUInt32());
        setCheckedEnum(*pEntry, &StoreTransactionHistory::set_history_type, &HISTORY_TYPE_IsValid, m_cursor.readUInt8(),
                       "StoreTransactionHistory.history_type");
        // The amount is signed, so one field can hold both gains and costs.
        pEntry->set_amount(m_cursor.readInt32());
        // The currency comes before the description on the wire.
        setCheckedEnum(*pEntry, &StoreTransactionHistory::set_currency, &STORE_CURRENCY_IsValid, m_cursor.readUInt8(),
                       "StoreTransactionHistory.currency");
        m_cursor.readStringAsUtf8(*pEntry->mutable_description());
        pEntry->set_details_available(m_cursor.readBool());
    }
}

}  // namespace marok::protocol
