// What the impact, progress, loot tracker and party hunt analysers cost over a busy minute: 600
// experience changes (ten a second), 60 impact refreshes, 60 drops of tracked items and 10 party
// hunt messages of 10 members. Beside it the same minute with only what the storages compute and
// what the widgets would read of them; the minute with the widgets open must stay within twice
// that. The widgets' minute runs twice: with the controllers and models and a stand-in of each
// view that reads what the view reads ("view_reads" per minute), and with the real views, whose
// items re-evaluate their bindings and lay out their changed texts. The ratio is read off the
// benchmark that takes the storages' minute and the widgets' minute in turn
// ("ratio_to_storages"), so that the machine's drift over a run weighs on both alike. A last
// benchmark counts what an experience change costs that the progress analyser's throttle drops
// ("allocations_per_change", which must be 0), and another what the time texts of a minute of
// drop rows cost beside the same texts in UTC.
// Every side measures the same minutes after the same warm-up, pauses alike between two seconds
// and counts its allocations ("allocations" per minute). Each measured minute is one function of
// its own, never inlined, whose name ends in "BusyMinute", so that an instruction count can be
// taken of exactly that work, which does not wander with the machine's load as times do
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*BusyMinute(*').
// The kit's reader first: it names the unpacker by its global namespace.
#include "kitappearances.h"

#include "analyserbenchsession.h"
#include "analyserminute.h"
#include "analyserviewstandin.h"
#include "countingallocator.h"
#include "guibenchmarkmain.h"
#include "smokerun.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "cyclopedia/droppedloot.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "game/premiumtimestorage.h"
#include "gamesessiondouble.h"
#include "gamewindow/analysers/impactwidgetcontroller.h"
#include "gamewindow/analysers/loottrackingwidgetcontroller.h"
#include "gamewindow/analysers/partyhuntwidgetcontroller.h"
#include "gamewindow/analysers/progresswidgetcontroller.h"
#include "gamewindow/analysers/qmltrackeditem.h"
#include "shared/product/imageproviders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QTranslator>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using marok::bench::pauseBetweenSeconds;
using marok::bench::reportPerMinute;
using marok::gamewindow::TImpactWidgetController;
using marok::gamewindow::TLootTrackingWidgetController;
using marok::gamewindow::TPartyHuntWidgetController;
using marok::gamewindow::TProgressWidgetController;

constexpr int BENCH_TRACKED_TYPES = 5;
constexpr quint16 BENCH_FIRST_TRACKED_TYPE = 140;
constexpr int BENCH_PARTY_MEMBERS = 10;
constexpr qint64 BENCH_START = 1714564800000;

// A premium character on the tests' session double, with five tracked kit items: the tracking
// storage knows an item type only from the kit's appearances.
struct TBusyBench : marok::bench::TAnalyserBenchSession
{
    TBusyBench()
        : TAnalyserBenchSession(marok::bench::kitAppearancesManager())
    {
        pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(services.pClock);
        pPremium->setPremiumData(true, 0);
        tracking().setPremiumTimeStorage(pPremium);
        for (int i = 0; i < BENCH_TRACKED_TYPES; ++i)
            tracking().addTrackedItem(quint16(BENCH_FIRST_TRACKED_TYPE + i), false, false);
        if (tracking().getTrackedItems().size() != std::size_t(BENCH_TRACKED_TYPES)) {
            std::fprintf(stderr, "the kit lacks the tracked item types\n");
            std::abort();
        }
        for (int i = 0; i < BENCH_PARTY_MEMBERS; ++i)
            names.insert(quint32(100 + i), QStringLiteral("Member %1").arg(i));
        services.pClock->setMilliseconds(BENCH_START);
    }
    marok::cyclopedia::TImpactStorage& impact() const { return *pManager->getImpactStorage(); }
    marok::cyclopedia::TProgressStorage& progress() const { return *pManager->getProgressStorage(); }
    marok::cyclopedia::TItemTrackingStorage& tracking() const { return *pManager->getItemTrackingStorage(); }
    marok::cyclopedia::TPartyHuntStorage& party() const { return *pSession->getPartyHuntStorage(); }

    void drop(int second, qint64 now)
    {
        static const auto pFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
            marok::bench::kitAppearancesManager());
        std::vector<marok::cyclopedia::TDroppedLoot> drops;
        drops.emplace_back(
            quint32(now / 1000), QStringLiteral("Grey Rat"), QUuid(),
            pFactory->createCumulativeObject(quint16(BENCH_FIRST_TRACKED_TYPE + second % BENCH_TRACKED_TYPES), 2,
                                             marok::appearances::TAnimationInfo{}),
            now, nullptr);
        tracking().processLootDrops(std::move(drops));
        // What the storage's coalescing timer does a tenth of a second later.
        tracking().onUpdateSignalTimerExpired();
    }
    void partyMessage(int message)
    {
        std::vector<marok::cyclopedia::TPartyMemberData> members(BENCH_PARTY_MEMBERS);
        for (int i = 0; i < BENCH_PARTY_MEMBERS; ++i) {
            members[std::size_t(i)].characterId = quint32(100 + i);
            members[std::size_t(i)].inParty = true;
            members[std::size_t(i)].gain = quint64(1000 * (message + 1) + i);
            members[std::size_t(i)].waste = quint64(300 * (message + 1));
            members[std::size_t(i)].damage = quint32(5000 * (message + 1));
        }
        party().setPartyMembers(std::move(members), names);
    }
    // One second of the hunt.
    void second(int minute, int second)
    {
        const qint64 start = BENCH_START + (qint64(minute) * 60 + second) * 1000;
        for (int change = 0; change < 10; ++change) {
            const qint64 now = start + change * 100;
            services.pClock->setMilliseconds(now);
            progress().onExperienceGained(40, 48, now);
        }
        impact().addDamage(300, 1, start);
        impact().addHealing(120, start);
        drop(second, start);
        // What the client's frames do in the second: the rates move on and drops older than the
        // tracker's minute leave its list, which the storage's timer reports.
        impact().update(start + 500);
        tracking().update(start + 500);
        tracking().onUpdateSignalTimerExpired();
        if (second % 6 == 0)
            partyMessage(second / 6);
    }

    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremium;
    marok::cyclopedia::TPartyMemberNames names;
};

// What the four widgets read of the storages as often as they read them: the experience rates
// per text update, the impact figures and lists per refresh, the drops per drop, the members per
// party message.
void readStorages(const TBusyBench& bench, int second)
{
    benchmark::DoNotOptimize(bench.progress().getActualExperienceTracker()->getExperiencePerHour());
    benchmark::DoNotOptimize(bench.progress().getBaseExperienceTracker()->getExperiencePerHour());
    benchmark::DoNotOptimize(bench.impact().getDamageData());
    benchmark::DoNotOptimize(bench.impact().getDamageGraphValues());
    for (int i = 0; i < BENCH_TRACKED_TYPES; ++i)
        benchmark::DoNotOptimize(bench.tracking().getRecentDrops(quint16(BENCH_FIRST_TRACKED_TYPE + i)));
    if (second % 6 == 0)
        benchmark::DoNotOptimize(bench.party().getPartyMembers());
}

// The tracker's recent drops span a minute: from the second minute on its lists hold a minute of
// drops and the views' rows come and go with them, as in a long hunt. Every side runs these
// minutes first, unmeasured, and then measures the same minutes.
constexpr int WARM_UP_MINUTES = 2;
const int MEASURED_MINUTES = marok::bench::smokeScaled(30, 1);

// The warm-up minutes of one side, each second followed by the pause.
template <typename TSecond>
void warmUp(TSecond&& busySecond)
{
    for (int minute = 0; minute < WARM_UP_MINUTES; ++minute) {
        for (int second = 0; second < 60; ++second) {
            busySecond(minute, second);
            marok::bench::pauseBetweenWarmUpSeconds();
        }
    }
}

void storagesBusySecond(TBusyBench& bench, int minute, int second)
{
    bench.second(minute, second);
    readStorages(bench, second);
}

[[gnu::noinline]] void storagesBusyMinute(TBusyBench& bench, int minute, benchmark::State& state)
{
    for (int second = 0; second < 60; ++second) {
        storagesBusySecond(bench, minute, second);
        pauseBetweenSeconds(state);
    }
}

void BM_BusyMinuteStoragesAlone(benchmark::State& state)
{
    TBusyBench bench;
    warmUp([&](int minute, int second) { storagesBusySecond(bench, minute, second); });
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    int minute = WARM_UP_MINUTES;
    for (auto _ : state)
        storagesBusyMinute(bench, minute++, state);
    reportPerMinute(state, "allocations", double(marok::bench::allocationCount() - allocationsBefore));
}
BENCHMARK(BM_BusyMinuteStoragesAlone)->Unit(benchmark::kMillisecond)->Iterations(MEASURED_MINUTES);

// The widgets stand in a sidebar of a window that is never drawn: the window lays out what changed
// (positioners, lists) when asked, as the client's window does before each frame. With stand-ins
// the widgets are bare and each stand-in reads what its view would.
struct TOpenWidgets
{
    static constexpr int SIDEBAR_WIDTH = 176;
    enum EViews { REAL_VIEWS, VIEW_STAND_INS };

    TOpenWidgets(TBusyBench& bench, EViews views)
        : bareViews({TImpactWidgetController::WIDGET_URL, TProgressWidgetController::WIDGET_URL,
                     TLootTrackingWidgetController::WIDGET_URL, TPartyHuntWidgetController::WIDGET_URL})
        , window(&renderControl)
        , interception(engine, views == VIEW_STAND_INS ? &bareViews : nullptr)
        , impact(&gameWindow, &engine)
        , progress(&gameWindow, &engine)
        , tracker(&gameWindow, &engine)
        , party(&gameWindow, &engine)
    {
        // The engine gets the image strips the client's engine has (the party rows' flags).
        marok::shared::registerImageProviders(&engine);
        for (marok::gamewindow::TSidebarWidgetControllerBase* pWidget :
             std::initializer_list<marok::gamewindow::TSidebarWidgetControllerBase*>{&impact, &progress, &tracker,
                                                                                     &party})
            pWidget->connectToGameSession(bench.pSession);
        impact.setPremiumTimeStorage(bench.pPremium);
        progress.setPremiumTimeStorage(bench.pPremium);
        party.setPremiumTimeStorage(bench.pPremium);
        sidebar.setParentItem(window.contentItem());
        sidebar.setWidth(SIDEBAR_WIDTH);
        for (marok::gamewindow::TSidebarWidgetControllerBase* pWidget :
             std::initializer_list<marok::gamewindow::TSidebarWidgetControllerBase*>{&impact, &progress, &tracker,
                                                                                     &party})
            pWidget->getWidgetQuickItem()->setParentItem(&sidebar);
        if (views == VIEW_STAND_INS) {
            standIns.standInFor(impact, TImpactWidgetController::WIDGET_URL);
            standIns.standInFor(progress, TProgressWidgetController::WIDGET_URL);
            standIns.standInFor(tracker, TLootTrackingWidgetController::WIDGET_URL);
            standIns.standInFor(party, TPartyHuntWidgetController::WIDGET_URL);
        }
    }

    // What the client's event loop does after a second of the hunt: the posted updates, the
    // objects the views and models deleted later (rows of expired drops), which a bare
    // processEvents leaves standing, so that they would pile up and slow every later minute, and
    // the layout of the next frame.
    void runEventLoopOnce()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        renderControl.polishItems();
    }

    marok::bench::TGraphicsResources graphics;
    marok::bench::TBareWidgetViews bareViews;
    QQuickRenderControl renderControl;
    QQuickWindow window;
    QQuickItem sidebar;
    QQmlEngine engine;
    marok::bench::TViewInterception interception;
    QQuickItem gameWindow;
    TImpactWidgetController impact;
    TProgressWidgetController progress;
    TLootTrackingWidgetController tracker;
    TPartyHuntWidgetController party;
    marok::bench::TViewStandIns standIns;
};

void analysersBusySecond(TBusyBench& bench, TOpenWidgets& widgets, int minute, int second)
{
    bench.second(minute, second);
    widgets.runEventLoopOnce();
}

[[gnu::noinline]] void analysersBusyMinute(TBusyBench& bench, TOpenWidgets& widgets, int minute,
                                           benchmark::State& state)
{
    for (int second = 0; second < 60; ++second) {
        analysersBusySecond(bench, widgets, minute, second);
        pauseBetweenSeconds(state);
    }
}

void busyMinutesWithTheAnalysersOpen(benchmark::State& state, TOpenWidgets::EViews views)
{
    TBusyBench bench;
    TOpenWidgets widgets(bench, views);
    // The first minutes build the views' rows, as the first minutes of a hunt do.
    warmUp([&](int minute, int second) { analysersBusySecond(bench, widgets, minute, second); });
    const qint64 readsBefore = widgets.standIns.reads();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    int minute = WARM_UP_MINUTES;
    for (auto _ : state)
        analysersBusyMinute(bench, widgets, minute++, state);
    reportPerMinute(state, "allocations", double(marok::bench::allocationCount() - allocationsBefore));
    if (views == TOpenWidgets::VIEW_STAND_INS)
        reportPerMinute(state, "view_reads", double(widgets.standIns.reads() - readsBefore));
}

// The controllers and models with what their views read, against the storages alone.
void BM_BusyMinuteControllersAndModels(benchmark::State& state)
{
    busyMinutesWithTheAnalysersOpen(state, TOpenWidgets::VIEW_STAND_INS);
}
BENCHMARK(BM_BusyMinuteControllersAndModels)->Unit(benchmark::kMillisecond)->Iterations(MEASURED_MINUTES);

// The widgets whole, with their real views.
void BM_BusyMinuteWithTheAnalysersOpen(benchmark::State& state)
{
    busyMinutesWithTheAnalysersOpen(state, TOpenWidgets::REAL_VIEWS);
}
BENCHMARK(BM_BusyMinuteWithTheAnalysersOpen)->Unit(benchmark::kMillisecond)->Iterations(MEASURED_MINUTES);

// The two minutes that the ratio compares, in turn: a minute of the storages alone, then the same
// minute with the widgets and their real views open, each on a hunt of its own. The machine's load
// wanders over a run (the separate benchmarks above can differ by a third from one run to the
// next), and taking the two in turn lets that drift weigh on both alike. Within a minute each side
// pauses between its seconds as above. The time is the widgets' minute; "storages_ms" is the
// storages' minute and "ratio_to_storages" the one over the other, summed over the run.
void BM_BusyMinuteWidgetsToStoragesRatio(benchmark::State& state)
{
    TBusyBench storagesBench;
    TBusyBench widgetsBench;
    TOpenWidgets widgets(widgetsBench, TOpenWidgets::REAL_VIEWS);
    auto storagesSecond = [&](int minute, int second) { storagesBusySecond(storagesBench, minute, second); };
    auto widgetsSecond = [&](int minute, int second) { analysersBusySecond(widgetsBench, widgets, minute, second); };
    warmUp(storagesSecond);
    warmUp(widgetsSecond);
    // The watches leave out the pauses, which are those of the warm-up.
    marok::bench::TSecondsStopwatch storagesWatch;
    marok::bench::TSecondsStopwatch widgetsWatch;
    auto timedMinute = [](marok::bench::TSecondsStopwatch& watch, auto& busySecond, int minute) {
        for (int second = 0; second < 60; ++second) {
            watch.time([&] { busySecond(minute, second); });
            marok::bench::pauseBetweenWarmUpSeconds();
        }
    };
    int minute = WARM_UP_MINUTES;
    for (auto _ : state) {
        timedMinute(storagesWatch, storagesSecond, minute);
        const double widgetsBefore = widgetsWatch.seconds();
        timedMinute(widgetsWatch, widgetsSecond, minute);
        state.SetIterationTime(widgetsWatch.seconds() - widgetsBefore);
        ++minute;
    }
    const double minutes = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["storages_ms"] = storagesWatch.seconds() * 1000.0 / minutes;
    state.counters["ratio_to_storages"] = storagesWatch.seconds() > 0 ? widgetsWatch.seconds() / storagesWatch.seconds()
                                                                      : 0.0;
}
BENCHMARK(BM_BusyMinuteWidgetsToStoragesRatio)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(MEASURED_MINUTES);

void BM_ExperienceChangeTheThrottleDrops(benchmark::State& state)
{
    TBusyBench bench;
    TOpenWidgets widgets(bench, TOpenWidgets::REAL_VIEWS);
    bench.progress().onExperienceGained(40, 48, BENCH_START);
    // The clock stands still: every change falls within the gauge's 50 ms.
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        Q_EMIT bench.progress().experienceDataChanged();
    state.counters["allocations_per_change"] = state.iterations() > 0
        ? double(marok::bench::allocationCount() - allocationsBefore) / double(state.iterations())
        : 0.0;
}
BENCHMARK(BM_ExperienceChangeTheThrottleDrops);

// The rows of a minute of drops as the loot tracker makes them, each row's time text read as its
// view reads it; beside them the same rows with the time text in UTC, which takes no look at the
// machine's zone ("bare_ns_per_row"). Run it as the client runs, with TZ unset: the C library
// then looks at the zone file for every local time it converts.
[[gnu::noinline]] void readDropRowTimes(const std::vector<marok::cyclopedia::TDroppedLoot>& drops)
{
    for (const marok::cyclopedia::TDroppedLoot& drop : drops) {
        const marok::gamewindow::TQmlDroppedLoot row(drop);
        benchmark::DoNotOptimize(row.dropTimestamp());
    }
}

[[gnu::noinline]] void readDropRowTimesInUtc(const std::vector<marok::cyclopedia::TDroppedLoot>& drops)
{
    for (const marok::cyclopedia::TDroppedLoot& drop : drops) {
        const marok::gamewindow::TQmlDroppedLoot row(drop);
        benchmark::DoNotOptimize(
            QDateTime::fromSecsSinceEpoch(drop.m_dropTime, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")));
    }
}

void BM_DropRowTimes(benchmark::State& state)
{
    const auto pFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
        marok::bench::kitAppearancesManager());
    std::vector<marok::cyclopedia::TDroppedLoot> drops;
    for (int second = 0; second < 60; ++second)
        drops.emplace_back(quint32(BENCH_START / 1000 + second), QStringLiteral("Grey Rat"), QUuid(),
                           pFactory->createCumulativeObject(quint16(BENCH_FIRST_TRACKED_TYPE), 2,
                                                            marok::appearances::TAnimationInfo{}),
                           BENCH_START + second * 1000, nullptr);
    using TClock = std::chrono::steady_clock;
    std::int64_t rowsNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t allocationsBefore = marok::bench::allocationCount();
        const TClock::time_point start = TClock::now();
        readDropRowTimes(drops);
        const TClock::time_point rowsDone = TClock::now();
        allocations += marok::bench::allocationCount() - allocationsBefore;
        readDropRowTimesInUtc(drops);
        const TClock::time_point bareDone = TClock::now();
        rowsNanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(rowsDone - start).count();
        bareNanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(bareDone - rowsDone).count();
        state.SetIterationTime(std::chrono::duration<double>(rowsDone - start).count());
    }
    const double rows = double(state.iterations()) * double(drops.size());
    state.counters["ns_per_row"] = rows > 0 ? double(rowsNanoseconds) / rows : 0.0;
    state.counters["bare_ns_per_row"] = rows > 0 ? double(bareNanoseconds) / rows : 0.0;
    state.counters["ratio"] = bareNanoseconds > 0 ? double(rowsNanoseconds) / double(bareNanoseconds) : 0.0;
    state.counters["allocations_per_row"] = rows > 0 ? double(allocations) / rows : 0.0;
}
BENCHMARK(BM_DropRowTimes)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
