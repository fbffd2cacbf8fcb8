// Animators made in the pool: shared as make_shared shares them, each starting a cache line in a
// cell of whole lines apart from its neighbours, and a freed cell serves the next animator of its
// size.
#include "animation/animator.h"
#include "animation/animatorpool.h"
#include "animation/movingoutfitanimator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

using marok::animation::makeAnimator;
using marok::animation::TAnimator;
using marok::animation::TMovingOutfitAnimator;

constexpr std::uintptr_t LINE = 64;

std::uintptr_t addressOf(const void* pObject)
{
    return reinterpret_cast<std::uintptr_t>(pObject);
}

// Counts its destructions, to show the pool ends what it holds.
struct TCountedAnimator : TMovingOutfitAnimator
{
    explicit TCountedAnimator(int& destroyed)
        : TMovingOutfitAnimator(4, false)
        , m_destroyed(destroyed)
    {
    }
    ~TCountedAnimator() override { ++m_destroyed; }
    int& m_destroyed;
};

TEST(AnimatorPool, AnimatorsLieInCellsOfWholeLinesThatAreReusedOnceFreed)
{
    // Fixed phase durations are kept beside the rule's state; drawn ones are read from the
    // description's copy.
    marok::appearances::TSpriteAnimation fixed;
    fixed.appendPhase(100, 100);
    fixed.appendPhase(200, 200);
    marok::appearances::TSpriteAnimation drawn;
    drawn.appendPhase(100, 300);
    drawn.appendPhase(200, 200);
    std::vector<std::shared_ptr<TAnimator>> animators;
    // How many of its lines a step reads: the walk's own and the phase it writes; the plain
    // rule's state alone, and its description for drawn durations.
    std::vector<int> stepLines;
    for (int index = 0; index < 300; ++index) {
        if (index % 3 == 0) {
            animators.push_back(makeAnimator<TMovingOutfitAnimator>(8, index % 2 == 0));
            stepLines.push_back(2);
        } else {
            const bool drawnDurations = index % 3 == 2;
            animators.push_back(makeAnimator<TAnimator>(drawnDurations ? drawn : fixed, qint64(index)));
            stepLines.push_back(drawnDurations ? 2 : 1);
        }
    }
    // Neighbours never share a line: every animator's lines are its own.
    std::set<std::uintptr_t> lines;
    for (std::size_t index = 0; index < animators.size(); ++index) {
        const auto& pAnimator = animators[index];
        EXPECT_EQ(addressOf(pAnimator.get()) % LINE, 0u);
        EXPECT_EQ(__builtin_popcount(pAnimator->getStepLines()), stepLines[index])
            << "animator " << index << ": " << int(pAnimator->getStepLines());
        const std::size_t size = dynamic_cast<TMovingOutfitAnimator*>(pAnimator.get()) ? sizeof(TMovingOutfitAnimator)
                                                                                       : sizeof(TAnimator);
        const std::uintptr_t first = addressOf(pAnimator.get()) / LINE;
        const std::uintptr_t last = (addressOf(pAnimator.get()) + size - 1) / LINE;
        for (std::uintptr_t line = first; line <= last; ++line)
            EXPECT_TRUE(lines.insert(line).second) << "line " << line << " shared";
    }

    // A freed walker's cell is the next walker's.
    const TAnimator* pFreed = animators[3].get();
    animators[3].reset();
    const auto pNext = makeAnimator<TMovingOutfitAnimator>(2, false);
    EXPECT_EQ(pNext.get(), pFreed);
}

TEST(AnimatorPool, APooledAnimatorIsSharedAndEndedAsAnyOther)
{
    int destroyed = 0;
    std::weak_ptr<TAnimator> pWatched;
    {
        std::shared_ptr<TAnimator> pAnimator = makeAnimator<TCountedAnimator>(destroyed);
        pWatched = pAnimator;
        const std::shared_ptr<TAnimator> pSharer = pAnimator;
        pAnimator.reset();
        EXPECT_FALSE(pWatched.expired());
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_TRUE(pWatched.expired());
    EXPECT_EQ(destroyed, 1);

    // A walker steps in the pool as it steps anywhere.
    const auto pWalker = makeAnimator<TMovingOutfitAnimator>(4, false);
    TMovingOutfitAnimator plain(4, false);
    pWalker->startStep(400, 0);
    plain.startStep(400, 0);
    for (qint64 now = 0; now < 1000; now += 37) {
        pWalker->update(now);
        plain.update(now);
        EXPECT_EQ(pWalker->getPhase(), plain.getPhase()) << "at " << now;
    }
}

TEST(AnimatorPool, RequestsLargerThanAnAnimatorComeFromTheHeap)
{
    struct TLarge : TAnimator
    {
        char payload[2048] = {};
    };
    const auto pLarge = makeAnimator<TLarge>();
    pLarge->payload[2047] = 1;
    EXPECT_EQ(pLarge->getPhase(), 0);
}

}  // namespace
