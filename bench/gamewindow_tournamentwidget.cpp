// The tournament leaderboard widget's update when the server pushes its rows.
//
// BM_TournamentWidgetPush: 50 pushes of 10 rows each through the widget storage's signal into
// the widget (a copy of the rows and a new leaderboard object for the view) must cost at most
// twice ("ratio") building the same leaderboard object bare from the same rows, and allocate
// nothing beyond it ("extra_allocations_per_call"). The widget's view is detached: its delegates
// are the view's cost, not the update's.
#include "barecallratio.h"
#include "countingallocator.h"
#include "gamewindowqml.h"
#include "guibenchmarkmain.h"

#include "game/gamesessionmetainfo.h"
#include "gamesessiondouble.h"
#include "gamewindow/tournament/tournamentleaderboardwidgetcontroller.h"
#include "tournament/tournamentleaderboarddata.h"
#include "tournament/tournamentleaderboardwidgetstorage.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int PUSHES = 50;
constexpr int ROWS = 10;

std::int64_t nanosecondsOf(const std::function<void()>& act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

std::vector<marok::tournament::TTournamentLeaderboardEntry> pushedRows()
{
    std::vector<marok::tournament::TTournamentLeaderboardEntry> rows;
    for (int rank = 1; rank <= ROWS; ++rank) {
        marok::tournament::TTournamentLeaderboardEntry entry;
        entry.Rank = quint32(rank);
        entry.Character = QStringLiteral("Player %1").arg(rank);
        entry.Vocation = QStringLiteral("Druid");
        entry.Score = quint64(100000 - rank);
        rows.push_back(entry);
    }
    return rows;
}

void BM_TournamentWidgetPush(benchmark::State& state)
{
    marok::bench::initGameWindowQmlOnce();
    QQmlEngine engine;
    QQuickItem gameWindow;
    marok::test::TGameSessionServices services;
    auto pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    marok::gamewindow::TTournamentLeaderboardWidgetController widget(&gameWindow, &engine);
    widget.connectToGameSession(pSession);
    // The controller's own work: the view's delegates are the view's cost, not the update's.
    if (QQuickItem* pItem = widget.getWidgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    const auto pStorage = pSession->getTournamentLeaderboardWidgetStorage();
    const auto rows = pushedRows();

    std::int64_t widgetNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    std::int64_t widgetAllocations = 0;
    std::int64_t bareAllocations = 0;
    std::int64_t pushes = 0;
    for (auto _ : state) {
        for (int push = 0; push < PUSHES; ++push) {
            // The storage holds the rows as the handler leaves them; the push is the signal.
            pStorage->setEntries(rows);
            std::int64_t before = marok::bench::allocationCount();
            widgetNanoseconds += nanosecondsOf([&] { Q_EMIT pStorage->tournamentLeaderboardWidgetUpdated(); });
            widgetAllocations += marok::bench::allocationCount() - before;
            before = marok::bench::allocationCount();
            bareNanoseconds += nanosecondsOf([&] {
                marok::tournament::TTournamentLeaderboardData bare(rows);
                benchmark::DoNotOptimize(&bare);
            });
            bareAllocations += marok::bench::allocationCount() - before;
            ++pushes;
        }
    }
    benchmark::DoNotOptimize(widget.tournamentLeaderboardData());
    marok::bench::reportAgainstBareCall(state, "ns_widget_push", widgetNanoseconds, bareNanoseconds, widgetAllocations,
                                        double(pushes));
    state.counters["extra_allocations_per_call"] = pushes > 0
        ? double(widgetAllocations - bareAllocations) / double(pushes)
        : 0.0;
    state.counters["rows"] = ROWS;
    widget.connectToGameSession(nullptr);
}
BENCHMARK(BM_TournamentWidgetPush)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
