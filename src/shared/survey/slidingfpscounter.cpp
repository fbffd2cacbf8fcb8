#include "shared/survey/slidingfpscounter.h"

#include "shared/clock/clockservice.h"

#include <algorithm>

namespace systemsurvey {

TSlidingFPSCounter::TSlidingFPSCounter(qint64 windowMilliseconds, int reserved,
                                       std::shared_ptr<::shared::IClockService> pClock)
    : m_windowMilliseconds(std::max<qint64>(windowMilliseconds, 1))
    , m_pClock(std::move(pClock))
{
    Q_UNUSED(reserved)
}

TSlidingFPSCounter::~TSlidingFPSCounter() = default;

void TSlidingFPSCounter::countFrame()
{
    const qint64 now = m_pClock->currentTimestampMilliseconds();
    m_latestFrameDuration = m_frameTimestamps.empty() ? 0 : now - m_frameTimestamps.back();
    m_frameTimestamps.push_back(now);
    dropOutdatedFrames(now);
}

qint64 TSlidingFPSCounter::latestFrameDurationMilliseconds() const
{
    return m_latestFrameDuration;
}

double TSlidingFPSCounter::currentFrameRate()
{
    dropOutdatedFrames(m_pClock->currentTimestampMilliseconds());
    return double(m_frameTimestamps.size()) * 1000.0 / double(m_windowMilliseconds);
}

void TSlidingFPSCounter::dropOutdatedFrames(qint64 now)
{
    while (!m_frameTimestamps.empty() && now - m_frameTimestamps.front() >= m_windowMilliseconds)
        m_frameTimestamps.pop_front();
}

}  // namespace systemsurvey
