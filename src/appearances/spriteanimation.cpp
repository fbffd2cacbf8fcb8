/*
 * Keeps an animation's phases together with running sums of their minimum and maximum durations,
 * and answers how long one phase lasts. Both adders update the list and the sums in the same call.
 * One phase with unequal limits turns fixed timing off, and nothing here turns it on again; from
 * then on a lookup may draw from the random generator.
 */
#include "appearances/spriteanimation.h"

#include "shared/randomnumbergenerator.h"

namespace marok::appearances {

void TSpriteAnimation::addPhase(quint64 duration)
{
    m_Phases.push_back({duration, duration});
    m_TotalMinimumDuration += duration;
    m_TotalMaximumDuration += duration;
}

void TSpriteAnimation::appendPhase(quint64 minimumDuration, quint64 maximumDuration)
{
    m_Phases.push_back({minimumDuration, maximumDuration});
    m_TotalMinimumDuration += minimumDuration;
    m_TotalMaximumDuration += maximumDuration;
    if (minimumDuration != maximumDuration)
        m_FixedTiming = false;
}

quint64 TSpriteAnimation::getPhaseDuration(int phaseIndex) const
{
    return getPhaseDuration(phaseIndex, *shared::TRandomNumberGenerator::instance());
}

quint64 TSpriteAnimation::getPhaseDuration(int phaseIndex, ::shared::TRandomNumberGenerator& generator) const
{
    if (phaseIndex < 0 || phaseIndex >= getPhaseCount())
        return 0;
    const TSpritePhase& phase = m_Phases[static_cast<std::size_t>(phaseIndex)];
    // After phases (100, 100) and (200, 400) the timing is no longer fixed, yet phase 0 still
    // answers 100 without using up a random number.
    if (m_FixedTiming || phase.m_MinimumDuration == phase.m_MaximumDuration)
        return phase.m_MinimumDuration;
    // The asset does not promise minimum <= maximum; a reversed pair is drawn the right way round.
    const quint64 low = qMin(phase.m_MinimumDuration, phase.m_MaximumDuration);
    const quint64 high = qMax(phase.m_MinimumDuration, phase.m_MaximumDuration);
    return generator.getRandomNumber(low, high);
}

}  // namespace marok::appearances
