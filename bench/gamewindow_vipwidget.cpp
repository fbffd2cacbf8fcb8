// What the VIP list costs when the server sends 500 VIPs in one burst, as at a login: the model
// rebuilds once when the event loop turns, so the burst must stay within three times one
// rebuild of the same 500 rows ("ratio" = burst / rebuild, read from the two results). Both run
// through the proxy the widget shows, sorted by name and status with groups shown.
#include "qtbenchmarkmain.h"

#include "creatures/vipstorage.h"
#include "gamewindow/vip/vipwidgetmodels.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int VIP_COUNT = 500;

void addVips(marok::creatures::TVipStorage& storage)
{
    for (int i = 0; i < VIP_COUNT; ++i) {
        std::vector<quint8> groups;
        for (int group = 1; group <= i % 3; ++group)
            groups.push_back(quint8(group));
        storage.addOrUpdateVip(marok::creatures::TCharacterID(1000 + i),
                               QStringLiteral("Friend %1").arg(i * 7919 % 1000), QString(), quint32(i % 11), false,
                               marok::creatures::EVipState(i % 6), groups);
    }
}

std::shared_ptr<marok::creatures::TVipStorage> storageWithGroups()
{
    auto pStorage = std::make_shared<marok::creatures::TVipStorage>();
    pStorage->setVipGroups({{1, QStringLiteral("alpha"), true}, {2, QStringLiteral("Beta"), true}}, 3);
    return pStorage;
}

struct TVipList
{
    TVipList()
    {
        proxy.setSourceModel(&model);
        proxy.setShowGroups(true);
        proxy.selectSortKey(2);
        proxy.selectSortKey(0);
    }
    marok::gamewindow::TVipWidgetDataModel model;
    marok::gamewindow::TVipWidgetDataModelSortFilterProxy proxy;
};

// 500 VIPs arrive one by one in one turn of the event loop, which then turns.
void BM_BurstOf500Vips(benchmark::State& state)
{
    TVipList list;
    for (auto _ : state) {
        state.PauseTiming();
        auto pStorage = storageWithGroups();
        list.model.setVipStorage(pStorage);
        state.ResumeTiming();
        addVips(*pStorage);
        while (list.model.isRebuildPending())
            QCoreApplication::processEvents();
    }
    state.counters["rows"] = double(list.model.rowCount());
}
BENCHMARK(BM_BurstOf500Vips)->Unit(benchmark::kMillisecond);

// One rebuild of the final 500 VIPs.
void BM_RebuildOf500Vips(benchmark::State& state)
{
    TVipList list;
    auto pStorage = storageWithGroups();
    addVips(*pStorage);
    list.model.setVipStorage(pStorage);
    for (auto _ : state)
        list.model.rebuildFromStorage();
    state.counters["rows"] = double(list.model.rowCount());
}
BENCHMARK(BM_RebuildOf500Vips)->Unit(benchmark::kMillisecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
