/*
 * Turns store records and server texts into what the player reads: coin amounts, dates, sale
 * badges, sale notes and descriptions. The wording comes from translation ids, and the sale
 * functions get the current time as a parameter instead of reading the clock. The two sale texts
 * are put together from the discount, coin and remaining time helpers. Functions that produce rich
 * text add their markup after escaping, or expect text that is escaped already.
 */
#include "gamewindow/store/storetexts.h"

#include "shared/text/numbertext.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace marok::store {

namespace {

constexpr qint64 STORE_SECONDS_PER_DAY = 86400;
constexpr qint64 STORE_SECONDS_PER_HOUR = 3600;
constexpr int STORE_SALE_HIGHLIGHT_STATE = 2;

QString storeNumberText(qint64 value)
{
    return marok::shared::formatNumberWithThousandSeparators(value);
}

QString storeTrId(const char* id)
{
    return qtTrId(id);
}

// Names only the largest unit left, rounded down: 90000 seconds are 1 day, and the remaining hour
// is not shown; 7199 seconds are 1 hour.
QString storeRemainingSaleTime(quint32 saleEnd, qint64 nowSeconds, bool longForm)
{
    // Signed 64-bit arithmetic keeps a passed end negative; unsigned values would wrap to a huge
    // time left.
    const qint64 remaining = qint64(saleEnd) - nowSeconds;
    if (remaining <= 0)
        return {};
    const qint64 days = remaining / STORE_SECONDS_PER_DAY;
    const qint64 hours = (remaining - days * STORE_SECONDS_PER_DAY) / STORE_SECONDS_PER_HOUR;
    if (days >= 2)
        return storeTrId(longForm ? "store_offer_sale_timed_day_plural" : "store_offer_sale_timed_day_short").arg(days);
    if (days == 1)
        return storeTrId(longForm ? "store_offer_sale_timed_day" : "store_offer_sale_timed_day_short").arg(1);
    // Between 1 and 3599 seconds are left here, and the text gets no number.
    if (hours == 0)
        return storeTrId(longForm ? "store_offer_sale_timed_minutes" : "store_offer_sale_timed_minutes_short");
    if (hours == 1)
        return storeTrId(longForm ? "store_offer_sale_timed_hour" : "store_offer_sale_timed_hour_short").arg(1);
    return storeTrId(longForm ? "store_offer_sale_timed_hour_plural" : "store_offer_sale_timed_hour_short").arg(hours);
}

}  // namespace

QString storeCoinText(qint64 amount)
{
    return storeTrId(amount == 1 ? "store_coin_amount" : "store_coin_amount_plural").arg(storeNumberText(amount));
}

QString storeDateText(quint32 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(qint64(secondsSinceEpoch)).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
}

bool isStoreQuantityOnSale(const TStoreOfferConfigurationData& quantity)
{
    return quantity.highlightState == STORE_SALE_HIGHLIGHT_STATE && quantity.price < quantity.basePrice
        && quantity.saleEnd != 0;
}

int storeDiscountPercent(const TStoreOfferConfigurationData& quantity)
{
    if (quantity.basePrice == 0)
        return 0;
    // A price of 75 with a base price of 100 gives 25. A price above the base gives a negative
    // number, 120 against 100 being -20.
    return int(std::lround((1.0 - double(quantity.price) / double(quantity.basePrice)) * 100.0));
}

QString storeRemainingSaleTimeLong(quint32 saleEnd, qint64 nowSeconds)
{
    return storeRemainingSaleTime(saleEnd, nowSeconds, true);
}

QString storeRemainingSaleTimeShort(quint32 saleEnd, qint64 nowSeconds)
{
    return storeRemainingSaleTime(saleEnd, nowSeconds, false);
}

QString storeSaleTextShort(const TStoreOfferConfigurationData& quantity, qint64 nowSeconds)
{
    if (!isStoreQuantityOnSale(quantity))
        return {};
    // The time part is empty once the sale end has passed, which leaves the percentage alone.
    return storeTrId("store_offer_sale_short").arg(storeDiscountPercent(quantity))
        + storeRemainingSaleTimeShort(quantity.saleEnd, nowSeconds);
}

// The translation relies on this order: %1 end date, %2 time left, %3 price, %4 percent, %5 base
// price, %6 offer name, %7 quantity.
QString storeSaleDescription(const TStoreOfferConfigurationData& quantity, const QString& offerName, qint64 nowSeconds)
{
    // One pass over the template, so that a "%1" inside the offer name stays text.
    return storeTrId("store_offer_sale_description")
        .arg(storeDateText(quantity.saleEnd), storeRemainingSaleTimeLong(quantity.saleEnd, nowSeconds),
             storeCoinText(quantity.price), QString::number(storeDiscountPercent(quantity)),
             storeCoinText(quantity.basePrice), offerName.toHtmlEscaped(), QString::number(quantity.quantity));
}

QString replaceStorePlaceholders(const QString& text)
{
    // Group 1 is the key and group 2 the optional argument with its bar: "{coins|25}" gives
    // "coins" and "|25".
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+?)(\\|[^}]+)?\\}"));
    QString result = text;
    int position = 0;
    while (true) {
        const QRegularExpressionMatch match = placeholder.match(result, position);
        if (!match.hasMatch())
            break;
        const QByteArray id = QByteArrayLiteral("store_description_placeholder_") + match.captured(1).toUtf8();
        QString translation = qtTrId(id.constData());
        // qtTrId() returns the id itself when there is no translation. The placeholder then stays
        // as it is, and the search goes on behind it, or it would find the same one forever.
        if (translation == QString::fromUtf8(id)) {
            position = match.capturedEnd(0);
            continue;
        }
        if (match.capturedLength(2) > 0)
            translation = translation.arg(match.captured(2).mid(1));
        result.replace(match.capturedStart(0), match.capturedLength(0), translation);
        // Continues behind the inserted text, so braces inside a translation are not expanded
        // again.
        position = match.capturedStart(0) + translation.size();
    }
    // Done last, so that line breaks brought in by translations are converted too.
    return result.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

QString storeServerTextAsRichText(const QString& text)
{
    // Escaping comes first; the other way round, the added "<br/>" would show up as text.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

}  // namespace marok::store
