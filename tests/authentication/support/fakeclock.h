/*
 * Keeps one millisecond count, from which each reading is derived, so the readings agree until a
 * test sets or advances it.
 */
#pragma once

#include "shared/clock/clockservice.h"

namespace marok::test {

// A clock that moves only when the test says so.
class TManualClock : public ::shared::IClockService
{
public:
    explicit TManualClock(qint64 startMilliseconds = 0) : m_Milliseconds(startMilliseconds) {}

    void setMilliseconds(qint64 milliseconds) { m_Milliseconds = milliseconds; }
    void advance(qint64 milliseconds) { m_Milliseconds += milliseconds; }

    qint64 currentTimestampMilliseconds() override { return m_Milliseconds; }
    // Exact multiples of a millisecond; the product fits a qint64 up to about 9.2e12 milliseconds
    // after the epoch.
    qint64 currentTimestampNanoseconds() override { return m_Milliseconds * 1000000; }
    qint64 currentTimestampMicroseconds() override { return m_Milliseconds * 1000; }
    QDateTime currentDateTime() override { return QDateTime::fromMSecsSinceEpoch(m_Milliseconds, Qt::UTC); }

private:
    qint64 m_Milliseconds = 0;
};

}  // namespace marok::test
