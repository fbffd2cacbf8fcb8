// The game window overlays' per-frame calls when nothing changed: the cooldown bar's update
// beside an empty virtual call, and the indicator's frame values beside writing the same five
// values into plain members. Neither may emit a signal.
#include "gamewindow/overlays/cooldownbarcontroller.h"
#include "gamewindow/overlays/fpslatencyindicatorcontroller.h"

#include "guibenchmarkmain.h"

#include <QSignalSpy>

#include <benchmark/benchmark.h>

namespace {

using marok::gamewindow::TCooldownBarController;
using marok::gamewindow::TFPSLatencyIndicatorController;

// The same shape of call as the bar's update, doing nothing.
class TEmptyFrameCall
{
public:
    virtual ~TEmptyFrameCall() = default;
    virtual void updateCooldowns(qint64 timestampMilliseconds) { benchmark::DoNotOptimize(timestampMilliseconds); }
};

void BM_CooldownBarFrameWithoutChange(benchmark::State& state)
{
    TCooldownBarController bar(marok::game::getStaticSpellInfoMap(), nullptr);
    TCooldownBarController* pBar = &bar;
    benchmark::DoNotOptimize(pBar);
    qint64 now = 1000000;
    for (auto _ : state)
        pBar->updateCooldowns(now += 16);
}
BENCHMARK(BM_CooldownBarFrameWithoutChange);

void BM_EmptyFrameCall(benchmark::State& state)
{
    TEmptyFrameCall call;
    TEmptyFrameCall* pCall = &call;
    benchmark::DoNotOptimize(pCall);
    qint64 now = 1000000;
    for (auto _ : state)
        pCall->updateCooldowns(now += 16);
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

void BM_PlainMemberWrites(benchmark::State& state)
{
    TPlainFrameValues values;
    int frame = 1;
    for (auto _ : state) {
        values.frameCount = ++frame;
        values.frameRate = 60.0;
        values.latency = 120;
        values.measured = true;
        values.stability = false;
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_PlainMemberWrites);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
