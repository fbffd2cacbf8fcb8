#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::store {

// The store's own records, which the protocol converts to and from: they stand with the protocol,
// below the store.

// Identifies one purchasable quantity of a store offer.
using TOfferID = quint32;

// Where a store opening leads: the main page, a category (by deep link or by name and
// filter), an offer (by deep link or id) or an offer-name search.
struct TStoreOpenParameters
{
    int openType = 0;
    int categoryDeeplink = -1;
    QString categoryNameOrSearchText;
    QString filterName;
    int offerDeeplink = -1;
    TOfferID offerId = 0;
    int sortOrder = 0;
    int deeplinkSource = 0;

    static TStoreOpenParameters openByCategoryType(int deeplinkSource, int categoryDeeplink)
    {
        TStoreOpenParameters parameters = withSource(1, deeplinkSource);
        parameters.categoryDeeplink = categoryDeeplink;
        return parameters;
    }
    static TStoreOpenParameters openByCategoryAndFilter(int deeplinkSource, const QString& categoryName,
                                                        const QString& filterName)
    {
        TStoreOpenParameters parameters = withSource(2, deeplinkSource);
        parameters.categoryNameOrSearchText = categoryName;
        parameters.filterName = filterName;
        return parameters;
    }
    static TStoreOpenParameters openByOfferType(int deeplinkSource, int offerDeeplink)
    {
        TStoreOpenParameters parameters = withSource(3, deeplinkSource);
        parameters.offerDeeplink = offerDeeplink;
        return parameters;
    }
    static TStoreOpenParameters openByOfferId(int deeplinkSource, TOfferID offerId)
    {
        TStoreOpenParameters parameters = withSource(4, deeplinkSource);
        parameters.offerId = offerId;
        return parameters;
    }
    static TStoreOpenParameters openBySearchText(int deeplinkSource, const QString& searchText)
    {
        TStoreOpenParameters parameters = withSource(5, deeplinkSource);
        parameters.categoryNameOrSearchText = searchText;
        return parameters;
    }

    bool operator==(const TStoreOpenParameters& other) const
    {
        return openType == other.openType && categoryDeeplink == other.categoryDeeplink
            && categoryNameOrSearchText == other.categoryNameOrSearchText && filterName == other.filterName
            && offerDeeplink == other.offerDeeplink && offerId == other.offerId && sortOrder == other.sortOrder
            && deeplinkSource == other.deeplinkSource;
    }
    bool operator!=(const TStoreOpenParameters& other) const { return !(*this == other); }

private:
    static TStoreOpenParameters withSource(int openType, int deeplinkSource)
    {
        TStoreOpenParameters parameters;
        parameters.openType = openType;
        parameters.deeplinkSource = deeplinkSource;
        return parameters;
    }
};

}  // namespace marok::store
