// The imbuement tracker's frame step and the supply stash's refresh under the loads a session puts
// on them.
//
// BM_TrackerFrameBetweenSteps: every frame hands the tracker's model the frame time, and all but
// about one frame in sixty fall between two countdown steps; such a frame must cost at most twice
// a bare call ("ratio") and allocate nothing ("allocations_per_call"). 10 worn objects of three
// running imbuements each.
//
// BM_TrackerCountdownStep: the step itself, once a second, over the same 10 rows.
//
// BM_StashRefresh against BM_StashNamesSortedAlone: a stash of 2,000 object types as the dialog
// takes it in (categories, one slot object each, sorted by name, the old list deleted), beside
// sorting the same 2,000 names alone.
#include "barecallratio.h"
#include "countingallocator.h"
#include "guibenchmarkmain.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "appearances/traderstorage.h"
#include "container/stashstorage.h"
#include "game/gamesessionmetainfo.h"
#include "gamesessiondouble.h"
#include "gamewindow/imbuing/imbuedobjectsmodel.h"
#include "gamewindow/stash/stashdialogcontroller.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int CALLS_PER_ROUND = 1000;
constexpr int WORN_OBJECTS = 10;
constexpr int STASH_TYPES = 2000;
// The ids run from 1000 to 2999, well inside quint16, so the casts below lose nothing.
constexpr quint16 FIRST_STASH_TYPE = 1000;

// The std::function call and the two clock reads fall inside the measured time, so callers pass a
// whole round of 1,000 calls and that cost is spread thin.
std::int64_t nanosecondsOf(const std::function<void()>& act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

// The least a frame step can do: look at the time and return.
struct TBareStep
{
    // Kept out of line so that the baseline pays for a real call; inlined, the loop could shrink
    // to almost nothing and the ratio would lose its meaning.
    __attribute__((noinline)) void step(qint64 now)
    {
        if (now - last < 1000)
            return;
        last = now;
    }
    qint64 last = 0;
};

// Gives each object its own slot, 1 to 10, and three entries with the same duration of 20 *
// 3600000 = 72,000,000, so the model holds 30 entries.
void fillWornObjects(marok::gamewindow::TImbuedObjectsModel& model)
{
    std::vector<marok::imbuing::TImbuedObjectInformation> objects;
    for (int object = 0; object < WORN_OBJECTS; ++object) {
        marok::imbuing::TImbuedObjectInformation worn;
        worn.inventorySlot = object + 1;
        for (int slot = 0; slot < 3; ++slot)
            worn.imbuements.push_back(marok::imbuing::TImbuementDurationEntry{true, QStringLiteral("Strike"), 17,
                                                                              quint64(20) * 3600000, true});
        objects.push_back(worn);
    }
    model.setEntries(objects);
}

void BM_TrackerFrameBetweenSteps(benchmark::State& state)
{
    marok::gamewindow::TImbuedObjectsModel model;
    fillWornObjects(model);
    // Hands over a first time before measuring, so whatever the first call does stays out of the
    // loop.
    model.countDown(1);
    TBareStep bare;
    // Here 1 - 0 is below 1000, so last stays 0; the loop's times, 500 to 515, are then below the
    // limit as well and each bare call takes the early return.
    bare.step(1);
    std::int64_t modelNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    std::int64_t modelAllocations = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        // Read outside the timed call, so reading the counter adds nothing to the nanoseconds.
        const std::int64_t allocationsBefore = marok::bench::allocationCount();
        modelNanoseconds += nanosecondsOf([&] {
            for (int call = 0; call < CALLS_PER_ROUND; ++call)
                model.countDown(500 + call % 16);
        });
        modelAllocations += marok::bench::allocationCount() - allocationsBefore;
        bareNanoseconds += nanosecondsOf([&] {
            for (int call = 0; call < CALLS_PER_ROUND; ++call)
                bare.step(500 + call % 16);
        });
        ++rounds;
    }
    marok::bench::reportAgainstBareCall(state, "ns_model_call", modelNanoseconds, bareNanoseconds, modelAllocations,
                                        double(rounds) * CALLS_PER_ROUND);
    // Makes the bare step's state observable, so that the compiler can't drop its calls as having
    // no effect.
    benchmark::DoNotOptimize(bare.last);
}
BENCHMARK(BM_TrackerFrameBetweenSteps);

void BM_TrackerCountdownStep(benchmark::State& state)
{
    marok::gamewindow::TImbuedObjectsModel model;
    fillWornObjects(model);
    qint64 now = 1;
    model.countDown(now);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        // Times go 1, 1001, 2001 and so on, a full 1000 apart, so no iteration is one of the cheap
        // frames between steps.
        now += 1000;
        model.countDown(now);
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_TrackerCountdownStep);

// 2,000 object types named in an order unlike their ids, each in one of four categories.
class TStashTypes : public marok::appearances::TAppearancesManager
{
public:
    TStashTypes()
    {
        for (int index = 0; index < STASH_TYPES; ++index) {
            marok::appearances::TAppearanceType type;
            type.m_id = quint16(FIRST_STASH_TYPE + index);
            // 7919 shares no factor with 2000, so the remainders are a permutation and no name
            // occurs twice: index 1 gives "Object 1919", index 2 "Object 1838". Padding to four
            // digits makes text order match number order. The largest product, 1999 * 7919, still
            // fits an int. A new STASH_TYPES must keep both properties.
            type.m_name = QStringLiteral("Object %1").arg((index * 7919) % STASH_TYPES, 4, 10, QLatin1Char('0'));
            type.m_objectCategory = 1 + index % 4;
            m_types.emplace(type.m_id, type);
        }
    }

    // Ignores the category and throws std::out_of_range for an unknown id, so ask
    // hasAppearanceType first. The reference stays valid as long as this object lives, because the
    // map isn't changed after construction.
    const marok::appearances::TAppearanceType& getAppearanceType(
        int, const marok::appearances::TAppearanceType::ID& id) const override
    {
        return m_types.at(id);
    }
    bool hasAppearanceType(int category, const marok::appearances::TAppearanceType::ID& id) const override
    {
        return category == marok::appearances::APPEARANCE_CATEGORY_OBJECTS && m_types.count(id) != 0;
    }

    // Returns the pairs in id order, which leaves the sort by name real work to do.
    std::vector<std::pair<QString, quint16>> names() const
    {
        std::vector<std::pair<QString, quint16>> all;
        for (const auto& [id, type] : m_types)
            all.emplace_back(type.m_name, id);
        return all;
    }

private:
    std::map<quint16, marok::appearances::TAppearanceType> m_types;
};

// Objects given to deleteLater are freed only when their event is delivered, and the benchmark
// loop runs no event loop. Without this call they would pile up from round to round, and their
// deletion would be missing from the measured cost.
void dropDeletedObjects()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_StashRefresh(benchmark::State& state)
{
    marok::test::TGameSessionServices services;
    auto pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    auto pTypes = std::make_shared<TStashTypes>();
    marok::gamewindow::TStashDialogController stash(nullptr, pTypes, std::make_shared<marok::game::TTraderStorage>(),
                                                    services.pClientOptions, nullptr, nullptr);
    stash.connectToGameSession(pSession);
    marok::container::TObjectCountStorage::TObjectCounts counts;
    // Counts run from 1 to 2000, so no type is in the stash with a count of zero.
    for (int index = 0; index < STASH_TYPES; ++index)
        counts[marok::container::TObjectCountKey{quint16(FIRST_STASH_TYPE + index), 0}] = quint32(index + 1);
    pSession->getStashStorage()->setObjectCounts(counts);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        // Called directly, with the counts left alone, so each round refreshes the same content.
        stash.onStashContentChanged();
        dropDeletedObjects();
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["slots"] = double(stash.stashContent().size());
}
BENCHMARK(BM_StashRefresh)->Unit(benchmark::kMicrosecond);

void BM_StashNamesSortedAlone(benchmark::State& state)
{
    const std::vector<std::pair<QString, quint16>> names = TStashTypes().names();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        // Each round needs a fresh unsorted copy, since sorting an already sorted list would
        // measure something else. The copy is part of the measured time, but QString shares its
        // text, so no characters are copied.
        std::vector<std::pair<QString, quint16>> sorted = names;
        std::sort(sorted.begin(), sorted.end(), [](const auto& first, const auto& second) {
            // Names that differ only in case compare equal and fall back to the id, which keeps
            // the order total; with the names used here that case doesn't arise.
            const int byName = QString::compare(first.first, second.first, Qt::CaseInsensitive);
            return byName != 0 ? byName < 0 : first.second < second.second;
        });
        benchmark::DoNotOptimize(sorted.data());
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["names"] = double(names.size());
}
BENCHMARK(BM_StashNamesSortedAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION();
