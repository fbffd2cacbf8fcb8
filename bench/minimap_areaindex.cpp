// View-sized queries over 20,000 map-information records (about the local minimap's tile grid
// plus NPCs and areas), through the R-tree and, as the baseline, a linear scan of the same
// records with the same test. Each reports queries per second.
#include "minimap/worldmapareaindex.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace marok::worldmap;

// One shared set of random areas is stored twice, as a plain vector and in the R-tree, together
// with a fixed list of query boxes. Both benchmarks walk the same queries in the same order and
// build a result per query, so their rates can be compared directly.
constexpr int RECORD_COUNT = 20000;
constexpr int QUERY_COUNT = 256;

// The engine's fixed seed repeats its number sequence from run to run. Records are 1 to 40 fields
// wide and high and one floor deep; queries are 160 x 120 on a single floor.
struct TAreaSet
{
    TAreaSet()
    {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> position(0, 4000);
        std::uniform_int_distribution<int> floor(0, 15);
        std::uniform_int_distribution<int> size(1, 40);
        for (int i = 0; i < RECORD_COUNT; ++i) {
            const TWorldMapArea area(TWorldMapCoordinate(position(random), position(random), floor(random)),
                                     TWorldMapExtent(size(random), size(random), 1));
            TGenericWorldMapAreaData record;
            record.area = area;
            record.data = TNPCMarkerWorldMapAreaData{QStringLiteral("npc"), 1, 2};
            records.push_back(record);
            // Each record goes into both stores, so the tree and the scan search identical data.
            insertWorldMapAreaIntoRTree(index, area, record);
        }
        for (int i = 0; i < QUERY_COUNT; ++i)
            queries.emplace_back(TWorldMapCoordinate(position(random), position(random), floor(random)),
                                 TWorldMapExtent(160, 120, 1));
    }

    std::vector<TGenericWorldMapAreaData> records;
    TWorldMapAreaIndex index;
    std::vector<TWorldMapCuboid> queries;
};

// Built on the first call and then shared. The benchmarks call it ahead of their timing loops, so
// filling the tree is not measured.
const TAreaSet& areaSet()
{
    static const TAreaSet set;
    return set;
}

void BM_AreaIndexQuery(benchmark::State& state)
{
    const TAreaSet& set = areaSet();
    std::size_t query = 0;
    for (auto _ : state) {
        // The counter wraps around the list: iteration 256 asks query 0 again.
        auto result = queryWorldMapAreasInRTree(set.index, set.queries[query++ % QUERY_COUNT], 1);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AreaIndexQuery);

void BM_AreaLinearScanBaseline(benchmark::State& state)
{
    const TAreaSet& set = areaSet();
    std::size_t query = 0;
    for (auto _ : state) {
        const TWorldMapCuboid& cuboid = set.queries[query++ % QUERY_COUNT];
        const QRect queried = projectedRectangle(cuboid);
        std::vector<TWorldMapAreaEntry> result;
        for (const TGenericWorldMapAreaData& record : set.records) {
            const QRect box = projectedRectangle(record.area);
            // QRect edges are inclusive, hence <= throughout: a query with left 100 and width 160
            // ends at 259, so a box starting at 259 matches and one at 260 does not. Comparing the
            // first z is enough because areas and queries are one floor deep.
            if (box.left() <= queried.right() && queried.left() <= box.right() && box.top() <= queried.bottom()
                && queried.top() <= box.bottom() && record.area.first.z == cuboid.first.z)
                result.emplace_back(record.area, record);
        }
        benchmark::DoNotOptimize(result);
    }
    // An item is one whole query, not one record looked at, as in the R-tree benchmark.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AreaLinearScanBaseline);

}  // namespace

BENCHMARK_MAIN();
