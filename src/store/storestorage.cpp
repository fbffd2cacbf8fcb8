/*
 * Holds the store state of a session and announces its changes by signals. The home page, search
 * results and category offers share one offer list, so showing one replaces the others. A new page
 * is stored first, then sorted, then the filter tag is settled, and its signal comes last, so
 * listeners read a finished page. The selected category is a raw pointer into the category tree
 * and is reset before the tree changes.
 */
#include "store/storestorage.h"

#include "store/storeoffercomparator.h"

#include <algorithm>

namespace marok::store {

namespace {

// Searches depth first, testing a category before its subcategories, and compares names exactly.
// The result points into the vectors and is good only until the tree changes.
TStoreCategory* findStoreCategoryIn(std::vector<TStoreCategory>& categories, const QString& name)
{
    for (TStoreCategory& category : categories) {
        if (category.name == name)
            return &category;
        if (TStoreCategory* pFound = findStoreCategoryIn(category.subcategories, name))
            return pFound;
    }
    return nullptr;
}

}  // namespace

TStoreStorage::TStoreStorage(QObject* pParent)
    : QObject(pParent)
    , m_nameCollator(TStoreOfferComparator::createNameCollator())
{
    // Queued connections need the type registered to copy the argument of offersChanged; the name
    // matches the spelling in the signal's declaration.
    qRegisterMetaType<TOfferID>("marok::store::TOfferID");
    m_categoryChangeTimer.setSingleShot(true);
    // A zero interval fires once control is back in the event loop, after the addCategory calls of
    // the current turn.
    m_categoryChangeTimer.setInterval(0);
    connect(&m_categoryChangeTimer, &QTimer::timeout, this, &TStoreStorage::categoriesChanged);
}

TStoreStorage::~TStoreStorage() = default;

void TStoreStorage::setHasCategories(bool hasCategories)
{
    m_categoriesReceived = hasCategories;
}

void TStoreStorage::setBalanceUpdating(bool updating)
{
    if (updating == m_balanceUpdating)
        return;
    m_balanceUpdating = updating;
    Q_EMIT balanceUpdatingChanged();
}

void TStoreStorage::setBalance(const TStoreBalance& balance)
{
    // A balance that compares equal still hands over its reserved coins, but without
    // balanceChanged.
    if (balance == m_balance) {
        m_balance.reservedCoins = balance.reservedCoins;
        return;
    }
    m_balance = balance;
    Q_EMIT balanceChanged();
}

void TStoreStorage::addCategory(const TStoreCategory& category, const QString& parentName)
{
    // Appending may reallocate a vector and replacing overwrites a whole subtree, so the old
    // selection could dangle.
    m_pSelectedCategory = nullptr;
    if (TStoreCategory* pExisting = findCategory(category.name)) {
        *pExisting = category;
    } else if (parentName.isEmpty()) {
        m_categories.push_back(category);
    } else if (TStoreCategory* pParent = findCategory(parentName)) {
        TStoreCategory child = category;
        // The copy's parentName is set from the parent actually found, so it agrees with the place
        // in the tree.
        child.parentName = pParent->name;
        pParent->subcategories.push_back(std::move(child));
    } else {
        return;
    }
    // Three categories added in one turn start the timer once and give one signal.
    if (!m_categoryChangeTimer.isActive())
        m_categoryChangeTimer.start();
}

TStoreCategory* TStoreStorage::findCategory(const QString& name)
{
    return findStoreCategoryIn(m_categories, name);
}

void TStoreStorage::clearCategories()
{
    m_categoriesReceived = false;
    m_pSelectedCategory = nullptr;
    if (m_categories.empty())
        return;
    m_categories.clear();
    Q_EMIT categoriesChanged();
}

void TStoreStorage::setHomePage(const std::vector<TStoreFeaturedOfferData>& featuredOffers,
                                qint64 displayTimePerFeature, const std::vector<TStoreOfferData>& offers, int sortOrder)
{
    m_pSelectedCategory = nullptr;
    m_searchText.clear();
    m_featuredOffers = featuredOffers;
    m_displayTimePerFeature = displayTimePerFeature;
    m_offers = offers;
    // Sorts without storing the order: given SORT_ORDER_NO_CHANGE (0) the page is sorted by newest
    // (3), while m_sortOrder keeps, say, popularity (1) for later pages.
    sortOffers(sortOrder == SORT_ORDER_NO_CHANGE ? SORT_ORDER_NEWEST : sortOrder);
    setActiveFilterTag(QString());
    Q_EMIT homePageChanged();
}

void TStoreStorage::setSearchResults(const std::vector<TStoreOfferData>& offers, int sortOrder,
                                     bool moreResultsAvailable)
{
    // An empty result leaves the shown offers, the selection and the sort order as they are.
    if (offers.empty()) {
        Q_EMIT emptySearchResultReceived();
        return;
    }
    m_pSelectedCategory = nullptr;
    m_offers = offers;
    if (sortOrder != SORT_ORDER_NO_CHANGE)
        setSortOrder(sortOrder);
    // setSortOrder returns early when the order is unchanged, so the new offers still need this
    // sort.
    sortOffers(m_sortOrder);
    validateActiveFilterTag();
    Q_EMIT searchResultsChanged(moreResultsAvailable);
}

void TStoreStorage::setCategoryOffers(const QString& categoryName, const std::vector<TStoreOfferData>& offers,
                                      TOfferID preselectedOfferId, int sortOrder)
{
    m_searchText.clear();
    TStoreCategory* pCategory = findCategory(categoryName);
    // For an unknown category the shown offers and the selection stay, and offersChanged is not
    // emitted.
    if (!pCategory)
        return;
    m_pSelectedCategory = pCategory;
    m_offers = offers;
    if (sortOrder != SORT_ORDER_NO_CHANGE)
        setSortOrder(sortOrder);
    sortOffers(m_sortOrder);
    validateActiveFilterTag();
    Q_EMIT offersChanged(preselectedOfferId);
}

// An offer matches by the id of any of its quantity configurations. The pointer goes into
// m_offers, so do not keep it across a sort or a new page.
TStoreOfferData* TStoreStorage::findOffer(TOfferID offerId)
{
    for (TStoreOfferData& offer : m_offers) {
        for (const TStoreOfferConfigurationData& configuration : offer.quantityConfigurations) {
            if (configuration.offerId == offerId)
                return &offer;
        }
    }
    return nullptr;
}

std::vector<TStoreOfferData> TStoreStorage::getOffers() const
{
    // Filters a copy: m_offers keeps the hidden offers, so another tag can be chosen without
    // asking the server again.
    std::vector<TStoreOfferData> offers = m_offers;
    if (!m_activeFilterTag.isEmpty()) {
        offers.erase(
            std::remove_if(offers.begin(), offers.end(),
                           [this](const TStoreOfferData& offer) { return offer.filterTag != m_activeFilterTag; }),
            offers.end());
    }
    return offers;
}

void TStoreStorage::setSortOrder(int sortOrder)
{
    if (sortOrder == m_sortOrder)
        return;
    m_sortOrder = sortOrder;
    sortOffers(m_sortOrder);
    Q_EMIT sortOrderChanged();
}

void TStoreStorage::setFilterTags(const std::vector<QString>& filterTags)
{
    m_filterTags = filterTags;
}

void TStoreStorage::setActiveFilterTag(const QString& filterTag)
{
    if (filterTag != m_activeFilterTag) {
        m_activeFilterTag = filterTag;
        Q_EMIT activeFilterTagChanged();
    }
    // The wish to keep the tag lasts for one page: it is dropped here even when the tag did not
    // change.
    m_keepActiveFilterTag = false;
}

void TStoreStorage::validateActiveFilterTag()
{
    // With the tags A and B listed and B active, B survives if the keep flag is set; without the
    // flag, or once B is no longer listed, the filter is cleared.
    const bool stillListed = std::find(m_filterTags.begin(), m_filterTags.end(), m_activeFilterTag)
        != m_filterTags.end();
    setActiveFilterTag(m_keepActiveFilterTag && stillListed ? m_activeFilterTag : QString());
}

void TStoreStorage::setKeepActiveFilterTag(bool keep)
{
    m_keepActiveFilterTag = keep;
}

void TStoreStorage::setTransactionHistory(const TTransactionHistoryPage& page)
{
    m_transactionHistory = page;
    Q_EMIT transactionHistoryChanged();
}

void TStoreStorage::setCreditPacketSize(TStoreCredits packetSize)
{
    m_creditPacketSize = packetSize;
}

void TStoreStorage::setSearchText(const QString& searchText)
{
    m_searchText = searchText;
}

void TStoreStorage::setTransactionDetails(const TTransactionDetails& details)
{
    m_transactionDetails = details;
    Q_EMIT transactionDetailsLoaded();
}

void TStoreStorage::sortOffers(int sortOrder)
{
    // std::sort does not preserve the incoming order of offers that compare equal.
    std::sort(m_offers.begin(), m_offers.end(), TStoreOfferComparator(sortOrder, m_nameCollator));
}

}  // namespace marok::store
