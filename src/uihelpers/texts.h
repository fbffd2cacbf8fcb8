#pragma once

#include "shared/text/durationtext.h"
#include "shared/text/gametermtext.h"
#include "shared/text/numbertext.h"
#include "shared/text/wordtext.h"

#include <QDateTime>
#include <QKeySequence>
#include <QString>
#include <QtGlobal>

namespace marok::uihelpers {

// Shares, fees and chart axes.
QString percentText(double fraction, int decimals);
double adjustChartMaximum(double currentMaximum, double largestValue);

// Enumeration values.
QString spellGroupName(quint8 group);
// The news service's category; an unknown one gives an empty text and a warning.
QString newsCategoryText(unsigned int category);
QString bosstiaryCategoryIconUrl(int rarity);

// Dates in the machine's time zone.
QString dateTimeText(quint32 secondsSinceEpoch, bool withSeconds);
QString dayDateTimeText(quint32 secondsSinceEpoch);
QString dateText(quint32 secondsSinceEpoch);
// Dates in the game world's zone, followed by its abbreviation.
QString serverDateTimeText(const QDateTime& dateTime);
QString serverDateTimeText(const QDateTime& dateTime, bool withSeconds);
QString serverShortDateTimeText(const QDateTime& dateTime);
QString serverDayDateTimeText(quint32 secondsSinceEpoch);
// The latest daily reset at or before now (or before `now`).
QDateTime lastDailyResetTime();
QDateTime lastDailyResetTime(const QDateTime& now);

// Clock texts "%1:%2" in two digits.
QString minuteSecondClockText(int value);
QString hourMinuteClockText(qint64 seconds);
QString hourMinuteSecondClockText(qint64 seconds);

// Durations.
QString hoursAndMinutesText(int minutes);
QString hoursOrMinutesShortText(int minutes);
QString minutesAndSecondsShortTextFromMilliseconds(qint64 milliseconds);
// A negative time reads as 0 seconds.
QString roundedUpDurationText(qint64 milliseconds);
QString preyRerollTimeText(qint64 seconds);

// Other texts.
QString monsterName(quint16 raceId);
QString shortHotkeyText(const QKeySequence& sequence);

}  // namespace marok::uihelpers
