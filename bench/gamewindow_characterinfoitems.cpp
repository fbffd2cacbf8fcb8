// The character information's item summary under a name search.
//
// BM_ItemSummaryNameFilterKeystroke: one keystroke of the name field over 10,000 item rows
// (the filter grows by a letter, then shrinks again), sorted by name and tier; it must cost at
// most twice ("ratio") the same keystroke through a bare QSortFilterProxyModel whose filter is
// the same case-insensitive containment over the same names and which sorts the same way.
#include "barecallratio.h"
#include "countingallocator.h"
#include "qtbenchmarkmain.h"

#include "gamewindow/cyclopedia/characterinfolists.h"

#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

namespace {

constexpr int ITEM_ROWS = 10000;
const QString KEYSTROKES[] = {QStringLiteral("s"), QStringLiteral("sw"), QStringLiteral("swo"), QStringLiteral("sw")};

std::int64_t nanosecondsOf(const std::function<void()>& act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

QString itemName(int row)
{
    static const char* const words[] = {"Sword", "Shield", "Helmet", "Ring", "Amulet", "Boots", "Axe", "Club"};
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(words[row % 8]), QLatin1String(words[(row / 8) % 8])).arg(row);
}

// The least a name search can be: the same containment, sorted without case.
class TBareNameProxy : public QSortFilterProxyModel
{
public:
    void setNameFilter(const QString& filter)
    {
        m_filter = filter;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        return marok::gamewindow::nameMatchesFilter(
            sourceModel()->index(sourceRow, 0, sourceParent).data(Qt::DisplayRole).toString(), m_filter);
    }

private:
    QString m_filter;
};

void BM_ItemSummaryNameFilterKeystroke(benchmark::State& state)
{
    marok::gamewindow::TItemSummaryModelSortFilterProxy summary(nullptr);
    std::vector<marok::cyclopedia::TItemInformation> rows(ITEM_ROWS);
    QStandardItemModel bareRows;
    for (int row = 0; row < ITEM_ROWS; ++row) {
        rows[std::size_t(row)].name = itemName(row);
        rows[std::size_t(row)].inventoryAmount = 1;
        bareRows.appendRow(new QStandardItem(itemName(row)));
    }
    summary.model().setEntries(rows);
    summary.sort(0);
    TBareNameProxy bare;
    bare.setSourceModel(&bareRows);
    bare.setSortCaseSensitivity(Qt::CaseInsensitive);
    bare.sort(0);

    std::int64_t summaryNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    std::int64_t summaryAllocations = 0;
    std::int64_t keystrokes = 0;
    for (auto _ : state) {
        for (const QString& filter : KEYSTROKES) {
            const std::int64_t allocationsBefore = marok::bench::allocationCount();
            summaryNanoseconds += nanosecondsOf([&] { summary.updateNameFilter(filter); });
            summaryAllocations += marok::bench::allocationCount() - allocationsBefore;
            bareNanoseconds += nanosecondsOf([&] { bare.setNameFilter(filter); });
            ++keystrokes;
        }
    }
    benchmark::DoNotOptimize(summary.rowCount() + bare.rowCount());
    marok::bench::reportAgainstBareCall(state, "ns_summary_keystroke", summaryNanoseconds, bareNanoseconds,
                                        summaryAllocations, double(keystrokes));
    state.counters["rows"] = ITEM_ROWS;
}
BENCHMARK(BM_ItemSummaryNameFilterKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION();
