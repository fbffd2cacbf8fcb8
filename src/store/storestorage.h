#pragma once

#include "store/storerecords.h"

#include <QCollator>
#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

namespace marok::store {

// The store of one session as the server described it: the category tree, the page shown
// (a category's offers, the home page or search results), the coin balance, the transaction
// history and the details of one transaction. The store protocol handler is its only writer.
class TStoreStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr int SORT_ORDER_NO_CHANGE = 0;
    static constexpr int SORT_ORDER_POPULARITY = 1;
    static constexpr int SORT_ORDER_NAME = 2;
    static constexpr int SORT_ORDER_NEWEST = 3;

    explicit TStoreStorage(QObject* pParent = nullptr);
    ~TStoreStorage() override;

    virtual bool hasCategories() const { return m_categoriesReceived; }
    virtual void setHasCategories(bool hasCategories);
    virtual bool isBalanceUpdating() const { return m_balanceUpdating; }
    virtual void setBalanceUpdating(bool updating);
    virtual TStoreBalance getBalance() const { return m_balance; }
    virtual void setBalance(const TStoreBalance& balance);
    // Set while a purchase request waits for the server's success or error; a new session's
    // storage starts without it.
    virtual bool isPurchasePending() const { return m_purchasePending; }
    virtual void setPurchasePending(bool pending) { m_purchasePending = pending; }

    virtual const std::vector<TStoreCategory>& getCategories() const { return m_categories; }
    // Replaces a category of the same name anywhere in the tree, else files it under its
    // parent (dropped when the parent is unknown). Categories added in one turn of the event
    // loop announce themselves with one `categoriesChanged` from the next.
    virtual void addCategory(const TStoreCategory& category, const QString& parentName);
    virtual TStoreCategory* findCategory(const QString& name);
    virtual void clearCategories();

    virtual void setHomePage(const std::vector<TStoreFeaturedOfferData>& featuredOffers, qint64 displayTimePerFeature,
                             const std::vector<TStoreOfferData>& offers, int sortOrder);
    virtual void setSearchResults(const std::vector<TStoreOfferData>& offers, int sortOrder, bool moreResultsAvailable);
    virtual void setCategoryOffers(const QString& categoryName, const std::vector<TStoreOfferData>& offers,
                                   TOfferID preselectedOfferId, int sortOrder);
    virtual TStoreOfferData* findOffer(TOfferID offerId);
    // The shown offers that carry the active filter tag (all of them without one).
    virtual std::vector<TStoreOfferData> getOffers() const;
    virtual const std::vector<TStoreFeaturedOfferData>& getFeaturedOffers() const { return m_featuredOffers; }
    virtual qint64 getDisplayTimePerFeature() const { return m_displayTimePerFeature; }

    virtual int getSortOrder() const { return m_sortOrder; }
    virtual void setSortOrder(int sortOrder);
    virtual std::vector<QString> getFilterTags() const { return m_filterTags; }
    virtual void setFilterTags(const std::vector<QString>& filterTags);
    virtual QString getActiveFilterTag() const { return m_activeFilterTag; }
    virtual void setActiveFilterTag(const QString& filterTag);
    // Keeps the active tag only when asked to and when the page still lists it.
    virtual void validateActiveFilterTag();
    virtual void setKeepActiveFilterTag(bool keep);

    virtual const TTransactionHistoryPage& getTransactionHistory() const { return m_transactionHistory; }
    virtual void setTransactionHistory(const TTransactionHistoryPage& page);
    virtual TStoreCredits getCreditPacketSize() const { return m_creditPacketSize; }
    virtual void setCreditPacketSize(TStoreCredits packetSize);
    virtual const QString& getSearchText() const { return m_searchText; }
    virtual void setSearchText(const QString& searchText);
    // The category whose offers are shown; none on the home page and for search results.
    virtual TStoreCategory* getSelectedCategory() const { return m_pSelectedCategory; }
    virtual const TTransactionDetails& getTransactionDetails() const { return m_transactionDetails; }
    virtual void setTransactionDetails(const TTransactionDetails& details);

Q_SIGNALS:
    void balanceUpdatingChanged();
    void balanceChanged();
    void categoriesChanged();
    void transactionHistoryChanged();
    void homePageChanged();
    void searchResultsChanged(bool MoreResultsAvailable);
    void emptySearchResultReceived();
    void offersChanged(marok::store::TOfferID PreselectedOfferID);
    void sortOrderChanged();
    void activeFilterTagChanged();
    void transactionDetailsLoaded();

private:
    void sortOffers(int sortOrder);

    bool m_categoriesReceived = false;
    bool m_balanceUpdating = false;
    bool m_purchasePending = false;
    TStoreBalance m_balance;
    std::vector<TStoreCategory> m_categories;
    std::vector<TStoreOfferData> m_offers;
    int m_sortOrder = SORT_ORDER_POPULARITY;
    std::vector<QString> m_filterTags;
    QString m_activeFilterTag;
    bool m_keepActiveFilterTag = false;
    std::vector<TStoreFeaturedOfferData> m_featuredOffers;
    qint64 m_displayTimePerFeature = 0;
    QString m_searchText;
    TTransactionHistoryPage m_transactionHistory;
    TStoreCredits m_creditPacketSize = 1;
    // Points into m_categories: every change of the tree resets it.
    TStoreCategory* m_pSelectedCategory = nullptr;
    TTransactionDetails m_transactionDetails;
    QTimer m_categoryChangeTimer;
    // Built once: a collator is far dearer to build than to use.
    QCollator m_nameCollator;
};

}  // namespace marok::store
