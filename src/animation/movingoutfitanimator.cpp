#include "animation/movingoutfitanimator.h"

#include <algorithm>

namespace marok::animation {

TMovingOutfitAnimator::TMovingOutfitAnimator(int phaseCount, bool pingPong, qint64 minimumCycleDuration,
                                             qint64 maximumCycleDuration)
    : m_phaseCount(std::max(phaseCount, 1))
    , m_pingPong(pingPong)
    , m_minCycleDuration(minimumCycleDuration)
    , m_maxCycleDuration(maximumCycleDuration)
{
    m_cycleLength = m_pingPong && m_phaseCount > 1 ? 2 * m_phaseCount - 2 : m_phaseCount;
    m_minPhaseDuration = m_minCycleDuration / m_cycleLength;
    m_maxPhaseDuration = m_maxCycleDuration / m_cycleLength;
}

TMovingOutfitAnimator::~TMovingOutfitAnimator() = default;

void TMovingOutfitAnimator::setPhaseCount(int phaseCount)
{
    m_cycleLength = std::max(phaseCount, 1);
    m_minPhaseDuration = m_minCycleDuration / m_cycleLength;
    m_maxPhaseDuration = m_maxCycleDuration / m_cycleLength;
}

qint64 TMovingOutfitAnimator::startStep(qint64 stepDuration, qint64 stepStartTime)
{
    if (stepDuration == m_stepDuration)
        return m_phaseOffset;
    m_stepDuration = stepDuration;
    m_stepStartTime = stepStartTime;
    const qint64 phaseDuration = getPhaseDuration();
    m_phaseOffset = m_phase * phaseDuration + static_cast<qint64>(double(phaseDuration) * m_phaseProgress);
    return m_phaseOffset;
}

qint64 TMovingOutfitAnimator::getPhaseDuration() const
{
    const qint64 duration = std::clamp(m_stepDuration / m_cycleLength, m_minPhaseDuration,
                                       std::max(m_minPhaseDuration, m_maxPhaseDuration));
    return std::max<qint64>(duration, 1);
}

void TMovingOutfitAnimator::resetPhase()
{
    m_phase = 0;
}

qint64 TMovingOutfitAnimator::elapsedSinceStepStart(qint64 now) const
{
    return std::max<qint64>(now - m_stepStartTime, 0);
}

double TMovingOutfitAnimator::getProgressInPhase(qint64 now) const
{
    const qint64 phaseDuration = getPhaseDuration();
    return double((m_phaseOffset + elapsedSinceStepStart(now)) % phaseDuration) / double(phaseDuration);
}

double TMovingOutfitAnimator::getPhaseProgress() const
{
    return m_phaseProgress;
}

void TMovingOutfitAnimator::update(qint64 now)
{
    const qint64 index = (m_phaseOffset + elapsedSinceStepStart(now)) / getPhaseDuration();
    if (m_pingPong) {
        const qint64 foldedLength = std::max(2 * m_phaseCount - 2, 1);
        qint64 folded = index % foldedLength;
        if (folded > m_phaseCount - 1)
            folded = 2 * (m_phaseCount - 1) - folded;
        m_phase = static_cast<int>(folded);
    } else {
        m_phase = static_cast<int>(index % m_cycleLength);
    }
    m_phaseProgress = getProgressInPhase(now);
}

}  // namespace marok::animation
