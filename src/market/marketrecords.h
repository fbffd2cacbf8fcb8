#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace marok::market {

// The protocol's offer kinds.
enum EMarketOfferKind : qint32 {
    MARKET_OFFER_KIND_BUY = 0,
    MARKET_OFFER_KIND_SELL = 1,
};

// The protocol's end states of an offer; 0 while it runs.
enum EMarketOfferState : quint8 {
    MARKET_OFFER_STATE_ACTIVE = 0,
    MARKET_OFFER_STATE_CANCELLED = 1,
    MARKET_OFFER_STATE_EXPIRED = 2,
    MARKET_OFFER_STATE_EXECUTED = 3,
};

// One offer. Its end time and the counter beside it identify it.
struct TMarketOffer
{
    quint32 terminationTimestamp = 0;
    quint32 terminationTimestampUniqueIdentifier = 0;
    qint32 offerKind = MARKET_OFFER_KIND_BUY;
    quint16 appearanceTypeId = 0;
    bool hasTier = false;
    quint8 tier = 0;
    // 0 in an update removes the offer.
    quint32 amount = 0;
    quint64 piecePrice = 0;
    quint8 state = MARKET_OFFER_STATE_ACTIVE;
    QString characterName;

    bool isSameOffer(const TMarketOffer& other) const
    {
        return terminationTimestamp == other.terminationTimestamp
            && terminationTimestampUniqueIdentifier == other.terminationTimestampUniqueIdentifier;
    }
    bool operator==(const TMarketOffer& other) const;
};

// Buy offers first, then sell offers.
using TMarketOfferList = std::pair<std::vector<TMarketOffer>, std::vector<TMarketOffer>>;

using TActiveOfferCount = quint16;

struct TMarketDayStatistics
{
    quint32 transactions = 0;
    quint64 totalPrice = 0;
    quint64 lowestPrice = 0;
    quint64 highestPrice = 0;
};

// One side's days and their summary, computed once when built.
struct TMarketStatistics
{
    TMarketStatistics() = default;
    explicit TMarketStatistics(std::vector<TMarketDayStatistics> days);

    // floor(total / transactions), 0 without transactions.
    quint64 averagePrice() const;
    // Days with at least one transaction.
    int tradingDayCount() const;

    std::vector<TMarketDayStatistics> days;
    quint32 transactions = 0;
    quint64 totalPrice = 0;
    quint64 highestPrice = 0;
    quint64 lowestPrice = 0;
};

// The number of attribute texts an item's details carry.
constexpr int MARKET_ITEM_ATTRIBUTE_COUNT = 22;

struct TMarketItemDetails
{
    quint16 appearanceTypeId = 0;
    bool hasTier = false;
    quint8 tier = 0;
    std::array<QString, MARKET_ITEM_ATTRIBUTE_COUNT> attributes;
    TMarketStatistics buyStatistics;
    TMarketStatistics sellStatistics;
};

// What the current offer list belongs to: an item, or one of the two reserved ids.
struct TMarketBrowseKey
{
    static constexpr quint16 HISTORY = 0xFFFF;
    static constexpr quint16 OWN_OFFERS = 0xFFFE;

    quint16 appearanceTypeId = 0;
    bool hasTier = false;
    quint8 tier = 0;

    // Tiers matter only when both keys carry one.
    bool isSameAs(const TMarketBrowseKey& other) const
    {
        return appearanceTypeId == other.appearanceTypeId && hasTier == other.hasTier
            && (!hasTier || tier == other.tier);
    }
};

}  // namespace marok::market

Q_DECLARE_METATYPE(marok::market::TMarketItemDetails)
Q_DECLARE_METATYPE(marok::market::TMarketOfferList)
