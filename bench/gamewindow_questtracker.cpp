// What the quest tracker's once-per-frame call costs with 20 tracked quests: with none
// highlighted it must stay within twice an empty virtual call (it returns at once); with every
// quest highlighted it walks the rows each frame and must not allocate ("allocations_per_frame").
#include "countingallocator.h"
#include "gamewindowqml.h"
#include "guibenchmarkmain.h"

#include "game/gamesessionmetainfo.h"
#include "gamesessiondouble.h"
#include "gamewindow/questlog/questtrackerwidgetcontroller.h"
#include "questlog/questlogstorage.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr qint64 BENCH_NOW = 1'700'000'000'000;
constexpr int TRACKED_QUESTS = 20;

// The empty call the frame call is weighed against.
class TFrameCall
{
public:
    virtual ~TFrameCall() = default;
    virtual void triggerUpdate() = 0;
};

class TEmptyFrameCall : public TFrameCall
{
public:
    __attribute__((noinline)) void triggerUpdate() override { benchmark::ClobberMemory(); }
};

// A quest tracker over a session double whose storage tracks 20 quests, last changed at
// `updateTime` of the session's clock, which stands at BENCH_NOW.
class TTrackerBench
{
public:
    explicit TTrackerBench(qint64 updateTime)
    {
        marok::bench::initGameWindowQmlOnce();
        m_services.pClock->setMilliseconds(BENCH_NOW);
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        std::vector<marok::questlog::TTrackedQuestFlag> flags;
        for (int i = 0; i < TRACKED_QUESTS; ++i)
            flags.push_back({static_cast<quint16>(i + 1), QStringLiteral("Line %1").arg(i / 4),
                             QStringLiteral("Part %1").arg(i), QStringLiteral("Do thing %1.").arg(i), updateTime});
        m_pSession->getQuestLogStorage()->setTrackedQuestFlags(flags);
        m_pTracker = std::make_unique<marok::gamewindow::TQuestTrackerWidgetController>(&m_item, &m_engine);
        m_pTracker->connectToGameSession(m_pSession);
    }

    marok::gamewindow::TQuestTrackerWidgetController& tracker() { return *m_pTracker; }

private:
    QQmlEngine m_engine;
    QQuickItem m_item;
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::unique_ptr<marok::gamewindow::TQuestTrackerWidgetController> m_pTracker;
};

void BM_QuestTrackerFrameNoneHighlighted(benchmark::State& state)
{
    TTrackerBench bench(0);
    if (bench.tracker().isHighlightPending())
        state.SkipWithError("a quest is highlighted");
    for (auto _ : state)
        bench.tracker().triggerUpdate();
}
BENCHMARK(BM_QuestTrackerFrameNoneHighlighted);

void BM_EmptyVirtualFrameCall(benchmark::State& state)
{
    TEmptyFrameCall empty;
    TFrameCall* pCall = &empty;
    benchmark::DoNotOptimize(pCall);
    for (auto _ : state)
        pCall->triggerUpdate();
}
BENCHMARK(BM_EmptyVirtualFrameCall);

// The clock stands still: every quest stays highlighted on every frame.
void BM_QuestTrackerFrameAllHighlighted(benchmark::State& state)
{
    TTrackerBench bench(BENCH_NOW);
    if (!bench.tracker().isHighlightPending())
        state.SkipWithError("no quest is highlighted");
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        bench.tracker().triggerUpdate();
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_QuestTrackerFrameAllHighlighted);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
