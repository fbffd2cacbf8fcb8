// The loot tracker's flash: the opacity it gives its target along a flash, from where the target
// stands when the flash starts, and a target that goes away during a flash.
#include "gamewindow/widgets/opacityflash.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace marok::gamewindow::test {

namespace {

// One flash and the opacities expected along it. The times in `opacities` ascend and the last is
// `rise` plus `fall`, because the test expects the flash to have stopped after the last entry.
struct TFlashCase
{
    const char* name;
    // Both durations are in milliseconds, and zero leaves that part of the flash out.
    int rise;
    int fall;
    // The target's opacity just before the start, from which the rise sets out. It may lie above
    // the peak, and then the "rise" goes down.
    double opacityBefore;
    // (milliseconds into the flash, opacity of the target then)
    std::vector<std::pair<int, double>> opacities;
};

const double PEAK = 0.35;

}  // namespace

TEST(OpacityFlash, RisesFromTheTargetsOpacityToThePeakAndFallsToNothingInStraightLines)
{
    // Each part is a straight line. From 0.175 to the peak of 0.35 in 150 ms, the middle at 75 ms
    // is 0.175 + 0.175 / 2 = 0.2625. A fall of 450 ms after that rise is half done at 150 + 225 =
    // 375 ms, with 0.175 left.
    const std::vector<TFlashCase> cases = {
        {"rise and fall from nothing", 150, 450, 0.0, {{0, 0.0}, {75, 0.175}, {150, PEAK}, {375, 0.175}, {600, 0.0}}},
        {"started again during a fall", 150, 450, 0.175, {{0, 0.175}, {75, 0.2625}, {150, PEAK}, {600, 0.0}}},
        {"started above the peak", 100, 100, 0.75, {{0, 0.75}, {50, 0.55}, {100, PEAK}, {200, 0.0}}},
        {"no rise: at the peak at once", 0, 450, 0.0, {{0, PEAK}, {225, 0.175}, {450, 0.0}}},
        {"no fall: gone at the end of the rise", 150, 0, 0.0, {{0, 0.0}, {75, 0.175}, {150, 0.0}}},
        {"no rise and no fall: nothing shows", 0, 0, 0.5, {{0, 0.0}}},
    };
    for (const TFlashCase& flashCase : cases) {
        // A new target and flash for each case, so none inherits an opacity or a running
        // animation. The target is declared first and so outlives the flash.
        QQuickItem target;
        target.setOpacity(flashCase.opacityBefore);
        TOpacityFlash flash;
        flash.setTarget(&target);
        flash.setPeakOpacity(PEAK);
        flash.setRiseDuration(flashCase.rise);
        flash.setFallDuration(flashCase.fall);
        flash.restart();
        for (const auto& [milliseconds, opacity] : flashCase.opacities) {
            // Moves the animation by hand, so the expected values do not depend on real time.
            flash.setCurrentTime(milliseconds);
            EXPECT_NEAR(target.opacity(), opacity, 1e-9) << flashCase.name << " at " << milliseconds << " ms";
        }
        // Reaching the full duration ends the animation by itself; no `stop` is called.
        EXPECT_EQ(flash.state(), QAbstractAnimation::Stopped) << flashCase.name << ": over at its end";
    }
}

TEST(OpacityFlash, ATargetGoneDuringAFlashIsLeftAlone)
{
    // Held by pointer so that it can be destroyed in the middle of the flash.
    auto pTarget = std::make_unique<QQuickItem>();
    TOpacityFlash flash;
    flash.setTarget(pTarget.get());
    flash.setPeakOpacity(PEAK);
    flash.setRiseDuration(150);
    flash.setFallDuration(450);
    flash.restart();
    flash.setCurrentTime(75);
    pTarget.reset();
    // The flash notices the destruction and drops its pointer, so the later steps have no stale
    // address to write to.
    EXPECT_EQ(flash.target(), nullptr);
    // Going on, starting again and running to the end must all work without a target. The flash
    // still keeps its time and stops at 150 + 450 = 600 ms.
    flash.setCurrentTime(300);
    flash.restart();
    flash.setCurrentTime(600);
    EXPECT_EQ(flash.state(), QAbstractAnimation::Stopped);
}

}  // namespace marok::gamewindow::test
