// What 200 walking creatures cost per frame: updateAnimations and the placeholder's draw
// records of kit creatures walking in a ring of steps, against the bare arithmetic of the same
// steps (a duration tween's progress and the truncated pixel offsets). The walkers walk plain
// and with a frame around each (a PvP frame drawn on the map); heap allocations are counted by a
// replaced global operator new.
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

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using marok::appearances::TAppearanceType;
using marok::worldmap::TWorldMapCoordinate;

constexpr int CREATURE_COUNT = 200;
constexpr qint64 FRAME = 16;
constexpr qint64 STEP = 400;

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
    explicit TWalkers(bool framed = false)
    {
        const TAppearanceType& outfit = walkingOutfit();
        for (int index = 0; index < CREATURE_COUNT; ++index) {
            auto pCreature = marok::creatures::TCreature::create(quint32(index + 1));
            pCreature->setPosition(TWorldMapCoordinate(100 + index % 15, 100 + index / 15, 7));
            pCreature->setOutfitInstance(std::make_shared<marok::appearances::TOutfitAppearanceInstance>(
                outfit, 2, marok::appearances::TAnimationInfo{}));
            if (framed)
                pCreature->setPvpFrameColor(QColor(255, 128, 0));
            creatures.push_back(pCreature);
        }
    }

    // Each creature steps onto its next field as the world map does: placed, then animated.
    void startSteps(qint64 now)
    {
        const quint32 direction = directionAt(stepIndex++);
        const auto extent = marok::worldmap::fromDirection(int(direction));
        for (const auto& pCreature : creatures) {
            const TWorldMapCoordinate from = pCreature->getPosition();
            marok::creatures::TCreatureStep step;
            step.startTime = now;
            step.endTime = now + STEP;
            step.origin = from;
            step.direction = direction;
            pCreature->setPosition(TWorldMapCoordinate(from.x + extent.x, from.y + extent.y, from.z));
            pCreature->startMovement(step);
        }
    }

    std::vector<std::shared_ptr<marok::creatures::TCreature>> creatures;
    int stepIndex = 0;
};

void BM_WalkingCreaturesFrame(benchmark::State& state)
{
    TWalkers walkers(state.range(0) != 0);
    std::vector<marok::appearances::TAppearanceInstanceDrawInfo> records;
    records.reserve(CREATURE_COUNT * 3);
    qint64 now = 0;
    walkers.startSteps(now);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        now += FRAME;
        if (now % STEP < FRAME)
            walkers.startSteps(now);
        records.clear();
        for (const auto& pCreature : walkers.creatures) {
            const auto& pPlaceholder = pCreature->getPlaceholderInstance();
            pPlaceholder->updateAnimation(quint64(now));
            pPlaceholder->appendDrawInfos(pCreature->getPosition(), records);
        }
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * CREATURE_COUNT);
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_WalkingCreaturesFrame)->ArgName("framed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor of the same work: one duration tween per creature and the offset products.
void BM_BareStepArithmetic(benchmark::State& state)
{
    std::vector<marok::animation::TDurationTween> tweens(CREATURE_COUNT, marok::animation::TDurationTween(0, STEP));
    std::vector<qint32> offsets(CREATURE_COUNT);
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
        for (int index = 0; index < CREATURE_COUNT; ++index) {
            tweens[std::size_t(index)].update(now);
            const double remaining = 1.0 - tweens[std::size_t(index)].getProgress();
            offsets[std::size_t(index)] = qint32(std::trunc(-back.x * remaining * 32))
                + qint32(std::trunc(-back.y * remaining * 32));
        }
        benchmark::DoNotOptimize(offsets.data());
    }
    state.SetItemsProcessed(state.iterations() * CREATURE_COUNT);
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_BareStepArithmetic)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_ASSET_KIT()
