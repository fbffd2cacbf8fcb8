// The game window overlays' per-frame calls when nothing changed: the cooldown bar's update
// beside the same virtual call on a bar that does nothing, and the indicator's frame values
// beside writing the same five values into plain members in one out-of-line call. Neither may
// emit a signal.
#include "gamewindow/overlays/cooldownbarcontroller.h"
#include "gamewindow/overlays/fpslatencyindicatorcontroller.h"

#include "guibenchmarkmain.h"

#include <QSignalSpy>

#include <benchmark/benchmark.h>

namespace {

using marok::gamewindow::TCooldownBarController;
using marok::gamewindow::TFPSLatencyIndicatorController;

// The same virtual call on a bar that does nothing.
class TEmptyCooldownBar : public TCooldownBarController
{
public:
    using TCooldownBarController::TCooldownBarController;
    __attribute__((noinline)) void updateCooldowns(qint64 timestampMilliseconds) override
    {
        benchmark::DoNotOptimize(timestampMilliseconds);
    }
};

// The frame loop of one benchmark: the bar's per-frame call through a base pointer.
void runCooldownBarFrames(benchmark::State& state, TCooldownBarController& bar)
{
    TCooldownBarController* pBar = &bar;
    benchmark::DoNotOptimize(pBar);
    qint64 now = 1000000;
    for (auto _ : state)
        pBar->updateCooldowns(now += 16);
}

void BM_CooldownBarFrameWithoutChange(benchmark::State& state)
{
    TCooldownBarController bar(marok::game::getStaticSpellInfoMap(), nullptr);
    runCooldownBarFrames(state, bar);
}
BENCHMARK(BM_CooldownBarFrameWithoutChange);

void BM_EmptyFrameCall(benchmark::State& state)
{
    TEmptyCooldownBar bar(marok::game::getStaticSpellInfoMap(), nullptr);
    runCooldownBarFrames(state, bar);
}
BENCHMARK(BM_EmptyFrameCall);

void BM_IndicatorFrameValuesUnchanged(benchmark::State& state)
{
    TFPSLatencyIndicatorController indicator;
    indicator.updateFrameValues(1, 60.0, 120, true, false);
    QSignalSpy frameRate(&indicator, &TFPSLatencyIndicatorController::currentFrameRateChanged);
    QSignalSpy latency(&indicator, &TFPSLatencyIndicatorController::currentLatencyChanged);
    int frame = 1;
    for (auto _ : state)
        indicator.updateFrameValues(++frame, 60.0, 120, true, false);
    if (frameRate.count() + latency.count() != 0)
        state.SkipWithError("an unchanged frame signalled");
}
BENCHMARK(BM_IndicatorFrameValuesUnchanged);

// The indicator's members written without the checks, the signals or the class text.
struct TPlainFrameValues
{
    int frameCount = 0;
    double frameRate = 0;
    qint64 latency = 0;
    bool measured = false;
    bool stability = false;
};

// Written in one call that is not inlined, as the indicator's are.
__attribute__((noinline)) void writePlainFrameValues(TPlainFrameValues& values, int frameCount, double frameRate,
                                                     qint64 latency, bool measured, bool stability)
{
    values.frameCount = frameCount;
    values.frameRate = frameRate;
    values.latency = latency;
    values.measured = measured;
    values.stability = stability;
    benchmark::ClobberMemory();
}

void BM_PlainMemberWrites(benchmark::State& state)
{
    TPlainFrameValues values;
    int frame = 1;
    for (auto _ : state)
        writePlainFrameValues(values, ++frame, 60.0, 120, true, false);
}
BENCHMARK(BM_PlainMemberWrites);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
