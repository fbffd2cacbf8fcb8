/*
 * Compares market offers field by field and condenses one side's daily trade figures into a
 * summary. The constructor stores sums and extremes, from which averagePrice divides on request,
 * while tradingDayCount walks the days at each call. The fields are public and not recomputed, so
 * changing days later leaves the summary as it was.
 */
#include "market/marketrecords.h"

#include "market/marketarithmetic.h"

#include <algorithm>
#include <cmath>

namespace marok::market {

bool TMarketOffer::operator==(const TMarketOffer& other) const
{
    return isSameOffer(other) && offerKind == other.offerKind && appearanceTypeId == other.appearanceTypeId
        && hasTier == other.hasTier && tier == other.tier && amount == other.amount && piecePrice == other.piecePrice
        && state == other.state && characterName == other.characterName;
}

TMarketStatistics::TMarketStatistics(std::vector<TMarketDayStatistics> dayList)
    : days(std::move(dayList))
{
    // Starting at the largest value lets the first day lower it. Without days it stays there and
    // is turned into 0 after the loop.
    constexpr quint64 noLowestPrice = std::numeric_limits<quint64>::max();
    lowestPrice = noLowestPrice;
    for (const TMarketDayStatistics& day : days) {
        // Server totals that overflow stop at the largest value instead of wrapping.
        transactions = transactions > std::numeric_limits<quint32>::max() - day.transactions
            ? std::numeric_limits<quint32>::max()
            : transactions + day.transactions;
        totalPrice = saturatedSum(totalPrice, day.totalPrice);
        highestPrice = std::max(highestPrice, day.highestPrice);
        lowestPrice = std::min(lowestPrice, day.lowestPrice);
    }
    if (lowestPrice == noLowestPrice)
        lowestPrice = 0;
}

quint64 TMarketStatistics::averagePrice() const
{
    if (transactions == 0)
        return 0;
    // A total of 1000 over 3 transactions gives 333.
    const double average = std::floor(double(totalPrice) / double(transactions));
    // The double of the largest total rounds up beyond the 64-bit range.
    return average >= 18446744073709551615.0 ? std::numeric_limits<quint64>::max() : quint64(average);
}

int TMarketStatistics::tradingDayCount() const
{
    return int(
        std::count_if(days.begin(), days.end(), [](const TMarketDayStatistics& day) { return day.transactions > 0; }));
}

}  // namespace marok::market
