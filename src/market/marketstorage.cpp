/*
 * Holds what the client knows of the market and computes how much the player may offer. Received
 * lists pass through applyMarketOfferSide, which either updates the stored side or replaces it,
 * depending on whether m_browseKey shows that the same list was the last one received. Each list
 * setter then records its own key and emits the new state. The amount limits combine the limit per
 * offer with the stock for sell offers and with gold for the fee or the price.
 */
#include "market/marketstorage.h"

#include "appearances/appearancesmanager.h"
#include "appearances/specialappearances.h"
#include "market/marketarithmetic.h"
#include "shared/player/playergoldbalanceprovider.h"
#include "shared/text/numbertext.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace marok::market {

namespace marketstorage {

// Puts the best price first: the highest among buy offers, the lowest among sell offers. At equal
// price the offer that ends earlier leads.
bool isBetterOffer(const TMarketOffer& left, const TMarketOffer& right)
{
    if (left.offerKind != right.offerKind)
        return left.offerKind < right.offerKind;
    if (left.piecePrice != right.piecePrice)
        return left.offerKind == MARKET_OFFER_KIND_BUY ? left.piecePrice > right.piecePrice
                                                       : left.piecePrice < right.piecePrice;
    // The counter is compared as a signed number, so 0xFFFFFFFF counts as -1 and sorts before 0.
    return std::make_tuple(left.terminationTimestamp, qint32(left.terminationTimestampUniqueIdentifier))
        < std::make_tuple(right.terminationTimestamp, qint32(right.terminationTimestampUniqueIdentifier));
}

}  // namespace marketstorage

// Applies one side of a received list. With merge, an offer of amount 0 deletes its stored match
// and any other replaces it or is appended: stored A with 5 pieces, then A with 0 and B with 3,
// leaves only B. Without merge the stored side is dropped. The result is not sorted.
std::vector<TMarketOffer> applyMarketOfferSide(const std::vector<TMarketOffer>& stored,
                                               const std::vector<TMarketOffer>& received, bool merge)
{
    std::vector<TMarketOffer> result;
    if (!merge) {
        std::copy_if(received.begin(), received.end(), std::back_inserter(result),
                     [](const TMarketOffer& offer) { return offer.amount != 0; });
        return result;
    }
    result = stored;
    for (const TMarketOffer& offer : received) {
        // Searches the growing result, so an offer repeated within one message updates its first
        // copy.
        const auto known = std::find_if(result.begin(), result.end(),
                                        [&offer](const TMarketOffer& own) { return own.isSameOffer(offer); });
        if (known == result.end()) {
            if (offer.amount != 0)
                result.push_back(offer);
        } else if (offer.amount != 0) {
            *known = offer;
        } else {
            result.erase(known);
        }
    }
    return result;
}

void sortMarketOffers(std::vector<TMarketOffer>& offers)
{
    std::sort(offers.begin(), offers.end(), &marketstorage::isBetterOffer);
}

TMarketStorage::TMarketStorage(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                               std::shared_ptr<marok::game::IPlayerGoldBalanceProvider> pPlayerData, QObject* pParent)
    : TObjectCountStorage(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pPlayerData(std::move(pPlayerData))
{
    // The alias is a plain quint16, so its name has to be registered explicitly for Qt to find it.
    qRegisterMetaType<TActiveOfferCount>("marok::market::TActiveOfferCount");
    qRegisterMetaType<TMarketItemDetails>();
    qRegisterMetaType<TMarketOfferList>();
}

TMarketStorage::~TMarketStorage() = default;

// The coin is counted from the transferable balance, whatever the tier. The test for 0 keeps type
// id 0 from matching when no coin id is set.
quint32 TMarketStorage::getObjectCount(quint16 typeId, quint8 tier) const
{
    const quint16 marokCoinId = marok::appearances::getSpecialMeaningAppearanceTypeIDs().m_marokCoinID;
    if (marokCoinId != 0 && typeId == marokCoinId)
        return quint32(m_transferableCoinBalance);
    return TObjectCountStorage::getObjectCount(typeId, tier);
}

// Emits nothing, and leaves the coin balance and the object counts as they are. The cleared key
// makes the next list of an item replace instead of merge.
void TMarketStorage::reset()
{
    m_activeOfferCount = 0;
    m_browseKey = TMarketBrowseKey{};
    m_itemDetails = TMarketItemDetails{};
    m_marketOffers = {};
    m_ownOffers = {};
    m_history = {};
}

// Signals a change of object counts because getObjectCount reports this balance for the coin.
void TMarketStorage::setTransferableCoinBalance(quint64 balance)
{
    if (balance == m_transferableCoinBalance)
        return;
    m_transferableCoinBalance = balance;
    Q_EMIT objectCountsChanged();
}

quint32 TMarketStorage::getMaximumOfferAmount(quint16 typeId, bool hasTier, quint8 tier, qint32 offerKind,
                                              quint64 piecePrice) const
{
    // Also protects the divisions by the price here and in the two helpers.
    if (piecePrice == 0)
        return 0;
    const quint32 limit = quint32(
        std::min<quint64>(getMaximumAmountPerOffer(typeId), MAXIMUM_OFFER_VALUE / piecePrice));
    if (offerKind == MARKET_OFFER_KIND_SELL)
        return getMaximumSellAmount(limit, getObjectCount(typeId, hasTier ? tier : 0), piecePrice);
    return getMaximumBuyAmount(limit, piecePrice);
}

// Used without a price, so neither the offer's total value nor the player's gold limits the
// result.
quint32 TMarketStorage::getMaximumOfferAmountAtAnyPrice(quint16 typeId, bool hasTier, quint8 tier,
                                                        qint32 offerKind) const
{
    const quint32 limit = getMaximumAmountPerOffer(typeId);
    if (offerKind == MARKET_OFFER_KIND_SELL)
        return std::min(limit, getObjectCount(typeId, hasTier ? tier : 0));
    return limit;
}

quint32 TMarketStorage::getMaximumSellAmount(quint32 limit, quint32 stock, quint64 piecePrice) const
{
    constexpr quint64 balanceForAnyFee = 100000;
    constexpr quint64 minimumFee = 20;
    const quint64 balance = getGoldBalance();
    if (balance >= balanceForAnyFee)
        return std::min(limit, stock);
    // Returning here also keeps the subtraction below from wrapping around at balance 0. With 50
    // gold and a price of 10, it gives (5000 - 99) / 10 = 490 pieces.
    if (balance < minimumFee)
        return 0;
    // The fee is one percent of the value, so the value may be a hundred times the gold.
    const quint64 affordable = (100 * balance - 99) / piecePrice;
    return quint32(std::min<quint64>({limit, stock, affordable}));
}

quint32 TMarketStorage::getMaximumBuyAmount(quint32 limit, quint64 piecePrice) const
{
    const quint64 balance = getGoldBalance();
    // Any amount up to the limit that leaves the highest fee over is affordable, so the count-down
    // starts no higher than that: it runs at most about 100000 / price + 1 times and the amount
    // fits the fee's 32 bits.
    quint64 amount = std::min<quint64>(balance / piecePrice, quint64(limit) + 100000 / piecePrice + 1);
    // Steps down until price and fee fit the gold together. With 1000 gold and a price of 100 it
    // starts at 10, where any fee is too much, and stops at 9 if the fee is at most 100. The
    // saturated arithmetic keeps a huge cost from wrapping to a small one.
    while (
        amount > 0
        && saturatedSum(saturatedProduct(amount, piecePrice), marok::uihelpers::marketFee(quint32(amount), piecePrice))
            > balance)
        --amount;
    return quint32(std::min<quint64>(limit, amount));
}

// Without a provider the player counts as having no gold, which makes both priced limits 0.
quint64 TMarketStorage::getGoldBalance() const
{
    return m_pPlayerData ? m_pPlayerData->getTotalGoldBalance() : 0;
}

void TMarketStorage::setActiveOfferCount(TActiveOfferCount count)
{
    if (count == m_activeOfferCount)
        return;
    m_activeOfferCount = count;
    Q_EMIT activeOfferCountChanged(count);
}

void TMarketStorage::setItemDetails(const TMarketItemDetails& details)
{
    m_itemDetails = details;
    Q_EMIT marketItemDetailsChanged(m_itemDetails);
}

// The comparison must come before m_browseKey is overwritten, or every list would be merged into
// the one before it.
void TMarketStorage::setMarketOffers(const TMarketBrowseKey& key, const TMarketOfferList& offers)
{
    const bool merge = key.isSameAs(m_browseKey);
    m_marketOffers.first = applyMarketOfferSide(m_marketOffers.first, offers.first, merge);
    m_marketOffers.second = applyMarketOfferSide(m_marketOffers.second, offers.second, merge);
    sortMarketOffers(m_marketOffers.first);
    sortMarketOffers(m_marketOffers.second);
    m_browseKey = key;
    Q_EMIT marketOffersChanged(m_marketOffers);
}

// Own offers and history merge only if the same list was the last one received; after an item was
// browsed in between, they are replaced. They keep the order of arrival, as no sorting follows.
// The callers emit, since each list has its own signal.
void TMarketStorage::applyReservedList(quint16 reservedTypeId, TMarketOfferList& stored, const TMarketOfferList& offers)
{
    const bool merge = m_browseKey.appearanceTypeId == reservedTypeId;
    stored.first = applyMarketOfferSide(stored.first, offers.first, merge);
    stored.second = applyMarketOfferSide(stored.second, offers.second, merge);
    m_browseKey = TMarketBrowseKey{reservedTypeId, false, 0};
}

void TMarketStorage::setMarketHistory(const TMarketOfferList& offers)
{
    applyReservedList(TMarketBrowseKey::HISTORY, m_history, offers);
    Q_EMIT marketHistoryChanged(m_history);
}

void TMarketStorage::setMarketOwnOffers(const TMarketOfferList& offers)
{
    applyReservedList(TMarketBrowseKey::OWN_OFFERS, m_ownOffers, offers);
    Q_EMIT marketOwnOffersChanged(m_ownOffers);
}

quint32 TMarketStorage::getMaximumAmountPerOffer(quint16 typeId) const
{
    if (typeId == 0)
        return 0;
    constexpr int objectCategory = marok::appearances::APPEARANCE_CATEGORY_OBJECTS;
    // The type is looked up only once it is known to exist. Without a manager, or for an unknown
    // type, the limit for non-cumulative items applies.
    const bool cumulative = m_pAppearancesManager && m_pAppearancesManager->hasAppearanceType(objectCategory, typeId)
        && m_pAppearancesManager->getAppearanceType(objectCategory, typeId).m_cumulative;
    return cumulative ? MAXIMUM_CUMULATIVE_AMOUNT_PER_OFFER : MAXIMUM_AMOUNT_PER_OFFER;
}

}  // namespace marok::market
