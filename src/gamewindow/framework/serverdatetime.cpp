/*
 * Converts server timestamps to wall-clock times in the server's zone, with UTC standing in when
 * the machine does not know that zone.
 */
#include "gamewindow/framework/serverdatetime.h"

#include "game/servertime.h"

#include <QDebug>
#include <QTimeZone>

namespace marok::gamewindow {

const QTimeZone& serverTimeZoneOrUtc()
{
    // The initializer runs on the first call only, so later calls neither test the zone nor log
    // again.
    static const QTimeZone zone = [] {
        if (marok::game::SERVER_TIME_ZONE.isValid())
            return marok::game::SERVER_TIME_ZONE;
        qWarning() << "The server time zone Europe/Berlin is not installed; server times are shown in UTC";
        return QTimeZone::utc();
    }();
    return zone;
}

QDateTime serverDateTimeFromSeconds(const quint32& seconds)
{
    const QTimeZone& zone = serverTimeZoneOrUtc();
    // The largest input, in 2106, fits easily in 64 bits.
    const quint64 milliseconds = quint64(seconds) * 1000U;
    return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), zone);
}

}  // namespace marok::gamewindow
