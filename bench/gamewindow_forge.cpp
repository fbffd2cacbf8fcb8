// The forge's fusion page rebuilding its list of 300 objects, beside setting the same rows on a
// bare object list model in the same run.
//
// BM_FusionRefresh: each round the server's fusion group (the kit's three tiered types at 100
// tiers each, with counts that change every round) reaches the forge's storage, and the fusion
// page (of the forge dialog, on the tests' session double) rebuilds its rows, counts and order:
// tier, then classification, then id. Its time is compared with the least any list of these rows
// must do, on objects made beforehand: ask each line's type once (whether it has tiers, and its
// classification for the order), order the rows by tier, classification and id, and hand them to
// a bare object list model ("ratio", asked to stay within 10). "type_lookups_per_row" counts how
// often the rebuild asks the appearances for a type, however many comparisons the sort makes, and
// "allocations_per_refresh" what the rebuild allocates.
// First: its helpers name the foundation library's namespace as the other headers leave it.
#include "kitappearances.h"

#include "barecallratio.h"
#include "countingallocator.h"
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

#include <algorithm>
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
    const marok::appearances::TAppearanceType& getAppearanceType(
        int category, marok::appearances::TAppearanceType::ID id) const override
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

// The bare list's rows in the page's order, each line's type asked once.
class TBareFusionOrder
{
public:
    explicit TBareFusionOrder(const marok::appearances::TAppearanceInstanceFactory& factory)
        : m_factory(factory)
    {
    }

    const std::vector<marok::gamewindow::TAppearanceInstanceListModel::TObjectPtr>& order(
        const std::vector<marok::exaltation::TExaltationObject>& lines,
        const std::vector<marok::gamewindow::TAppearanceInstanceListModel::TObjectPtr>& objects)
    {
        m_keys.clear();
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const auto& type = m_factory.getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                           lines[line].typeId);
            m_keys.push_back({lines[line].upgradeTier, type.m_upgradeClassification.value_or(0), type.m_id, line});
        }
        std::sort(m_keys.begin(), m_keys.end(), [](const TKey& a, const TKey& b) {
            if (a.tier != b.tier)
                return a.tier > b.tier;
            if (a.classification != b.classification)
                return a.classification > b.classification;
            return a.typeId < b.typeId;
        });
        m_rows.clear();
        for (const TKey& key : m_keys)
            m_rows.push_back(objects[key.line]);
        return m_rows;
    }
    // Outside the timing: the last round's objects go with their last owners.
    void clear() { m_rows.clear(); }

private:
    struct TKey
    {
        quint8 tier;
        quint8 classification;
        quint16 typeId;
        std::size_t line;
    };
    const marok::appearances::TAppearanceInstanceFactory& m_factory;
    std::vector<TKey> m_keys;
    std::vector<marok::gamewindow::TAppearanceInstanceListModel::TObjectPtr> m_rows;
};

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
    TBareFusionOrder bareOrder(*pFactory);

    // The first refresh makes every object; the rounds measure the refreshes after it, also in a
    // smoke run of one round.
    pForge->setFusionGroups(groupsOf(2));

    std::int64_t pageNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    std::int64_t lookups = 0;
    std::int64_t allocations = 0;
    std::int64_t rows = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto groups = groupsOf(round);
        const std::vector<marok::exaltation::TExaltationObject> lines = groups.front();
        std::vector<marok::gamewindow::TAppearanceInstanceListModel::TObjectPtr> sameRows;
        for (const auto& object : groups.front())
            sameRows.push_back(pFactory->createUpgradeableObject(object.typeId, object.upgradeTier,
                                                                 marok::appearances::TAnimationInfo{}));
        bare.setEntries({});
        bareOrder.clear();
        const std::int64_t lookupsBefore = pFactory->lookups;
        const std::int64_t allocationsBefore = marok::bench::allocationCount();
        state.ResumeTiming();
        pageNanoseconds += nanosecondsOf([&] { pForge->setFusionGroups(std::move(groups)); });
        state.PauseTiming();
        allocations += marok::bench::allocationCount() - allocationsBefore;
        lookups += pFactory->lookups - lookupsBefore;
        rows += pFusionList ? pFusionList->rowCount() : 0;
        state.ResumeTiming();
        bareNanoseconds += nanosecondsOf([&] { bare.setEntries(bareOrder.order(lines, sameRows)); });
        ++round;
    }
    state.counters["refresh_us"] = round > 0 ? double(pageNanoseconds) / 1000.0 / round : 0.0;
    state.counters["bare_us"] = round > 0 ? double(bareNanoseconds) / 1000.0 / round : 0.0;
    state.counters["ratio"] = bareNanoseconds > 0 ? double(pageNanoseconds) / double(bareNanoseconds) : 0.0;
    marok::bench::reportRatioLimit(state, "BM_FusionRefresh", state.counters["ratio"], 10.0);
    state.counters["allocations_per_refresh"] = round > 0 ? double(allocations) / round : 0.0;
    state.counters["type_lookups_per_row"] = rows > 0 ? double(lookups) / double(rows) : 0.0;
    state.counters["rows"] = round > 0 ? double(rows) / round : 0.0;
}
BENCHMARK(BM_FusionRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
