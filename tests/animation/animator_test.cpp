// The phase stepping of sprite animations on a fake game clock (milliseconds), and the walking
// cycle that follows a creature's steps.
#include "animation/animator.h"
#include "animation/movingoutfitanimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using marok::animation::TAnimator;
using marok::animation::TMovingOutfitAnimator;
using marok::appearances::TSpriteAnimation;

// The lower and upper bound of each phase are equal, so nothing is drawn at random and the tests
// can name exact phases.
TSpriteAnimation fixedAnimation(int loopKind, std::vector<quint64> durations, int loopCount = 0)
{
    TSpriteAnimation animation;
    for (const quint64 duration : durations)
        animation.appendPhase(duration, duration);
    animation.m_loopKind = loopKind;
    animation.m_loopCount = loopCount;
    return animation;
}

// The phase after each update at the given times, updated one after another.
std::vector<int> phasesAt(TAnimator& animator, const std::vector<qint64>& times)
{
    std::vector<int> phases;
    for (const qint64 time : times) {
        animator.update(time);
        phases.push_back(animator.getPhase());
    }
    return phases;
}

std::vector<qint64> everyHundredFrom(qint64 start, int count)
{
    std::vector<qint64> times;
    for (int index = 0; index < count; ++index)
        times.push_back(start + 100 * index);
    return times;
}

struct TLoopCase
{
    const char* name;
    TSpriteAnimation animation;
    std::vector<int> expectedPhases;
    bool finishedAtTheEnd;
};

class AnimatorLoopTest : public ::testing::TestWithParam<TLoopCase>
{
};

TEST_P(AnimatorLoopTest, StepsThroughItsPhasesByTheLoopRule)
{
    const TLoopCase& loopCase = GetParam();
    TAnimator animator(loopCase.animation, 1000);
    // The first update is at the construction time, so the first expected entry is the start
    // phase; entry n belongs to 1000 + 100 n.
    EXPECT_EQ(phasesAt(animator, everyHundredFrom(1000, int(loopCase.expectedPhases.size()))), loopCase.expectedPhases);
    EXPECT_EQ(animator.isFinished(), loopCase.finishedAtTheEnd);
}

// The ping-pong row turns at phases 3 and 0 without showing either twice. The counted row plays 0
// 1 2 twice, ends at 1600 and then holds its last phase; a loop count of -1 still plays one cycle.
// An animation without phases reports phase 0 and isn't finished. Kind 257 is 0x101: cut to its
// lowest byte it would be ping-pong and show 1 as its fourth phase, where 0 is expected.
INSTANTIATE_TEST_SUITE_P(
    LoopKinds, AnimatorLoopTest,
    ::testing::Values(TLoopCase{"infinite", fixedAnimation(0, {100, 100, 100}), {0, 1, 2, 0, 1, 2, 0}, false},
                      TLoopCase{
                          "pingpong", fixedAnimation(1, {100, 100, 100, 100}), {0, 1, 2, 3, 2, 1, 0, 1, 2}, false},
                      TLoopCase{"counted", fixedAnimation(2, {100, 100, 100}, 2), {0, 1, 2, 0, 1, 2, 2, 2, 2}, true},
                      TLoopCase{"single_phase_pingpong", fixedAnimation(1, {100}), {0, 0, 0, 0}, false},
                      TLoopCase{"no_phases", fixedAnimation(0, {}), {0, 0, 0}, false},
                      TLoopCase{"single_phase_counted", fixedAnimation(2, {100}, 3), {0, 0, 0, 0, 0}, true},
                      TLoopCase{"counted_below_once", fixedAnimation(2, {100, 100}, -1), {0, 1, 1, 1}, true},
                      // Kinds the asset may add later, one of them 1 in its lowest byte.
                      TLoopCase{"unknown_kind", fixedAnimation(9, {100, 100, 100}), {0, 1, 2, 0, 1, 2, 0}, false},
                      TLoopCase{"unknown_wide_kind", fixedAnimation(257, {100, 100, 100}), {0, 1, 2, 0, 1}, false}),
    [](const ::testing::TestParamInfo<TLoopCase>& info) { return std::string(info.param.name); });

TEST(AnimatorTest, ACountedAnimationThatLoopsForeverStartsOver)
{
    // One loop of two phases would end at 200 and hold phase 1; the flag makes that moment the
    // start of another loop, so phase 0 is expected there and the animator doesn't count as
    // finished.
    TAnimator animator(fixedAnimation(2, {100, 100}, 1), 0);
    animator.setLoopForever(true);
    EXPECT_EQ(phasesAt(animator, everyHundredFrom(0, 6)), (std::vector<int>{0, 1, 0, 1, 0, 1}));
    EXPECT_FALSE(animator.isFinished());
}

TEST(AnimatorTest, TheDefaultStartPhaseIsWhereItBeginsAndLiesInsideThePhases)
{
    TSpriteAnimation animation = fixedAnimation(0, {100, 100, 100});
    animation.m_defaultStartPhase = 1;
    EXPECT_EQ(TAnimator(animation, 0).getPhase(), 1);
    // Index 7 lies past the three phases and is brought down to the last one, 2; from there the
    // cycle wraps to 0 after 100 ms.
    animation.m_defaultStartPhase = 7;
    TAnimator pastTheEnd(animation, 0);
    EXPECT_EQ(pastTheEnd.getPhase(), 2);
    EXPECT_EQ(phasesAt(pastTheEnd, {100, 200}), (std::vector<int>{0, 1}));
}

TEST(AnimatorTest, SynchronizedInstancesShowTheSamePhaseWheneverTheyWereMade)
{
    TSpriteAnimation animation = fixedAnimation(0, {150, 150, 150, 150});
    animation.m_synchronized = true;
    TAnimator early(animation, 20);
    // Made 23 ms before the boundary at 5100, so its first phase must last less than 150 ms for it
    // to agree with the earlier animator.
    TAnimator late(animation, 5077);
    for (const qint64 now : {5100, 5230, 5390, 7001, 9999}) {
        early.update(now);
        late.update(now);
        EXPECT_EQ(early.getPhase(), late.getPhase()) << now;
        EXPECT_EQ(late.getPhase(), (now / 150) % 4) << now;
    }
}

TEST(AnimatorTest, ARandomStartStaysInsideThePhases)
{
    TSpriteAnimation animation = fixedAnimation(0, {100, 100, 100, 100, 100});
    animation.m_randomStartPhase = true;
    std::set<int> starts;
    for (int index = 0; index < 200; ++index)
        starts.insert(TAnimator(animation, 0).getPhase());
    // The set is ordered, so its first and last entries are the smallest and largest start. A
    // second distinct value shows that the start is drawn.
    EXPECT_GE(*starts.begin(), 0);
    EXPECT_LE(*starts.rbegin(), 4);
    EXPECT_GT(starts.size(), 1u);
}

TEST(AnimatorTest, CatchUpSkipsWholeCyclesAndLandsInTheSamePhase)
{
    const TSpriteAnimation animation = fixedAnimation(0, {100, 100, 100, 100});
    TAnimator skipping(animation, 0);
    TAnimator stepping(animation, 0);
    // 1000 cycles of 400 ms and then 250 ms, which lies in the middle of phase 2. The value is a
    // multiple of 50, so the stepping twin is updated at exactly this time too.
    const qint64 later = 1000 * 400 + 250;
    for (qint64 now = 0; now <= later; now += 50)
        stepping.update(now);
    skipping.update(later);
    EXPECT_EQ(skipping.getPhase(), 2);
    EXPECT_EQ(skipping.getPhase(), stepping.getPhase());
    skipping.update(later + 50);
    EXPECT_EQ(skipping.getPhase(), 3) << "the phase that follows keeps its timing";
}

// The next change time is exact: the phase holds until it and changes at it, and a finished or
// empty animation never changes again.
TEST(AnimatorTest, TheNextChangeTimeIsWhenThePhaseChanges)
{
    struct TCase
    {
        const char* name;
        TSpriteAnimation animation;
    };
    const TCase cases[] = {
        {"infinite", fixedAnimation(marok::appearances::SPRITE_ANIMATION_LOOP_INFINITE, {100, 250, 40})},
        {"pingpong", fixedAnimation(marok::appearances::SPRITE_ANIMATION_LOOP_PINGPONG, {100, 250, 40})},
        {"counted", fixedAnimation(marok::appearances::SPRITE_ANIMATION_LOOP_COUNTED, {100, 250}, 2)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TAnimator animator(c.animation, 1000);
        // Updated only at the change times, not just before them, so agreement shows that the
        // extra update at next - 1 doesn't shift the timing.
        TAnimator probe(c.animation, 1000);
        int changes = 0;
        // The looping kinds don't run out of changes, so 20 rounds are the limit; the counted one
        // ends by itself after four, at 1100, 1350, 1450 and 1700.
        while (animator.getNextChangeTime() != TAnimator::NEVER_CHANGES && changes < 20) {
            const qint64 next = animator.getNextChangeTime();
            const int phase = animator.getPhase();
            animator.update(next - 1);
            EXPECT_EQ(animator.getPhase(), phase) << "before " << next;
            animator.update(next);
            probe.update(next);
            EXPECT_EQ(animator.getPhase(), probe.getPhase());
            // The counted animation's last change leaves the phase at 1 and only marks the end,
            // hence the second condition.
            EXPECT_TRUE(animator.getPhase() != phase || animator.isFinished()) << "at " << next;
            ++changes;
        }
        EXPECT_EQ(changes == 20, !animator.isFinished());
    }
    TAnimator empty(TSpriteAnimation{}, 0);
    EXPECT_EQ(empty.getNextChangeTime(), TAnimator::NEVER_CHANGES);
}

TEST(AnimatorTest, RandomPhaseDurationsStayWithinTheirBounds)
{
    TSpriteAnimation animation;
    animation.appendPhase(50, 150);
    animation.appendPhase(80, 120);
    TAnimator animator(animation, 0);
    qint64 lastChange = 0;
    int phase = animator.getPhase();
    int changes = 0;
    for (qint64 now = 1; now <= 20000; ++now) {
        animator.update(now);
        if (animator.getPhase() == phase)
            continue;
        const qint64 duration = now - lastChange;
        // Here phase still holds the number of the phase that has just ended, so its own bounds
        // are picked; it is moved on only after the checks.
        const auto [minimum, maximum] = phase == 0 ? std::pair<qint64, qint64>{50, 150}
                                                   : std::pair<qint64, qint64>{80, 120};
        EXPECT_GE(duration, minimum) << "phase " << phase << " at " << now;
        EXPECT_LE(duration, maximum) << "phase " << phase << " at " << now;
        lastChange = now;
        phase = animator.getPhase();
        ++changes;
    }
    // Even with the longest draws a cycle takes 150 + 120 = 270 ms, so 20000 ms hold 74 full
    // cycles, which is 148 changes.
    EXPECT_GT(changes, 100);
}

// The animator keeps the durations of a short fixed animation beside its state; a longer one, a
// mix of fixed and drawn phases and a fixed phase of 0 ms must step by the same rule.
TEST(AnimatorTest, EveryPhaseLastsItsOwnDurationHoweverTheTimingIsKept)
{
    std::vector<quint64> tenPhases;
    for (quint64 duration = 10; duration <= 100; duration += 10)
        tenPhases.push_back(duration);
    TAnimator longer(fixedAnimation(marok::appearances::SPRITE_ANIMATION_LOOP_INFINITE, tenPhases), 0);
    // Phase p ends at 10 + 20 + ... + 10 (p + 1).
    EXPECT_EQ(phasesAt(longer, {59, 60, 549, 550, 559, 560}), (std::vector<int>{2, 3, 9, 0, 0, 1}));

    TAnimator withEmptyPhase(fixedAnimation(marok::appearances::SPRITE_ANIMATION_LOOP_INFINITE, {0, 100}), 0);
    // The phase of 0 ms is held for one millisecond, so the cycle is 101 ms long and phase 0
    // returns at 101, not at 100.
    EXPECT_EQ(phasesAt(withEmptyPhase, {0, 1, 100, 101}), (std::vector<int>{0, 1, 1, 0}));

    TSpriteAnimation mixed;
    mixed.appendPhase(100, 100);
    mixed.appendPhase(50, 150);
    TAnimator mixedAnimator(mixed, 0);
    EXPECT_EQ(phasesAt(mixedAnimator, {99, 100}), (std::vector<int>{0, 1}));
    EXPECT_GE(mixedAnimator.getNextChangeTime(), 150);
    EXPECT_LE(mixedAnimator.getNextChangeTime(), 250);
}

TEST(AnimatorTest, PhasesWithoutDurationStillEndTheStepping)
{
    // Random timing with a minimum of 0: a draw of 0 counts as one millisecond.
    TSpriteAnimation animation;
    animation.appendPhase(0, 2);
    animation.appendPhase(0, 2);
    TAnimator animator(animation, 0);
    // At no more than 2 ms a phase, this one update spans at least 50000 phases. Where it lands
    // depends on the draws, so only the range is checked.
    animator.update(100000);
    EXPECT_GE(animator.getPhase(), 0);
    EXPECT_LE(animator.getPhase(), 1);
}

// A step answers what update, getPhase and getNextChangeTime would: callers that step many
// animators rely on its answer alone.
TEST(AnimatorTest, AStepTellsWhetherThePhaseChangedAndWhenItChangesNext)
{
    TSpriteAnimation drawn;
    drawn.appendPhase(30, 90);
    drawn.appendPhase(60, 60);
    drawn.m_loopKind = marok::appearances::SPRITE_ANIMATION_LOOP_PINGPONG;
    const auto walker = [](int phaseCount, bool pingPong, qint64 stepDuration, qint64 stepStart) {
        auto pWalker = std::make_unique<TMovingOutfitAnimator>(phaseCount, pingPong);
        pWalker->startStep(stepDuration, stepStart);
        return pWalker;
    };
    // The test needs two separate sets with equal settings. The walkers are held as TAnimator, so
    // step is checked through the base type.
    const auto makeAnimators = [&drawn, &walker] {
        std::vector<std::pair<std::string, std::unique_ptr<TAnimator>>> animators;
        animators.emplace_back("infinite", std::make_unique<TAnimator>(fixedAnimation(0, {100, 250, 40}), 0));
        animators.emplace_back("pingpong", std::make_unique<TAnimator>(fixedAnimation(1, {100, 250, 40}), 0));
        animators.emplace_back("counted", std::make_unique<TAnimator>(fixedAnimation(2, {100, 250}, 3), 0));
        animators.emplace_back("drawn", std::make_unique<TAnimator>(drawn, 0));
        animators.emplace_back("empty", std::make_unique<TAnimator>(TSpriteAnimation{}, 0));
        // This step starts at 100, so the updates from 0 to 98 come before the walk begins.
        animators.emplace_back("walk", walker(4, false, 400, 100));
        animators.emplace_back("pingpong_walk", walker(3, true, 600, 0));
        return animators;
    };
    // Twins updated the ordinary way show the phases a step must reach; drawn durations differ
    // from twin to twin.
    const auto stepped = makeAnimators();
    const auto updated = makeAnimators();
    for (std::size_t index = 0; index < stepped.size(); ++index) {
        const auto& [name, pAnimator] = stepped[index];
        TAnimator& twin = *updated[index].second;
        SCOPED_TRACE(name);
        int changes = 0;
        // Steps of 7 ms mostly miss the boundaries, so changes are met late. The range reaches
        // past the end of the counted animation at 3 * 350 = 1050, where the answers must agree as
        // well.
        for (qint64 now = 0; now < 3000; now += 7) {
            const int before = pAnimator->getPhase();
            const TAnimator::TStepResult result = pAnimator->step(now);
            ASSERT_EQ(result.phaseChanged, pAnimator->getPhase() != before) << "at " << now;
            ASSERT_EQ(result.nextChangeTime, pAnimator->getNextChangeTime()) << "at " << now;
            twin.update(now);
            if (name != "drawn") {
                ASSERT_EQ(pAnimator->getPhase(), twin.getPhase()) << "at " << now;
                ASSERT_EQ(pAnimator->getNextChangeTime(), twin.getNextChangeTime()) << "at " << now;
            }
            changes += result.phaseChanged ? 1 : 0;
        }
        // Without this the comparisons would also pass for animators that stand still: each one
        // with phases must have changed at least once.
        EXPECT_EQ(changes == 0, name == "empty") << changes;
    }
}

// Walking: a cycle of two phases follows the step duration within 280..720 ms.
TEST(MovingOutfitAnimatorTest, TheWalkingCycleFollowsTheStepWithinItsLimits)
{
    struct TCase
    {
        qint64 stepDuration;
        qint64 phaseDuration;
    };
    // The step duration is clamped and then shared by the two phases: 100 becomes 280 and gives
    // 140, 400 gives 200, 1000 becomes 720 and gives 360.
    for (const TCase& step : {TCase{100, 140}, TCase{400, 200}, TCase{1000, 360}}) {
        SCOPED_TRACE(step.stepDuration);
        TMovingOutfitAnimator animator(2, false);
        animator.startStep(step.stepDuration, 5000);
        EXPECT_EQ(animator.getPhaseDuration(), step.phaseDuration);
        std::vector<int> phases;
        for (int index = 0; index < 4; ++index) {
            animator.update(5000 + index * step.phaseDuration);
            phases.push_back(animator.getPhase());
        }
        EXPECT_EQ(phases, (std::vector<int>{0, 1, 0, 1}));
        // This time lies before the last update of the loop: the phase must follow from the time
        // since the step's start, not from how many updates came before.
        animator.update(5000 + step.phaseDuration - 1);
        EXPECT_EQ(animator.getPhase(), 0);
    }
}

TEST(MovingOutfitAnimatorTest, APingPongWalkOfThreePhasesFoldsBack)
{
    TMovingOutfitAnimator animator(3, true);
    animator.startStep(400, 0);
    // There and back is 0 1 2 1, four steps, so 400 ms give 100 per step and the phase after the
    // fourth is 0 again.
    EXPECT_EQ(animator.getPhaseDuration(), 100);
    std::vector<int> phases;
    for (qint64 now = 0; now < 800; now += 100) {
        animator.update(now);
        phases.push_back(animator.getPhase());
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 1, 0, 1, 2, 1}));
}

TEST(MovingOutfitAnimatorTest, ASpeedChangeOnAPingPongWalkKeepsItsDirection)
{
    TMovingOutfitAnimator animator(3, true);
    animator.startStep(400, 0);
    // 350 is halfway through the fourth step of the cycle 0 1 2 1. Phase 1 also occurs on the way
    // up, so the phase number alone doesn't tell the direction.
    animator.update(350);
    ASSERT_EQ(animator.getPhase(), 1) << "on the way back from the last phase";

    animator.startStep(600, 350);
    std::vector<int> phases;
    // 600 / 4 gives 150 per step. The half step already done carries over, so each sample falls in
    // the middle of a step: 0 at 500, 1 at 650, 2 at 800.
    for (qint64 now = 350; now < 350 + 4 * 150; now += 150) {
        animator.update(now);
        phases.push_back(animator.getPhase());
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 0, 1, 2})) << "the walk goes on back to the first phase";
}

TEST(MovingOutfitAnimatorTest, ASpeedChangeContinuesThePhaseWithoutAJump)
{
    TMovingOutfitAnimator animator(2, false);
    animator.startStep(100, 0);
    animator.update(200);
    ASSERT_EQ(animator.getPhase(), 1);
    const double progress = animator.getPhaseProgress();
    // The step of 100 is raised to 280, which gives 140 per phase, so at 200 phase 1 has run for
    // 60.
    EXPECT_NEAR(progress, 60.0 / 140.0, 1e-9);

    animator.startStep(1000, 200);
    animator.update(200);
    EXPECT_EQ(animator.getPhase(), 1);
    // A phase now lasts 360 ms, and 60 / 140 of that is about 154.3; the tolerance of one
    // millisecond leaves room for rounding.
    EXPECT_NEAR(animator.getPhaseProgress(), progress, 1.0 / 360.0);

    const qint64 offset = animator.startStep(1000, 900);
    // Phase 1 has 360 - 154 = 206 ms left after 200. The call with 900 has the same duration and
    // must not move the start, so the phase still ends at 406.
    animator.update(200 + 206);
    EXPECT_EQ(animator.getPhase(), 0) << "an unchanged step duration keeps the step's start";
    EXPECT_EQ(animator.startStep(1000, 4000), offset);
}

TEST(MovingOutfitAnimatorTest, TheNextChangeTimeIsWhenTheWalkReachesItsNextPhase)
{
    for (const bool pingPong : {false, true}) {
        SCOPED_TRACE(pingPong);
        TMovingOutfitAnimator animator(3, pingPong);
        animator.startStep(400, 5000);
        animator.update(4000);
        EXPECT_EQ(animator.getNextChangeTime(), 5000 + animator.getPhaseDuration()) << "no walk before the step";
        std::vector<int> phases;
        for (int change = 0; change < 6; ++change) {
            const qint64 next = animator.getNextChangeTime();
            const int phase = animator.getPhase();
            animator.update(next - 1);
            EXPECT_EQ(animator.getPhase(), phase) << "before " << next;
            animator.update(next);
            EXPECT_NE(animator.getPhase(), phase) << "at " << next;
            phases.push_back(animator.getPhase());
            // Changes the pace at the very moment of a phase change, where a small error in the
            // carried progress could throw the walk back a phase.
            if (change == 2)
                animator.startStep(1000, next);
        }
        if (!pingPong) {
            EXPECT_EQ(phases, (std::vector<int>{1, 2, 0, 1, 2, 0}));
        }
    }
}

TEST(MovingOutfitAnimatorTest, DegenerateCountsAndDurationsNeverDivideByZero)
{
    TMovingOutfitAnimator noPhases(0, true);
    noPhases.update(1000);
    EXPECT_EQ(noPhases.getPhase(), 0);

    TMovingOutfitAnimator manyPhases(1000, false);
    // Even the longest cycle, 720 ms, gives less than 1 ms for each of 1000 phases, so the
    // duration is held at 1; that is also why phase 10 is expected after 10 ms.
    EXPECT_EQ(manyPhases.getPhaseDuration(), 1);
    manyPhases.startStep(0, 0);
    manyPhases.update(10);
    EXPECT_EQ(manyPhases.getPhase(), 10);
    manyPhases.setPhaseCount(0);
    manyPhases.update(20);
    EXPECT_EQ(manyPhases.getPhase(), 0);
}

TEST(MovingOutfitAnimatorTest, APhaseCountChangeSetsTheStepsAndKeepsTheFolding)
{
    TMovingOutfitAnimator animator(3, true);
    animator.setPhaseCount(2);
    animator.startStep(200, 0);
    EXPECT_EQ(animator.getPhaseDuration(), 140) << "280 / 2 bounds the phase";
    // Two steps on, a walk folding over two phases would be back at 0; phase 2 shows that the
    // count given to the constructor still sets the folding.
    animator.update(2 * 140);
    EXPECT_EQ(animator.getPhase(), 2) << "the three phases still fold";
    animator.resetPhase();
    EXPECT_EQ(animator.getPhase(), 0);
}

}  // namespace
