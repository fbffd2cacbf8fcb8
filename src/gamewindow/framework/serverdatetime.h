#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <QtGlobal>

namespace marok::gamewindow {

// The server's wall-clock time ("Europe/Berlin") of a server timestamp in seconds since
// 1970-01-01 UTC. Zero is an instant like any other. Without that zone on the machine the
// result is in UTC; the gap is logged once.
QDateTime serverDateTimeFromSeconds(const quint32& seconds);

// The server's time zone, or UTC on a machine without it (logged once).
const QTimeZone& serverTimeZoneOrUtc();

}  // namespace marok::gamewindow
