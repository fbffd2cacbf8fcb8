#pragma once

#include <QString>

// Duration texts that objects show under their pictures (remaining times of expiring items);
// the interface helpers offer them beside their other texts.

namespace marok::uihelpers {

QString hoursAndMinutesShortText(int minutes);
QString daysHoursAndMinutesShortText(int minutes);
QString minutesAndSecondsShortText(qint64 seconds);
QString durationShortText(qint64 seconds);
// The shortest form: "59s", "1m05", "10m", "1h05", "10h", "1d05", "10d".
QString compactDurationText(qint64 seconds);

}  // namespace marok::uihelpers
