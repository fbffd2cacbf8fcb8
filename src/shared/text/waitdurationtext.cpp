#include "shared/text/waitdurationtext.h"

#include <QCoreApplication>

namespace marok::shared {

namespace {

// Rounds up without floating point, so that large values stay exact.
qint64 ceilingDivision(qint64 value, qint64 divisor)
{
    return value <= 0 ? 0 : (value + divisor - 1) / divisor;
}

}  // namespace

QString formatWaitDuration(qint64 milliseconds)
{
    const qint64 seconds = ceilingDivision(milliseconds, 1000);
    if (seconds < 61)
        return qtTrId(seconds == 1 ? "time_second" : "time_seconds_plural").arg(seconds);
    return qtTrId("time_minutes").arg(ceilingDivision(seconds, 60));
}

}  // namespace marok::shared
