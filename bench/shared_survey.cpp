// The statistics work of one frame: the FPS counter's `startNewFrame`, the sliding counter's
// `update` and the frame-drop logger's `recordFrameDuration`, beside a bare loop that only reads
// the same clock as often. The difference is the statistics' own cost. The clock moves one
// 60 Hz frame per frame, so that the sliding window holds what it holds in a running client.
#include "shared/clock/clockservice.h"
#include "shared/logging/fpsdropslogger.h"
#include "shared/survey/fpscounter.h"
#include "shared/survey/slidingfpscounter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint64 FRAME_NANOSECONDS = 16666667;

// Every nanosecond read starts a new frame; the other units read the time of that frame.
class TFrameSteppingClock : public ::shared::IClockService
{
public:
    qint64 currentTimestampNanoseconds() override { return m_nanoseconds += FRAME_NANOSECONDS; }
    qint64 currentTimestampMicroseconds() override { return m_nanoseconds / 1000; }
    qint64 currentTimestampMilliseconds() override { return m_nanoseconds / 1000000; }
    QDateTime currentDateTime() override { return QDateTime::fromMSecsSinceEpoch(m_nanoseconds / 1000000, Qt::UTC); }

private:
    qint64 m_nanoseconds = 0;
};

void BM_ClockReadsOnly(benchmark::State& state)
{
    const std::shared_ptr<::shared::IClockService> pClock = std::make_shared<TFrameSteppingClock>();
    // The three calls read the clock three times (nanoseconds, milliseconds, milliseconds).
    for (auto _ : state) {
        benchmark::DoNotOptimize(pClock->currentTimestampNanoseconds());
        benchmark::DoNotOptimize(pClock->currentTimestampMilliseconds());
        benchmark::DoNotOptimize(pClock->currentTimestampMilliseconds());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FrameStatistics(benchmark::State& state)
{
    const std::shared_ptr<::shared::IClockService> pClock = std::make_shared<TFrameSteppingClock>();
    systemsurvey::TFPSCounter counter(pClock);
    systemsurvey::TSlidingFPSCounter slidingCounter(1000, pClock);
    // Even frames make no spike, so nothing leaves the machine.
    marok::logging::FPSDropsLogger logger(QUrl(QStringLiteral("https://fps.invalid/receiver")), nullptr, pClock);
    for (auto _ : state) {
        counter.startNewFrame();
        slidingCounter.update();
        logger.recordFrameDuration(slidingCounter.lastFrameDuration());
    }
    benchmark::DoNotOptimize(slidingCounter.currentFPS());
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ClockReadsOnly)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FrameStatistics)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
