#pragma once

#include <QtGlobal>

#include <deque>
#include <memory>

namespace shared {
class IClockService;
}

namespace systemsurvey {

// Counts frames over a sliding window of the clock's time. Its value, shown by the FPS
// indicator, changes at most once per wall-clock second; its last frame duration feeds the
// frame-drop logger.
class TSlidingFPSCounter
{
public:
    TSlidingFPSCounter(qint64 windowMilliseconds, std::shared_ptr<::shared::IClockService> pClock);

    // Once per frame.
    void update();
    double currentFPS() const { return m_currentFPS; }
    // The time between the last two frames; 0 with fewer than two.
    qint64 lastFrameDuration() const;

private:
    static bool isNewValueDue(qint64 newest, qint64 now);

    std::shared_ptr<::shared::IClockService> m_pClock;
    qint64 m_windowMilliseconds;
    double m_currentFPS = 0.0;
    std::deque<qint64> m_frameTimestamps;
};

}  // namespace systemsurvey
