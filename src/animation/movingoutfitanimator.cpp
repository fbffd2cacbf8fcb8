#include "animation/movingoutfitanimator.h"

#include <algorithm>
#include <limits>

namespace marok::animation {

namespace {

struct TQuotient
{
    qint64 quotient;
    qint64 remainder;
};

// For a dividend and divisor not below 0. Walks and phases are short: a 32-bit division, several
// times cheaper than a 64-bit one, serves them.
TQuotient divide(qint64 dividend, qint64 divisor)
{
    constexpr qint64 WIDE = std::numeric_limits<quint32>::max();
    if (dividend <= WIDE && divisor <= WIDE) {
        const auto narrowDividend = quint32(dividend);
        const auto narrowDivisor = quint32(divisor);
        return {qint64(narrowDividend / narrowDivisor), qint64(narrowDividend % narrowDivisor)};
    }
    return {dividend / divisor, dividend % divisor};
}

}  // namespace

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
    stepTimingChanged();
}

TMovingOutfitAnimator::~TMovingOutfitAnimator() = default;

void TMovingOutfitAnimator::setPhaseCount(int phaseCount)
{
    m_cycleLength = std::max(phaseCount, 1);
    m_minPhaseDuration = m_minCycleDuration / m_cycleLength;
    m_maxPhaseDuration = m_maxCycleDuration / m_cycleLength;
    stepTimingChanged();
}

qint64 TMovingOutfitAnimator::clampedPhaseDuration() const
{
    const qint64 duration = std::clamp(m_stepDuration / m_cycleLength, m_minPhaseDuration,
                                       std::max(m_minPhaseDuration, m_maxPhaseDuration));
    return std::max<qint64>(duration, 1);
}

void TMovingOutfitAnimator::stepTimingChanged()
{
    m_phaseDuration = clampedPhaseDuration();
    m_nextChangeTime = nextChangeAfter(m_lastUpdateTime, stepPositionAt(m_lastUpdateTime));
}

inline qint64 TMovingOutfitAnimator::nextChangeAfter(qint64 now, const TStepPosition& position) const
{
    // Before the step's start the walk stands still until the start.
    return std::max(now, m_stepStartTime) + (m_phaseDuration - position.timeInPhase);
}

qint64 TMovingOutfitAnimator::startStep(qint64 stepDuration, qint64 stepStartTime)
{
    if (stepDuration == m_stepDuration)
        return m_phaseOffset;
    // The walk goes on from the phase and progress it has at the new step's start, reckoned from
    // the running walk rather than taken from the last update: a walker is animated only when its
    // phase is due, and a standing one not at all. Before the first step the walk has not run: it
    // starts at the beginning of the phase shown.
    const bool walked = m_stepDuration != 0;
    const TStepPosition position = stepPositionAt(stepStartTime);
    // The place in the whole cycle, not the phase: on a ping-pong walk's way back the phase
    // alone would start the walk forward again.
    const qint64 phase = walked ? cycleIndexOfStepIndex(position.index) : m_phase;
    const double progress = walked ? double(position.timeInPhase) / double(m_phaseDuration) : 0.0;
    m_stepDuration = stepDuration;
    m_stepStartTime = stepStartTime;
    const qint64 phaseDuration = clampedPhaseDuration();
    m_phaseOffset = phase * phaseDuration + static_cast<qint64>(double(phaseDuration) * progress);
    stepTimingChanged();
    return m_phaseOffset;
}

qint64 TMovingOutfitAnimator::getPhaseDuration() const
{
    return m_phaseDuration;
}

void TMovingOutfitAnimator::resetPhase()
{
    m_phase = 0;
}

// The step's helpers are inline: one of a shared library that is not may be replaced by another
// library's, so every call from the step would go through the procedure table.
inline TMovingOutfitAnimator::TStepPosition TMovingOutfitAnimator::stepPositionAt(qint64 now) const
{
    // Before the step's start the walk stands still. One division gives both parts.
    const qint64 walked = m_phaseOffset + std::max<qint64>(now - m_stepStartTime, 0);
    const TQuotient position = divide(walked, m_phaseDuration);
    return {position.quotient, position.remainder};
}

double TMovingOutfitAnimator::getProgressInPhase(qint64 now) const
{
    return double(stepPositionAt(now).timeInPhase) / double(m_phaseDuration);
}

double TMovingOutfitAnimator::getPhaseProgress() const
{
    return m_phaseProgress;
}

inline qint64 TMovingOutfitAnimator::cycleIndexOfStepIndex(qint64 index) const
{
    if (m_pingPong)
        return divide(index, std::max(2 * m_phaseCount - 2, 1)).remainder;
    return divide(index, m_cycleLength).remainder;
}

inline int TMovingOutfitAnimator::phaseOfStepIndex(qint64 index) const
{
    qint64 phase = cycleIndexOfStepIndex(index);
    if (m_pingPong && phase > m_phaseCount - 1)
        phase = 2 * (m_phaseCount - 1) - phase;
    return static_cast<int>(phase);
}

void TMovingOutfitAnimator::update(qint64 now)
{
    advance(now);
}

inline void TMovingOutfitAnimator::advance(qint64 now)
{
    const TStepPosition position = stepPositionAt(now);
    m_phase = phaseOfStepIndex(position.index);
    m_phaseProgress = double(position.timeInPhase) / double(m_phaseDuration);
    m_lastUpdateTime = now;
    m_nextChangeTime = nextChangeAfter(now, position);
}

TAnimator::TStepResult TMovingOutfitAnimator::step(qint64 now)
{
    const int phase = m_phase;
    advance(now);
    return {m_phase != phase, m_nextChangeTime};
}

qint64 TMovingOutfitAnimator::getNextChangeTime() const
{
    return m_nextChangeTime;
}

quint8 TMovingOutfitAnimator::getStepLines() const
{
    // The walk's own state and the phase it writes; reckoned from where they lie.
    return quint8(lineBitOf(this) | lineBitOf(&m_phase) | lineBitOf(&m_stepStartTime) | lineBitOf(&m_phaseOffset)
                  | lineBitOf(&m_phaseDuration) | lineBitOf(&m_nextChangeTime) | lineBitOf(&m_lastUpdateTime)
                  | lineBitOf(&m_phaseProgress) | lineBitOf(&m_cycleLength) | lineBitOf(&m_phaseCount)
                  | lineBitOf(&m_pingPong));
}

}  // namespace marok::animation
