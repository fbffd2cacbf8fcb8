// The skill wheel dialog after one point change on a full wheel: the change and the rebuild of
// the 36 tile and 4 quarter records, the three summaries and the selection's information,
// beside the grid library's 72 validity checks (can each tile be filled, can it be cleared) on
// the same wheel. Each reports time and heap allocations per change. A third figure is the first
// change after a wheel arrived: the dialog has made the lines of the wheel as it came, and makes
// those the change shows anew.
#include "countingallocator.h"
#include "guibenchmarkmain.h"

#include "gameactions/dialogactions.h"
#include "gamewindow/skillwheel/skillwheeldialogcontroller.h"
#include "main/checkoutpaths.h"
#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/skillwheelmodel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTranslator>

#include <cstdint>
#include <memory>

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

void reportPerChange(benchmark::State& state, std::int64_t allocations, double changesPerIteration)
{
    const double changes = double(state.iterations()) * changesPerIteration;
    state.counters["ns_per_change"] = benchmark::Counter(changes / 1e9,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_change"] = changes > 0 ? double(allocations) / changes : 0.0;
}

// The dialog without a view on the full wheel, its outer corner tile selected, with the texts
// the client shows (without them every text id with arguments would warn).
class TFullWheelDialog
{
public:
    TFullWheelDialog()
        : m_controller(nullptr, nullptr)
    {
        // The dialog has no view here; its failures to load one (one per wheel) are not what is
        // measured.
        QLoggingCategory::setFilterRules(
            QStringLiteral("marok.gamewindow.skillwheel.warning=false\ndefault.critical=false"));
        m_translated = m_translator.load(marok::test::buildPath(QStringLiteral("bin/client.en")))
            && QCoreApplication::installTranslator(&m_translator);
        open();
    }
    ~TFullWheelDialog() { QCoreApplication::removeTranslator(&m_translator); }

    void open()
    {
        m_controller.handleGameAction(m_pWheel);
        m_controller.onGridTileSelected(OUTER_CORNER_TILE);
    }
    // Why the figures would mean nothing, or nullptr.
    const char* fault() const
    {
        if (!m_translated)
            return "the English texts did not load";
        return m_controller.spentSkillPoints() == 0 ? "the full wheel did not load" : nullptr;
    }
    marok::gamewindow::TSkillWheelDialogController& controller() { return m_controller; }

private:
    QTranslator m_translator;
    bool m_translated = false;
    marok::gamewindow::TSkillWheelDialogController m_controller;
    const std::shared_ptr<marok::gameactions::TGameActionOpenOrUpdateSkillWheelDialog> m_pWheel =
        std::make_shared<marok::gameactions::TGameActionOpenOrUpdateSkillWheelDialog>(fullWheel());
};

void BM_SkillWheelPointChangeWithRebuild(benchmark::State& state)
{
    TFullWheelDialog dialog;
    if (const char* fault = dialog.fault()) {
        state.SkipWithError(fault);
        return;
    }
    marok::gamewindow::TSkillWheelDialogController& controller = dialog.controller();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        controller.removeOneFromSkill(OUTER_CORNER_TILE);
        controller.addOneToSkill(OUTER_CORNER_TILE);
    }
    reportPerChange(state, marok::bench::allocationCount() - allocationsBefore, 2.0);
    if (controller.spentSkillPoints() != static_cast<int>(fullWheel().totalPoints))
        state.SkipWithError("a change did not apply");
}
BENCHMARK(BM_SkillWheelPointChangeWithRebuild);

void BM_SkillWheelFirstPointChangeOfAWheel(benchmark::State& state)
{
    TFullWheelDialog dialog;
    if (const char* fault = dialog.fault()) {
        state.SkipWithError(fault);
        return;
    }
    std::int64_t allocations = 0;
    for (auto _ : state) {
        // The wheel arrives anew, with new records and no texts made yet; that is not timed.
        state.PauseTiming();
        dialog.open();
        const std::int64_t allocationsBefore = marok::bench::allocationCount();
        state.ResumeTiming();
        dialog.controller().removeOneFromSkill(OUTER_CORNER_TILE);
        allocations += marok::bench::allocationCount() - allocationsBefore;
    }
    reportPerChange(state, allocations, 1.0);
}
BENCHMARK(BM_SkillWheelFirstPointChangeOfAWheel);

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
    reportPerChange(state, marok::bench::allocationCount() - allocationsBefore, 1.0);
}
BENCHMARK(BM_GridLibraryValidityChecks);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
