/*
 * Keeps a single nanosecond count that the setters replace or add to and the readers divide down
 * to their unit.
 */
#include "main/fakeclock.h"

namespace marok::test {

namespace {
constexpr qint64 NANOSECONDS_PER_MILLISECOND = 1000000;
constexpr qint64 NANOSECONDS_PER_MICROSECOND = 1000;
}  // namespace

TFakeClock::TFakeClock(qint64 startMilliseconds)
    : m_nanoseconds(startMilliseconds * NANOSECONDS_PER_MILLISECOND)
{
}

std::shared_ptr<TFakeClock> TFakeClock::atNanoseconds(qint64 nanoseconds)
{
    // The constructor takes milliseconds, so a finer start value is written into the member
    // afterwards.
    auto pClock = std::make_shared<TFakeClock>();
    pClock->m_nanoseconds = nanoseconds;
    return pClock;
}

void TFakeClock::setMilliseconds(qint64 milliseconds)
{
    m_nanoseconds = milliseconds * NANOSECONDS_PER_MILLISECOND;
}

void TFakeClock::advanceMilliseconds(qint64 milliseconds)
{
    m_nanoseconds += milliseconds * NANOSECONDS_PER_MILLISECOND;
}

void TFakeClock::advanceNanoseconds(qint64 nanoseconds)
{
    m_nanoseconds += nanoseconds;
}

qint64 TFakeClock::currentTimestampMilliseconds()
{
    // Integer division drops the remainder: 1999999 nanoseconds read as 1 millisecond.
    return m_nanoseconds / NANOSECONDS_PER_MILLISECOND;
}

qint64 TFakeClock::currentTimestampNanoseconds()
{
    return m_nanoseconds;
}

qint64 TFakeClock::currentTimestampMicroseconds()
{
    return m_nanoseconds / NANOSECONDS_PER_MICROSECOND;
}

QDateTime TFakeClock::currentDateTime()
{
    // Goes through milliseconds, so two instants within the same millisecond give equal dates.
    return QDateTime::fromMSecsSinceEpoch(currentTimestampMilliseconds(), Qt::UTC);
}

}  // namespace marok::test
