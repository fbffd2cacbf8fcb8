#include "trade/npctradeoffer.h"

#include "appearances/appearanceinstance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace marok::trade {

namespace {

constexpr quint64 NO_LIMIT = std::numeric_limits<quint32>::max();
constexpr quint64 PIECES_PER_BAG = 20;
constexpr quint64 PIECES_PER_CUMULATIVE_BAG = 2000;
constexpr quint64 BAG_PRICE = 20;
constexpr quint64 BAG_WEIGHT = 1800;
constexpr quint64 LARGEST_AMOUNT = 100;
constexpr quint64 LARGEST_CUMULATIVE_AMOUNT = 10000;

// The rounded-down quotient, within 0 .. 2^32 - 1: converting a larger double to an integer
// is undefined.
quint64 wholeQuotient(double numerator, double denominator)
{
    const double quotient = std::floor(numerator / denominator);
    if (!(quotient > 0.0))
        return 0;
    return quotient >= double(NO_LIMIT) ? NO_LIMIT : quint64(quotient);
}

// Full packs of `perPack` pieces that `available` pays or carries, each with its bag, and the
// pieces of the last, partly filled bag that the rest still covers.
quint64 piecesInBags(double available, quint64 perPiece, quint64 perPack, quint64 bag)
{
    const quint64 pack = perPiece * perPack + bag;
    const quint64 packs = wholeQuotient(available, double(pack));
    quint64 pieces = packs * perPack;
    const double rest = available - (double(packs) * double(pack) + double(bag));
    if (rest > 0.0 && perPiece != 0)
        pieces += wholeQuotient(rest, double(perPiece));
    return std::min(pieces, NO_LIMIT);
}

}  // namespace

TNPCTradeOffer::TNPCTradeOffer(std::shared_ptr<appearances::TAppearanceInstance> pObject, QString name,
                               qint32 sellPrice, qint32 buyPrice, qint32 weight)
    : m_pObject(std::move(pObject))
    , m_name(std::move(name))
    , m_sellPrice(sellPrice)
    , m_buyPrice(buyPrice)
    , m_weight(weight)
{
}

bool TNPCTradeOffer::isCumulative() const
{
    return m_pObject && m_pObject->getAppearanceType().m_cumulative;
}

quint16 TNPCTradeOffer::maximumBuyAmount(quint64 money, quint32 capacity, bool ignoreCapacity,
                                         bool withShoppingBags) const
{
    const bool cumulative = isCumulative();
    const quint64 price = quint32(m_buyPrice);
    const quint64 weight = quint32(m_weight);
    const quint64 perPack = cumulative ? PIECES_PER_CUMULATIVE_BAG : PIECES_PER_BAG;
    const quint64 cap = cumulative ? LARGEST_CUMULATIVE_AMOUNT : LARGEST_AMOUNT;

    quint64 byMoney = NO_LIMIT;
    if (price != 0) {
        byMoney = withShoppingBags ? piecesInBags(double(money), price, perPack, BAG_PRICE)
                                   : wholeQuotient(double(money), double(price));
    }
    quint64 byWeight = NO_LIMIT;
    if (!ignoreCapacity) {
        if (withShoppingBags)
            byWeight = piecesInBags(double(capacity), weight, perPack, BAG_WEIGHT);
        else if (weight != 0)
            byWeight = wholeQuotient(double(capacity), double(weight));
    }
    return quint16(std::min({byMoney, byWeight, cap}));
}

}  // namespace marok::trade
