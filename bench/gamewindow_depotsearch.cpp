// The depot search's list of every object type of the asset kit (the large kit's about 30,000
// when it was built).
//
// BM_SearchListFill: a session handed to an empty widget fills its search list with every object
// type, and a name shows the list sorted, beside a bare pass over the same names: a collator
// sort and a case-insensitive "contains" of each. The widget loses and gets the session in turn,
// as a player reconnecting. "ratio" is asked to stay within 3.
//
// BM_KeystrokeRefilter: one more letter of the name filter ("Generated Item 1", "... 12", ...),
// read back as the row count, beside the bare "contains" over every name and the collator sort of
// the matches. "ratio" is asked to stay within 3.
//
// BM_HoveredSlot: the once-per-frame cursor update over a hovered depot slot, beside the bare
// question for that slot's actions. "allocations_per_call" against "bare_allocations_per_call"
// shows that the update asks for the hovered slot's actions alone.
#include "kitappearances.h"

#include "barecallratio.h"
#include "countingallocator.h"
#include "gamewindowqml.h"
#include "guibenchmarkmain.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "container/depotsearchdetailliststorage.h"
#include "game/gamesessionmetainfo.h"
#include "gamesessiondouble.h"
#include "gamewindow/depotsearch/depotsearchslotgameactions.h"
#include "gamewindow/depotsearch/depotsearchwidgetcontroller.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputmapper.h"

#include <QCollator>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr quint16 KIT_PELT = 140;
// The limit both list benchmarks are asked to stay within.
constexpr double RATIO_LIMIT = 3.0;

std::int64_t nanosecondsOf(const std::function<void()>& act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

// The widget on a session double over the kit's appearances.
class TDepotSearchBench
{
public:
    TDepotSearchBench()
    {
        marok::bench::initGameWindowQmlOnce();
        m_services.useAppearances(marok::bench::kitAppearancesManager());
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pWidget = std::make_unique<marok::gamewindow::TDepotSearchWidgetController>(
            &m_gameWindow, &m_engine, std::make_shared<marok::input::TEventFilterManager>(nullptr, nullptr, nullptr),
            m_services.pClientOptions, std::make_shared<marok::input::TMouseInputToGameActionMapper>());
        m_names.reserve(40000);
        marok::bench::kitAppearancesManager()->forEachAppearanceType(
            [this](const marok::appearances::TAppearanceType& type) {
                if (type.m_category == marok::appearances::APPEARANCE_CATEGORY_OBJECTS)
                    m_names.push_back(type.m_name);
                return true;
            });
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    }

    marok::gamewindow::TDepotSearchWidgetController& widget() { return *m_pWidget; }
    const std::shared_ptr<marok::test::TGameSessionDouble>& session() const { return m_pSession; }

    // An empty widget, as the server's request makes it.
    void empty() { m_pWidget->connectToGameSession(nullptr); }
    // Hands the session over and shows the types named like `name`.
    void fill(const QString& name)
    {
        m_pWidget->connectToGameSession(m_pSession);
        m_pWidget->requestNameSelect(name, false, false, false, false, false);
        benchmark::DoNotOptimize(m_pWidget->searchList().rowCount());
    }
    void refilter(const QString& name)
    {
        m_pWidget->requestNameSelect(name, false, false, false, false, false);
        benchmark::DoNotOptimize(m_pWidget->searchList().rowCount());
    }
    // What any list of these names must do: find the matches and sort them.
    void barePass(const QString& name, bool sortAll)
    {
        std::vector<QString> matches;
        for (const QString& candidate : m_names) {
            if (candidate.contains(name, Qt::CaseInsensitive))
                matches.push_back(candidate);
        }
        std::vector<QString> sorted = sortAll ? m_names : matches;
        std::sort(sorted.begin(), sorted.end(),
                  [this](const QString& left, const QString& right) { return m_collator.compare(left, right) < 0; });
        benchmark::DoNotOptimize(sorted.data());
    }
    std::size_t typeCount() const { return m_names.size(); }

private:
    QQmlEngine m_engine;
    QQuickItem m_gameWindow;
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::unique_ptr<marok::gamewindow::TDepotSearchWidgetController> m_pWidget;
    std::vector<QString> m_names;
    QCollator m_collator;
};

void BM_SearchListFill(benchmark::State& state)
{
    TDepotSearchBench bench;
    // The first fill of a program run also compiles the view's bindings and copies every type:
    // once, not at each reconnect, which is what the loop measures.
    bench.fill(QStringLiteral("Item"));
    std::int64_t fillNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    for (auto _ : state) {
        bench.empty();
        fillNanoseconds += nanosecondsOf([&] { bench.fill(QStringLiteral("Item")); });
        bareNanoseconds += nanosecondsOf([&] { bench.barePass(QStringLiteral("Item"), true); });
    }
    marok::bench::reportAgainstBareCall(state, "ns_fill", fillNanoseconds, bareNanoseconds, 0,
                                        double(state.iterations()));
    marok::bench::reportRatioLimit(state, "BM_SearchListFill", state.counters["ratio"], RATIO_LIMIT);
    state.counters.erase("allocations_per_call");
    state.counters["object_types"] = double(bench.typeCount());
    state.counters["rows_shown"] = bench.widget().searchList().rowCount();
}
BENCHMARK(BM_SearchListFill)->Unit(benchmark::kMillisecond);

void BM_KeystrokeRefilter(benchmark::State& state)
{
    TDepotSearchBench bench;
    bench.fill(QStringLiteral("Generated Item"));
    std::int64_t refilterNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    int round = 0;
    for (auto _ : state) {
        // A letter more, then back, so that every round types one key.
        const QString name = round++ % 2 == 0 ? QStringLiteral("Generated Item 1")
                                              : QStringLiteral("Generated Item 12");
        refilterNanoseconds += nanosecondsOf([&] { bench.refilter(name); });
        bareNanoseconds += nanosecondsOf([&] { bench.barePass(name, false); });
    }
    marok::bench::reportAgainstBareCall(state, "ns_keystroke", refilterNanoseconds, bareNanoseconds, 0,
                                        double(state.iterations()));
    marok::bench::reportRatioLimit(state, "BM_KeystrokeRefilter", state.counters["ratio"], RATIO_LIMIT);
    state.counters.erase("allocations_per_call");
    state.counters["rows_shown"] = bench.widget().searchList().rowCount();
}
BENCHMARK(BM_KeystrokeRefilter)->Unit(benchmark::kMillisecond);

void BM_HoveredSlot(benchmark::State& state)
{
    TDepotSearchBench bench;
    bench.fill(QStringLiteral("Pelt"));
    // Twenty pelt stacks in the depot, the pointer on the sixth.
    std::vector<std::shared_ptr<marok::appearances::TObjectAppearanceInstance>> depot;
    for (int i = 0; i < 20; ++i)
        depot.push_back(bench.session()->getAppearanceInstanceFactory()->createCumulativeObject(
            KIT_PELT, quint8(1 + i), marok::appearances::TAnimationInfo{}));
    bench.session()->getDepotSearchDetailListStorage()->setDetails(KIT_PELT, 0, depot, 20, {}, 0, {});
    bench.widget().slotEntered(0, 5);
    const auto pProvider = bench.session()->getContainerGameActionProvider();
    std::int64_t updateNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    std::int64_t updateAllocations = 0;
    std::int64_t bareAllocations = 0;
    for (auto _ : state) {
        std::int64_t before = marok::bench::allocationCount();
        updateNanoseconds += nanosecondsOf([&] { bench.widget().updateHoveredSlot(); });
        updateAllocations += marok::bench::allocationCount() - before;
        before = marok::bench::allocationCount();
        bareNanoseconds += nanosecondsOf(
            [&] { benchmark::DoNotOptimize(marok::gamewindow::gameActionsForDepotSearchSlot(0, 5, pProvider)); });
        bareAllocations += marok::bench::allocationCount() - before;
    }
    marok::bench::reportAgainstBareCall(state, "ns_update", updateNanoseconds, bareNanoseconds, updateAllocations,
                                        double(state.iterations()));
    state.counters["bare_allocations_per_call"] = state.iterations() > 0
        ? double(bareAllocations) / double(state.iterations())
        : 0.0;
}
BENCHMARK(BM_HoveredSlot)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
