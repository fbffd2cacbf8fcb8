#include "shared/text/multilengthnumbertext.h"

#include "shared/text/numbertext.h"

#include <QStringList>

#include <cmath>

namespace marok::shared {

namespace multilengthnumbertext {

// One builder for every width: `reaches(power)` tells whether the number reaches that power of a
// thousand, `quotient(power)` writes the number divided by it.
template <typename Reaches, typename Quotient>
QString buildMultiLengthNumber(const QString& prefix, const QString& full, int highestLevel, Reaches reaches,
                               Quotient quotient)
{
    QStringList variants{prefix + full};
    QString letters;
    double power = 1.0;
    quint64 integerPower = 1;
    for (int level = 1; level <= highestLevel; ++level) {
        power *= 1000.0;
        integerPower *= 1000;
        letters += QLatin1Char('k');
        if (!reaches(integerPower, power))
            break;
        const QString base = prefix + quotient(integerPower, power);
        variants << base + QLatin1Char(' ') + letters << base + letters;
    }
    return uihelpers::multiLengthText(variants);
}

QString plusPrefix(bool withPlus, bool positive)
{
    return withPlus && positive ? QStringLiteral("+") : QString();
}

template <typename Unsigned>
QString unsignedMultiLength(Unsigned number, int highestLevel)
{
    return buildMultiLengthNumber(
        QString(), formatNumberWithThousandSeparators(number), highestLevel,
        [number](quint64 power, double) { return quint64(number) >= power; },
        [number](quint64 power, double) { return formatNumberWithThousandSeparators(Unsigned(quint64(number) / power)); });
}

QString signedMultiLength(qint64 number, bool withPlus, int highestLevel)
{
    // Compared as quotients: the magnitude of the lowest value has no positive form.
    return buildMultiLengthNumber(
        plusPrefix(withPlus, number > 0), formatNumberWithThousandSeparators(number), highestLevel,
        [number](quint64 power, double) { return number / qint64(power) != 0; },
        [number](quint64 power, double) { return formatNumberWithThousandSeparators(number / qint64(power)); });
}

}  // namespace multilengthnumbertext

QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(quint32 number)
{
    return multilengthnumbertext::unsignedMultiLength(number, 3);
}

QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint32 number,
                                                                           bool withPlusForPositiveValues)
{
    return multilengthnumbertext::signedMultiLength(number, withPlusForPositiveValues, 3);
}

QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(quint64 number)
{
    return multilengthnumbertext::unsignedMultiLength(number, 6);
}

QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint64 number,
                                                                           bool withPlusForPositiveValues)
{
    return multilengthnumbertext::signedMultiLength(number, withPlusForPositiveValues, 6);
}

QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(double number)
{
    return multilengthnumbertext::buildMultiLengthNumber(
        QString(), formatNumberWithThousandSeparators(number, 0), 6,
        [number](quint64, double power) { return std::abs(number) >= power; },
        [number](quint64, double power) { return formatNumberWithThousandSeparators(number / power, 0); });
}

}  // namespace marok::shared
