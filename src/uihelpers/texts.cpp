/*
 * Turns raw values into the texts the interface shows, mostly through translation ids. Dates take
 * one of two routes: localDateTime for the machine's zone, or toServerTime followed by
 * withServerZone, which adds the zone abbreviation. The clock texts share twoPartClock and
 * twoDigits, and durations are split by whole-number division, so remainders are dropped unless a
 * function shows them.
 */
#include "uihelpers/texts.h"

#include "game/servertime.h"
#include "shared/clock/localtimezone.h"
#include "shared/text/numbertext.h"
#include "shared/text/waitdurationtext.h"
#include "uihelpers/staticmonsters.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>

namespace marok::uihelpers {

namespace {

Q_LOGGING_CATEGORY(lcTexts, "marok.uihelpers.texts")

QString tr(const char* id)
{
    return qtTrId(id);
}

// Pads but never cuts: 7 becomes "07", 125 stays "125".
QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString twoPartClock(qint64 first, qint64 second)
{
    return QStringLiteral("%1:%2").arg(twoDigits(first), twoDigits(second));
}

QLocale englishLocale()
{
    return QLocale(QLocale::English, QLocale::AnyCountry);
}

QDateTime localDateTime(quint32 secondsSinceEpoch)
{
    // One zone object per thread, kept between calls, so threads do not share its state.
    thread_local ::shared::TLocalTimeZone localZone;
    return localZone.at(secondsSinceEpoch);
}

QString withServerZone(const QDateTime& serverTime, const QString& formatted)
{
    const QTimeZone zone = game::SERVER_TIME_ZONE;
    // Daylight time is looked up for the displayed moment, not for now: a summer date reads CEST
    // even when it is shown in winter.
    const QString abbreviation = zone.isDaylightTime(serverTime) ? QStringLiteral("CEST") : QStringLiteral("CET");
    return qtTrId("%1 %2").arg(formatted, abbreviation);
}

QDateTime toServerTime(const QDateTime& dateTime)
{
    return dateTime.toTimeZone(game::SERVER_TIME_ZONE);
}

}  // namespace

QString percentText(double fraction, int decimals)
{
    return englishLocale().toString(fraction * 100.0, 'f', decimals);
}

// Leaves the axis alone while the largest value fits without too much empty space, so the chart
// does not rescale on every change. With a maximum of 100, a largest value of 90 changes nothing,
// 110 gives 132 and 60 gives 72. The result of a rescale is at least 1, even when all values are
// 0.
double adjustChartMaximum(double currentMaximum, double largestValue)
{
    if (largestValue > currentMaximum || currentMaximum > 1.4 * largestValue)
        return std::ceil(std::max(1.0, 1.2 * largestValue));
    return currentMaximum;
}

QString spellGroupName(quint8 group)
{
    static const char* const IDS[] = {"spell_attack",
                                      "spell_healing",
                                      "spell_support",
                                      "spellcooldown_spell_special",
                                      "spellcooldown_spell_conjure",
                                      "spellcooldown_spell_crippling",
                                      "spellcooldown_spell_focus",
                                      "spellcooldown_spell_ultimate_strikes",
                                      "spellcooldown_spell_great_beams",
                                      "spellcooldown_spell_bursts_of_nature"};
    // Groups count from 1, so 0 must be rejected before the subtraction below; group 1 is the
    // first id.
    if (group < 1 || group > std::size(IDS))
        return QString();
    return tr(IDS[group - 1]);
}

QString newsCategoryText(unsigned int category)
{
    static const char* const TEXTS[] = {"CLIENT FEATURES", "USEFUL INFO", "GAME CONTENTS", "MAJOR UPDATES", "SUPPORT"};
    // Categories count from 0, unlike the spell groups, and being unsigned they need only the
    // upper bound.
    if (category >= std::size(TEXTS)) {
        qCWarning(lcTexts) << "Unknown news category" << category;
        return QString();
    }
    return QString::fromLatin1(TEXTS[category]);
}

QString bosstiaryCategoryIconUrl(int rarity)
{
    switch (rarity) {
    case 0:
        return QStringLiteral("/images/icon-bosstiary-bane.png");
    case 1:
        return QStringLiteral("/images/icon-bosstiary-archfoe.png");
    case 2:
        return QStringLiteral("/images/icon-bosstiary-nemesis.png");
    default:
        return QString();
    }
}

QString dateTimeText(quint32 secondsSinceEpoch, bool withSeconds)
{
    return localDateTime(secondsSinceEpoch)
        .toString(withSeconds ? QStringLiteral("yyyy-MM-dd, HH:mm:ss") : QStringLiteral("yyyy-MM-dd, HH:mm"));
}

QString dayDateTimeText(quint32 secondsSinceEpoch)
{
    // The weekday name comes from the default locale, which is why this goes through QLocale.
    return QLocale().toString(localDateTime(secondsSinceEpoch), QStringLiteral("ddd yyyy-MM-dd, HH:mm"));
}

QString dateText(quint32 secondsSinceEpoch)
{
    return localDateTime(secondsSinceEpoch).toString(QStringLiteral("yyyy-MM-dd"));
}

QString serverDateTimeText(const QDateTime& dateTime)
{
    return serverDateTimeText(dateTime, false);
}

QString serverDateTimeText(const QDateTime& dateTime, bool withSeconds)
{
    // Converted once, so the text and the abbreviation describe the same server time.
    const QDateTime server = toServerTime(dateTime);
    return withServerZone(
        server,
        server.toString(withSeconds ? QStringLiteral("yyyy-MM-dd, HH:mm:ss") : QStringLiteral("yyyy-MM-dd, HH:mm")));
}

QString serverShortDateTimeText(const QDateTime& dateTime)
{
    const QDateTime server = toServerTime(dateTime);
    return withServerZone(server, QLocale().toString(server, QStringLiteral("MMM dd, HH:mm")));
}

QString serverDayDateTimeText(quint32 secondsSinceEpoch)
{
    // The seconds are read as UTC before the conversion, so the machine's own zone has no
    // influence.
    const QDateTime server = toServerTime(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC));
    return withServerZone(server, QLocale().toString(server, QStringLiteral("ddd yyyy-MM-dd, HH:mm")));
}

QDateTime lastDailyResetTime()
{
    return lastDailyResetTime(QDateTime::currentDateTimeUtc());
}

QDateTime lastDailyResetTime(const QDateTime& now)
{
    const QDateTime server = toServerTime(now);
    // Built on the server's calendar date, which can differ from the local one. If the reset were
    // at 10:00, a server time of 09:30 would give yesterday's reset and exactly 10:00 today's.
    // addDays keeps the time of day across a clock change, which subtracting 24 hours would not.
    const QDateTime reset(server.date(), game::DAILY_RESET_TIME, game::SERVER_TIME_ZONE);
    return server < reset ? reset.addDays(-1) : reset;
}

QString minuteSecondClockText(int value)
{
    // Minutes do not roll over into hours: 125 gives "02:05", 3,725 gives "62:05".
    return twoPartClock(value / 60, value % 60);
}

QString hourMinuteClockText(qint64 seconds)
{
    // 3,725 seconds give "01:02". Hours run past a day, so 90,000 seconds give "25:00".
    return twoPartClock(seconds / 3600, (seconds / 60) % 60);
}

QString hourMinuteSecondClockText(qint64 seconds)
{
    return QStringLiteral("%1:%2").arg(hourMinuteClockText(seconds), twoDigits(seconds % 60));
}

QString hoursAndMinutesText(int minutes)
{
    return qtTrId("time_hours_and_minutes").arg(minutes / 60).arg(minutes % 60);
}

QString hoursOrMinutesShortText(int minutes)
{
    // 45 shows minutes only, 120 only hours, and 125 shows 2 hours and 5 minutes.
    if (minutes < 60)
        return qtTrId("time_minutes_short").arg(minutes % 60);
    if (minutes % 60 == 0)
        return qtTrId("time_hour_short").arg(minutes / 60);
    return qtTrId("time_hours_and_minutes_short").arg(minutes / 60).arg(minutes % 60);
}

QString minutesAndSecondsShortTextFromMilliseconds(qint64 milliseconds)
{
    // Part seconds are dropped: 1,999 milliseconds count as 1 second.
    return minutesAndSecondsShortText(milliseconds / 1000);
}

QString roundedUpDurationText(qint64 milliseconds)
{
    return marok::shared::formatWaitDuration(milliseconds);
}

QString preyRerollTimeText(qint64 seconds)
{
    if (seconds == 0)
        return multiLengthText({tr("prey_list_reroll_is_free"), tr("prey_list_reroll_is_free_short")});
    // Whole minutes are passed where the clock function takes seconds, so the result reads as
    // hours and minutes: 5,400 seconds become 90 and then "01:30". The cap keeps the cast to int
    // in range.
    if (seconds > 60)
        return minuteSecondClockText(static_cast<int>(std::min<qint64>(seconds / 60, std::numeric_limits<int>::max())));
    return multiLengthText({tr("time_less_than_one_minute"), tr("time_less_than_one_minute_short")});
}

QString monsterName(quint16 raceId)
{
    // Monsters come first, so a race id present in both tables would get the monster's name.
    if (const auto* pMonster = findStaticMonster(raceId, staticMonsterTable()))
        return capitalizeWords(pMonster->m_name);
    if (const auto* pBoss = findStaticMonster(raceId, staticBossTable()))
        return capitalizeWords(pBoss->m_name);
    return tr("monsters_unknown_name");
}

QString shortHotkeyText(const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return QString();
    const QString native = sequence.toString(QKeySequence::NativeText);
    // Every part but the last shrinks to its upper-case initial: "Ctrl+Shift+F1" becomes "CSF1".
    QStringList parts = native.split(QLatin1Char('+'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    // A trailing plus is the key itself, but splitting consumes it: "Ctrl++" leaves "Ctrl" and two
    // empty parts. Appending "+" restores the key, and the result is "C+".
    if (native.endsWith(QLatin1Char('+'))) {
        if (native.toUpper().endsWith(QLatin1String("N+")))
            parts.last() = QStringLiteral("N+");
        else
            parts.append(QStringLiteral("+"));
    }
    QString result;
    for (int index = 0; index + 1 < parts.size(); ++index) {
        // Empty parts have no first character to take; they arise when plus is the key.
        if (!parts[index].isEmpty())
            result += parts[index].toUpper().at(0);
    }
    result += parts.last();
    return result;
}

}  // namespace marok::uihelpers
