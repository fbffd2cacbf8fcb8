#include "shared/survey/slidingfpscounter.h"

#include "shared/clock/clockservice.h"

namespace systemsurvey {

namespace {

constexpr qint64 MILLISECONDS_PER_SECOND = 1000;
// The window keeps at least this many timestamps, so that a rate can always be computed.
constexpr std::size_t MINIMUM_KEPT_TIMESTAMPS = 3;

}  // namespace

TSlidingFPSCounter::TSlidingFPSCounter(qint64 windowMilliseconds, std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
    , m_windowMilliseconds(windowMilliseconds)
{
}

bool TSlidingFPSCounter::isNewValueDue(qint64 newest, qint64 now)
{
    if (newest + MILLISECONDS_PER_SECOND < now)
        return true;
    // A new wall-clock second began since the previous frame.
    return now % MILLISECONDS_PER_SECOND < newest % MILLISECONDS_PER_SECOND;
}

void TSlidingFPSCounter::update()
{
    const qint64 now = m_pClock->currentTimestampMilliseconds();
    const bool newValueDue = !m_frameTimestamps.empty() && isNewValueDue(m_frameTimestamps.back(), now);
    m_frameTimestamps.push_back(now);
    while (m_frameTimestamps.size() >= MINIMUM_KEPT_TIMESTAMPS
           && m_frameTimestamps.front() + m_windowMilliseconds < m_frameTimestamps.back())
        m_frameTimestamps.pop_front();
    if (!newValueDue)
        return;
    if (m_frameTimestamps.size() <= 1) {
        m_currentFPS = 0.0;
        return;
    }
    const qint64 span = m_frameTimestamps.back() - m_frameTimestamps.front();
    // Frames within one millisecond name no rate; the indicator keeps its figure.
    if (span <= 0)
        return;
    m_currentFPS = double(m_frameTimestamps.size() - 1) * 1000.0 / double(span);
}

qint64 TSlidingFPSCounter::lastFrameDuration() const
{
    const std::size_t count = m_frameTimestamps.size();
    if (count < 2)
        return 0;
    return m_frameTimestamps[count - 1] - m_frameTimestamps[count - 2];
}

}  // namespace systemsurvey
