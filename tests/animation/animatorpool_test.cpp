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
    std::vector<std::shared_ptr<TAnimator>> animators;
    for (int index = 0; index < 300; ++index) {
        if (index % 3 == 0)
            animators.push_back(makeAnimator<TMovingOutfitAnimator>(8, index % 2 == 0));
        else
            animators.push_back(makeAnimator<TAnimator>(marok::appearances::TSpriteAnimation(), qint64(index)));
    }
    // Neighbours never share a line: every animator's lines are its own.
    std::set<std::uintptr_t> lines;
    for (const auto& pAnimator : animators) {
        EXPECT_EQ(addressOf(pAnimator.get()) % LINE, 0u);
        // A step reads two of its lines: the walk's state lies together, and the plain rule's
        // kept durations lie beside its state.
        EXPECT_EQ(__builtin_popcount(pAnimator->getStepLines()), 2) << int(pAnimator->getStepLines());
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
