// What one keystroke in a prey slot's bestiary filter costs over 1,000 races: the panel rebuilds
// the rows (one name lookup per race), filters and sorts them; beside it, the same proxy only
// filtering again, the least a keystroke could cost.
#include "guibenchmarkmain.h"

#include "assets/staticdata.h"
#include "gamewindow/prey/preybestiaryselectionmodel.h"
#include "gamewindow/prey/preyrenderinfo.h"
#include "prey/preydata.h"
#include "prey/preystorage.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_set>
#include <vector>

namespace {

constexpr int RACES = 1000;

// A slot choosing from the bestiary among `RACES` named races, every tenth in use by a hunt.
struct TBestiarySlot
{
    TBestiarySlot()
    {
        marok::cyclopedia::TStaticContentInformation information;
        std::vector<marok::prey::TMonsterRaceID> raceIds;
        std::unordered_set<marok::prey::TMonsterRaceID> hunted;
        for (int index = 1; index <= RACES; ++index) {
            marok::cyclopedia::TStaticMonsterData record;
            record.m_raceId = static_cast<quint16>(index);
            record.m_name = QStringLiteral("creature of kind %1").arg((index * 7919) % RACES);
            information.m_monsters.push_back(record);
            raceIds.push_back(record.m_raceId);
            if (index % 10 == 0)
                hunted.insert(record.m_raceId);
        }
        marok::assets::storeStaticContentInformation(std::move(information));
        storage.setBestiarySelection(0, raceIds);
        storage.setHuntingTaskRaces(hunted);
        pPanel = std::make_unique<marok::gamewindow::TPreyRenderInfo>(storage.getPreys().front());
    }
    ~TBestiarySlot() { marok::assets::storeStaticContentInformation({}); }

    marok::prey::TPreyStorage storage;
    std::unique_ptr<marok::gamewindow::TPreyRenderInfo> pPanel;
};

// The filter texts a player types and corrects, each differing from the one before.
const QString FILTERS[] = {QStringLiteral("kind 1"), QStringLiteral("kind 12"), QStringLiteral("kind 1")};

void BM_FilterKeystrokeRebuildFilterSort(benchmark::State& state)
{
    TBestiarySlot slot;
    int next = 0;
    for (auto _ : state) {
        slot.pPanel->setMonsterRacesFilter(FILTERS[next]);
        next = (next + 1) % 2;
    }
    state.counters["races"] = RACES;
    state.counters["rows_shown"] = slot.pPanel->bestiarySelection().rowCount();
}
BENCHMARK(BM_FilterKeystrokeRebuildFilterSort);

void BM_FilterKeystrokeProxyAlone(benchmark::State& state)
{
    TBestiarySlot slot;
    auto& proxy = slot.pPanel->bestiarySelection();
    int next = 0;
    for (auto _ : state) {
        proxy.setFilterText(FILTERS[next]);
        next = (next + 1) % 2;
    }
    state.counters["races"] = RACES;
    state.counters["rows_shown"] = proxy.rowCount();
}
BENCHMARK(BM_FilterKeystrokeProxyAlone);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
