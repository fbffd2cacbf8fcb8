#pragma once

#include <QtGlobal>

#include <deque>
#include <memory>

namespace shared {
class IClockService;
}

namespace systemsurvey {

// Counts frames over a sliding window of the clock's time and tells the frame rate within it.
class TSlidingFPSCounter
{
public:
    // A window below 1 ms is taken as 1 ms.
    TSlidingFPSCounter(qint64 windowMilliseconds, int reserved, std::shared_ptr<::shared::IClockService> pClock);
    virtual ~TSlidingFPSCounter();

    // One frame now.
    void countFrame();
    // The time between the last two frames; 0 with fewer than two.
    qint64 latestFrameDurationMilliseconds() const;
    // Frames per second within the window that ends now.
    double currentFrameRate();

private:
    void dropOutdatedFrames(qint64 now);

    qint64 m_windowMilliseconds;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::deque<qint64> m_frameTimestamps;
    qint64 m_latestFrameDuration = 0;
};

}  // namespace systemsurvey
