#include "shared/survey/slidingfpscounter.h"

#include "shared/clock/clockservice.h"

#include <algorithm>

namespace systemsurvey {

namespace {

constexpr qint64 MILLISECONDS_PER_SECOND = 1000;
// The window keeps at least this many timestamps, so that a rate can always be computed.
constexpr std::size_t MINIMUM_KEPT_TIMESTAMPS = 3;
// About a second of frames at the usual rates.
constexpr std::size_t MINIMUM_RING_SIZE = 64;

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

void TSlidingFPSCounter::pushTimestamp(qint64 timestamp)
{
    if (m_count == m_ring.size()) {
        std::vector<qint64> grown;
        grown.reserve(std::max<std::size_t>(2 * m_ring.size(), MINIMUM_RING_SIZE));
        for (std::size_t index = 0; index < m_count; ++index)
            grown.push_back(timestampAt(index));
        grown.resize(grown.capacity());
        m_ring.swap(grown);
        m_first = 0;
    }
    m_ring[(m_first + m_count) % m_ring.size()] = timestamp;
    ++m_count;
}

void TSlidingFPSCounter::popOldestTimestamp()
{
    m_first = (m_first + 1) % m_ring.size();
    --m_count;
}

void TSlidingFPSCounter::update()
{
    const qint64 now = m_pClock->currentTimestampMilliseconds();
    const bool newValueDue = m_count > 0 && isNewValueDue(timestampAt(m_count - 1), now);
    pushTimestamp(now);
    while (m_count >= MINIMUM_KEPT_TIMESTAMPS && timestampAt(0) + m_windowMilliseconds < timestampAt(m_count - 1))
        popOldestTimestamp();
    if (!newValueDue)
        return;
    if (m_count <= 1) {
        m_currentFPS = 0.0;
        return;
    }
    const qint64 span = timestampAt(m_count - 1) - timestampAt(0);
    // Frames within one millisecond name no rate; the indicator keeps its figure.
    if (span <= 0)
        return;
    m_currentFPS = double(m_count - 1) * 1000.0 / double(span);
}

qint64 TSlidingFPSCounter::lastFrameDuration() const
{
    if (m_count < 2)
        return 0;
    return timestampAt(m_count - 1) - timestampAt(m_count - 2);
}

}  // namespace systemsurvey
