#pragma once

#include "animation/animator.h"

namespace marok::animation {

// Ties the walking phases of a creature to its step: one walking cycle per step, never shorter
// than the minimum nor longer than the maximum cycle duration.
class TMovingOutfitAnimator : public TAnimator
{
public:
    static constexpr qint64 MINIMUM_CYCLE_DURATION = 280;
    static constexpr qint64 MAXIMUM_CYCLE_DURATION = 720;

    // A phase count below 1 counts as 1.
    TMovingOutfitAnimator(int phaseCount, bool pingPong, qint64 minimumCycleDuration = MINIMUM_CYCLE_DURATION,
                          qint64 maximumCycleDuration = MAXIMUM_CYCLE_DURATION);
    ~TMovingOutfitAnimator() override;

    void update(qint64 now) override;
    // When the walking cycle reaches its next phase at the current step.
    qint64 getNextChangeTime() const override;
    TStepResult step(qint64 now) override;
    quint8 getStepLines() const override;
    // Sets the steps of a cycle and their limits; the count that folds ping-pong phases stays.
    virtual void setPhaseCount(int phaseCount);
    // A changed step duration continues the phase and its progress reached at the new step's start
    // without a jump;
    // an unchanged one changes nothing. Returns the phase offset.
    virtual qint64 startStep(qint64 stepDuration, qint64 stepStartTime);
    // At least 1 ms.
    virtual qint64 getPhaseDuration() const;
    virtual void resetPhase();
    virtual double getProgressInPhase(qint64 now) const;
    virtual double getPhaseProgress() const;

private:
    // The phases run through since the step's start (with the offset), and the time into the
    // current one.
    struct TStepPosition
    {
        qint64 index;
        qint64 timeInPhase;
    };
    TStepPosition stepPositionAt(qint64 now) const;
    // The walk behind update and step, callable without a virtual call.
    void advance(qint64 now);
    // The index within one whole cycle (a ping-pong walk's way back included).
    qint64 cycleIndexOfStepIndex(qint64 index) const;
    int phaseOfStepIndex(qint64 index) const;
    qint64 nextChangeAfter(qint64 now, const TStepPosition& position) const;
    qint64 clampedPhaseDuration() const;
    // Keeps the phase duration and the next change current after the step or the phase count
    // changed, so that an update divides once.
    void stepTimingChanged();

    // What an update reads and writes lies together, in the line behind the base's (the base's
    // description copy is not read by the walk), so that a step reads two lines of the walker;
    // the step duration and the limits, read when the step changes, come last.
    qint64 m_stepStartTime = 0;
    qint64 m_phaseOffset = 0;
    // Follow from the step and the limits: the clamped phase duration (at least 1 ms) and when
    // the phase reached at the last update ends.
    qint64 m_phaseDuration = 1;
    qint64 m_nextChangeTime = 0;
    qint64 m_lastUpdateTime = 0;
    double m_phaseProgress = 0.0;
    int m_cycleLength = 1;
    int m_phaseCount = 1;
    bool m_pingPong = false;
    qint64 m_stepDuration = 0;
    qint64 m_minCycleDuration = MINIMUM_CYCLE_DURATION;
    qint64 m_maxCycleDuration = MAXIMUM_CYCLE_DURATION;
    qint64 m_minPhaseDuration = 0;
    qint64 m_maxPhaseDuration = 0;
};

}  // namespace marok::animation
