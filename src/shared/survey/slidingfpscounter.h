#pragma once

#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <vector>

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
    // The window's timestamps live in a ring that grows only when full, so that frames in
    // steady state allocate nothing.
    qint64 timestampAt(std::size_t index) const { return m_ring[(m_first + index) % m_ring.size()]; }
    void pushTimestamp(qint64 timestamp);
    void popOldestTimestamp();

    std::shared_ptr<::shared::IClockService> m_pClock;
    qint64 m_windowMilliseconds;
    double m_currentFPS = 0.0;
    std::vector<qint64> m_ring;
    std::size_t m_first = 0;
    std::size_t m_count = 0;
};

}  // namespace systemsurvey
