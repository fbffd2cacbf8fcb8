// What 200 and 800 walking creatures cost per frame: each placeholder stepped as the world map's list of
// animated instances steps it, then its draw records, for kit creatures walking in a ring of
// steps. The bare baseline does the same frame's work in plain arithmetic over flat arrays: a
// duration tween's progress, the truncated pixel offsets and the field the creature is drawn on,
// the walking cycle's phase and its sprite, and one draw record per creature. The walkers walk
// plain and with a frame around each (a PvP frame drawn on the map); heap allocations are counted
// by a replaced global operator new. The time a walker should not grow with the walkers: 800 within
// 10 % of 200's, and no allocation a frame once the steps run; BM_WalkingCreaturesScale measures
// that ratio inside one run.
#include "barecallratio.h"
#include "countingallocator.h"
#include "kitappearances.h"

#include "animation/durationtween.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementtween.h"
#include "shared/geometry/worldmapdirection.h"

#include <QColor>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using marok::appearances::TAppearanceType;
using marok::worldmap::TWorldMapCoordinate;

constexpr int FEW_WALKERS = 200;
constexpr int MANY_WALKERS = 800;
constexpr qint64 FRAME = 16;
constexpr qint64 STEP = 400;
constexpr int WARM_UP_FRAMES = int(2 * STEP / FRAME);

const TAppearanceType& walkingOutfit()
{
    const TAppearanceType* pFound = nullptr;
    marok::bench::kitAppearancesManager()->forEachAppearanceType([&](const TAppearanceType& type) {
        if (type.m_category == marok::appearances::APPEARANCE_CATEGORY_OUTFITS && type.m_id != 0
            && type.getFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_MOVING).m_hasAnimation)
            pFound = &type;
        return pFound == nullptr;
    });
    if (!pFound) {
        std::fprintf(stderr, "the kit has no walking outfit\n");
        std::abort();
    }
    return *pFound;
}

// The step every creature takes next: around a square, so each step continues the last.
quint32 directionAt(int stepIndex)
{
    static const quint32 RING[] = {marok::worldmap::DIRECTION_EAST, marok::worldmap::DIRECTION_SOUTH,
                                   marok::worldmap::DIRECTION_WEST, marok::worldmap::DIRECTION_NORTH};
    return RING[stepIndex % 4];
}

struct TWalkers
{
    TWalkers(int count, bool framed)
    {
        const TAppearanceType& outfit = walkingOutfit();
        for (int index = 0; index < count; ++index) {
            auto pCreature = marok::creatures::TCreature::create(quint32(index + 1));
            fields.push_back(TWorldMapCoordinate(100 + index % 15, 100 + index / 15, 7));
            pCreature->setPosition(fields.back());
            pCreature->setOutfitInstance(std::make_shared<marok::appearances::TOutfitAppearanceInstance>(
                outfit, 2, marok::appearances::TAnimationInfo{}));
            if (framed)
                pCreature->setPvpFrameColor(QColor(255, 128, 0));
            placeholders.push_back(pCreature->getPlaceholderInstance().get());
            creatures.push_back(pCreature);
        }
    }

    // Each creature steps onto its next field as the world map does: placed, then animated.
    void startSteps(qint64 now)
    {
        const quint32 direction = directionAt(stepIndex++);
        const auto extent = marok::worldmap::fromDirection(int(direction));
        for (std::size_t index = 0; index < creatures.size(); ++index) {
            const auto& pCreature = creatures[index];
            const TWorldMapCoordinate from = fields[index];
            marok::creatures::TCreatureStep step;
            step.startTime = now;
            step.endTime = now + STEP;
            step.origin = from;
            step.direction = direction;
            fields[index] = TWorldMapCoordinate(from.x + extent.x, from.y + extent.y, from.z);
            pCreature->setPosition(fields[index]);
            pCreature->startMovement(step);
        }
    }

    std::vector<std::shared_ptr<marok::creatures::TCreature>> creatures;
    // As the map fields hold them: each creature's placeholder and the field it stands on.
    std::vector<marok::appearances::TCreaturePlaceholderAppearanceInstance*> placeholders;
    std::vector<TWorldMapCoordinate> fields;
    int stepIndex = 0;
};

// Walkers a second and the time of a walker, beside the frame's time and allocations.
void reportPerWalker(benchmark::State& state, int count, std::int64_t allocationsBefore)
{
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_walker"] = benchmark::Counter(double(state.iterations()) * count / 1e9,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A function of its own, so that callgrind counts the instructions of the frames alone
// (`--toggle-collect='*walkingCreaturesFrame*'`), without the walkers' making.
[[gnu::noinline]] void walkingCreaturesFrame(TWalkers& walkers, qint64 now,
                                             std::vector<marok::appearances::TAppearanceInstanceDrawInfo>& records)
{
    if (now % STEP < FRAME)
        walkers.startSteps(now);
    records.clear();
    for (auto* pPlaceholder : walkers.placeholders)
        pPlaceholder->updateAnimationIfDue(quint64(now));
    for (std::size_t index = 0; index < walkers.placeholders.size(); ++index)
        walkers.placeholders[index]->appendDrawInfos(walkers.fields[index], records);
}

// Walkers, their draw records and their clock, past the first steps: each walker's first steps
// make what its later ones reuse, so that the frames timed are the steady walk after them.
struct TWalkingScene
{
    TWalkingScene(int count, bool framed)
        : walkers(count, framed)
    {
        records.reserve(std::size_t(count) * 3);
        walkers.startSteps(now);
        for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
            nextFrame();
    }

    void nextFrame()
    {
        now += FRAME;
        walkingCreaturesFrame(walkers, now, records);
        benchmark::DoNotOptimize(records.data());
    }

    TWalkers walkers;
    std::vector<marok::appearances::TAppearanceInstanceDrawInfo> records;
    qint64 now = 0;
};

void BM_WalkingCreaturesFrame(benchmark::State& state)
{
    const auto count = int(state.range(0));
    TWalkingScene scene(count, state.range(1) != 0);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        scene.nextFrame();
    reportPerWalker(state, count, allocationsBefore);
}
BENCHMARK(BM_WalkingCreaturesFrame)
    ->ArgNames({"walkers", "framed"})
    ->ArgsProduct({{FEW_WALKERS, MANY_WALKERS}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The time of a walker among 800 against one among 200, in the same run. Runs of their own are
// minutes or processes apart, and the machine's speed changes between them by more than the 10 %
// looked for (the bare frame below slows down as much); here each iteration walks a block of 200's
// frames, then one of 800's, so that both sizes meet the same machine. Each size walks its own
// creatures, as one scene of either size would: walking both in one list, or alternating single
// frames, would leave the 200 in a cache the 800 share and flatter the ratio. Each block begins
// with frames that are not timed, in which the size's creatures come back into the caches the
// other size took; the frames timed are one whole step, so that each block times one frame that
// starts the steps and the phases of a whole walking cycle.
void BM_WalkingCreaturesScale(benchmark::State& state)
{
    constexpr int UNTIMED_FRAMES = 2;
    constexpr int TIMED_FRAMES = int(STEP / FRAME);
    constexpr double RATIO_LIMIT = 1.10;
    const bool framed = state.range(0) != 0;
    TWalkingScene few(FEW_WALKERS, framed);
    TWalkingScene many(MANY_WALKERS, framed);
    std::chrono::nanoseconds fewTime{0};
    std::chrono::nanoseconds manyTime{0};
    const auto walkBlock = [](TWalkingScene& scene, std::chrono::nanoseconds& time) {
        for (int frame = 0; frame < UNTIMED_FRAMES; ++frame)
            scene.nextFrame();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < TIMED_FRAMES; ++frame)
            scene.nextFrame();
        time += std::chrono::steady_clock::now() - start;
    };
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        walkBlock(few, fewTime);
        walkBlock(many, manyTime);
    }
    const std::int64_t allocations = marok::bench::allocationCount() - allocationsBefore;
    const double frames = double(state.iterations()) * 2 * (UNTIMED_FRAMES + TIMED_FRAMES);
    const double timedFrames = double(state.iterations()) * TIMED_FRAMES;
    const double fewPerWalker = timedFrames > 0 ? double(fewTime.count()) / (timedFrames * FEW_WALKERS) : 0.0;
    const double manyPerWalker = timedFrames > 0 ? double(manyTime.count()) / (timedFrames * MANY_WALKERS) : 0.0;
    const double ratio = fewPerWalker > 0 ? manyPerWalker / fewPerWalker : 0.0;
    state.counters["ns_per_walker_of_200"] = fewPerWalker;
    state.counters["ns_per_walker_of_800"] = manyPerWalker;
    state.counters["ratio"] = ratio;
    state.counters["allocations_per_frame"] = frames > 0 ? double(allocations) / frames : 0.0;
    marok::bench::reportRatioLimit(
        state, framed ? "BM_WalkingCreaturesScale/framed:1" : "BM_WalkingCreaturesScale/framed:0", ratio, RATIO_LIMIT);
}
BENCHMARK(BM_WalkingCreaturesScale)->ArgName("framed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor of the same work: one duration tween per creature and the offset products.
void BM_BareStepArithmetic(benchmark::State& state)
{
    const auto count = int(state.range(0));
    std::vector<marok::animation::TDurationTween> tweens(std::size_t(count), marok::animation::TDurationTween(0, STEP));
    std::vector<qint32> offsets(static_cast<std::size_t>(count));
    qint64 now = 0;
    int stepIndex = 0;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        now += FRAME;
        if (now % STEP < FRAME) {
            ++stepIndex;
            for (auto& tween : tweens)
                tween = marok::animation::TDurationTween(now, now + STEP);
        }
        const auto back = marok::worldmap::fromDirection(int(directionAt(stepIndex)));
        for (int index = 0; index < count; ++index) {
            tweens[std::size_t(index)].update(now);
            const double remaining = 1.0 - tweens[std::size_t(index)].getProgress();
            offsets[std::size_t(index)] = qint32(std::trunc(-back.x * remaining * 32))
                + qint32(std::trunc(-back.y * remaining * 32));
        }
        benchmark::DoNotOptimize(offsets.data());
    }
    reportPerWalker(state, count, allocationsBefore);
}
BENCHMARK(BM_BareStepArithmetic)
    ->ArgName("walkers")
    ->Arg(FEW_WALKERS)
    ->Arg(MANY_WALKERS)
    ->Unit(benchmark::kMicrosecond);

// The floor of the whole frame: the step arithmetic above, the field a creature is drawn on, the
// walking cycle's phase and its sprite, and a draw record per creature, over flat arrays.
void BM_BareCreaturesFrame(benchmark::State& state)
{
    struct TRecord
    {
        const void* pType;
        const int* pSprite;
        TWorldMapCoordinate field;
        marok::worldmap::TWorldMapSubfieldExtent displacement;
        marok::worldmap::TWorldMapSubfieldExtent offset;
        quint8 layer;
        bool creature;
    };
    const auto count = int(state.range(0));
    const TAppearanceType& outfit = walkingOutfit();
    const int phaseCount = std::max(
        outfit.getFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_MOVING).m_animation.getPhaseCount(), 1);
    const qint64 phaseDuration = std::max<qint64>(STEP / phaseCount, 1);
    std::vector<int> sprites(std::size_t(count) * std::size_t(phaseCount));
    std::vector<marok::animation::TDurationTween> tweens(std::size_t(count), marok::animation::TDurationTween(0, STEP));
    std::vector<TWorldMapCoordinate> fields;
    for (int index = 0; index < count; ++index)
        fields.push_back(TWorldMapCoordinate(100 + index % 15, 100 + index / 15, 7));
    std::vector<TRecord> records;
    records.reserve(std::size_t(count) * 3);
    qint64 now = 0;
    qint64 stepStart = 0;
    int stepIndex = 0;
    marok::worldmap::TWorldMapExtent step;
    const auto startSteps = [&] {
        step = marok::worldmap::fromDirection(int(directionAt(stepIndex++)));
        stepStart = now;
        for (std::size_t index = 0; index < fields.size(); ++index) {
            tweens[index] = marok::animation::TDurationTween(now, now + STEP);
            fields[index] = TWorldMapCoordinate(fields[index].x + step.x, fields[index].y + step.y, fields[index].z);
        }
    };
    startSteps();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        now += FRAME;
        if (now % STEP < FRAME)
            startSteps();
        const auto phase = std::size_t(((now - stepStart) / phaseDuration) % phaseCount);
        records.clear();
        for (std::size_t index = 0; index < fields.size(); ++index) {
            tweens[index].update(now);
            const double remaining = 1.0 - tweens[index].getProgress();
            marok::worldmap::TWorldMapSubfieldExtent offset(qint32(std::trunc(-step.x * remaining * 32)),
                                                            qint32(std::trunc(-step.y * remaining * 32)), 0);
            TWorldMapCoordinate field = fields[index];
            if (offset.x > 0) {
                offset.x -= 32;
                field.x += 1;
            }
            if (offset.y > 0) {
                offset.y -= 32;
                field.y += 1;
            }
            records.push_back({&outfit, &sprites[index * std::size_t(phaseCount) + phase], field, {}, offset, 2, true});
        }
        benchmark::DoNotOptimize(records.data());
    }
    reportPerWalker(state, count, allocationsBefore);
}
BENCHMARK(BM_BareCreaturesFrame)
    ->ArgName("walkers")
    ->Arg(FEW_WALKERS)
    ->Arg(MANY_WALKERS)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_ASSET_KIT()
