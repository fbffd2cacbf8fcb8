/*
 * Writes a total as its base plus the differences that lead to it. One template does the work, and
 * the public overloads only choose the number type and format.
 */
#include "uihelpers/valuebreakdown.h"

#include "shared/text/numbertext.h"

namespace marok::shared {

namespace {

// A total of 112 with base 100 and 105 including loyalty gives "112 = 100 +7", followed by the
// loyalty text for +5.
template <typename TNumber, typename TFormat>
QString breakdown(TNumber total, TNumber base, TNumber baseWithLoyalty, const QString& unit, TFormat format)
{
    if (total == base)
        return QString();
    QString text = format(total) + unit + QStringLiteral(" = ") + format(base) + unit;
    // Only a positive difference needs a written plus; a negative one brings its own minus.
    if (total != baseWithLoyalty)
        text += (total > baseWithLoyalty ? QStringLiteral(" +") : QStringLiteral(" ")) + format(total - baseWithLoyalty)
            + unit;
    if (baseWithLoyalty != base)
        text += qtTrId("loyalty_bonus")
                    .arg(baseWithLoyalty > base ? QStringLiteral("+") : QString(), format(baseWithLoyalty - base),
                         unit);
    return text;
}

}  // namespace

QString valueBreakdownText(quint16 total, quint16 base, quint16 baseWithLoyalty, const QString& unit)
{
    // Computed in qint64 because the differences can be negative, which the unsigned parameters
    // could not hold.
    return breakdown<qint64>(total, base, baseWithLoyalty, unit,
                             [](qint64 value) { return formatNumberWithThousandSeparators(value); });
}

QString valueBreakdownText(quint32 total, quint32 base, quint32 baseWithLoyalty, const QString& unit)
{
    return breakdown<qint64>(total, base, baseWithLoyalty, unit,
                             [](qint64 value) { return formatNumberWithThousandSeparators(value); });
}

QString valueBreakdownText(double total, double base, double baseWithLoyalty, const QString& unit)
{
    return breakdown<double>(total, base, baseWithLoyalty, unit,
                             [](double value) { return formatNumberWithThousandSeparators(value, 0); });
}

}  // namespace marok::shared
