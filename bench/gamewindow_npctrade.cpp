// The NPC trade widget's rebuild of 500 goods sorted by the sellable amount, beside setting the
// same rows on a bare goods model in the same run.
//
// BM_RebuildAndAmountSort: each round the NPC's 500 sell prices and the character's counts
// change, so that every row changes and the order by amount is a new one, and the widget (its
// real view on the tests' session double) rebuilds its rows, merges them and sorts them by
// amount (argument 0); or, as when the character sold a stack, one type's count changes and
// with it one row (argument 1): the server then sends the counts alone, so the offers stay those
// of the first round. Its rebuild is compared with the bare model's setEntries of the
// same rows ("ratio", asked to stay within 3), and it asks the storage for each type's sellable
// count at most once ("sellable_queries_per_row"); "allocations_per_rebuild" and
// "bare_allocations_per_rebuild" count what each allocates.
// First: its helpers name the foundation library's namespace as the other headers leave it.
#include "kitappearances.h"

#include "barecallratio.h"
#include "countingallocator.h"
#include "gamewindowqml.h"
#include "guibenchmarkmain.h"

#include "appearances/animationinfo.h"
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "gamesessiondouble.h"
#include "gamewindow/npctrade/npctradecontroller.h"
#include "gamewindow/npctrade/npctrademodels.h"
#include "trade/npctradestorage.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int GOODS = 500;
constexpr quint16 FIRST_TYPE = 1000;
constexpr quint16 KIT_PELT = 140;

// The storage, counting how often the widget asks for a sellable count.
class TCountingNPCTradeStorage : public marok::trade::TNPCTradeStorage
{
public:
    using TNPCTradeStorage::TNPCTradeStorage;
    quint16 getSellableCount(quint16 typeId) const override
    {
        ++queries;
        return TNPCTradeStorage::getSellableCount(typeId);
    }
    mutable std::int64_t queries = 0;
};

// The session double with the counting storage in place of its own.
class TBenchSession : public marok::test::TGameSessionDouble
{
public:
    using TGameSessionDouble::TGameSessionDouble;
    std::shared_ptr<marok::trade::TNPCTradeStorage> getNPCTradeStorage() const override { return pCountingStorage; }
    std::shared_ptr<TCountingNPCTradeStorage> pCountingStorage;
};

std::int64_t nanosecondsOf(const std::function<void()>& act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

// 500 cumulative goods of types of their own, drawn as the kit's pelt.
struct TGoods
{
    TGoods()
    {
        const auto& pelt = marok::bench::kitAppearancesManager()->getAppearanceType(
            marok::appearances::APPEARANCE_CATEGORY_OBJECTS, KIT_PELT);
        for (int i = 0; i < GOODS; ++i) {
            marok::appearances::TAppearanceType& type = types.emplace_back(pelt);
            type.m_id = quint16(FIRST_TYPE + i);
        }
    }
    // Round `round`'s offers: every sell price moves with the round, or none.
    std::vector<marok::trade::TNPCTradeOffer> offers(int round, bool everyRow) const
    {
        if (!everyRow)
            round = 0;
        std::vector<marok::trade::TNPCTradeOffer> result;
        for (int i = 0; i < GOODS; ++i) {
            auto pObject = std::make_shared<marok::appearances::TCumulativeObjectAppearanceInstance>(
                types[std::size_t(i)], 1, marok::appearances::TAnimationInfo{});
            result.emplace_back(pObject, QStringLiteral("Good %1").arg(i), 10 + i + round % 2, 0, 100);
        }
        return result;
    }
    // Round `round`'s counts: the order by amount changes with the round, or one type's count
    // alone does.
    marok::trade::TNPCTradeStorage::TPlayerGoods held(int round, bool everyRow) const
    {
        marok::trade::TNPCTradeStorage::TPlayerGoods result;
        for (int i = 0; i < GOODS; ++i)
            result[quint16(FIRST_TYPE + i)] = quint16(1 + (i * 7 + (everyRow ? round : 0)) % 97);
        if (!everyRow)
            result[quint16(FIRST_TYPE + round % GOODS)] = quint16(round % 2);
        return result;
    }
    // The name the offers give to the goods of type `typeId`.
    static QString nameOf(const std::vector<marok::trade::TNPCTradeOffer>& offers, quint16 typeId)
    {
        const std::size_t index = std::size_t(typeId - FIRST_TYPE);
        return index < offers.size() ? offers[index].getName() : QString();
    }
    std::deque<marok::appearances::TAppearanceType> types;
};

void BM_RebuildAndAmountSort(benchmark::State& state)
{
    const bool everyRow = state.range(0) == 0;
    marok::bench::initGameWindowQmlOnce();
    QQmlEngine engine;
    marok::test::TGameSessionServices services;
    services.pAppearancesManager = marok::bench::kitAppearancesManager();
    auto pSession = std::make_shared<TBenchSession>(services);
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    const auto pOptions = pSession->getCharacterConfigurationManager()->getSidebarOptions();
    pSession->pCountingStorage = std::make_shared<TCountingNPCTradeStorage>(
        std::shared_ptr<marok::game::IPlayerDataProvider>(pSession->getPlayerData()),
        std::shared_ptr<marok::container::TInventoryContainer>(), pOptions);
    auto options = pOptions->getNpcTradeOptions();
    options.sortFieldWhenSelling = marok::config::NPC_TRADE_SORT_FIELD_AMOUNT;
    pOptions->setNpcTradeOptions(options);
    TCountingNPCTradeStorage& storage = *pSession->pCountingStorage;

    marok::gamewindow::TNPCTradeController widget(nullptr, &engine, nullptr);
    widget.connectToGameSession(pSession);
    const auto rebuild = [&widget] {
        while (widget.isRebuildPending())
            QCoreApplication::processEvents();
    };
    const TGoods goods;
    const auto& proxy = *static_cast<marok::gamewindow::TTraderInventorySortFilterProxyModel*>(
        widget.getTraderInventoryModel());
    marok::gamewindow::TTraderInventoryModel bare;

    const auto setRound = [&](int round) {
        if (everyRow || round == 0) {
            storage.setTraderOffers(QStringLiteral("Dara"), goods.offers(round, everyRow));
            storage.setTradeDirection(marok::trade::TNPCTradeStorage::TRADE_DIRECTION_SELL);
        }
        storage.setPlayerGoods(goods.held(round, everyRow));
    };
    // The program run's first rebuild also builds the view's delegates and compiles their
    // bindings, the first change of shown rows runs the delegates' bindings and the view's
    // handling of a change for the first time, and the script engine compiles the view's handlers
    // to machine code after their first few runs: all before the loop, so that every measured
    // round (the smoke run's one too) is a steady rebuild of rows the widget shows already. The
    // bare's first rows take their storage once as well.
    constexpr int WARM_UP_ROUNDS = 5;
    for (int round = 0; round < WARM_UP_ROUNDS; ++round) {
        setRound(round);
        rebuild();
    }
    bare.setEntries(proxy.goods());
    std::int64_t widgetNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    std::int64_t queries = 0;
    std::int64_t rows = 0;
    std::int64_t widgetAllocations = 0;
    std::int64_t bareAllocations = 0;
    int rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setRound(WARM_UP_ROUNDS + rounds);
        const std::int64_t queriesBefore = storage.queries;
        state.ResumeTiming();
        const std::int64_t widgetAllocationsBefore = marok::bench::allocationCount();
        widgetNanoseconds += nanosecondsOf(rebuild);
        widgetAllocations += marok::bench::allocationCount() - widgetAllocationsBefore;
        state.PauseTiming();
        queries += storage.queries - queriesBefore;
        rows += std::int64_t(proxy.goods().size());
        std::vector<marok::gamewindow::TTradableGood> sameRows = proxy.goods();
        // The bare rows carry the names as this round's offers bring them, so that the bare
        // does not profit from the names the widget keeps across rebuilds.
        for (marok::gamewindow::TTradableGood& row : sameRows)
            row.name = goods.nameOf(storage.getOffers(), row.appearanceTypeId);
        state.ResumeTiming();
        const std::int64_t bareAllocationsBefore = marok::bench::allocationCount();
        bareNanoseconds += nanosecondsOf([&] { bare.setEntries(sameRows); });
        bareAllocations += marok::bench::allocationCount() - bareAllocationsBefore;
        ++rounds;
    }
    state.counters["rebuild_us"] = rounds > 0 ? double(widgetNanoseconds) / 1000.0 / rounds : 0.0;
    state.counters["bare_us"] = rounds > 0 ? double(bareNanoseconds) / 1000.0 / rounds : 0.0;
    state.counters["ratio"] = bareNanoseconds > 0 ? double(widgetNanoseconds) / double(bareNanoseconds) : 0.0;
    marok::bench::reportRatioLimit(state, everyRow ? "BM_RebuildAndAmountSort/0" : "BM_RebuildAndAmountSort/1",
                                   state.counters["ratio"], 3.0);
    state.counters["sellable_queries_per_row"] = rows > 0 ? double(queries) / double(rows) : 0.0;
    state.counters["rows"] = rounds > 0 ? double(rows) / rounds : 0.0;
    state.counters["allocations_per_rebuild"] = rounds > 0 ? double(widgetAllocations) / rounds : 0.0;
    state.counters["bare_allocations_per_rebuild"] = rounds > 0 ? double(bareAllocations) / rounds : 0.0;
}
BENCHMARK(BM_RebuildAndAmountSort)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
