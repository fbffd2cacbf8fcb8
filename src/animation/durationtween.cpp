/*
 * Stores a span's reciprocal once, so that updates multiply instead of dividing.
 */
#include "animation/durationtween.h"

namespace marok::animation {

// Span 100 to 300 stores 0.005, so update(150) gives 0.25; an empty span starts finished, so its
// first update returns false.
TDurationTween::TDurationTween(qint64 startTime, qint64 endTime)
    : m_startTime(startTime)
    , m_endTime(endTime)
    , m_inverseDuration(startTime < endTime ? 1.0 / double(endTime - startTime) : 0.0)
    , m_progress(startTime < endTime ? 0.0 : 1.0)
    , m_finished(startTime >= endTime)
{
}

TDurationTween::~TDurationTween() = default;

}  // namespace marok::animation
