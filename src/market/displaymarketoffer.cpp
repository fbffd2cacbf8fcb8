/*
 * Formats the numbers of one offer as texts on demand from data fixed at construction. Amounts and
 * totals are capped to the signed range first, so a huge value shows as the largest one instead of
 * turning negative.
 */
#include "market/displaymarketoffer.h"

#include "market/marketarithmetic.h"
#include "shared/text/multilengthnumbertext.h"

namespace marok::market {

TDisplayMarketOffer::TDisplayMarketOffer(TDisplayMarketOfferData data)
    : m_data(std::move(data))
{
}

TDisplayMarketOffer::~TDisplayMarketOffer() = default;

QString TDisplayMarketOffer::getItemNameWithTier() const
{
    if (m_data.tier < 1)
        return m_data.itemName;
    return qtTrId("market_name_with_tier").arg(m_data.itemName).arg(m_data.tier);
}

QString TDisplayMarketOffer::getAmountText() const
{
    // An amount of 3000000000 is shown as 2147483647; the cast alone would make it negative.
    return marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        qint32(std::min<quint32>(m_data.amount, quint32(std::numeric_limits<qint32>::max()))));
}

QString TDisplayMarketOffer::getTotalPriceText() const
{
    return marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        saturatedSignedProduct(m_data.amount, m_data.piecePrice));
}

QString TDisplayMarketOffer::getPiecePriceText() const
{
    // Multiplying by 1 serves to cap the unsigned price at the signed maximum.
    return marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        saturatedSignedProduct(1, m_data.piecePrice));
}

QString TDisplayMarketOffer::formatTotalValue(int Amount) const
{
    // The amount is widened before it is negated, as the smallest int has no positive counterpart.
    // With a piece price of 100, -3 pieces give -300.
    const qint64 value = Amount < 0 ? -saturatedSignedProduct(quint64(-qint64(Amount)), m_data.piecePrice)
                                    : saturatedSignedProduct(quint64(Amount), m_data.piecePrice);
    return marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(value);
}

}  // namespace marok::market
