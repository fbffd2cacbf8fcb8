// What animating instances costs per frame: the world map's animated-instance list over 10,000
// kit instances (animated objects and walking outfits, one frame of 16 ms apart) against a bare
// loop that steps the same number of (phase end, phase) pairs by fixed durations. Heap allocations
// are counted per frame ("allocations_per_frame").
#include "countingallocator.h"
#include "kitappearances.h"

#include "appearances/animatedinstancelist.h"
#include "appearances/appearancesmanager.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "assets/catalogdocument.h"
#include "assets/contentcatalog.h"
#include "shared/compression/containerunpacker.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace {

using marok::appearances::TAppearanceType;

constexpr int INSTANCE_COUNT = 10000;
constexpr quint64 FRAME = 16;

const marok::appearances::TAppearancesManager& kitManager()
{
    return *marok::bench::kitAppearancesManager();
}

// Animated objects and walking outfits, alternating, until there are 10,000.
std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> makeInstances()
{
    std::vector<const TAppearanceType*> objects;
    std::vector<const TAppearanceType*> outfits;
    kitManager().forEachAppearanceType([&](const TAppearanceType& type) {
        if (type.m_category == marok::appearances::APPEARANCE_CATEGORY_OBJECTS
            && type.getFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL).m_hasAnimation)
            objects.push_back(&type);
        // The outfit type with id 0 is left out, whatever its frame groups hold.
        if (type.m_category == marok::appearances::APPEARANCE_CATEGORY_OUTFITS && type.m_id != 0
            && type.getFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_MOVING).m_hasAnimation)
            outfits.push_back(&type);
        return true;
    });
    // The indices below are taken modulo these sizes, so an empty list would divide by zero.
    if (objects.empty() || outfits.empty()) {
        std::fprintf(stderr, "the kit has no animated objects or walking outfits\n");
        std::abort();
    }
    std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> instances;
    for (int index = 0; index < INSTANCE_COUNT; ++index) {
        // Start times run from 0 to 999, which spreads the instances over a second instead of
        // starting them all together.
        const marok::appearances::TAnimationInfo start{quint64(index % 1000), 0};
        if (index % 2 == 0) {
            // Only even indices come here, so halving them walks the types one by one: 0, 2 and 4
            // take the objects 0, 1 and 2. The coordinates fill rows of 15, so index 32 stands at
            // (2, 2, 7).
            instances.push_back(std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
                *objects[std::size_t(index / 2) % objects.size()],
                marok::worldmap::TWorldMapCoordinate(index % 15, index / 15, 7), start));
        } else {
            auto pOutfit = std::make_shared<marok::appearances::TOutfitAppearanceInstance>(
                *outfits[std::size_t(index / 2) % outfits.size()], quint8(index % 4), start);
            // The first argument runs from 200 to 600 in steps of 100: index 7 gives 200 + 2 * 100
            // = 400, with 7 as the second.
            pOutfit->setMovement(200 + index % 5 * 100, index % 1000);
            instances.push_back(pOutfit);
        }
    }
    return instances;
}

void BM_UpdateAnimationOfKitInstances(benchmark::State& state)
{
    // The list below is handed references to these instances. Being declared first, the vector
    // outlives it.
    const auto instances = makeInstances();
    // Stepped as the world map steps its animated instances.
    marok::appearances::TAnimatedInstanceList list;
    for (const auto& pInstance : instances)
        list.add(*pInstance);
    // Later than every start time, which ends at 999; the first update is at 1016.
    quint64 now = 1000;
    std::size_t changes = 0;
    // Taken once the list is filled, so that building the instances does not count towards the
    // frames.
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        now += FRAME;
        changes += list.update(now);
        benchmark::DoNotOptimize(changes);
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    // The lower bound of one keeps the division defined when no iteration ran.
    state.counters["changesPerFrame"] = benchmark::Counter(
        double(changes) / double(std::max<benchmark::IterationCount>(state.iterations(), 1)));
    state.SetItemsProcessed(state.iterations() * INSTANCE_COUNT);
}

// The lower bound for the list above: the same count of entries and the same frame step, but four
// phases of a fixed 150 ms in one flat vector, with no instance behind them.
void BM_BarePhaseStepping(benchmark::State& state)
{
    struct TPhase
    {
        qint64 phaseEnd;
        int phase;
    };
    std::vector<TPhase> phases;
    // The phase ends lie between 1000 and 1999, ten entries on each. The first frame, at 1016,
    // passes the ends 1000 to 1016 and so changes 17 * 10 = 170 entries.
    for (int index = 0; index < INSTANCE_COUNT; ++index)
        phases.push_back({1000 + index % 1000, 0});
    qint64 now = 1000;
    std::size_t changes = 0;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        now += qint64(FRAME);
        for (TPhase& entry : phases) {
            const int before = entry.phase;
            // Catches up on every phase that has ended. With frames of 16 ms and phases of 150 ms
            // it steps at most once per frame, so comparing with the phase before misses no
            // change; four steps at once would come back to the same phase.
            while (entry.phaseEnd <= now) {
                entry.phase = (entry.phase + 1) % 4;
                entry.phaseEnd += 150;
            }
            changes += entry.phase != before ? 1 : 0;
        }
        benchmark::DoNotOptimize(changes);
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    // Items are instances times frames, as in the other benchmark, so that the two rates compare
    // directly.
    state.SetItemsProcessed(state.iterations() * INSTANCE_COUNT);
}

BENCHMARK(BM_UpdateAnimationOfKitInstances)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePhaseStepping)->Unit(benchmark::kMicrosecond);

}  // namespace

// Stands outside the unnamed namespace, because it defines the program's main function.
MAROK_BENCHMARK_MAIN_WITH_ASSET_KIT()
