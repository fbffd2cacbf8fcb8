/*
 * Turns a stream of frame starts into the shortest, longest and average gap between frames, read
 * out as frame rates. Each startNewFrame measures the gap to the frame before it, and reset begins
 * a new sampling period.
 */
#include "shared/survey/fpscounter.h"

#include "shared/clock/clockservice.h"

#include <limits>

namespace systemsurvey {

TFPSCounter::TFPSCounter(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
    TFPSCounter::reset();
}

TFPSCounter::~TFPSCounter() = default;

void TFPSCounter::startNewFrame()
{
    const qint64 now = m_pClock->currentTimestampNanoseconds();
    // The first frame has no predecessor, so it only sets the start of the period and measures no
    // gap.
    if (m_frameCount == 0) {
        m_firstFrameNanoseconds = now;
        m_lastFrameNanoseconds = now;
        m_frameCount = 1;
        return;
    }
    const qint64 duration = now - m_lastFrameNanoseconds;
    if (duration > m_longestFrameNanoseconds)
        m_longestFrameNanoseconds = duration;
    if (duration < m_shortestFrameNanoseconds)
        m_shortestFrameNanoseconds = duration;
    ++m_frameCount;
    m_lastFrameNanoseconds = now;
}

void TFPSCounter::reset()
{
    m_frameCount = 0;
    m_firstFrameNanoseconds = 0;
    m_lastFrameNanoseconds = 0;
    m_longestFrameNanoseconds = 0;
    // Starting at the largest value lets the first measured gap replace it; starting at 0, no gap
    // could ever be shorter.
    m_shortestFrameNanoseconds = std::numeric_limits<qint64>::max();
}

double TFPSCounter::maximumFPS() const
{
    return nanosecondsToFPS(m_shortestFrameNanoseconds);
}

double TFPSCounter::minimumFPS() const
{
    return nanosecondsToFPS(m_longestFrameNanoseconds);
}

double TFPSCounter::averageFPS() const
{
    if (m_frameCount < 2)
        return 0.0;
    // N frames enclose N - 1 gaps: 61 frames over 1000000000 ns give 16666666 ns per gap, about 60
    // FPS.
    return nanosecondsToFPS(elapsedNanoseconds() / qint64(m_frameCount - 1));
}

quint32 TFPSCounter::frameCount() const
{
    return m_frameCount;
}

qint64 TFPSCounter::elapsedNanoseconds() const
{
    return m_lastFrameNanoseconds - m_firstFrameNanoseconds;
}

double TFPSCounter::nanosecondsToFPS(qint64 nanoseconds) const
{
    if (nanoseconds == 0)
        return 0.0;
    return 1000000000.0 / double(nanoseconds);
}

}  // namespace systemsurvey
