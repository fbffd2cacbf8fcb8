#pragma once

#include <QtGlobal>

namespace marok::client {

// What one call of the frame driver may do under the frame-rate limit.
struct TFrameLimiterDecision
{
    enum EKind {
        // Run the frame now.
        RUN,
        // Sleep in place for `microseconds`, then run the frame.
        SLEEP_THEN_RUN,
        // Skip the frame; the wake-up timer calls again after `milliseconds`.
        WAIT,
    };

    EKind kind = RUN;
    qint64 microseconds = 0;
    int milliseconds = 0;
};

// Admits frames on a fixed grid of 1000000 / limit microseconds that starts when the limit
// was last set, so that late frames do not push the later ones back. Knows no clock and no
// timer: the frame driver hands it the time and carries out its decision.
class TFrameLimiter
{
public:
    static constexpr qint64 MINIMUM_INTERVAL_MICROSECONDS = 1000;
    static constexpr qint64 MAXIMUM_INTERVAL_MICROSECONDS = 10000000;
    // Longer waits go back to the event loop, so that the GUI thread does not block.
    static constexpr qint64 LONGEST_SLEEP_IN_PLACE_MICROSECONDS = 1999;
    static constexpr int HIGHEST_LIMIT = 255;

    // 0 for no limit (a limit below 1); a limit above the highest counts as the highest.
    static qint64 intervalMicroseconds(int limit);

    // Whether a frame may run at `nowMicroseconds` with `limit` frames per second. A limit
    // other than the last one starts a new grid at `nowMicroseconds`, so that frame runs at once.
    TFrameLimiterDecision decide(qint64 nowMicroseconds, int limit);
    // The frame runs: it counts as the latest grid point at or before `nowMicroseconds`.
    void admit(qint64 nowMicroseconds);

    quint8 limit() const { return m_limit; }
    qint64 interval() const { return m_intervalMicroseconds; }
    qint64 startTime() const { return m_startMicroseconds; }
    qint64 lastFrameTime() const { return m_lastFrameMicroseconds; }

private:
    qint64 m_startMicroseconds = 0;
    qint64 m_lastFrameMicroseconds = 0;
    qint64 m_intervalMicroseconds = 0;
    quint8 m_limit = 0;
};

}  // namespace marok::client
