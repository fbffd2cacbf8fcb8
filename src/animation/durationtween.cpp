#include "animation/durationtween.h"

#include <algorithm>

namespace marok::animation {

TDurationTween::TDurationTween(qint64 startTime, qint64 endTime)
    : m_startTime(startTime)
    , m_endTime(endTime)
    , m_inverseDuration(startTime < endTime ? 1.0 / double(endTime - startTime) : 0.0)
    , m_progress(startTime < endTime ? 0.0 : 1.0)
    , m_finished(startTime >= endTime)
{
}

TDurationTween::~TDurationTween() = default;

bool TDurationTween::update(qint64 now)
{
    const bool wasFinished = m_finished;
    m_finished = now >= m_endTime;
    if (m_startTime < m_endTime)
        m_progress = std::clamp(double(now - m_startTime) * m_inverseDuration, 0.0, 1.0);
    return !wasFinished && m_finished;
}

}  // namespace marok::animation
