/*
 * Keeps a phase list and its running minimum and maximum totals in step, then turns a phase index
 * into the length of one run. The overload without a generator passes on the shared instance.
 */
#include "animation/spriteanimation.h"

#include "shared/randomnumbergenerator.h"

namespace marok::appearances {

void TSpriteAnimation::addPhase(quint64 duration)
{
    m_phases.push_back({duration, duration});
    m_totalMinimumDuration += duration;
    m_totalMaximumDuration += duration;
}

void TSpriteAnimation::appendPhase(quint64 minimumDuration, quint64 maximumDuration)
{
    m_phases.push_back({minimumDuration, maximumDuration});
    m_totalMinimumDuration += minimumDuration;
    m_totalMaximumDuration += maximumDuration;
    // Only ever cleared here: a later phase with equal bounds does not bring it back. Phases of
    // 100 to 100 and 100 to 300 give totals of 200 and 400 and a false flag.
    if (minimumDuration != maximumDuration)
        m_fixedTiming = false;
}

quint64 TSpriteAnimation::getPhaseDuration(int phaseIndex) const
{
    return getPhaseDuration(phaseIndex, *::shared::TRandomNumberGenerator::instance());
}

quint64 TSpriteAnimation::getPhaseDuration(int phaseIndex, ::shared::TRandomNumberGenerator& generator) const
{
    if (phaseIndex < 0 || phaseIndex >= getPhaseCount())
        return 0;
    const TSpritePhase& phase = m_phases[static_cast<std::size_t>(phaseIndex)];
    // No random number is used up on a phase whose length is settled.
    if (m_fixedTiming || phase.m_minimumDuration == phase.m_maximumDuration)
        return phase.m_minimumDuration;
    // The asset does not promise minimum <= maximum; a reversed pair is drawn the right way round.
    const quint64 low = qMin(phase.m_minimumDuration, phase.m_maximumDuration);
    const quint64 high = qMax(phase.m_minimumDuration, phase.m_maximumDuration);
    return generator.getRandomNumber(low, high);
}

}  // namespace marok::appearances
