#pragma once

#include "store/storerecords.h"

#include <QString>
#include <QtGlobal>

namespace marok::store {

// The store's computed texts. Numbers use English grouping ("1,250"); texts come from the
// translation ids, and server texts are HTML-escaped before the store adds markup to them.

// "store_coin_amount" for exactly 1, else "store_coin_amount_plural", with the amount.
QString storeCoinText(qint64 amount);
// Seconds since 1970 as local time, "yyyy-MM-dd, HH:mm:ss".
QString storeDateText(quint32 secondsSinceEpoch);
// Highlight state 2, a price below the base price and a known sale end.
bool isStoreQuantityOnSale(const TStoreOfferConfigurationData& quantity);
// (1 - price / base price) x 100, rounded; 0 without a base price.
int storeDiscountPercent(const TStoreOfferConfigurationData& quantity);
// The time left until `saleEnd`, seen at `nowSeconds`; empty once it has passed.
QString storeRemainingSaleTimeLong(quint32 saleEnd, qint64 nowSeconds);
QString storeRemainingSaleTimeShort(quint32 saleEnd, qint64 nowSeconds);
// The short sale badge of a quantity: empty unless it is on sale.
QString storeSaleTextShort(const TStoreOfferConfigurationData& quantity, qint64 nowSeconds);
// The sale note of one quantity of `offerName`; the name is escaped.
QString storeSaleDescription(const TStoreOfferConfigurationData& quantity, const QString& offerName, qint64 nowSeconds);
// Replaces every {key} and {key|argument} whose "store_description_placeholder_<key>" has a
// translation, then every line break by "<br/>". `text` must already be escaped.
QString replaceStorePlaceholders(const QString& text);
// A server text made safe for rich text, its line breaks kept as "<br/>".
QString storeServerTextAsRichText(const QString& text);

}  // namespace marok::store
