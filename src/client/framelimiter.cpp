/*
 * Paces frames on a fixed time grid: decide tells whether a frame runs now, sleeps briefly or
 * waits for a timer, and admit records the grid point of a frame that ran.
 */
#include "client/framelimiter.h"

#include <algorithm>

namespace marok::client {

namespace {
constexpr quint64 MICROSECONDS_PER_SECOND = 1000000;
}

qint64 TFrameLimiter::intervalMicroseconds(int limit)
{
    if (limit < 1)
        return 0;
    // A limit of 60 gives 1000000 / 60 = 16666 microseconds.
    const quint64 interval = MICROSECONDS_PER_SECOND / quint64(std::min(limit, HIGHEST_LIMIT));
    return std::clamp<qint64>(qint64(interval), MINIMUM_INTERVAL_MICROSECONDS, MAXIMUM_INTERVAL_MICROSECONDS);
}

TFrameLimiterDecision TFrameLimiter::decide(qint64 nowMicroseconds, int limit)
{
    const qint64 interval = intervalMicroseconds(limit);
    if (interval == 0)
        return {};
    // Limits above HIGHEST_LIMIT are cut to it, so changing between two of them does not restart
    // the grid.
    const auto cachedLimit = quint8(std::min(limit, HIGHEST_LIMIT));
    if (cachedLimit != m_limit) {
        m_startMicroseconds = nowMicroseconds;
        m_lastFrameMicroseconds = nowMicroseconds;
        m_limit = cachedLimit;
        m_intervalMicroseconds = interval;
        // The new grid starts with this frame.
        return {};
    }
    const qint64 elapsed = nowMicroseconds - m_lastFrameMicroseconds;
    if (elapsed >= m_intervalMicroseconds)
        return {};
    const qint64 remaining = m_intervalMicroseconds - elapsed;
    if (remaining > LONGEST_SLEEP_IN_PLACE_MICROSECONDS)
        // The timer fires 1 ms early; the remainder then sleeps in place.
        return {TFrameLimiterDecision::WAIT, 0, int(remaining / 1000 - 1)};
    return {TFrameLimiterDecision::SLEEP_THEN_RUN, remaining, 0};
}

void TFrameLimiter::admit(qint64 nowMicroseconds)
{
    // Without an interval there is no grid, and the remainder below would divide by zero.
    if (m_intervalMicroseconds == 0)
        return;
    // Rounds down to the grid so that a late frame does not delay later ones: with start 0 and
    // interval 16666, a frame at 40000 is recorded as 33332, making the next due at 49998.
    m_lastFrameMicroseconds = nowMicroseconds - (nowMicroseconds - m_startMicroseconds) % m_intervalMicroseconds;
}

}  // namespace marok::client
