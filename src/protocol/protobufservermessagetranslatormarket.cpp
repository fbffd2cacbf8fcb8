// Bodies of the market's server messages, and the market requests of a recording read back.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/shared_forge.pb.h"
#include "protobuf/protocol/shared_market.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protocol/arenablockpool.h"
#include "protocol/checkedenum.h"
#include "protocol/protobufservermessagetranslator_p.h"

#include <google/protobuf/arena.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <type_traits>

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

constexpr quint8 EXPIRED_OFFERS_BROWSE = 1;
constexpr quint8 ACTIVE_OFFERS_BROWSE = 2;
constexpr quint8 SINGLE_OBJECT_BROWSE = 3;

// Smallest wire sizes of the listed elements, for checking counts against the bytes left.
constexpr quint64 MIN_TYPE_AND_COUNT_BYTES = 2 + 2;
constexpr quint64 MIN_DAY_STATISTICS_BYTES = 4 + 3 * 8;
// Offer id, amount and price; the browse type adds its own items.
constexpr quint64 MIN_OFFER_BYTES = 6 + 2 + 8;

// Expired and active offers add their type id, expired ones their state byte; the offers of
// any other browse add the offering character's name.
constexpr quint64 smallestOfferBytes(quint8 browseType)
{
    return MIN_OFFER_BYTES + 2 + (browseType == EXPIRED_OFFERS_BROWSE ? 1 : 0);
}

using TAssetDetail = std::string* (MarketAssetInfo::*)();

// The 22 detail texts in wire order.
constexpr std::array<TAssetDetail, 22> ASSET_DETAILS = {
    &MarketAssetInfo::mutable_armor,
    &MarketAssetInfo::mutable_attack,
    &MarketAssetInfo::mutable_capacity,
    &MarketAssetInfo::mutable_defence,
    &MarketAssetInfo::mutable_description,
    &MarketAssetInfo::mutable_expires_after,
    &MarketAssetInfo::mutable_protection,
    &MarketAssetInfo::mutable_minimum_level,
    &MarketAssetInfo::mutable_minimum_magic_level,
    &MarketAssetInfo::mutable_vocations,
    &MarketAssetInfo::mutable_spell,
    &MarketAssetInfo::mutable_skill_boost,
    &MarketAssetInfo::mutable_charges,
    &MarketAssetInfo::mutable_weapon_type,
    &MarketAssetInfo::mutable_weight,
    &MarketAssetInfo::mutable_imbuement_slots,
    &MarketAssetInfo::mutable_magic_shield_capacity,
    &MarketAssetInfo::mutable_cleave,
    &MarketAssetInfo::mutable_damage_reflection,
    &MarketAssetInfo::mutable_maximum_range_bonus,
    &MarketAssetInfo::mutable_classification,
    &MarketAssetInfo::mutable_tier,
};

// The messages of one placed offer, side by side: a page is written as one run of records
// instead of a run per message kind, and an offer with its id and object type fills two cache
// lines. Offers that carry a name are allocated on the arena, so their record holds only the
// parts.
struct TPlacedOffer
{
    MarketOffer offer;
    MarketOfferID offerId;
    AppearanceTypeUpgradeable objectType;
};

struct TPlacedOfferParts
{
    MarketOfferID offerId;
    AppearanceTypeUpgradeable objectType;
};

// Room for `count` records, taken from the arena a few hundred at a time: a page of ten
// thousand offers would otherwise make one arena allocation per offer for the offer and for
// each of its two parts. Pieces stay well below the arena's largest block, so that they come
// out of its ordinary, reused blocks. The messages are made without an arena and placed in the
// arena's memory, so they live exactly as long as the arena, which frees them without running
// their destructors. So only number fields may be set on them, and parts that are placed as
// well: a text or a list would allocate on the heap and never be freed.
template <typename TRecord>
class TPlacedRecordSlab
{
    static_assert(std::is_same_v<TRecord, TPlacedOffer> || std::is_same_v<TRecord, TPlacedOfferParts>,
                  "only the market offer and its parts, which are given numbers alone");

public:
    TPlacedRecordSlab(google::protobuf::Arena* pArena, std::size_t count)
        : m_pArena(pArena)
        , m_remaining(count)
    {
    }

    // At most `count` times.
    TRecord* next()
    {
        if (m_pNext == m_pEnd) {
            const std::size_t piece = std::min(m_remaining, PIECE_RECORDS);
            m_pNext = google::protobuf::Arena::CreateArray<TStorage>(m_pArena, piece);
            m_pEnd = m_pNext + piece;
            m_remaining -= piece;
        }
        // Default-initialised: a value-initialised record would be zeroed whole before its
        // messages' constructors write it again.
        return new (m_pNext++) TRecord;
    }

private:
    using TStorage = std::aligned_storage_t<sizeof(TRecord), alignof(TRecord)>;
    // Two pieces to the arena's largest block, its own header aside: a piece of half the block
    // or more leaves the rest of each block to small allocations, and a full market page
    // would hold nearly twice the blocks it fills.
    static constexpr std::size_t ARENA_BLOCK_HEADER_BYTES = 256;
    static constexpr std::size_t PIECE_RECORDS = (MAX_ARENA_BLOCK_BYTES / 2 - ARENA_BLOCK_HEADER_BYTES)
        / sizeof(TRecord);

    google::protobuf::Arena* m_pArena;
    std::size_t m_remaining;
    TStorage* m_pNext = nullptr;
    TStorage* m_pEnd = nullptr;
};

// An offer of a browse page and the parts it is read into; the object type is null for the
// browses whose offers have none.
struct TOfferMessages
{
    MarketOffer* pOffer;
    MarketOfferID* pOfferId;
    AppearanceTypeUpgradeable* pObjectType;
};

// Adds `count` offers to one list with their parts. The cleared offers of a page read before come
// first, with the parts they kept. Beyond them, on an arena, the parts of every offer come
// from slabs, and so do the offers that are given no name; off an arena, each offer and its
// parts are allocated as usual. The offers of a page read before were made for the same
// shape of page (marketBrowseShape), so an offer placed without an arena is never given a name.
class TOfferMaker
{
public:
    TOfferMaker(google::protobuf::RepeatedPtrField<MarketOffer>& offers, google::protobuf::Arena* pArena,
                std::size_t count, bool offersCarryName, bool offersHaveType)
        : m_offers(offers)
        , m_mode(!pArena               ? EMode::Heap
                     : offersCarryName ? EMode::PlacedParts
                                       : EMode::PlacedOffers)
        , m_offersHaveType(offersHaveType)
        , m_reused(std::min(count, static_cast<std::size_t>(offers.ClearedCount())))
        , m_placedOffers(pArena, m_mode == EMode::PlacedOffers ? count - m_reused : 0)
        , m_placedParts(pArena, m_mode == EMode::PlacedParts ? count - m_reused : 0)
    {
        m_offers.Reserve(m_offers.size() + static_cast<int>(count));
    }

    TOfferMessages next()
    {
        if (m_reused > 0) {
            --m_reused;
            // Add hands back a cleared offer; its parts are still there, cleared as well, and
            // the mutable accessors return them.
            MarketOffer* pOffer = m_offers.Add();
            return {pOffer, pOffer->mutable_offer_id(), m_offersHaveType ? pOffer->mutable_object_type() : nullptr};
        }
        switch (m_mode) {
        case EMode::PlacedOffers: {
            // Offers without a name always carry their type.
            TPlacedOffer* pRecord = m_placedOffers.next();
            m_offers.UnsafeArenaAddAllocated(&pRecord->offer);
            pRecord->offer.unsafe_arena_set_allocated_offer_id(&pRecord->offerId);
            pRecord->offer.unsafe_arena_set_allocated_object_type(&pRecord->objectType);
            return {&pRecord->offer, &pRecord->offerId, &pRecord->objectType};
        }
        case EMode::PlacedParts: {
            MarketOffer* pOffer = m_offers.Add();
            TPlacedOfferParts* pParts = m_placedParts.next();
            pOffer->unsafe_arena_set_allocated_offer_id(&pParts->offerId);
            AppearanceTypeUpgradeable* pObjectType = nullptr;
            if (m_offersHaveType) {
                pObjectType = &pParts->objectType;
                pOffer->unsafe_arena_set_allocated_object_type(pObjectType);
            }
            return {pOffer, &pParts->offerId, pObjectType};
        }
        case EMode::Heap:
            break;
        }
        MarketOffer* pOffer = m_offers.Add();
        return {pOffer, pOffer->mutable_offer_id(), m_offersHaveType ? pOffer->mutable_object_type() : nullptr};
    }

private:
    enum class EMode {
        PlacedOffers,
        PlacedParts,
        Heap,
    };

    google::protobuf::RepeatedPtrField<MarketOffer>& m_offers;
    const EMode m_mode;
    const bool m_offersHaveType;
    std::size_t m_reused;
    TPlacedRecordSlab<TPlacedOffer> m_placedOffers;
    TPlacedRecordSlab<TPlacedOfferParts> m_placedParts;
};

// Hands out the `count` offers of one list in order: the offers of the page before, left in
// place by prepareMarketBrowseForOverwrite for a page of the same shape, are overwritten, and
// TOfferMaker adds the rest. Every field a reader of the browse sets on an offer is set or
// cleared on the overwritten ones, so they read as offers made new.
class TPageOffers
{
public:
    TPageOffers(google::protobuf::RepeatedPtrField<MarketOffer>& offers, google::protobuf::Arena* pArena, quint32 count,
                bool offersCarryName, bool offersHaveType)
        : m_offers(offers)
        , m_offersHaveType(offersHaveType)
        , m_kept(offers.size())
        , m_overwritten(std::min(count, static_cast<quint32>(m_kept)))
        , m_maker(offers, pArena, count - m_overwritten, offersCarryName, offersHaveType)
    {
    }

    TOfferMessages next() { return m_next < m_overwritten ? nextOverwritten() : nextMade(); }

    // The offers of the page before come first: this many of them.
    quint32 overwrittenCount() const { return m_overwritten; }

    // Only while offers of the page before are left.
    TOfferMessages nextOverwritten()
    {
        return overwrite(*m_offers.Mutable(static_cast<int>(m_next++)), m_offersHaveType);
    }

    // The offers of the page before, in order, for a loop that hands them to overwrite itself:
    // the first overwrittenCount() of them.
    MarketOffer* const* overwrittenOffers() { return m_offers.mutable_data(); }

    // An offer of the page before, made ready for this page's values.
    static TOfferMessages overwrite(MarketOffer& offer, bool offerHasType)
    {
        // Checked first: clearing an unset text still calls into the library.
        if (offer.has_state())
            offer.clear_state();
        if (offer.has_character_name())
            offer.clear_character_name();
        TOfferMessages parts{&offer, offer.mutable_offer_id(), nullptr};
        if (offerHasType) {
            parts.pObjectType = offer.mutable_object_type();
            if (parts.pObjectType->has_tier())
                parts.pObjectType->clear_tier();
        } else if (offer.has_object_type()) {
            offer.clear_object_type();
        }
        return parts;
    }

    // Only once no offer of the page before is left.
    TOfferMessages nextMade()
    {
        ++m_next;
        return m_maker.next();
    }

    // Kept offers beyond this page's are cleared and stay for a later page.
    void removeUnused()
    {
        for (int i = static_cast<int>(m_overwritten); i < m_kept; ++i)
            m_offers.RemoveLast();
    }

private:
    google::protobuf::RepeatedPtrField<MarketOffer>& m_offers;
    const bool m_offersHaveType;
    const int m_kept;
    const quint32 m_overwritten;
    quint32 m_next = 0;
    TOfferMaker m_maker;
};

// The offers of an expired or active browse, the long pages, read with the translator's own
// readers: the loop knows the page's kind and holds no call through the translator, so that it
// does little more per offer than write its values. An offer's values are all read before its
// messages are touched: a page cut short leaves no offer half written. `nextOffer` hands out the
// offers.
template <bool Expired, typename TNextOffer>
void readTypedOffersInto(marok::shared::TByteCursor& cursor, const marok::appearances::TAppearanceKindTable& kinds,
                         TEnumerationGuard& enumerations, quint32 count, TNextOffer&& nextOffer)
{
    for (quint32 i = 0; i < count; ++i) {
        const quint32 timestamp = cursor.readUInt32();
        const quint16 counter = cursor.readUInt16();
        const quint16 typeId = cursor.readUInt16();
        const bool tiered = kinds.kindOf(typeId) == marok::appearances::EAppearanceTypeKind::Upgradeable;
        const quint8 tier = tiered ? cursor.readUInt8() : 0;
        const quint16 amount = cursor.readUInt16();
        const quint64 piecePrice = cursor.readUInt64();
        const quint8 state = Expired ? cursor.readUInt8() : 0;
        const TOfferMessages parts = nextOffer();
        parts.pOfferId->set_timestamp(timestamp);
        parts.pOfferId->set_counter(counter);
        parts.pObjectType->set_type_id(typeId);
        if (tiered)
            parts.pObjectType->set_tier(tier);
        parts.pOffer->set_amount(amount);
        parts.pOffer->set_piece_price(piecePrice);
        if (Expired)
            enumerations.setCheckedEnum(*parts.pOffer, &MarketOffer::set_state, &MARKET_OFFER_IsValid, state,
                                        "MarketOffer.state");
    }
}

// The offers of the page before in a loop of their own, which makes nothing: the loop over the
// new ones calls into the arena, after which everything the loop holds is read again. They are
// taken straight from the list, and are known to have their type, so that the loop tests
// neither how far the list's offers go nor whether the page's offers carry a type.
template <bool Expired>
void readTypedOffers(marok::shared::TByteCursor& cursor, const marok::appearances::TAppearanceKindTable& kinds,
                     TEnumerationGuard& enumerations, TPageOffers& pageOffers, quint32 count)
{
    const quint32 overwritten = pageOffers.overwrittenCount();
    MarketOffer* const* ppOverwritten = pageOffers.overwrittenOffers();
    readTypedOffersInto<Expired>(cursor, kinds, enumerations, overwritten,
                                 [&ppOverwritten] { return TPageOffers::overwrite(**ppOverwritten++, true); });
    readTypedOffersInto<Expired>(cursor, kinds, enumerations, count - overwritten,
                                 [&pageOffers] { return pageOffers.nextMade(); });
}

}  // namespace

unsigned detail::marketBrowseShape(quint8 browseType)
{
    // Whether the offers carry their type, and so no name: those are placed.
    return browseType == EXPIRED_OFFERS_BROWSE || browseType == ACTIVE_OFFERS_BROWSE ? 1 : 0;
}

void TProtobufServerMessageTranslator::parseMarketEnter(GameserverMessageMarketEnter& message)
{
    message.set_active_offer_count(m_cursor.readUInt8());
    const quint16 count = m_cursor.readUInt16();
    ensureCountFits(count, MIN_TYPE_AND_COUNT_BYTES);
    for (quint16 i = 0; i < count; ++i) {
        UpgradeableAppearanceTypeAndCount* pItem = message.add_object_counts();
        readAppearanceTypeUpgradeable(*pItem->mutable_object());
        pItem->set_count(m_cursor.readUInt16());
    }
}

void TProtobufServerMessageTranslator::parseMarketDetail(GameserverMessageMarketDetail& message)
{
    readAppearanceTypeUpgradeable(*message.mutable_object_type());
    MarketAssetInfo* pDetails = message.mutable_details();
    for (const TAssetDetail detail : ASSET_DETAILS)
        m_cursor.readStringAsUtf8(*(pDetails->*detail)());
    const quint8 buyDays = m_cursor.readUInt8();
    ensureCountFits(buyDays, MIN_DAY_STATISTICS_BYTES);
    for (quint8 i = 0; i < buyDays; ++i)
        readMarketDetailStatistics(*message.add_buy_statistics());
    const quint8 sellDays = m_cursor.readUInt8();
    ensureCountFits(sellDays, MIN_DAY_STATISTICS_BYTES);
    for (quint8 i = 0; i < sellDays; ++i)
        readMarketDetailStatistics(*message.add_sell_statistics());
}

void TProtobufServerMessageTranslator::readMarketDetailStatistics(MarketTransactionStatisticsForOneDay& day)
{
    day.set_transactions(m_cursor.readUInt32());
    day.set_total_price(m_cursor.readUInt64());
    day.set_highest_price(m_cursor.readUInt64());
    day.set_lowest_price(m_cursor.readUInt64());
}

void detail::prepareMarketBrowseForOverwrite(GameserverMessage& envelope)
{
    GameserverMessageMarketBrowse& browse = *envelope.MutableExtension(GameserverMessageMarketBrowse::extension);
    // Lists on the envelope's arena swap by their pointers alone.
    google::protobuf::RepeatedPtrField<MarketOffer> buyOffers(envelope.GetArena());
    google::protobuf::RepeatedPtrField<MarketOffer> sellOffers(envelope.GetArena());
    buyOffers.Swap(browse.mutable_buy_offers());
    sellOffers.Swap(browse.mutable_sell_offers());
    envelope.Clear();
    buyOffers.Swap(browse.mutable_buy_offers());
    sellOffers.Swap(browse.mutable_sell_offers());
}

void TProtobufServerMessageTranslator::parseMarketBrowse(GameserverMessageMarketBrowse& message)
{
    const quint8 browseType = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageMarketBrowse::set_browse_type, &MarketBrowseType_IsValid, browseType,
                   "MarketBrowse.browse_type");
    if (browseType == SINGLE_OBJECT_BROWSE)
        readAppearanceTypeUpgradeable(*message.mutable_object_type());
    const bool offersCarryType = browseType == EXPIRED_OFFERS_BROWSE || browseType == ACTIVE_OFFERS_BROWSE;
    const bool offersHaveType = offersCarryType || message.has_object_type();
    const bool offersCarryName = !offersCarryType;
    google::protobuf::Arena* const pArena = message.GetArena();
    // The offer id and the object type are read inline unless a derived reader may have
    // replaced their readers; expired and active pages, the long ones, then have a loop of
    // their own.
    const bool ownReaders = readsWithOwnReaders();
    auto readOffers = [&](google::protobuf::RepeatedPtrField<MarketOffer>& offers) {
        const quint32 count = m_cursor.readUInt32();
        ensureCountFits(count, smallestOfferBytes(browseType));
        TPageOffers pageOffers(offers, pArena, count, offersCarryName, offersHaveType);
        if (offersCarryType && ownReaders) {
            if (browseType == EXPIRED_OFFERS_BROWSE)
                readTypedOffers<true>(m_cursor, m_appearanceKinds, *this, pageOffers, count);
            else
                readTypedOffers<false>(m_cursor, m_appearanceKinds, *this, pageOffers, count);
        } else {
            for (quint32 i = 0; i < count; ++i) {
                const TOfferMessages parts = pageOffers.next();
                if (ownReaders) {
                    parts.pOfferId->set_timestamp(m_cursor.readUInt32());
                    parts.pOfferId->set_counter(m_cursor.readUInt16());
                } else {
                    readMarketOfferId(*parts.pOfferId);
                }
                if (offersCarryType)
                    readAppearanceTypeUpgradeable(*parts.pObjectType);
                else if (parts.pObjectType)
                    *parts.pObjectType = message.object_type();
                parts.pOffer->set_amount(m_cursor.readUInt16());
                parts.pOffer->set_piece_price(m_cursor.readUInt64());
                if (browseType == EXPIRED_OFFERS_BROWSE)
                    setCheckedEnum(*parts.pOffer, &MarketOffer::set_state, &MARKET_OFFER_IsValid, m_cursor.readUInt8(),
                                   "MarketOffer.state");
                else if (offersCarryName)
                    m_cursor.readStringAsUtf8(*parts.pOffer->mutable_character_name());
            }
        }
        pageOffers.removeUnused();
    };
    readOffers(*message.mutable_buy_offers());
    readOffers(*message.mutable_sell_offers());
}

void TProtobufServerMessageTranslator::parseClientMarketBrowse(GameclientMessageMarketBrowse& message)
{
    const quint8 browseType = m_cursor.readUInt8();
    setCheckedEnum(message, &GameclientMessageMarketBrowse::set_browse_type, &MarketBrowseType_IsValid, browseType,
                   "ClientMarketBrowse.browse_type");
    if (browseType == SINGLE_OBJECT_BROWSE)
        readAppearanceTypeUpgradeable(*message.mutable_object_type());
}

void TProtobufServerMessageTranslator::parseClientMarketCreate(GameclientMessageMarketCreate& message)
{
    setCheckedEnum(message, &GameclientMessageMarketCreate::set_offer_kind, &OFFER_TYPE_IsValid, m_cursor.readUInt8(),
                   "ClientMarketCreate.offer_kind");
    readAppearanceTypeUpgradeable(*message.mutable_object_type());
    message.set_amount(m_cursor.readUInt16());
    message.set_piece_price(m_cursor.readUInt64());
    message.set_anonymous(m_cursor.readBool());
}

void TProtobufServerMessageTranslator::parseClientMarketCancel(GameclientMessageMarketCancel& message)
{
    readMarketOfferId(*message.mutable_offer());
}

void TProtobufServerMessageTranslator::parseClientMarketAccept(GameclientMessageMarketAccept& message)
{
    readMarketOfferId(*message.mutable_offer());
    message.set_amount(m_cursor.readUInt16());
}

}  // namespace marok::protocol
