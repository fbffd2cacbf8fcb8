#include "shared/clock/clockservice.h"

#include "shared/clock/localtimezone.h"

namespace shared {

TClockService::TClockService()
    : m_startMilliseconds(QDateTime::currentMSecsSinceEpoch())
{
    m_elapsedTimer.start();
}

qint64 TClockService::currentTimestampNanoseconds()
{
    return m_startMilliseconds * 1000000 + m_elapsedTimer.nsecsElapsed();
}

qint64 TClockService::currentTimestampMilliseconds()
{
    return currentTimestampNanoseconds() / 1000000;
}

qint64 TClockService::currentTimestampMicroseconds()
{
    return currentTimestampNanoseconds() / 1000;
}

QDateTime TClockService::currentDateTime()
{
    // The C library's local time looks at the zone file at every call; a chat line asks for it.
    return localDateTimeAtMilliseconds(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace shared
