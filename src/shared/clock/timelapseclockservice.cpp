/*
 * Derives an adjustable clock from a base clock by adding up scaled slices of base time. Each
 * timestamp read first calls advance, which takes the base time passed since the previous call,
 * multiplies it by the speed and adds it to the elapsed time; the reading is the start plus that
 * sum. The coarser units and the date-time are cut from the same nanosecond value, so reading in
 * any unit also moves the state.
 */
#include "shared/clock/timelapseclockservice.h"

#include "shared/clock/localtimezone.h"

#include <cmath>
#include <limits>
#include <utility>

namespace shared {

namespace {

// Truncates toward zero like a plain conversion, but saturates instead of overflowing for
// absurd speeds (a double out of the integer's range would be undefined behaviour).
qint64 toNanoseconds(double value)
{
    // 2^63 is about 9.223e18, so a double strictly between the two limits fits a qint64 when it
    // reaches the cast.
    constexpr double LIMIT = 9.2e18;
    if (std::isnan(value))
        return 0;
    if (value >= LIMIT)
        return std::numeric_limits<qint64>::max();
    if (value <= -LIMIT)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

}  // namespace

TTimeLapseClockService::TTimeLapseClockService(std::shared_ptr<IClockService> baseClock)
    : m_pBaseClock(std::move(baseClock))
{
    m_startNanoseconds = m_pBaseClock->currentTimestampNanoseconds();
    m_lastBaseNanoseconds = m_startNanoseconds;
}

void TTimeLapseClockService::advance()
{
    const qint64 now = m_pBaseClock->currentTimestampNanoseconds();
    const qint64 delta = now - m_lastBaseNanoseconds;
    // Taken also while stopped, so that a resumed clock does not jump over the pause.
    m_lastBaseNanoseconds = now;
    if (m_speed != 0.0)
        m_elapsedNanoseconds += toNanoseconds(static_cast<double>(delta) * m_speed);
}

qint64 TTimeLapseClockService::currentTimestampNanoseconds()
{
    advance();
    return m_startNanoseconds + m_elapsedNanoseconds;
}

qint64 TTimeLapseClockService::currentTimestampMilliseconds()
{
    return currentTimestampNanoseconds() / 1000000;
}

qint64 TTimeLapseClockService::currentTimestampMicroseconds()
{
    return currentTimestampNanoseconds() / 1000;
}

QDateTime TTimeLapseClockService::currentDateTime()
{
    return localDateTimeAtMilliseconds(currentTimestampMilliseconds());
}

qint64 TTimeLapseClockService::startTimestampNanoseconds()
{
    return m_startNanoseconds;
}

void TTimeLapseClockService::pause()
{
    // A second pause finds speed 0 and leaves the remembered speed alone, so resume still restores
    // the right one.
    if (m_speed > 0.0) {
        m_rememberedSpeed = m_speed;
        setSpeed(0.0);
    }
}

void TTimeLapseClockService::resume()
{
    setSpeed(m_rememberedSpeed);
}

void TTimeLapseClockService::setSpeed(double speed)
{
    if (speed == m_speed)
        return;
    // Books the time up to now at the old speed before the new one applies: 10 ns at 1.0, then 10
    // ns at 4.0, make 50 ns rather than 80.
    advance();
    m_speed = speed;
}

void TTimeLapseClockService::setCurrentDateTime(const QDateTime& dateTime)
{
    m_startNanoseconds = dateTime.toMSecsSinceEpoch() * 1000000;
}

void TTimeLapseClockService::setElapsedNanoseconds(qint64 elapsedNanoseconds)
{
    m_elapsedNanoseconds = elapsedNanoseconds;
}

double TTimeLapseClockService::speed() const
{
    return m_speed;
}

}  // namespace shared
