// What the game client's frame driver adds to a session's frame: onBeforeRenderFrameMainThread
// with the frame limit off and a fully built primary session whose player creature walks,
// against the session's own onPrepareNextFrameToRender alone on the same kind of state. Both
// report microseconds and allocations per frame; the difference is the driver's overhead
// (watchdog, clock reads, the render-duration stopwatch under its mutex, the FPS counter, the
// prediction, the client's own frame update and two movement wake-ups). Allocations are the frame
// thread's: the client's start leaves jobs to threads of its own (the minimap's pool clears its
// folder's leftovers), whose allocations and thread start-ups fall into the first frames timed
// and showed as the rare allocation of one frame in hundreds.
#include "countingallocator.h"
#include "framedsession.h"

#include "client/gameclient.h"
#include "config/marokconfig.h"

#include <QApplication>
#include <QDir>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace {

using marok::bench::FRAME_MILLISECONDS;
using marok::bench::STEP_MILLISECONDS;
using marok::bench::TFramedSession;

constexpr qint64 NANOSECONDS_PER_MILLISECOND = 1000000;

// The client's time, moved by the benchmark one frame at a time, so that the predicted
// timestamps walk the creature as the session-only benchmark's do.
class TFrameClock : public ::shared::IClockService
{
public:
    void setMilliseconds(qint64 milliseconds) { m_nanoseconds = milliseconds * NANOSECONDS_PER_MILLISECOND; }

    qint64 currentTimestampMilliseconds() override { return m_nanoseconds / NANOSECONDS_PER_MILLISECOND; }
    qint64 currentTimestampNanoseconds() override { return m_nanoseconds; }
    qint64 currentTimestampMicroseconds() override { return m_nanoseconds / 1000; }
    QDateTime currentDateTime() override { return QDateTime::fromMSecsSinceEpoch(currentTimestampMilliseconds()); }

private:
    std::atomic<qint64> m_nanoseconds{0};
};

// A game client through its init phases, with the framed session as its primary session.
struct TFramedClient
{
    TFramedClient()
    {
        marok::config::initConfigResources();
        auto pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(baseDirectory.path()), std::make_shared<::shared::TFileSystemHelper>());
        pFileSystemHelper->setUserDataDirectory(QDir(userDataDirectory.path()));
        auto pConfiguration = std::make_shared<marok::config::TMarokConfig>(pFileSystemHelper->loadConfigIni());
        pClient = std::make_unique<marok::client::TGameClient>(&engine, nullptr, pFileSystemHelper,
                                                               std::make_shared<marok::config::TClientOptions>(),
                                                               pConfiguration, nullptr);
        pClient->setClock(pClock);
        pClient->initialize();
        pClient->setPrimaryGameSession(framed.pSession);
    }

    // One frame as the window drives it: before rendering, and the swap after it.
    void frame()
    {
        pClock->setMilliseconds(framed.nextFrame());
        pClient->onBeforeRenderFrameMainThread();
        pClient->onRenderThreadFrameSwapped();
    }

    QTemporaryDir baseDirectory;
    QTemporaryDir userDataDirectory;
    QQmlEngine engine;
    std::shared_ptr<TFrameClock> pClock = std::make_shared<TFrameClock>();
    // The client predicts its frame times from the session's clock: on the wall clock every step
    // would end at the next frame and the player walk a field a frame, not the session's work.
    TFramedSession framed{std::make_shared<marok::appearances::TAppearancesManager>(), pClock};
    std::unique_ptr<marok::client::TGameClient> pClient;
};

void reportPerFrame(benchmark::State& state, std::int64_t allocationsBefore)
{
    // Read before the counters below take their own memory.
    const auto allocations = double(marok::bench::threadAllocationCount() - allocationsBefore);
    state.counters["us_per_frame"] = benchmark::Counter(double(state.iterations()) / 1e6,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

constexpr int WARM_UP_FRAMES = 2 * STEP_MILLISECONDS / FRAME_MILLISECONDS;

void BM_FrameThroughTheClient(benchmark::State& state)
{
    TFramedClient framedClient;
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
        framedClient.frame();
    const std::int64_t allocationsBefore = marok::bench::threadAllocationCount();
    for (auto _ : state)
        framedClient.frame();
    reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_FrameThroughTheClient);

void BM_FrameThroughTheSessionAlone(benchmark::State& state)
{
    const auto pClock = std::make_shared<TFrameClock>();
    TFramedSession framed{std::make_shared<marok::appearances::TAppearancesManager>(), pClock};
    // The same frame times as the client's, on the same clock.
    const auto runFrame = [&] {
        const ::shared::TMilliseconds timestamp = framed.nextFrame();
        pClock->setMilliseconds(timestamp);
        framed.pSession->onPrepareNextFrameToRender(timestamp);
    };
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
        runFrame();
    const std::int64_t allocationsBefore = marok::bench::threadAllocationCount();
    for (auto _ : state)
        runFrame();
    reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_FrameThroughTheSessionAlone);

}  // namespace

int main(int argc, char** argv)
{
    // The client's window services need a GUI application; no display is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
