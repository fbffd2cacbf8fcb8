#pragma once

#include "container/objectcountstorage.h"
#include "market/marketrecords.h"

#include <memory>

namespace marok::appearances {
class TAppearancesManager;
}
namespace marok::game {
class IPlayerGoldBalanceProvider;
}

namespace marok::market {

// The market as the server last sent it: the depot stock (as object counts, the marok coin
// counting as the transferable coin balance), the active offer count, the browsed item's offers
// and details, the own offers and the history. Also the most a new offer can hold.
class TMarketStorage : public marok::container::TObjectCountStorage
{
    Q_OBJECT

public:
    // The cap of any offer's total value.
    static constexpr quint64 MAXIMUM_OFFER_VALUE = 999999999999ULL;
    static constexpr quint32 MAXIMUM_CUMULATIVE_AMOUNT_PER_OFFER = 64000;
    static constexpr quint32 MAXIMUM_AMOUNT_PER_OFFER = 2000;

    TMarketStorage(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                   std::shared_ptr<marok::game::IPlayerGoldBalanceProvider> pPlayerData, QObject* pParent = nullptr);
    ~TMarketStorage() override;

    std::shared_ptr<marok::appearances::TAppearancesManager> getAppearancesManager() const
    {
        return m_pAppearancesManager;
    }
    std::shared_ptr<marok::game::IPlayerGoldBalanceProvider> getPlayerData() const { return m_pPlayerData; }

    using TObjectCountStorage::getObjectCount;
    // The marok coin counts as the transferable coin balance (its low 32 bits).
    quint32 getObjectCount(quint16 typeId, quint8 tier) const override;

    // Forgets the lists, the details and the offer count; the stock and the coin balance stay.
    virtual void reset();
    virtual void setTransferableCoinBalance(quint64 balance);
    virtual quint64 getTransferableCoinBalance() const { return m_transferableCoinBalance; }
    virtual quint32 getMaximumOfferAmount(quint16 typeId, bool hasTier, quint8 tier, qint32 offerKind,
                                          quint64 piecePrice) const;
    // The most an offer may hold before its price is known: the per-offer limit and, for a sell
    // offer, the depot stock. The price then bounds it further (getMaximumOfferAmount).
    virtual quint32 getMaximumOfferAmountAtAnyPrice(quint16 typeId, bool hasTier, quint8 tier, qint32 offerKind) const;
    virtual TActiveOfferCount getActiveOfferCount() const { return m_activeOfferCount; }
    virtual void setActiveOfferCount(TActiveOfferCount count);
    virtual const TMarketItemDetails& getItemDetails() const { return m_itemDetails; }
    virtual void setItemDetails(const TMarketItemDetails& details);
    virtual const TMarketOfferList& getMarketOffers() const { return m_marketOffers; }
    // Merges into the list when the key is the browsed one, else replaces it; then sorts.
    virtual void setMarketOffers(const TMarketBrowseKey& key, const TMarketOfferList& offers);
    virtual const TMarketOfferList& getMarketHistory() const { return m_history; }
    virtual void setMarketHistory(const TMarketOfferList& offers);
    virtual const TMarketOfferList& getMarketOwnOffers() const { return m_ownOffers; }
    virtual void setMarketOwnOffers(const TMarketOfferList& offers);
    virtual quint32 getMaximumAmountPerOffer(quint16 typeId) const;
    virtual const TMarketBrowseKey& getBrowseKey() const { return m_browseKey; }

Q_SIGNALS:
    void activeOfferCountChanged(marok::market::TActiveOfferCount NewOfferCount);
    void marketItemDetailsChanged(const marok::market::TMarketItemDetails& NewItemDetails);
    void marketOffersChanged(const marok::market::TMarketOfferList& NewMarketOffers);
    void marketHistoryChanged(const marok::market::TMarketOfferList& NewHistoryOffers);
    void marketOwnOffersChanged(const marok::market::TMarketOfferList& NewHistoryOffers);

private:
    quint32 getMaximumSellAmount(quint32 limit, quint32 stock, quint64 piecePrice) const;
    quint32 getMaximumBuyAmount(quint32 limit, quint64 piecePrice) const;
    quint64 getGoldBalance() const;
    // Merges into or replaces a reserved list, keeping the server's order.
    void applyReservedList(quint16 reservedTypeId, TMarketOfferList& stored, const TMarketOfferList& offers);

    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<marok::game::IPlayerGoldBalanceProvider> m_pPlayerData;
    quint64 m_transferableCoinBalance = 0;
    TActiveOfferCount m_activeOfferCount = 0;
    TMarketBrowseKey m_browseKey;
    TMarketItemDetails m_itemDetails;
    TMarketOfferList m_marketOffers;
    TMarketOfferList m_ownOffers;
    TMarketOfferList m_history;
};

// One side of a received list applied to the stored side: merged by offer identity (an amount of
// 0 removes), or replaced by the received offers that have an amount.
std::vector<TMarketOffer> applyMarketOfferSide(const std::vector<TMarketOffer>& stored,
                                               const std::vector<TMarketOffer>& received, bool merge);
// The best offer first: highest buy price, lowest sell price, then the one that ends first.
void sortMarketOffers(std::vector<TMarketOffer>& offers);

}  // namespace marok::market
