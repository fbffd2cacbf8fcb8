// What the battle lists cost per frame: 200 creatures of which a tenth change health every frame,
// shown by 5 and by 20 lists. The merge of the frame's snapshot ("merge") is measured beside a
// model reset that hands the proxies the same rows ("reset"), in the same run; "merge_to_reset"
// must stay below 1. A snapshot without change emits no signal ("signals") and allocates nothing
// beyond the snapshot, which is built before ("allocations_per_frame").
#include "countingallocator.h"
#include "qtbenchmarkmain.h"

#include "creatures/battlelistdrawcommand.h"
#include "creatures/battlelistordering.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gamewindow/battlelist/battlelistdatamodel.h"
#include "gamewindow/battlelist/battlelistdatamodelsortfilterproxy.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using marok::creatures::TBattleListDrawCommand;
using marok::gamewindow::TBattleListDataModel;
using marok::gamewindow::TBattleListDataModelSortFilterProxy;

constexpr int CREATURES = 200;
// A tenth of 200 makes 20 changed creatures per frame.
constexpr int CHANGED_PER_FRAME = CREATURES / 10;

// The same rows, handed over by a reset of the whole model.
class TResetBattleListModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // The list is flat: a valid parent is a row, and rows have no children, so the count
        // belongs to the invalid root index alone.
        return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // An invalid index or a row past the end yields an empty QVariant instead of reading
        // outside the vector.
        if (!index.isValid() || static_cast<std::size_t>(index.row()) >= m_entries.size())
            return {};
        // Role lookup goes through the merge model's own function, so both models answer a role
        // from the same code and the comparison is about how updates are delivered.
        return TBattleListDataModel::entryData(m_entries[static_cast<std::size_t>(index.row())], role);
    }
    void setEntries(const std::vector<TBattleListDrawCommand>& entries)
    {
        // The swap has to sit between the begin and end calls: attached proxies drop their row
        // mapping on the reset and build it anew from the new rows, which is the cost measured
        // here.
        beginResetModel();
        m_entries = entries;
        endResetModel();
    }

private:
    std::vector<TBattleListDrawCommand> m_entries;
};

// 200 monsters in view, and lists that sort by health, age, distance and name in turn.
class TBattleListBench
{
public:
    // Each model gets this many proxies, so 5 lists mean ten proxies in total. They are attached
    // while the models are still empty, and the first fill comes last.
    explicit TBattleListBench(int lists)
    {
        for (int i = 0; i < CREATURES; ++i) {
            const quint32 id = 0x40000000u + static_cast<quint32>(i);
            // The creature is registered under the same id its draw command carries, in the
            // storage that every proxy shares.
            m_pStorage->createCreature(id)->setCreatureType(1);
            TBattleListDrawCommand command;
            command.m_creatureId = id;
            // Names repeat every 37 creatures, so 0, 37 and 74 are all "Creature 0" and the sort
            // by name meets ties.
            command.m_name = QStringLiteral("Creature %1").arg(i % 37);
            // Health runs from 0.00 to 0.99 and then repeats, so creatures 5 and 105 both start at
            // 0.05.
            command.m_healthFraction = static_cast<float>(i % 100) / 100.0f;
            command.m_sequenceNumber = static_cast<quint32>(i);
            command.m_distance = static_cast<quint32>(i % 8);
            command.m_isVisible = true;
            m_snapshot.push_back(command);
        }
        const std::vector<qint32> sortKeys{marok::creatures::BATTLE_LIST_SORT_BY_HITPOINTS_ASCENDING,
                                           marok::creatures::BATTLE_LIST_SORT_BY_AGE_ASCENDING,
                                           marok::creatures::BATTLE_LIST_SORT_BY_DISTANCE_DESCENDING,
                                           marok::creatures::BATTLE_LIST_SORT_BY_NAME_ASCENDING};
        for (int i = 0; i < lists; ++i) {
            marok::config::TBattleListWidgetOptions options;
            // The sort keys are dealt out in rotation: with 5 lists the fifth sorts by hitpoints
            // again, with 20 each key serves five lists.
            options.setSortOrder(sortKeys[static_cast<std::size_t>(i) % sortKeys.size()]);
            m_mergeProxies.push_back(makeProxy(&m_model, options));
            m_resetProxies.push_back(makeProxy(&m_resetModel, options));
        }
        // Filling both models here keeps the initial insertion of all rows out of the benchmark
        // loops.
        m_model.setEntries(m_snapshot);
        m_resetModel.setEntries(m_snapshot);
    }

    // The next frame's snapshot: a tenth of the creatures took damage or healed.
    const std::vector<TBattleListDrawCommand>& nextSnapshot()
    {
        for (int i = 0; i < CHANGED_PER_FRAME; ++i) {
            TBattleListDrawCommand& command = m_snapshot[static_cast<std::size_t>(m_next)];
            // Both branches change the value and keep it between 0 and 1: 0.80 drops to 0.43,
            // which then rises to 0.84.
            command.m_healthFraction = command.m_healthFraction > 0.5f ? command.m_healthFraction - 0.37f
                                                                       : command.m_healthFraction + 0.41f;
            // 7 shares no factor with 200, so the walk reaches every creature once before
            // repeating. One frame covers indices 0, 7, 14 up to 133, the next starts at 140, and
            // ten frames touch all 200.
            m_next = (m_next + 7) % CREATURES;
        }
        // The reference is to the member itself, so the next call changes the rows the caller sees
        // through it.
        return m_snapshot;
    }
    const std::vector<TBattleListDrawCommand>& snapshot() const { return m_snapshot; }
    TBattleListDataModel& model() { return m_model; }
    TResetBattleListModel& resetModel() { return m_resetModel; }

private:
    std::unique_ptr<TBattleListDataModelSortFilterProxy> makeProxy(
        QAbstractItemModel* pModel, const marok::config::TBattleListWidgetOptions& options)
    {
        auto pProxy = std::make_unique<TBattleListDataModelSortFilterProxy>();
        pProxy->setSourceModel(pModel);
        pProxy->setOptions(options);
        pProxy->setCreatureStorage(m_pStorage);
        return pProxy;
    }

    std::shared_ptr<marok::creatures::TCreatureStorage> m_pStorage =
        std::make_shared<marok::creatures::TCreatureStorage>();
    std::vector<TBattleListDrawCommand> m_snapshot;
    TBattleListDataModel m_model;
    TResetBattleListModel m_resetModel;
    // Declared after the models, the proxies are destroyed before the models they are attached to.
    std::vector<std::unique_ptr<TBattleListDataModelSortFilterProxy>> m_mergeProxies;
    std::vector<std::unique_ptr<TBattleListDataModelSortFilterProxy>> m_resetProxies;
    int m_next = 0;
};

double secondsOf(const std::chrono::steady_clock::duration& duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Each iteration is one frame through the merge and one through a reset, timed apart.
void BM_BattleListFrame(benchmark::State& state)
{
    TBattleListBench bench(static_cast<int>(state.range(0)));
    // The braces start the sum at zero; a duration left without an initializer would hold an
    // indeterminate value.
    std::chrono::steady_clock::duration merge{};
    std::chrono::steady_clock::duration reset{};
    for (auto _ : state) {
        // The snapshot is changed before the first clock reading, so that work counts for neither
        // side.
        const std::vector<TBattleListDrawCommand>& snapshot = bench.nextSnapshot();
        const auto start = std::chrono::steady_clock::now();
        bench.model().setEntries(snapshot);
        // This one reading ends the merge and starts the reset, so no time between the two goes
        // unassigned.
        const auto merged = std::chrono::steady_clock::now();
        bench.resetModel().setEntries(snapshot);
        const auto resetDone = std::chrono::steady_clock::now();
        merge += merged - start;
        reset += resetDone - merged;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["lists"] = static_cast<double>(state.range(0));
    // Total seconds become microseconds per frame: 0.002 s over 100 frames gives 20. Zero frames
    // report 0 instead of dividing by zero.
    state.counters["merge_us"] = frames > 0 ? secondsOf(merge) * 1e6 / frames : 0.0;
    state.counters["reset_us"] = frames > 0 ? secondsOf(reset) * 1e6 / frames : 0.0;
    state.counters["merge_to_reset"] = secondsOf(reset) > 0 ? secondsOf(merge) / secondsOf(reset) : 0.0;
}
BENCHMARK(BM_BattleListFrame)->Arg(5)->Arg(20);

void BM_BattleListUnchangedFrame(benchmark::State& state)
{
    TBattleListBench bench(static_cast<int>(state.range(0)));
    int signalCount = 0;
    const auto count = [&signalCount] { ++signalCount; };
    // Connecting after the bench is built leaves the signals of the initial fill out of the count.
    // The source model is observed, not the proxies.
    QObject::connect(&bench.model(), &QAbstractItemModel::dataChanged, count);
    QObject::connect(&bench.model(), &QAbstractItemModel::rowsInserted, count);
    QObject::connect(&bench.model(), &QAbstractItemModel::rowsRemoved, count);
    const std::vector<TBattleListDrawCommand>& snapshot = bench.snapshot();
    // The count is read after setup and connecting, so their allocations are not charged to the
    // frames.
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        bench.model().setEntries(snapshot);
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["lists"] = static_cast<double>(state.range(0));
    // This is the total over the whole run, not a value per frame, so a single stray signal stays
    // visible.
    state.counters["signals"] = signalCount;
}
BENCHMARK(BM_BattleListUnchangedFrame)->Arg(5)->Arg(20);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
