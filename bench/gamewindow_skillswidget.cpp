// What the skills widget's refresh costs when the player data change, beside calling the entry
// updater on the same 30 plain rows directly: the refresh must stay within twice the direct
// calls ("ratio" = refresh / direct, read from the two results). Both run on unchanged values
// after a first pass, so the rows tell no change ("changes" counter; only a value that really
// moves meanwhile, such as a time-based one, counts).
#include "guibenchmarkmain.h"

#include "gamesessiondouble.h"
#include "gamewindowqml.h"

#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "game/skillswidgetentrydata.h"
#include "gamewindow/skills/skillswidgetcontroller.h"
#include "main/checkoutpaths.h"
#include "uihelpers/experiencegain.h"
#include "uihelpers/skillentryupdater.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The widget on a session double whose character is level 8 with 4,200 experience.
struct TSkillsBench
{
    TSkillsBench()
    {
        marok::bench::initGameWindowQmlOnce();
        if (translator.load(marok::test::buildPath(QStringLiteral("bin/client.en"))))
            QCoreApplication::installTranslator(&translator);
        pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        const auto pPlayerData = pSession->getPlayerData();
        pPlayerData->setLevel(8);
        pPlayerData->setExperience(4200);
        pPlayerData->setExperienceGainFactors(1.0, 0.0, 0.0, 1.0, 0.0);
        pSkills = std::make_unique<marok::gamewindow::TSkillsWidgetController>(&item, &engine);
        pSkills->connectToGameSession(pSession);
    }
    ~TSkillsBench() { QCoreApplication::removeTranslator(&translator); }

    QTranslator translator;
    QQmlEngine engine;
    QQuickItem item;
    marok::test::TGameSessionServices services;
    std::shared_ptr<marok::test::TGameSessionDouble> pSession;
    std::unique_ptr<marok::gamewindow::TSkillsWidgetController> pSkills;
};

// Counts every change any row tells from now on.
void connectChangeCounter(const marok::gamewindow::TSkillsWidgetController& skills, int& changes)
{
    for (QObject* pRow : skills.skillsModel())
        QObject::connect(static_cast<marok::game::TSkillsWidgetEntryData*>(pRow),
                         &marok::game::TSkillsWidgetEntryData::changed, [&changes] { ++changes; });
}

void BM_SkillsRefreshOnPlayerDataChange(benchmark::State& state)
{
    TSkillsBench bench;
    bench.pSkills->onPlayerDataChanged();
    int changes = 0;
    connectChangeCounter(*bench.pSkills, changes);
    for (auto _ : state)
        bench.pSkills->onPlayerDataChanged();
    state.counters["changes"] = double(changes);
}
BENCHMARK(BM_SkillsRefreshOnPlayerDataChange);

void BM_UpdateEntryOnThePlainRowsDirectly(benchmark::State& state)
{
    TSkillsBench bench;
    marok::shared::TSkillEntryUpdater updater(bench.pSession->getPlayerData(), nullptr, nullptr,
                                              std::make_shared<marok::shared::TExperienceGainChangeTracker>());
    updater.setExperiencePerHourProvider(std::make_shared<marok::shared::TNullExperiencePerHourProvider>());
    updater.setPrecisePercentage(true);
    std::vector<marok::game::TSkillsWidgetEntryData*> rows;
    for (QObject* pRow : bench.pSkills->skillsModel()) {
        auto* pEntry = static_cast<marok::game::TSkillsWidgetEntryData*>(pRow);
        if (pEntry->getSeparatorType() == marok::game::TSkillsWidgetEntryData::NONE)
            rows.push_back(pEntry);
    }
    // The first pass with this updater's own tracker may change a row; the runs see no change.
    for (marok::game::TSkillsWidgetEntryData* pRow : rows)
        updater.updateEntry(*pRow);
    int changes = 0;
    connectChangeCounter(*bench.pSkills, changes);
    for (auto _ : state) {
        for (marok::game::TSkillsWidgetEntryData* pRow : rows)
            updater.updateEntry(*pRow);
    }
    state.counters["rows"] = double(rows.size());
    state.counters["changes"] = double(changes);
}
BENCHMARK(BM_UpdateEntryOnThePlainRowsDirectly);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
