#include "shared/survey/slidingfpscounter.h"

#include "shared/clock/clockservice.h"

#include <algorithm>

namespace systemsurvey {

TSlidingFPSCounter::TSlidingFPSCounter(qint64 windowMilliseconds, int reserved,
                                       std::shared_ptr<::shared::IClockService> pClock)
    : m_WindowMilliseconds(std::max<qint64>(windowMilliseconds, 1)), m_pClock(std::move(pClock))
{
    Q_UNUSED(reserved)
}

TSlidingFPSCounter::~TSlidingFPSCounter() = default;

void TSlidingFPSCounter::countFrame()
{
    const qint64 now = m_pClock->currentTimestampMilliseconds();
    m_LatestFrameDuration = m_FrameTimestamps.empty() ? 0 : now - m_FrameTimestamps.back();
    m_FrameTimestamps.push_back(now);
    dropOutdatedFrames(now);
}

qint64 TSlidingFPSCounter::latestFrameDurationMilliseconds() const
{
    return m_LatestFrameDuration;
}

double TSlidingFPSCounter::currentFrameRate()
{
    dropOutdatedFrames(m_pClock->currentTimestampMilliseconds());
    return double(m_FrameTimestamps.size()) * 1000.0 / double(m_WindowMilliseconds);
}

void TSlidingFPSCounter::dropOutdatedFrames(qint64 now)
{
    while (!m_FrameTimestamps.empty() && now - m_FrameTimestamps.front() >= m_WindowMilliseconds)
        m_FrameTimestamps.pop_front();
}

}  // namespace systemsurvey
