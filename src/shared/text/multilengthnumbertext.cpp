#include "shared/text/multilengthnumbertext.h"

#include "shared/text/numbertext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace marok::shared {

namespace multilengthnumbertext {

// One builder for every width: `reaches(power)` tells whether the number reaches that power of a
// thousand, `quotient(power)` writes the number divided by it. The variants are written into one
// text whose size is known before it is allocated: analysers rewrite such labels every second,
// and a list of variants joined afterwards took several allocations per variant.
template <typename Reaches, typename Quotient>
QString buildMultiLengthNumber(const QString& prefix, const QString& full, int highestLevel, Reaches reaches,
                               Quotient quotient)
{
    constexpr int MOST_LEVELS = 6;
    const int levels = std::min(highestLevel, MOST_LEVELS);
    std::array<QString, MOST_LEVELS> quotients;
    int reached = 0;
    int length = prefix.size() + full.size();
    double power = 1.0;
    quint64 integerPower = 1;
    for (int level = 1; level <= levels; ++level) {
        power *= 1000.0;
        integerPower *= 1000;
        if (!reaches(integerPower, power))
            break;
        QString& base = quotients[std::size_t(level - 1)];
        base = quotient(integerPower, power);
        reached = level;
        // Both variants of the level: separator, prefix, quotient, letters, and the first's space.
        length += 2 * (uihelpers::multiLengthSeparator.size() + prefix.size() + base.size() + level) + 1;
    }
    if (reached == 0)
        return prefix + full;
    QString text;
    text.reserve(length);
    text += prefix;
    text += full;
    static const QString LETTERS(MOST_LEVELS, QLatin1Char('k'));
    for (int level = 1; level <= reached; ++level) {
        const QString& base = quotients[std::size_t(level - 1)];
        const QStringRef letters = LETTERS.leftRef(level);
        text += uihelpers::multiLengthSeparator;
        text += prefix;
        text += base;
        text += QLatin1Char(' ');
        text += letters;
        text += uihelpers::multiLengthSeparator;
        text += prefix;
        text += base;
        text += letters;
    }
    return text;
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
        [number](quint64 power, double) {
            return formatNumberWithThousandSeparators(Unsigned(quint64(number) / power));
        });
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
