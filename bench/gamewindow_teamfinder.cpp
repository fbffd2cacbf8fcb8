// One keystroke of a two-word search over the team finder's 3,000 activities and over 3,000
// listed teams, each beside a bare loop of case-insensitive `contains` over the same texts in the
// same run ("ratio", goal at most 3), with the keystroke's allocations per row
// ("allocations_per_row"): the lists keep each row's joined search text, so a keystroke should
// allocate next to nothing per row.
#include "barecallratio.h"
#include "countingallocator.h"
#include "guibenchmarkmain.h"

#include "gamewindow/teamfinder/teamassemblemodels.h"
#include "gamewindow/teamfinder/teamslistmodels.h"
#include "teamfinder/teamfinderactivitynameresolver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

namespace {

using namespace marok::gamewindow;
using namespace marok::teamfinder;

constexpr int ROWS = 3000;
// The second word grows by one letter, as the player types it; the two texts alternate.
const QString KEYSTROKES[] = {QStringLiteral("hunt fen"), QStringLiteral("hunt fenw")};

std::int64_t nanosecondsOf(const std::function<void()>& act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

// The least a search can do: every word looked for in every row's text.
__attribute__((noinline)) int bareSearch(const std::vector<QString>& texts, const QStringList& words)
{
    int kept = 0;
    for (const QString& text : texts) {
        bool all = true;
        for (const QString& word : words)
            all = all && text.contains(word, Qt::CaseInsensitive);
        kept += all ? 1 : 0;
    }
    return kept;
}

// The new search text, and the rows a view then reads: a proxy filters only when asked.
void typeInto(TTeamFinderFilterProxyModel& proxy, const QString& filter)
{
    proxy.setNameFilter(filter);
    benchmark::DoNotOptimize(proxy.rowCount());
}

const char* const PLACES[] = {"Fenwick", "Ashmoor", "Gloam", "Tidewell", "Brackenfold", "Cinderholt"};

void runKeystrokes(benchmark::State& state, const std::function<void(const QString&)>& type,
                   const std::vector<QString>& texts)
{
    std::int64_t measured = 0;
    std::int64_t bare = 0;
    std::int64_t allocations = 0;
    std::int64_t keystrokes = 0;
    int kept = 0;
    for (auto _ : state) {
        const QString& filter = KEYSTROKES[keystrokes % 2];
        const QStringList words = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const std::int64_t before = marok::bench::allocationCount();
        measured += nanosecondsOf([&] { type(filter); });
        allocations += marok::bench::allocationCount() - before;
        bare += nanosecondsOf([&] { kept += bareSearch(texts, words); });
        ++keystrokes;
    }
    benchmark::DoNotOptimize(kept);
    marok::bench::reportAgainstBareCall(state, "ns_keystroke", measured, bare, allocations, double(keystrokes));
    state.counters["allocations_per_row"] = keystrokes > 0 ? double(allocations) / double(keystrokes) / ROWS : 0.0;
}

void BM_ActivitySearchKeystroke(benchmark::State& state)
{
    std::vector<TActivity> activities;
    std::vector<QString> texts;
    for (int row = 0; row < ROWS; ++row) {
        TActivity activity;
        activity.activity = TTeamActivityHunt{quint16(row / 10 + 1), quint16(row + 1)};
        activity.typeName = row % 3 == 0 ? QStringLiteral("Boss") : QStringLiteral("Hunt");
        activity.name = QStringLiteral("%1 %2").arg(QString::fromLatin1(PLACES[row % 6])).arg(row);
        activity.alias = row % 4 == 0 ? QStringLiteral("Below the %1").arg(QString::fromLatin1(PLACES[(row + 1) % 6]))
                                      : QString();
        activity.searchText = activity.typeName + QStringLiteral(": ") + activity.name + QLatin1Char(' ')
            + activity.alias;
        texts.push_back(activity.searchText);
        activities.push_back(activity);
    }
    TActivitiesSortProxyModel proxy;
    proxy.setActivities(activities);
    runKeystrokes(
        state, [&](const QString& filter) { typeInto(proxy, filter); }, texts);
}
BENCHMARK(BM_ActivitySearchKeystroke);

void BM_TeamSearchKeystroke(benchmark::State& state)
{
    std::vector<TTeamData> teams;
    for (int row = 0; row < ROWS; ++row) {
        TTeamData team;
        team.Id = quint32(row + 1);
        team.LeaderName = QStringLiteral("%1son %2").arg(QString::fromLatin1(PLACES[(row + 2) % 6])).arg(row);
        team.Parameters.Activity = row % 3 == 0 ? TTeamActivity(TTeamActivityOther{})
                                                : TTeamActivity(TTeamActivityHunt{0, 0});
        team.Parameters.StartTime = 1;
        teams.push_back(team);
    }
    TTeamsListSortProxyModel proxy;
    proxy.teamsModel().setNameResolver(std::make_shared<TTeamfinderActivityNameResolver>());
    proxy.setTeams(teams);
    std::vector<QString> texts;
    for (const TTeamsListRow& row : proxy.teamsModel().entries())
        texts.push_back(row.searchText);
    runKeystrokes(
        state, [&](const QString& filter) { typeInto(proxy, filter); }, texts);
}
BENCHMARK(BM_TeamSearchKeystroke);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
