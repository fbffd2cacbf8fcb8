// What the boss tracker's once-per-frame time update costs with 200 bosses on cooldown, beside
// the same call on a tracker without bosses. Within one second the call must stay within twice
// the empty call ("ratio" of the frame within a second); the frame that crosses into the next
// second refreshes every running cooldown and re-sorts, and is reported for its own cost.
#include "guibenchmarkmain.h"

#include "bossbestiary/bosstrackingentry.h"
#include "gamewindow/trackers/bosstrackermodel.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr qint64 START_SECONDS = 1'700'000'000;

std::vector<marok::bossbestiary::TBossTrackingEntry> bosses(int count)
{
    std::vector<marok::bossbestiary::TBossTrackingEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.emplace_back(static_cast<quint16>(i + 1), QStringLiteral("Boss %1").arg(i),
                             static_cast<quint32>(START_SECONDS + 3600 + i * 60));
    return entries;
}

// The proxy the widget shows, filled with `count` bosses and told the start time once.
struct TTracker
{
    explicit TTracker(int count)
    {
        proxy.trackerModel().setEntries(bosses(count));
        proxy.updateWithTimestamp(START_SECONDS * 1000);
    }
    marok::gamewindow::TBossTrackerSortProxyModel proxy;
};

// Frames of 16 ms that stay inside the start second.
void BM_FrameWithinSecond(benchmark::State& state)
{
    TTracker tracker(static_cast<int>(state.range(0)));
    qint64 milliseconds = 0;
    for (auto _ : state) {
        tracker.proxy.updateWithTimestamp(START_SECONDS * 1000 + milliseconds);
        milliseconds = (milliseconds + 16) % 1000;
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithinSecond)->Arg(0)->Arg(200);

// Every call is the first frame of a new second.
void BM_FrameCrossingSecond(benchmark::State& state)
{
    TTracker tracker(static_cast<int>(state.range(0)));
    qint64 second = START_SECONDS;
    for (auto _ : state)
        tracker.proxy.updateWithTimestamp(++second * 1000);
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameCrossingSecond)->Arg(200);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
