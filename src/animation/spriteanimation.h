#pragma once

#include <QtGlobal>

#include <vector>

namespace shared {
class TRandomNumberGenerator;
}

namespace marok::appearances {

// How an animation goes on after its last phase.
enum ESpriteAnimationLoopKind : int {
    SPRITE_ANIMATION_LOOP_INFINITE = 0,
    SPRITE_ANIMATION_LOOP_PINGPONG = 1,
    SPRITE_ANIMATION_LOOP_COUNTED = 2,
};

// One phase: it lasts between its minimum and maximum duration, both inclusive, in
// milliseconds.
struct TSpritePhase
{
    quint64 m_minimumDuration = 0;
    quint64 m_maximumDuration = 0;
};

// The animation description of a frame group; animators (one per drawn instance) step
// through its phases.
class TSpriteAnimation
{
public:
    // Appends a phase of exactly `duration` milliseconds. The fixed-timing flag is left as it
    // is: moving outfits build their animations this way on top of a fixed one.
    void addPhase(quint64 duration);
    // Appends a phase and keeps the totals and the fixed-timing flag current (used while an
    // animation is read from the asset).
    void appendPhase(quint64 minimumDuration, quint64 maximumDuration);

    // The duration of one run of the phase: its minimum when the timing is fixed or the phase
    // has one duration, else a uniform draw in [minimum, maximum]. An index outside the phases
    // gives 0.
    quint64 getPhaseDuration(int phaseIndex) const;
    quint64 getPhaseDuration(int phaseIndex, ::shared::TRandomNumberGenerator& generator) const;

    int getPhaseCount() const { return static_cast<int>(m_phases.size()); }

    std::vector<TSpritePhase> m_phases;
    int m_loopKind = SPRITE_ANIMATION_LOOP_INFINITE;
    int m_loopCount = 0;
    quint32 m_defaultStartPhase = 0;
    bool m_randomStartPhase = false;
    bool m_synchronized = false;
    // True while every phase's minimum equals its maximum.
    bool m_fixedTiming = true;
    quint64 m_totalMinimumDuration = 0;
    quint64 m_totalMaximumDuration = 0;
};

}  // namespace marok::appearances
