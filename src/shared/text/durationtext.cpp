/*
 * Turns durations into text by whole-number division that drops the remainder. durationShortText
 * takes seconds and hands them by size to the minutes form or, converted to minutes, to the days
 * form, which itself falls back to the hours form. compactDurationText stands apart and builds
 * untranslated text.
 */
#include "shared/text/durationtext.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace marok::uihelpers {

namespace {

QString twoDigitText(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString hoursAndMinutesShortText(int minutes)
{
    if (minutes < 60)
        return qtTrId("time_minutes_short").arg(minutes % 60);
    return qtTrId("time_hours_and_minutes_short").arg(minutes / 60).arg(minutes % 60);
}

QString daysHoursAndMinutesShortText(int minutes)
{
    // Exactly one day still reads as 24 hours and 0 minutes; 1441 gives 1 day, 0 hours, 1 minute.
    if (minutes <= 1440)
        return hoursAndMinutesShortText(minutes);
    return qtTrId("time_days_hours_and_minutes_short").arg(minutes / 1440).arg((minutes % 1440) / 60).arg(minutes % 60);
}

QString minutesAndSecondsShortText(qint64 seconds)
{
    if (seconds < 60)
        return qtTrId("time_second_short").arg(seconds);
    return qtTrId("time_minutes_and_seconds_short").arg(seconds / 60).arg(seconds % 60);
}

QString durationShortText(qint64 seconds)
{
    // 3600 reads as 60 minutes and 0 seconds; from 3601 on the seconds are dropped.
    if (seconds <= 3600)
        return minutesAndSecondsShortText(seconds);
    // Capped while still 64 bits wide, because the minutes may exceed what an int holds.
    return daysHoursAndMinutesShortText(
        static_cast<int>(std::min<qint64>(seconds / 60, std::numeric_limits<int>::max())));
}

QString compactDurationText(qint64 seconds)
{
    constexpr qint64 MINUTE = 60;
    constexpr qint64 HOUR = 3600;
    constexpr qint64 DAY = 86400;
    // The tests run from the largest unit down, so each may rely on the ones above having failed.
    // 90000 seconds is 1 day and 3600 left over, hence "1d01".
    if (seconds >= 10 * DAY)
        return QStringLiteral("%1d").arg(seconds / DAY);
    if (seconds >= DAY)
        return QStringLiteral("%1d%2").arg(seconds / DAY).arg(twoDigitText((seconds % DAY) / HOUR));
    if (seconds >= 10 * HOUR)
        return QStringLiteral("%1h").arg(seconds / HOUR);
    if (seconds >= HOUR)
        return QStringLiteral("%1h%2").arg(seconds / HOUR).arg(twoDigitText((seconds % HOUR) / MINUTE));
    if (seconds >= 10 * MINUTE)
        return QStringLiteral("%1m").arg(seconds / MINUTE);
    if (seconds >= MINUTE)
        return QStringLiteral("%1m%2").arg(seconds / MINUTE).arg(twoDigitText(seconds % MINUTE));
    return QStringLiteral("%1s").arg(seconds);
}

}  // namespace marok::uihelpers
