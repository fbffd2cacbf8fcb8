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
    // The phase shown stays. Its progress is taken at the new step's start, not where the last
    // update left it: a walker animated only when its phase is due is not updated every frame.
    // Before the first step the walk has not run: it starts at the beginning of its phase.
    const qint64 phase = m_phase;
    const double progress = m_stepDuration == 0 ? 0.0 : getProgressInPhase(stepStartTime);
    m_stepDuration = stepDuration;
    m_stepStartTime = stepStartTime;
    const qint64 phaseDuration = getPhaseDuration();
    m_phaseOffset = phase * phaseDuration + static_cast<qint64>(double(phaseDuration) * progress);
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

qint64 TMovingOutfitAnimator::stepIndexAt(qint64 now) const
{
    return (m_phaseOffset + elapsedSinceStepStart(now)) / getPhaseDuration();
}

qint64 TMovingOutfitAnimator::phaseAt(qint64 now) const
{
    const qint64 index = stepIndexAt(now);
    if (m_pingPong) {
        const qint64 foldedLength = std::max(2 * m_phaseCount - 2, 1);
        qint64 folded = index % foldedLength;
        if (folded > m_phaseCount - 1)
            folded = 2 * (m_phaseCount - 1) - folded;
        return folded;
    }
    return index % m_cycleLength;
}

void TMovingOutfitAnimator::update(qint64 now)
{
    m_phase = static_cast<int>(phaseAt(now));
    m_phaseProgress = getProgressInPhase(now);
    m_lastUpdateTime = now;
}

qint64 TMovingOutfitAnimator::getNextChangeTime() const
{
    // The phase index grows by one every phase duration from the step's start on; before the
    // start it stands still.
    return m_stepStartTime + (stepIndexAt(m_lastUpdateTime) + 1) * getPhaseDuration() - m_phaseOffset;
}

}  // namespace marok::animation
