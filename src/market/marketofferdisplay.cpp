/*
 * Turns market data into what the view shows. For offer tables, buildDisplayMarketOffers reads the
 * gold balance and the sell statistics once, then gives each offer its name, time, status, dubious
 * mark and acceptable amount through the helpers here. Separately, the two item functions join
 * attributes and statistics into multi-line texts. Results are snapshots: later changes to gold,
 * stock or statistics need a new build.
 */
#include "market/marketofferdisplay.h"

#include "appearances/appearancesmanager.h"
#include "market/marketarithmetic.h"
#include "market/marketstorage.h"
#include "shared/player/playergoldbalanceprovider.h"
#include "shared/text/numbertext.h"

#include <QDateTime>
#include <QStringList>

#include <array>

namespace marok::market {

namespace marketofferdisplay {

// With fewer transactions or trading days than these minimums, no offer is marked dubious; exactly
// 10 transactions on 5 days are enough.
constexpr quint32 DUBIOUS_MINIMUM_TRANSACTIONS = 10;
constexpr int DUBIOUS_MINIMUM_DAYS = 5;
// Zero-based index of market_stats_description below; it must move along with that entry.
constexpr int DESCRIPTION_ATTRIBUTE = 4;

// Indexed by attribute position, so the order must match that of the item details' attributes. An
// entry left out at the end would become a null pointer, not a build error.
const std::array<const char*, MARKET_ITEM_ATTRIBUTE_COUNT> ATTRIBUTE_TEXT_IDS{
    "market_stats_armor",
    "market_stats_attack",
    "market_stats_capacity",
    "market_stats_defence",
    "market_stats_description",
    "market_stats_expires_after",
    "market_stats_protection",
    "market_stats_minimum_level",
    "market_stats_minimum_magic_level",
    "market_stats_vocations",
    "market_stats_spell",
    "market_stats_skill_boost",
    "market_stats_charges",
    "market_stats_weapon_type",
    "market_stats_weight",
    "market_stats_imbuement_slots",
    "market_stats_magic_shield_capacity",
    "market_stats_cleave",
    "market_stats_damage_reflection",
    "market_stats_maximum_range_bonus",
    "market_stats_classification",
    "market_stats_tier",
};

QString objectTypeName(const marok::appearances::TAppearancesManager& appearances, quint16 typeId)
{
    constexpr int objectCategory = marok::appearances::APPEARANCE_CATEGORY_OBJECTS;
    if (!appearances.hasAppearanceType(objectCategory, typeId))
        return qtTrId("dummy_unknown");
    return appearances.getAppearanceType(objectCategory, typeId).m_name;
}

QString endTimeText(quint32 terminationTimestamp)
{
    return QDateTime::fromSecsSinceEpoch(qint64(terminationTimestamp))
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
}

QStringList statisticsLines(const TMarketStatistics& statistics)
{
    const auto price = [](quint64 value) { return marok::shared::formatNumberWithThousandSeparators(value); };
    return {QStringLiteral("  ") + qtTrId("market_stats_number_of_transactions").arg(statistics.transactions),
            QStringLiteral("  ") + qtTrId("market_stats_highest_price").arg(price(statistics.highestPrice)),
            QStringLiteral("  ") + qtTrId("market_stats_average_price").arg(price(statistics.averagePrice())),
            QStringLiteral("  ") + qtTrId("market_stats_lowest_price").arg(price(statistics.lowestPrice))};
}

}  // namespace marketofferdisplay

namespace mod = marketofferdisplay;

bool isDubiousMarketOffer(const TMarketOffer& offer, const TMarketStatistics& sellStatistics)
{
    const quint64 average = sellStatistics.averagePrice();
    if (sellStatistics.transactions < mod::DUBIOUS_MINIMUM_TRANSACTIONS
        || sellStatistics.tradingDayCount() < mod::DUBIOUS_MINIMUM_DAYS || average == 0)
        return false;
    // Integer division: an average of 1000 gives 250, so a buy offer is dubious at 750 or less and
    // a sell offer at 1250 or more. The sum saturates, so a huge average cannot wrap to a low
    // limit.
    const quint64 quarter = average / 4;
    if (offer.offerKind == MARKET_OFFER_KIND_BUY)
        return offer.piecePrice <= average - quarter;
    return offer.piecePrice >= saturatedSum(average, quarter);
}

// How much of the offer the player can take: a buy offer is limited by the pieces in stock,
// another by gold. With 1000 gold and a piece price of 300, 3 pieces of an offer of 5 can be
// accepted.
quint32 maximumAcceptAmount(const TMarketOffer& offer, quint64 goldBalance, quint32 stock)
{
    if (offer.offerKind == MARKET_OFFER_KIND_BUY)
        return std::min(offer.amount, stock);
    // A price of 0 would divide by zero, so such an offer allows 0 pieces.
    const quint64 affordable = offer.piecePrice == 0 ? 0 : goldBalance / offer.piecePrice;
    // The minimum cannot exceed the quint32 amount, so the cast loses nothing.
    return quint32(std::min<quint64>(offer.amount, affordable));
}

QString marketOfferStatusText(const TMarketOffer& offer)
{
    switch (offer.state) {
    case MARKET_OFFER_STATE_ACTIVE:
        return qtTrId("market_status_active");
    case MARKET_OFFER_STATE_CANCELLED:
        return qtTrId("market_status_canceled");
    case MARKET_OFFER_STATE_EXPIRED:
        return qtTrId("expired");
    case MARKET_OFFER_STATE_EXECUTED:
        return offer.offerKind == MARKET_OFFER_KIND_BUY ? qtTrId("market_status_bought") : qtTrId("market_status_sold");
    default:
        return QStringLiteral("unknown");
    }
}

std::vector<std::unique_ptr<TDisplayMarketOffer>> buildDisplayMarketOffers(const TMarketDisplaySources& sources,
                                                                           const std::vector<TMarketOffer>& offers)
{
    std::vector<std::unique_ptr<TDisplayMarketOffer>> rows;
    // With a source absent the table stays empty rather than partly filled.
    if (!sources.pMarketStorage || !sources.pAppearancesManager || !sources.pPlayerData)
        return rows;
    const quint64 goldBalance = sources.pPlayerData->getTotalGoldBalance();
    const TMarketStatistics& sellStatistics = sources.pMarketStorage->getItemDetails().sellStatistics;
    rows.reserve(offers.size());
    for (const TMarketOffer& offer : offers) {
        TDisplayMarketOfferData data;
        data.terminationTimestamp = int(offer.terminationTimestamp);
        data.terminationTimestampUniqueIdentifier = int(offer.terminationTimestampUniqueIdentifier);
        data.bidder = offer.characterName;
        data.amount = offer.amount;
        data.piecePrice = offer.piecePrice;
        // Set before the stock lookup below, which counts pieces of this tier.
        data.tier = offer.hasTier ? offer.tier : 0;
        data.itemName = mod::objectTypeName(*sources.pAppearancesManager, offer.appearanceTypeId);
        data.endsAtTime = mod::endTimeText(offer.terminationTimestamp);
        data.auctionStatus = marketOfferStatusText(offer);
        // Offers of both kinds are measured against the sell statistics.
        data.isDubious = isDubiousMarketOffer(offer, sellStatistics);
        const quint32 stock = sources.pMarketStorage->getObjectCount(offer.appearanceTypeId, quint8(data.tier));
        // The row holds this as an int, so larger amounts stop at 2147483647.
        data.maximumAcceptAmount = int(std::min<quint32>(maximumAcceptAmount(offer, goldBalance, stock),
                                                         quint32(std::numeric_limits<int>::max())));
        // The rows have no QObject parent; the caller owns them through the returned pointers.
        rows.push_back(std::make_unique<TDisplayMarketOffer>(std::move(data)));
    }
    return rows;
}

QString marketItemDetailsText(const TMarketItemDetails& details)
{
    QStringList lines;
    for (std::size_t index = 0; index < details.attributes.size(); ++index) {
        const QString& attribute = details.attributes[index];
        if (attribute.isEmpty())
            continue;
        // An attribute's position selects its text, so skipping empty ones must not shift the
        // index.
        QString line = qtTrId(mod::ATTRIBUTE_TEXT_IDS[index]).arg(attribute);
        if (index == mod::DESCRIPTION_ATTRIBUTE)
            line += QLatin1Char('.');
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QString marketItemStatisticsText(const TMarketItemDetails& details)
{
    QStringList lines{qtTrId("market_buy_offers_nocount")};
    lines << mod::statisticsLines(details.buyStatistics);
    lines << qtTrId("market_sell_offers_nocount");
    lines << mod::statisticsLines(details.sellStatistics);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace marok::market
