/*
 * Turns numbers, second counts and timestamps into display text for QML. Methods either hand over
 * to the shared text functions or compute here with integer division, using the small helpers
 * below for grouping, padding and dates. Both date methods take the same path from timestamp to
 * UTC moment to zone time, and differ in the zone and its suffix.
 */
#include "qmlcomponents/services/texthelperqmlservice.h"

#include "shared/text/colorcodingtext.h"
#include "shared/text/durationtext.h"
#include "shared/text/multilengthnumbertext.h"
#include "shared/text/numbertext.h"
#include "shared/text/wordtext.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

namespace marok::qmlcomponents {

namespace {

constexpr qint64 THOUSAND = 1000;
constexpr qint64 MILLION = 1000 * THOUSAND;
const QString DATE_TIME_FORMAT = QStringLiteral("yyyy-MM-dd, HH:mm");
const QString SECONDS_FORMAT = QStringLiteral(":ss");

QString grouped(qint64 number)
{
    return shared::formatNumberWithThousandSeparators(number);
}

// Two is the least width, not a limit: 7 gives "07", 100 stays "100".
QString twoDigits(qint64 number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QDateTime momentOf(int timestamp)
{
    // The unsigned cast must come before the widening, which would otherwise carry the sign along:
    // -1 becomes 4294967295, a moment in 2106, not one second before 1970.
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(static_cast<quint32>(timestamp)), Qt::UTC);
}

QString dateTimeFormat(bool withSeconds)
{
    return withSeconds ? DATE_TIME_FORMAT + SECONDS_FORMAT : DATE_TIME_FORMAT;
}

}  // namespace

TTextHelperQmlService::TTextHelperQmlService(QObject* pParent)
    : QObject(pParent)
{
}

TTextHelperQmlService::~TTextHelperQmlService() = default;

QString TTextHelperQmlService::formatNumberWithThousandSeparators(qlonglong Number) const
{
    return grouped(Number);
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
    qlonglong Number, bool WithPlusForPositiveValues) const
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint64(Number),
                                                                                       WithPlusForPositiveValues);
}

QString TTextHelperQmlService::formatNumberWithThousandShortcutsAsMultiString(qlonglong Number) const
{
    // The division drops the remainder instead of rounding: 1999999 gives "1999k" and "1kk".
    return uihelpers::multiLengthText({grouped(Number), QString::number(Number),
                                       QString::number(Number / THOUSAND) + QStringLiteral("k"),
                                       QString::number(Number / MILLION) + QStringLiteral("kk")});
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsShortestShortcut(qlonglong Number) const
{
    // The larger limit is tested first, since a million also passes the test for 10,000. Shortened
    // values are cut, not rounded: 9999 stays whole, 10000 gives "10 k" and 1999999 gives "1 kk".
    // Testing both signs avoids negating the number, which would overflow for the smallest 64-bit
    // value.
    if (Number >= MILLION || Number <= -MILLION)
        return grouped(Number / MILLION) + QStringLiteral(" kk");
    if (Number >= 10 * THOUSAND || Number <= -10 * THOUSAND)
        return grouped(Number / THOUSAND) + QStringLiteral(" k");
    return grouped(Number);
}

QString TTextHelperQmlService::formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
    int Seconds) const
{
    return uihelpers::durationShortText(Seconds);
}

QString TTextHelperQmlService::formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong Seconds) const
{
    // Hours are not wrapped into days: 90061 seconds give "25:01:01".
    return QStringLiteral("%1:%2:%3")
        .arg(twoDigits(Seconds / 3600), twoDigits((Seconds / 60) % 60), twoDigits(Seconds % 60));
}

QString TTextHelperQmlService::formatSecondsToMinutesTimeString(qlonglong Seconds) const
{
    // Catches everything below 60, negative values too, so the rounding below starts at one
    // minute: 89 seconds give 1, 90 give 2.
    if (Seconds < 60)
        return qtTrId("time_less_than_one_minute");
    return qtTrId("time_minutes").arg((Seconds + 30) / 60);
}

QString TTextHelperQmlService::capitalizeEachWordInString(const QString& Text) const
{
    return uihelpers::capitalizeWords(Text);
}

QString TTextHelperQmlService::replaceColorCodingsWithHtmlTags(const QString& TextWithColorCodings) const
{
    return shared::replaceColorCodingsWithHtmlTags(TextWithColorCodings);
}

QString TTextHelperQmlService::formatDateTime(int Timestamp, bool WithSeconds) const
{
    // Shown in the time zone of the player's machine.
    return momentOf(Timestamp).toLocalTime().toString(dateTimeFormat(WithSeconds));
}

QString TTextHelperQmlService::formatDateTimeWithTimeZoneBerlin(int Timestamp, bool WithSeconds) const
{
    const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    const QDateTime moment = momentOf(Timestamp);
    const QDateTime local = moment.toTimeZone(berlin);
    // Daylight time is asked for the moment shown, not for today, so a July date reads CEST even
    // in winter. The fixed names keep the text independent of the platform's own zone
    // abbreviations.
    const QString zoneName = berlin.isDaylightTime(moment) ? QStringLiteral("CEST") : QStringLiteral("CET");
    return QStringLiteral("%1 %2").arg(local.toString(dateTimeFormat(WithSeconds)), zoneName);
}

}  // namespace marok::qmlcomponents
