// The forge's fusion page rebuilding its list of 300 objects, beside setting the same rows on a
// bare object list model in the same run.
//
// BM_FusionRefresh: each round the server's fusion group (the kit's three tiered types at 100
// tiers each, with counts that change every round) reaches the forge's storage, and the fusion
// page (of the forge dialog, on the tests' session double) rebuilds its rows, counts and order:
// tier, then classification, then id. Its time is compared with the bare model's setEntries of the
// same rows ("ratio"), and "type_lookups_per_row" counts how often the rebuild asks the
// appearances for a type: a few times per row, however many comparisons the sort makes.
// First: its helpers name the foundation library's namespace as the other headers leave it.
#include "kitappearances.h"

#include "guibenchmarkmain.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "exaltation/exaltationstorage.h"
#include "game/gamesessionmetainfo.h"
#include "gamesessiondouble.h"
#include "gamewindow/forge/exaltationforgedialogcontroller.h"
#include "gamewindow/itemlists/appearanceinstancelistmodel.h"

#include <QAbstractItemModel>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr quint16 TIERED_TYPES[] = {114, 166, 167};
constexpr int TIERS = 100;

// The factory, counting how often it is asked for a type.
class TCountingInstanceFactory : public marok::appearances::TAppearanceInstanceFactory
{
public:
    using TAppearanceInstanceFactory::TAppearanceInstanceFactory;
    const marok::appearances::TAppearanceType& getAppearanceType(int category,
                                                                 marok::appearances::TAppearanceType::ID id) const override
    {
        ++lookups;
        return TAppearanceInstanceFactory::getAppearanceType(category, id);
    }
    bool hasAppearanceType(int category, marok::appearances::TAppearanceType::ID id) const override
    {
        ++lookups;
        return TAppearanceInstanceFactory::hasAppearanceType(category, id);
    }
    mutable std::int64_t lookups = 0;
};

std::int64_t nanosecondsOf(const std::function<void()>& act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

// One group of 300 objects in an order unlike the page's, its counts moving with the round.
marok::exaltation::TExaltationStorage::TFusionGroups groupsOf(int round)
{
    std::vector<marok::exaltation::TExaltationObject> group;
    for (int tier = 0; tier < TIERS; ++tier)
        for (const quint16 typeId : TIERED_TYPES)
            group.push_back({typeId, quint8((tier * 37) % TIERS), 1 + (tier + round) % 3});
    return {group};
}

void BM_FusionRefresh(benchmark::State& state)
{
    marok::test::TGameSessionServices services;
    services.pAppearancesManager = marok::bench::kitAppearancesManager();
    auto pFactory = std::make_shared<TCountingInstanceFactory>(services.pAppearancesManager);
    services.pAppearanceInstanceFactory = pFactory;
    auto pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    const auto pForge = pSession->getExaltationStorage();

    marok::gamewindow::TExaltationForgeDialogController forge(services.pClientOptions, nullptr, nullptr);
    forge.connectToGameSession(pSession);
    auto* pFusionList = qobject_cast<QAbstractItemModel*>(
        forge.fusionController()->property("fusionObjectsModel").value<QObject*>());
    marok::gamewindow::TAppearanceInstanceListModel bare(services.pClientOptions, 0, true);

    std::int64_t pageNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    std::int64_t lookups = 0;
    std::int64_t rows = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto groups = groupsOf(round);
        std::vector<marok::gamewindow::TAppearanceInstanceListModel::TObjectPtr> sameRows;
        for (const auto& object : groups.front())
            sameRows.push_back(pFactory->createUpgradeableObject(object.typeId, object.upgradeTier,
                                                                 marok::appearances::TAnimationInfo{}));
        bare.setEntries({});
        const std::int64_t lookupsBefore = pFactory->lookups;
        state.ResumeTiming();
        pageNanoseconds += nanosecondsOf([&] { pForge->setFusionGroups(std::move(groups)); });
        state.PauseTiming();
        lookups += pFactory->lookups - lookupsBefore;
        rows += pFusionList ? pFusionList->rowCount() : 0;
        state.ResumeTiming();
        bareNanoseconds += nanosecondsOf([&] { bare.setEntries(sameRows); });
        ++round;
    }
    state.counters["refresh_us"] = round > 0 ? double(pageNanoseconds) / 1000.0 / round : 0.0;
    state.counters["bare_us"] = round > 0 ? double(bareNanoseconds) / 1000.0 / round : 0.0;
    state.counters["ratio"] = bareNanoseconds > 0 ? double(pageNanoseconds) / double(bareNanoseconds) : 0.0;
    state.counters["type_lookups_per_row"] = rows > 0 ? double(lookups) / double(rows) : 0.0;
    state.counters["rows"] = round > 0 ? double(rows) / round : 0.0;
}
BENCHMARK(BM_FusionRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
