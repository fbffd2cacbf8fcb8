// What the four hunting analysers cost over a combat minute: every second a looted count of one
// of 200 item types changes, five attackers hit, and the gain and damage figures are published
// (60 metric updates). Beside it the same minute with only the lists the storages build for
// the analysers, read as often as the widgets read them; the minute with the widgets open must
// stay within twice that ("ratio" = widgets / storages, read from the two results). The loot
// grid's merge tells one change per changed row and never a reset ("row_changes",
// "resets" per minute).
// The kit's reader first: it names the unpacker by its global namespace.
#include "kitappearances.h"

#include "analyserbenchsession.h"
#include "guibenchmarkmain.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/itempricestorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "game/premiumtimestorage.h"
#include "gamesessiondouble.h"
#include "gamewindow/widgets/damageinputwidgetcontroller.h"
#include "gamewindow/widgets/huntingsessionwidgetcontroller.h"
#include "gamewindow/widgets/lootandwastewidgetcontroller.h"
#include "gamewindow/widgets/qmlgainwastemodel.h"
#include "shared/clock/clockservice.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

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
    // One second of the fight: a looted count changes, five attackers hit, the figures go out.
    void second(int second)
    {
        loot(second * 37 % BENCH_ITEM_TYPES);
        const qint64 now = 2000 + qint64(second) * 1000;
        for (int source = 0; source < BENCH_SOURCES; ++source)
            damageInput().addDamageTaken({quint32(10 + source), source, BENCH_SOURCE_NAMES[source], now});
        damageInput().update(now);
        gainWaste().update(now);
    }
};

// What the analysers read of the storages each second: the loot list of the last hour, the
// graph, the damage lists and their totals.
void readStorageLists(const TCombatBench& bench, double& graphMaximum)
{
    benchmark::DoNotOptimize(bench.gainWaste().getRecentLootedItems());
    benchmark::DoNotOptimize(bench.gainWaste().getLootedItems());
    benchmark::DoNotOptimize(bench.gainWaste().calculateGraphValues(bench.gainWaste().getLootedItemMap(), graphMaximum));
    benchmark::DoNotOptimize(bench.damageInput().getRecentPerType());
    benchmark::DoNotOptimize(bench.damageInput().getRecentSources());
    benchmark::DoNotOptimize(bench.damageInput().getGraph());
}

void BM_CombatMinuteStoragesAlone(benchmark::State& state)
{
    TCombatBench bench;
    double graphMaximum = 1.0;
    for (auto _ : state) {
        for (int second = 0; second < 60; ++second) {
            bench.second(second);
            readStorageLists(bench, graphMaximum);
        }
    }
}
BENCHMARK(BM_CombatMinuteStoragesAlone)->Unit(benchmark::kMillisecond);

void BM_CombatMinuteWithTheAnalysersOpen(benchmark::State& state)
{
    TCombatBench bench;
    QQmlEngine engine;
    QQuickItem gameWindow;
    using namespace marok::gamewindow;
    auto pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(std::make_shared<::shared::TClockService>());
    pPremium->setPremiumData(true, 0);
    TLootAndWasteWidgetController lootAnalyser(TLootAndWasteWidgetController::LOOT, &gameWindow, &engine);
    TLootAndWasteWidgetController wasteAnalyser(TLootAndWasteWidgetController::WASTE, &gameWindow, &engine);
    THuntingSessionWidgetController hunt(&gameWindow, &engine);
    TDamageInputWidgetController damageInput(&gameWindow, &engine);
    for (TLootAndWasteWidgetController* pAnalyser : {&lootAnalyser, &wasteAnalyser}) {
        pAnalyser->connectToGameSession(bench.pSession);
        pAnalyser->setPremiumTimeStorage(pPremium);
    }
    hunt.connectToGameSession(bench.pSession);
    damageInput.connectToGameSession(bench.pSession);
    int rowChanges = 0;
    int resets = 0;
    QObject::connect(&lootAnalyser.itemsModel(), &QAbstractItemModel::dataChanged, [&rowChanges] { ++rowChanges; });
    QObject::connect(&lootAnalyser.itemsModel(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    auto combatSecond = [&bench](int second) {
        bench.second(second);
        QCoreApplication::processEvents();
    };
    // A first minute builds the views' rows, as the first minutes of a hunt do.
    for (int second = 0; second < 60; ++second) {
        combatSecond(second);
        QThread::usleep(1100);
        QCoreApplication::processEvents();
    }
    rowChanges = 0;
    int minutes = 0;
    for (auto _ : state) {
        for (int second = 0; second < 60; ++second) {
            combatSecond(second);
            // The grid's merge waits for its millisecond, which is not the analysers' cost.
            state.PauseTiming();
            QThread::usleep(1100);
            state.ResumeTiming();
            QCoreApplication::processEvents();
        }
        ++minutes;
    }
    state.counters["row_changes"] = minutes > 0 ? double(rowChanges) / minutes : 0.0;
    state.counters["resets"] = double(resets);
}
BENCHMARK(BM_CombatMinuteWithTheAnalysersOpen)->Unit(benchmark::kMillisecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
