// What the four hunting analysers cost over a combat minute: every second a looted count of one
// of 200 item types changes, five attackers hit, and the gain and damage figures are published
// (60 metric updates). Two baselines run beside it: the storages with the whole lists the
// analysers show read every second, and the storages with the loot reads the analysers make
// (the row of the item the storage names each second, the whole lists once a minute). The
// controllers and models, with a stand-in of each view that reads what the view reads
// ("view_reads" per minute), must stay within twice the storages' figure (the ratio is read
// from the results); the minute with the real views is reported beside them, as what Qt Quick
// adds. The loot grid's merge tells one change per changed row and never a reset
// ("row_changes", "resets" per minute).
// Each benchmark's measured minute is one function of its own, never inlined, whose name ends in
// "CombatMinute": an instruction count can be taken of exactly that work, the same on every
// side (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*CombatMinute(*'), which
// does not wander with the machine's load as times do.

// The kit's reader first: it names the unpacker by its global namespace.
#include "kitappearances.h"

#include "analyserbenchsession.h"
#include "analyserminute.h"
#include "analyserviewstandin.h"
#include "countingallocator.h"
#include "guibenchmarkmain.h"
#include "smokerun.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "game/premiumtimestorage.h"
#include "gamesessiondouble.h"
#include "gamewindow/analysers/damageinputwidgetcontroller.h"
#include "gamewindow/analysers/huntingsessionwidgetcontroller.h"
#include "gamewindow/analysers/lootandwastewidgetcontroller.h"
#include "gamewindow/analysers/qmlgainwastemodel.h"
#include "shared/clock/clockservice.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using marok::bench::pauseBetweenSeconds;
using marok::bench::reportPerMinute;
using marok::gamewindow::TDamageInputWidgetController;
using marok::gamewindow::THuntingSessionWidgetController;
using marok::gamewindow::TLootAndWasteWidgetController;

constexpr int BENCH_ITEM_TYPES = 200;
constexpr quint16 BENCH_FIRST_TYPE = 1000;
constexpr int BENCH_SOURCES = 5;
const QString BENCH_SOURCE_NAMES[BENCH_SOURCES] = {"a wolf", "a bear", "a troll", "an orc", QString()};

// A session double whose gain and waste storage knows 200 priced item types.
struct TCombatBench : marok::bench::TAnalyserBenchSession
{
    TCombatBench()
    {
        marok::cyclopedia::TObjectPrices prices;
        for (int i = 0; i < BENCH_ITEM_TYPES; ++i)
            prices.insert(quint16(BENCH_FIRST_TYPE + i), quint64(10 + i));
        services.pItemPriceStorage->setMarketPrices(prices);
        gainWaste().update(1000);
        for (int i = 0; i < BENCH_ITEM_TYPES; ++i)
            loot(i);
    }
    qint64 now = 1000;
    marok::cyclopedia::TGainWasteStorage& gainWaste() const { return *pManager->getGainWasteStorage(); }
    marok::cyclopedia::TDamageInputStorage& damageInput() const { return *pManager->getDamageInputStorage(); }

    void loot(int index)
    {
        static const auto pFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
            marok::bench::kitAppearancesManager());
        marok::cyclopedia::TGainWasteItem item(
            QString(), pFactory->createCumulativeObject(140, 1, marok::appearances::TAnimationInfo{}));
        item.m_appearanceTypeId = quint16(BENCH_FIRST_TYPE + index);
        gainWaste().addLootedItem(std::move(item));
    }
    // One second of the fight: a looted count changes, five attackers hit, the figures and the
    // session's length go out.
    // The fight's clock runs on from minute to minute, so the storages rotate their minutes and
    // refresh their recent figures as in a long hunt.
    void second(int second)
    {
        loot(second * 37 % BENCH_ITEM_TYPES);
        now += 1000;
        for (int source = 0; source < BENCH_SOURCES; ++source)
            damageInput().addDamageTaken({quint32(10 + source), source, BENCH_SOURCE_NAMES[source], now});
        damageInput().update(now);
        gainWaste().update(now);
        pManager->getHuntingSessionStorage()->update(now);
    }
};

// What the analysers read of the storages each second besides the loot lists: the graph, the
// damage lists and their totals.
void readStorageFigures(const TCombatBench& bench, double& graphMaximum)
{
    benchmark::DoNotOptimize(
        bench.gainWaste().calculateGraphValues(bench.gainWaste().getLootedItemMap(), graphMaximum));
    benchmark::DoNotOptimize(bench.damageInput().getRecentPerType());
    benchmark::DoNotOptimize(bench.damageInput().getRecentSources());
    benchmark::DoNotOptimize(bench.damageInput().getGraph());
}

void readLootLists(const TCombatBench& bench)
{
    benchmark::DoNotOptimize(bench.gainWaste().getRecentLootedItems());
    benchmark::DoNotOptimize(bench.gainWaste().getLootedItems());
}

// The damage input keeps five minutes of hits: the measured minutes follow as many minutes of
// fight on every side, so that all of them measure the minutes of a long hunt, not its first ones.
constexpr int WARM_UP_MINUTES = 5;
// Every side measures the same minutes, all within the fight's first hour: past it the minute an
// hour old drops out of each looted row once a minute, so the rows change twice as often and the
// lists shrink, and a side whose run happened to last longer would measure other minutes.
const int MEASURED_MINUTES = marok::bench::smokeScaled(40, 1);

enum class ELootReads { WHOLE_LISTS, AS_SIGNALLED };

// One second of the storages; the loot lists are read each second, or where the storage's signals
// ask for them.
void storagesCombatSecond(TCombatBench& bench, int second, double& graphMaximum, ELootReads lootReads)
{
    bench.second(second);
    if (lootReads == ELootReads::WHOLE_LISTS)
        readLootLists(bench);
    readStorageFigures(bench, graphMaximum);
}

[[gnu::noinline]] void storagesCombatMinute(TCombatBench& bench, double& graphMaximum, ELootReads lootReads,
                                            benchmark::State& state)
{
    for (int second = 0; second < 60; ++second) {
        storagesCombatSecond(bench, second, graphMaximum, lootReads);
        pauseBetweenSeconds(state);
    }
}

void storagesCombatMinutes(benchmark::State& state, ELootReads lootReads)
{
    using marok::cyclopedia::TGainWasteStorage;
    TCombatBench bench;
    double graphMaximum = 1.0;
    QObject context;
    if (lootReads == ELootReads::AS_SIGNALLED) {
        QObject::connect(&bench.gainWaste(), &TGainWasteStorage::lootedItemsChanged, &context, [&bench](quint16 type) {
            if (type == TGainWasteStorage::ALL_ITEMS) {
                readLootLists(bench);
            } else {
                benchmark::DoNotOptimize(bench.gainWaste().getRecentLootedItem(type));
                benchmark::DoNotOptimize(bench.gainWaste().getLootedItem(type));
            }
        });
    }
    for (int second = 0; second < WARM_UP_MINUTES * 60; ++second)
        storagesCombatSecond(bench, second % 60, graphMaximum, lootReads);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        storagesCombatMinute(bench, graphMaximum, lootReads, state);
    reportPerMinute(state, "allocations", double(marok::bench::allocationCount() - allocationsBefore));
}

// The storages with their whole lists read each second: the loot list of the last hour, the
// looted totals, the graph, the damage lists.
void BM_CombatMinuteStoragesAlone(benchmark::State& state)
{
    storagesCombatMinutes(state, ELootReads::WHOLE_LISTS);
}
BENCHMARK(BM_CombatMinuteStoragesAlone)->Unit(benchmark::kMillisecond)->Iterations(MEASURED_MINUTES);

// The storages with the loot reads the analysers make: the row of the item the storage names,
// the whole lists when it names every row (a new minute).
void BM_CombatMinuteStoragesAloneReadingNamedRows(benchmark::State& state)
{
    storagesCombatMinutes(state, ELootReads::AS_SIGNALLED);
}
BENCHMARK(BM_CombatMinuteStoragesAloneReadingNamedRows)->Unit(benchmark::kMillisecond)->Iterations(MEASURED_MINUTES);

// The four analysers open on the bench's session: with their real views, or with bare widgets
// and a stand-in of each view that reads what the view reads.
struct TOpenAnalysers
{
    enum EViews { REAL_VIEWS, VIEW_STAND_INS };

    TOpenAnalysers(TCombatBench& bench, EViews views)
        : bareViews({TLootAndWasteWidgetController::WIDGET_URL, THuntingSessionWidgetController::WIDGET_URL,
                     TDamageInputWidgetController::WIDGET_URL})
        , interception(engine, views == VIEW_STAND_INS ? &bareViews : nullptr)
        , lootAnalyser(TLootAndWasteWidgetController::LOOT, &gameWindow, &engine)
        , wasteAnalyser(TLootAndWasteWidgetController::WASTE, &gameWindow, &engine)
        , hunt(&gameWindow, &engine)
        , damageInput(&gameWindow, &engine)
    {
        auto pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(std::make_shared<::shared::TClockService>());
        pPremium->setPremiumData(true, 0);
        for (TLootAndWasteWidgetController* pAnalyser : {&lootAnalyser, &wasteAnalyser}) {
            pAnalyser->connectToGameSession(bench.pSession);
            pAnalyser->setPremiumTimeStorage(pPremium);
        }
        hunt.connectToGameSession(bench.pSession);
        damageInput.connectToGameSession(bench.pSession);
        if (views == VIEW_STAND_INS) {
            standIns.standInFor(lootAnalyser, TLootAndWasteWidgetController::WIDGET_URL);
            standIns.standInFor(wasteAnalyser, TLootAndWasteWidgetController::WIDGET_URL);
            standIns.standInFor(hunt, THuntingSessionWidgetController::WIDGET_URL);
            standIns.standInFor(damageInput, TDamageInputWidgetController::WIDGET_URL);
        }
    }

    marok::bench::TBareWidgetViews bareViews;
    QQmlEngine engine;
    marok::bench::TViewInterception interception;
    QQuickItem gameWindow;
    TLootAndWasteWidgetController lootAnalyser;
    TLootAndWasteWidgetController wasteAnalyser;
    THuntingSessionWidgetController hunt;
    TDamageInputWidgetController damageInput;
    marok::bench::TViewStandIns standIns;
};

// One second of the fight and the events it posts, which the analysers handle.
void analysersCombatSecond(TCombatBench& bench, int second)
{
    bench.second(second);
    QCoreApplication::processEvents();
}

// One minute with the analysers open: each second the fight, then the grid's merge after its
// millisecond.
[[gnu::noinline]] void analysersCombatMinute(TCombatBench& bench, benchmark::State& state)
{
    for (int second = 0; second < 60; ++second) {
        analysersCombatSecond(bench, second);
        pauseBetweenSeconds(state);
        QCoreApplication::processEvents();
    }
}

void combatMinutesWithTheAnalysersOpen(benchmark::State& state, TOpenAnalysers::EViews views)
{
    TCombatBench bench;
    TOpenAnalysers analysers(bench, views);
    int rowChanges = 0;
    int resets = 0;
    QObject::connect(&analysers.lootAnalyser.itemsModel(), &QAbstractItemModel::dataChanged,
                     [&rowChanges] { ++rowChanges; });
    QObject::connect(&analysers.lootAnalyser.itemsModel(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    // The first minutes build the views' rows, as the first minutes of a hunt do.
    for (int second = 0; second < WARM_UP_MINUTES * 60; ++second) {
        analysersCombatSecond(bench, second % 60);
        marok::bench::pauseBetweenWarmUpSeconds();
        QCoreApplication::processEvents();
    }
    rowChanges = 0;
    const qint64 readsBefore = analysers.standIns.reads();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        analysersCombatMinute(bench, state);
    reportPerMinute(state, "allocations", double(marok::bench::allocationCount() - allocationsBefore));
    reportPerMinute(state, "row_changes", double(rowChanges));
    state.counters["resets"] = double(resets);
    if (views == TOpenAnalysers::VIEW_STAND_INS)
        reportPerMinute(state, "view_reads", double(analysers.standIns.reads() - readsBefore));
}

// The goal's figure: the controllers and models with what their views read, against the
// storages alone.
void BM_CombatMinuteControllersAndModels(benchmark::State& state)
{
    combatMinutesWithTheAnalysersOpen(state, TOpenAnalysers::VIEW_STAND_INS);
}
BENCHMARK(BM_CombatMinuteControllersAndModels)->Unit(benchmark::kMillisecond)->Iterations(MEASURED_MINUTES);

// Reported beside it: the same minute with the real views, whose items re-evaluate their
// bindings and lay out their changed texts.
void BM_CombatMinuteWithTheAnalysersOpen(benchmark::State& state)
{
    marok::bench::TGraphicsResources graphics;
    combatMinutesWithTheAnalysersOpen(state, TOpenAnalysers::REAL_VIEWS);
}
BENCHMARK(BM_CombatMinuteWithTheAnalysersOpen)->Unit(benchmark::kMillisecond)->Iterations(MEASURED_MINUTES);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
