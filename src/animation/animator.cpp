#include "animation/animator.h"

#include "shared/randomnumbergenerator.h"

#include <algorithm>
#include <limits>

namespace marok::animation {

namespace {

std::shared_ptr<::shared::TRandomNumberGenerator>& randomNumberGenerator()
{
    static std::shared_ptr<::shared::TRandomNumberGenerator> generator;
    return generator;
}

::shared::TRandomNumberGenerator& generator()
{
    const auto& pGenerator = randomNumberGenerator();
    return pGenerator ? *pGenerator : *::shared::TRandomNumberGenerator::instance();
}

// At least 1 ms, so that the stepping loop always ends.
qint64 clampedDuration(quint64 duration)
{
    return static_cast<qint64>(std::clamp<quint64>(duration, 1, quint64(std::numeric_limits<qint32>::max())));
}

}  // namespace

std::shared_ptr<::shared::TRandomNumberGenerator> TAnimator::getRandomNumberGenerator()
{
    return randomNumberGenerator();
}

void TAnimator::setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator)
{
    randomNumberGenerator() = std::move(pGenerator);
}

TAnimator::TAnimator() = default;

TAnimator::TAnimator(const appearances::TSpriteAnimation& animation, qint64 now)
    : m_startTime(animation.m_synchronized ? 0 : now)
    , m_animation(animation)
{
    const int phaseCount = m_animation.getPhaseCount();
    m_animationPhaseCount = phaseCount;
    if (animation.m_loopKind == appearances::SPRITE_ANIMATION_LOOP_PINGPONG
        || animation.m_loopKind == appearances::SPRITE_ANIMATION_LOOP_COUNTED)
        m_loopKind = quint8(animation.m_loopKind);
    m_loopCount = std::max(animation.m_loopCount, 0);
    m_cycleDuration = static_cast<qint64>(
        std::min<quint64>(animation.m_totalMaximumDuration, quint64(std::numeric_limits<qint64>::max())));
    if (phaseCount > 0) {
        // The asset does not promise a default start phase inside the phase list; one past it
        // would never reach the last phase and so never loop.
        m_phase = m_animation.m_randomStartPhase
            ? generator().getRandomNumber(0, phaseCount - 1)
            : static_cast<int>(std::min<quint32>(m_animation.m_defaultStartPhase, quint32(phaseCount - 1)));
    }
    keepDurations();
    m_phaseEndTime = m_startTime + nextPhaseDuration();
}

void TAnimator::keepDurations()
{
    const auto& phases = m_animation.m_phases;
    if (phases.empty() || phases.size() > KEPT_DURATIONS)
        return;
    for (std::size_t index = 0; index < phases.size(); ++index) {
        const appearances::TSpritePhase& phase = phases[index];
        if (!m_animation.m_fixedTiming && phase.m_minimumDuration != phase.m_maximumDuration)
            return;
        const qint64 duration = clampedDuration(phase.m_minimumDuration);
        if (duration > std::numeric_limits<quint16>::max())
            return;
        m_keptDurations[index] = quint16(duration);
    }
    m_durationsKept = true;
}

TAnimator::~TAnimator() = default;

quint8 TAnimator::lineBitOf(const void* pMember) const
{
    const auto offset = std::size_t(static_cast<const char*>(pMember) - reinterpret_cast<const char*>(this));
    return quint8(1u << std::min<std::size_t>(offset / 64, 7));
}

quint8 TAnimator::getStepLines() const
{
    // Reckoned from where the members lie, so that a change of the layout cannot leave a line out.
    const auto& kept = m_keptDurations;
    const quint8 lines = quint8(
        lineBitOf(this) | lineBitOf(&m_phase) | lineBitOf(&m_phaseEndTime) | lineBitOf(&m_loopsDone)
        | lineBitOf(&m_direction) | lineBitOf(&m_finished) | lineBitOf(&m_loopForever) | lineBitOf(&m_durationsKept)
        | lineBitOf(&m_loopKind) | lineBitOf(&m_animationPhaseCount) | lineBitOf(&m_loopCount)
        | lineBitOf(&m_cycleDuration) | lineBitOf(&kept[0]) | lineBitOf(&kept[KEPT_DURATIONS - 1]));
    // Durations not kept are looked up in the description's copy.
    if (m_durationsKept || m_animationPhaseCount == 0)
        return lines;
    const auto& phases = m_animation.m_phases;
    return quint8(lines | lineBitOf(&phases) | lineBitOf(&m_animation.m_fixedTiming));
}

int TAnimator::getPhase() const
{
    return m_phase;
}

// The step's helpers are inline: one of a shared library that is not may be replaced by another
// library's, so every call from the step would go through the procedure table.
inline qint64 TAnimator::nextPhaseDuration() const
{
    // Kept durations are at most as many as the phases.
    if (m_durationsKept && m_phase >= 0 && m_phase < m_animationPhaseCount)
        return m_keptDurations[m_phase];
    // A phase of one duration needs no generator: looking the process-wide one up shares it
    // (two atomic count changes) for every phase of every animator the world steps.
    quint64 duration = 0;
    if (m_phase >= 0 && m_phase < m_animationPhaseCount) {
        const appearances::TSpritePhase& phase = m_animation.m_phases[std::size_t(m_phase)];
        duration = m_animation.m_fixedTiming || phase.m_minimumDuration == phase.m_maximumDuration
            ? phase.m_minimumDuration
            : m_animation.getPhaseDuration(m_phase, generator());
    }
    return clampedDuration(duration);
}

TAnimator::TStepResult TAnimator::step(qint64 now)
{
    const int phase = m_phase;
    updateByRule(now);
    return {m_phase != phase, nextChangeByRule()};
}

qint64 TAnimator::getNextChangeTime() const
{
    return nextChangeByRule();
}

inline qint64 TAnimator::nextChangeByRule() const
{
    if (m_finished || m_cycleDuration == 0 || m_animationPhaseCount == 0)
        return NEVER_CHANGES;
    return m_phaseEndTime;
}

void TAnimator::update(qint64 now)
{
    updateByRule(now);
}

inline void TAnimator::updateByRule(qint64 now)
{
    const qint64 cycleDuration = m_cycleDuration;
    if (m_finished || cycleDuration == 0 || m_animationPhaseCount == 0)
        return;
    const qint64 late = now - m_phaseEndTime;
    if (late > cycleDuration)
        m_phaseEndTime += (late / cycleDuration) * cycleDuration;
    while (m_phaseEndTime <= now && !m_finished) {
        stepPhase();
        m_phaseEndTime += nextPhaseDuration();
    }
}

inline void TAnimator::stepPhase()
{
    const int last = m_animationPhaseCount - 1;
    const int loopKind = m_loopKind;
    const bool counted = loopKind == appearances::SPRITE_ANIMATION_LOOP_COUNTED;
    const bool pingPong = loopKind == appearances::SPRITE_ANIMATION_LOOP_PINGPONG;
    if (m_phase == last && ((!counted && !pingPong) || m_loopForever)) {
        m_phase = 0;
    } else if (pingPong) {
        if (last == 0)
            return;
        if (m_phase == last || (m_phase == 0 && m_direction == -1))
            m_direction = -m_direction;
        m_phase += m_direction;
    } else if (m_phase == last && counted) {
        ++m_loopsDone;
        if (m_loopsDone < quint32(m_loopCount))
            m_phase = 0;
        else
            m_finished = true;
    } else {
        m_phase += m_direction;
    }
}

}  // namespace marok::animation
