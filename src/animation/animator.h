#pragma once

#include "animation/spriteanimation.h"

#include <QtGlobal>

#include <cstddef>
#include <limits>
#include <memory>

namespace shared {
class TRandomNumberGenerator;
}

namespace marok::animation {

// Steps one drawn instance through the phases of its sprite animation by their durations and
// loop rule. Times are game-clock milliseconds. An animator starts a cache line, so that what a
// step reads lies in as few lines as its layout allows (see getStepLines).
class alignas(64) TAnimator
{
public:
    // A synchronized animation counts from time 0, so every instance of a type shows the same
    // phase whenever it was made.
    TAnimator(const appearances::TSpriteAnimation& animation, qint64 now);
    virtual ~TAnimator();

    virtual int getPhase() const;
    virtual void update(qint64 now);
    // The earliest time at which update can change the phase; before it, update changes
    // nothing, so a caller that animates many instances may leave this one out until then.
    // NEVER_CHANGES once the animation is finished or has nothing to step.
    virtual qint64 getNextChangeTime() const;

    static constexpr qint64 NEVER_CHANGES = std::numeric_limits<qint64>::max();

    // update, and what it did: whether the phase changed and the next change time. A caller that
    // steps many animators makes this one call where it would make four, none of which it can
    // inline from outside this library. It steps by this class's own rule without a further
    // call, so a kind that overrides update or getNextChangeTime overrides step as well.
    struct TStepResult
    {
        bool phaseChanged;
        qint64 nextChangeTime;
    };
    virtual TStepResult step(qint64 now);

    // For a caller that steps many animators and fetches their memory ahead: the cache lines a
    // step reads, bit n for the n-th line from the animator's own, and the phase table it reads
    // beside them (null when there is none).
    virtual quint8 getStepLines() const;
    const void* getStepTable() const
    {
        return m_durationsKept || m_animation.m_phases.empty() ? nullptr : m_animation.m_phases.data();
    }

    bool isFinished() const { return m_finished; }
    // Makes a counted animation start over instead of ending (tutorial markers).
    void setLoopForever(bool loopForever) { m_loopForever = loopForever; }
    bool isLoopForever() const { return m_loopForever; }

    // The source of random start phases and phase durations: the process-wide generator unless
    // another one was set (tests set their own).
    static std::shared_ptr<::shared::TRandomNumberGenerator> getRandomNumberGenerator();
    static void setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator);

protected:
    // An animator on an empty animation that the base rule never steps.
    TAnimator();

    // The bit of the line that holds a member, counted from the animator's address.
    quint8 lineBitOf(const void* pMember) const;

    // What a step reads and writes fills the animator's first line, down to the loop rule taken
    // from the description: an animation whose durations are kept is stepped reading that line
    // alone. The description's copy behind it is read for phases of drawn durations only.
    qint64 m_phaseEndTime = 0;
    int m_phase = 0;
    quint32 m_loopsDone = 0;
    int m_direction = 1;
    bool m_finished = false;
    bool m_loopForever = false;

private:
    bool m_durationsKept = false;
    // The description's loop kind: infinite, ping-pong or counted; kinds the asset may add later
    // count as infinite.
    quint8 m_loopKind = appearances::SPRITE_ANIMATION_LOOP_INFINITE;
    int m_animationPhaseCount = 0;
    // Not below 0.
    int m_loopCount = 0;
    // The longest run through every phase; 0 when there is nothing to step.
    qint64 m_cycleDuration = 0;
    // The phases' durations, where each phase has one and they are few: a step reads them beside
    // the rest of the animator instead of from the copied description's own block elsewhere on
    // the heap, a cache line and often a page of its own for every animator a frame steps.
    static constexpr std::size_t KEPT_DURATIONS = 8;
    quint16 m_keptDurations[KEPT_DURATIONS] = {};

protected:
    qint64 m_startTime = 0;
    appearances::TSpriteAnimation m_animation;

private:
    // At least 1 ms, so that the stepping loop always ends.
    qint64 nextPhaseDuration() const;
    void keepDurations();
    void stepPhase();
    // The rule behind update and getNextChangeTime, callable without a virtual call.
    void updateByRule(qint64 now);
    qint64 nextChangeByRule() const;
};

}  // namespace marok::animation
