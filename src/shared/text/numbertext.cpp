#include "shared/text/numbertext.h"

#include "shared/product/clientversion.h"

#include <QByteArray>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace marok::uihelpers {

// Built from its UTF-8 bytes so that the source holds no invisible control character.
const QString multiLengthSeparator = QString::fromUtf8(QByteArray::fromHex("c29c"));

QString multiLengthText(const QStringList& variants)
{
    return variants.join(multiLengthSeparator);
}

QString shortObjectCountText(quint32 count)
{
    if (count >= 65000)
        return QStringLiteral("65k+");
    if (count < 10000)
        return QString::number(count);
    return QStringLiteral("%1k").arg(count / 1000);
}

quint64 marketFee(quint32 amount, quint64 piecePrice)
{
    constexpr quint64 minimumFee = 20;
    constexpr quint64 maximumFee = 100000;
    quint64 total = 0;
    if (__builtin_mul_overflow(static_cast<quint64>(amount), piecePrice, &total)
        || total > std::numeric_limits<quint64>::max() - 99)
        return maximumFee;
    return std::clamp((total + 99) / 100, minimumFee, maximumFee);
}

}  // namespace marok::uihelpers

namespace marok::shared {

namespace {

// Made once: building a locale costs more than the number it formats, and the analysers format
// hundreds of figures a minute. Its const members are safe to call from any thread.
const QLocale& englishLocale()
{
    static const QLocale locale(QLocale::English, QLocale::AnyCountry);
    return locale;
}

// The English locale's integer: a comma between each three digits and a leading minus. Written
// here because building the locale for every number cost the analysers more than their lists;
// the texts test compares both at the edges of every width.
template <typename TInteger>
QString englishGroupedInteger(TInteger value)
{
    constexpr int CAPACITY = 32;
    QChar text[CAPACITY];
    int first = CAPACITY;
    // The magnitude in unsigned arithmetic, so that the lowest signed value has one too.
    quint64 magnitude = value < 0 ? quint64(0) - quint64(qint64(value)) : quint64(value);
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            text[--first] = QLatin1Char(',');
        text[--first] = QLatin1Char(char('0' + magnitude % 10));
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (value < 0)
        text[--first] = QLatin1Char('-');
    return QString(text + first, CAPACITY - first);
}

}  // namespace

QString formatNumberWithThousandSeparators(quint32 value)
{
    return englishGroupedInteger(value);
}

QString formatNumberWithThousandSeparators(qint32 value)
{
    return englishGroupedInteger(value);
}

QString formatNumberWithThousandSeparators(qint64 value)
{
    return englishGroupedInteger(value);
}

QString formatNumberWithThousandSeparators(quint64 value)
{
    return englishGroupedInteger(value);
}

QString formatNumberWithThousandSeparators(double value, int decimals)
{
    return englishLocale().toString(value, 'f', decimals);
}

QString formatCountAsMultiString(quint32 count)
{
    return uihelpers::multiLengthText({formatNumberWithThousandSeparators(count), QString::number(count),
                                       QString::number(count / 1000) + QLatin1Char('k'),
                                       QString::number(count / 1000000) + QLatin1String("kk")});
}

QString versionWithBuildNumber(const QString& version)
{
    if (BUILD_NUMBER.isEmpty())
        return version;
    return version + QLatin1Char('.') + BUILD_NUMBER;
}

}  // namespace marok::shared
