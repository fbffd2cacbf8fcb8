// The item pickers' list and the object rows' role function.
//
// BM_NameFilterChange: 40,000 object types, each in a market category with a level, vocations, a
// clothing slot, a classification and two NPC offers; the picker's list changes its name filter
// every round ("Item 1", "Item 2", ...) with the full object filter (level, vocation, one-handed,
// classification "all", NPC "Orvel") against the same list with a name-only filter in the same
// run. "ratio" is asked to stay within 2.
//
// BM_RoleData: the eleven roles of 10,000 stacked object rows through the role function, with
// options, an object count storage and an item price storage. "allocations_per_row" counts every
// allocation of the calls but the count text's (role 3), whose returned text is the one the row
// needs; it is asked to be 0. "text_allocations_per_row" counts the count text's calls alone
// beside "bare_text_allocations_per_row", the same text made directly.
// First: its helpers name the foundation library's namespace as the other headers leave it.
#include "kitappearances.h"

#include "barecallratio.h"
#include "countingallocator.h"
#include "qtbenchmarkmain.h"

#include "appearances/animationinfo.h"
#include "appearances/appearancemarketdata.h"
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "game/playerdata.h"
#include "gamewindow/itemlists/appearancetypelistmodelsortfilterproxy.h"
#include "gamewindow/itemlists/objectappearanceinstanceroledata.h"
#include "shared/text/numbertext.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int TYPES = 40000;
constexpr int ROWS = 10000;
constexpr quint16 KIT_PELT = 140;

std::int64_t nanosecondsOf(const std::function<void()>& act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

std::vector<marok::appearances::TAppearanceType> pickerTypes()
{
    std::vector<marok::appearances::TAppearanceType> types;
    types.reserve(TYPES);
    for (int i = 0; i < TYPES; ++i) {
        marok::appearances::TAppearanceType type;
        type.m_id = quint16(1000 + i);
        type.m_name = QStringLiteral("Item %1").arg(i);
        type.m_clothesSlot = quint16(i % 2 == 0 ? 6 : 0);
        type.m_upgradeClassification = quint8(i % 4);
        auto pMarket = std::make_shared<marok::appearances::TAppearanceMarketProperties>();
        pMarket->m_category = 1 + i % 25;
        pMarket->m_minimumLevel = quint16(i % 200);
        pMarket->m_restrictedVocations = {1, 2};
        type.m_pMarketProperties = pMarket;
        for (const char* npc : {"Dara", "Orvel"}) {
            marok::appearances::TNpcTradeData offer;
            offer.m_npcName = QString::fromLatin1(npc);
            offer.m_locations = {QStringLiteral("Ashford")};
            offer.m_buyPrice = quint32(1 + i % 50);
            type.addNpcTradeData(offer);
        }
        types.push_back(std::move(type));
    }
    return types;
}

void BM_NameFilterChange(benchmark::State& state)
{
    const auto types = pickerTypes();
    auto pPlayer = std::make_shared<marok::game::TPlayerData>();
    pPlayer->setLevel(100);
    pPlayer->setVocation(1);
    marok::gamewindow::TAppearanceTypeListModelSortFilterProxy full(false, true, true, nullptr);
    marok::gamewindow::TAppearanceTypeListModelSortFilterProxy nameOnly(false, true, true, nullptr);
    for (auto* pList : {&full, &nameOnly}) {
        pList->setStorages(pPlayer, nullptr, nullptr, nullptr);
        pList->setAppearanceTypes(types);
    }
    marok::gamewindow::TObjectFilterSelection all;
    all.m_kind = marok::appearances::OBJECT_FILTER_CLASS_ALL;
    marok::gamewindow::TObjectFilterSelection orvel;
    orvel.m_kind = marok::appearances::OBJECT_FILTER_VALUE;
    orvel.m_text = QStringLiteral("Orvel");
    const marok::gamewindow::TObjectCategoryFilter filter(true, true, true, false, all, {}, orvel);

    std::int64_t fullNanoseconds = 0;
    std::int64_t nameOnlyNanoseconds = 0;
    int round = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("Item %1").arg(1 + round++ % 9);
        // A proxy filters when it is next read: the row count is part of the change.
        fullNanoseconds += nanosecondsOf([&] {
            full.setFilter(name, filter, false);
            benchmark::DoNotOptimize(full.rowCount());
        });
        nameOnlyNanoseconds += nanosecondsOf([&] {
            nameOnly.setFilter(name, {}, false);
            benchmark::DoNotOptimize(nameOnly.rowCount());
        });
    }
    marok::bench::reportAgainstBareCall(state, "ns_full_filter", fullNanoseconds, nameOnlyNanoseconds, 0,
                                        double(state.iterations()));
    state.counters.erase("allocations_per_call");
    state.counters["rows_shown"] = full.rowCount();
}
BENCHMARK(BM_NameFilterChange)->Unit(benchmark::kMillisecond);

void BM_RoleData(benchmark::State& state)
{
    const auto& pelt = marok::bench::kitAppearancesManager()->getAppearanceType(
        marok::appearances::APPEARANCE_CATEGORY_OBJECTS, KIT_PELT);
    std::vector<std::shared_ptr<marok::appearances::TObjectAppearanceInstance>> rows;
    rows.reserve(ROWS);
    for (int i = 0; i < ROWS; ++i)
        rows.push_back(std::make_shared<marok::appearances::TCumulativeObjectAppearanceInstance>(
            pelt, quint8(1 + i % 100), marok::appearances::TAnimationInfo{}));
    marok::config::TClientOptions options;
    options.setIntOption(marok::config::EClientOption::ColorizeLootStyle, 1);
    marok::container::TObjectCountStorage counts;
    counts.setObjectCounts({{{KIT_PELT, 0}, 12345}});
    marok::cyclopedia::TItemPriceStorage prices;

    std::int64_t allocations = 0;
    std::int64_t textAllocations = 0;
    std::int64_t bareTextAllocations = 0;
    for (auto _ : state) {
        for (const auto& pRow : rows) {
            const std::int64_t before = marok::bench::allocationCount();
            for (int role = 0; role < marok::gamewindow::OBJECT_ROLE_COUNT; ++role) {
                if (role == marok::gamewindow::OBJECT_ROLE_COUNT_STRING)
                    continue;
                benchmark::DoNotOptimize(
                    marok::gamewindow::objectAppearanceInstanceRoleData(role, &options, true, &counts, &prices, pRow));
            }
            const std::int64_t afterRoles = marok::bench::allocationCount();
            benchmark::DoNotOptimize(marok::gamewindow::objectAppearanceInstanceRoleData(
                marok::gamewindow::OBJECT_ROLE_COUNT_STRING, &options, false, &counts, &prices, pRow));
            const std::int64_t afterText = marok::bench::allocationCount();
            benchmark::DoNotOptimize(QVariant(marok::shared::formatCountAsMultiString(12345)));
            bareTextAllocations += marok::bench::allocationCount() - afterText;
            allocations += afterRoles - before;
            textAllocations += afterText - afterRoles;
        }
    }
    const double rowsDone = double(state.iterations()) * ROWS;
    state.counters["allocations_per_row"] = double(allocations) / rowsDone;
    state.counters["text_allocations_per_row"] = double(textAllocations) / rowsDone;
    state.counters["bare_text_allocations_per_row"] = double(bareTextAllocations) / rowsDone;
}
BENCHMARK(BM_RoleData)->Unit(benchmark::kMillisecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
