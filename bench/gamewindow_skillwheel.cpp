// The skill wheel dialog after one point change on a full wheel: the change and the rebuild of
// the 36 tile and 4 quarter records, the three summaries and the selection's information,
// beside the grid library's 72 validity checks (can each tile be filled, can it be cleared) on
// the same wheel. Each reports time and heap allocations per change.
#include "countingallocator.h"
#include "guibenchmarkmain.h"

#include "gameactions/dialogactions.h"
#include "gamewindow/skillwheel/skillwheeldialogcontroller.h"
#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/skillwheelmodel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTranslator>

#include <cstdint>

namespace {

constexpr int OUTER_CORNER_TILE = 0;

marok::gameactions::TSkillWheelDialogData fullWheel()
{
    marok::gameactions::TSkillWheelDialogData data;
    data.openMode = 1;
    data.vocation = 4;
    data.creatureId = 0x10000001;
    for (int tile = 0; tile < 36; ++tile) {
        data.tilePoints[static_cast<std::size_t>(tile)] = ::skillwheel::defaultGridConfiguration.getMaximumPoints(tile);
        data.totalPoints += static_cast<quint32>(data.tilePoints[static_cast<std::size_t>(tile)]);
    }
    return data;
}

void reportPerChange(benchmark::State& state, std::int64_t allocationsBefore, double changesPerIteration)
{
    const double changes = double(state.iterations()) * changesPerIteration;
    state.counters["ns_per_change"]
        = benchmark::Counter(changes / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_change"]
        = changes > 0 ? double(marok::bench::allocationCount() - allocationsBefore) / changes : 0.0;
}

void BM_SkillWheelPointChangeWithRebuild(benchmark::State& state)
{
    // The texts the client shows; without them every text id with arguments would warn.
    QTranslator translator;
    if (!translator.load(QStringLiteral(MAROK_CLIENT_TRANSLATION_FILE)) || !QCoreApplication::installTranslator(&translator)) {
        state.SkipWithError("the English texts did not load");
        return;
    }
    // The dialog has no view here; its one failure to load one is not what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("marok.gamewindow.skillwheel.warning=false"));
    marok::gamewindow::TSkillWheelDialogController controller(nullptr, nullptr);
    controller.handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenOrUpdateSkillWheelDialog>(fullWheel()));
    controller.onGridTileSelected(OUTER_CORNER_TILE);
    if (controller.spentSkillPoints() == 0) {
        state.SkipWithError("the full wheel did not load");
        return;
    }
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        controller.removeOneFromSkill(OUTER_CORNER_TILE);
        controller.addOneToSkill(OUTER_CORNER_TILE);
    }
    reportPerChange(state, allocationsBefore, 2.0);
    QCoreApplication::removeTranslator(&translator);
    if (controller.spentSkillPoints() != static_cast<int>(fullWheel().totalPoints))
        state.SkipWithError("a change did not apply");
}
BENCHMARK(BM_SkillWheelPointChangeWithRebuild);

void BM_GridLibraryValidityChecks(benchmark::State& state)
{
    ::skillwheel::TSkillWheelModel model;
    model.configuration = &::skillwheel::defaultGridConfiguration;
    model.allocation.configuration = &::skillwheel::defaultGridConfiguration;
    model.allocation.points = fullWheel().tilePoints;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        int open = 0;
        for (int tile = 0; tile < ::skillwheel::TILE_COUNT; ++tile)
            open += int(model.canFillTile(tile)) + int(model.canClearTile(tile));
        benchmark::DoNotOptimize(open);
    }
    reportPerChange(state, allocationsBefore, 1.0);
}
BENCHMARK(BM_GridLibraryValidityChecks);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
